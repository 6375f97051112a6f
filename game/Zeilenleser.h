#ifndef TAUSCHHANDEL_ZEILENLESER_H
#define TAUSCHHANDEL_ZEILENLESER_H

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Splits a byte stream into lines. A line ends at a line feed, a carriage return, or a
// carriage return followed by a line feed, also when those two bytes arrive in separate reads.
// Bytes read beyond the end of a line wait in the buffer for the next call, so none is lost.
class Zeilenleser final {
 public:
  // Reads at most `max` bytes into `ziel`. Returns how many it read, 0 at the end of the
  // stream, or a negative number when reading failed.
  using Quelle = std::function<long(char* ziel, std::size_t max)>;

  enum class Status { Zeile, Ende, Fehler };

  explicit Zeilenleser(Quelle quelle, std::size_t puffergroesse = 65536);
  Zeilenleser(const Zeilenleser&) = delete;
  Zeilenleser& operator=(const Zeilenleser&) = delete;

  // A source that reads descriptor `fd`: interrupted reads are retried, and a descriptor left
  // non-blocking is waited on rather than reported as failing.
  static Quelle ausDeskriptor(int fd);

  // Zeile: the next line, without its end, is in `zeile`. Ende: the stream has ended with no
  // byte left, and every later call says so again. Fehler: the source failed; `zeile` is
  // untouched, and the bytes of a line begun so far stay for the next call.
  Status lies(std::string& zeile);

  // How many reads of the source have failed since it last delivered a byte.
  int fehlerInFolge() const { return fehlerInFolge_; }

 private:
  Quelle quelle_;
  std::vector<char> puffer_;
  std::size_t pos_ = 0;     // next unread byte in puffer_
  std::size_t ende_ = 0;    // one past the last valid byte in puffer_
  std::string angefangen_;  // the bytes of a line whose end has not arrived yet
  bool nachCr_ = false;     // the last line ended with a carriage return: skip one line feed
  bool zuEnde_ = false;
  int fehlerInFolge_ = 0;
};

#endif
