/*
 * Turns reads of any size into lines. lies first uses up the buffer, moving an unfinished tail to
 * angefangen_, and asks the source for more only when nothing is left, so a line may span many
 * reads.
 */
#include "Zeilenleser.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

// At least one byte, since a read into an empty buffer would return 0 and pass for the end.
Zeilenleser::Zeilenleser(Quelle quelle, std::size_t puffergroesse)
    : quelle_(std::move(quelle)), puffer_(std::max<std::size_t>(puffergroesse, 1)) {}

Zeilenleser::Quelle Zeilenleser::ausDeskriptor(int fd) {
  return [fd](char* ziel, std::size_t max) -> long {
    for (;;) {
      const ssize_t n = ::read(fd, ziel, max);
      if (n >= 0) return static_cast<long>(n);
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd warten{fd, POLLIN, 0};
        if (::poll(&warten, 1, -1) >= 0 || errno == EINTR) continue;
      }
      return -1;
    }
  };
}

Zeilenleser::Status Zeilenleser::lies(std::string& zeile) {
  for (;;) {
    if (pos_ < ende_) {
      // Checked only when a byte is present, so the flag survives a refill or a failed read
      // between "\r" and "\n".
      if (nachCr_) {
        nachCr_ = false;
        if (puffer_[pos_] == '\n') {
          ++pos_;
          continue;
        }
      }
      const char* anfang = puffer_.data() + pos_;
      const char* schluss = puffer_.data() + ende_;
      const char* zeilenende =
          std::find_if(anfang, schluss, [](char c) { return c == '\n' || c == '\r'; });
      if (zeilenende == schluss) {
        angefangen_.append(anfang, schluss);
        pos_ = ende_;
        continue;
      }
      if (angefangen_.empty()) {
        zeile.assign(anfang, zeilenende);
      } else {
        angefangen_.append(anfang, zeilenende);
        zeile = std::move(angefangen_);
        // A moved-from string has unspecified content, and emptiness decides here whether a line
        // is pending.
        angefangen_.clear();
      }
      nachCr_ = *zeilenende == '\r';
      pos_ = static_cast<std::size_t>(zeilenende - puffer_.data()) + 1;
      return Status::Zeile;
    }
    if (zuEnde_) {
      // A last line without a line end is still delivered once; the call after it reports the end.
      if (angefangen_.empty()) return Status::Ende;
      zeile = std::move(angefangen_);
      angefangen_.clear();
      return Status::Zeile;
    }
    const long n = quelle_(puffer_.data(), puffer_.size());
    if (n > 0) {
      pos_ = 0;
      // Keeps ende_ inside the buffer even if a source reports more than it was asked for.
      ende_ = std::min(static_cast<std::size_t>(n), puffer_.size());
      fehlerInFolge_ = 0;
    } else if (n == 0) {
      zuEnde_ = true;
    } else {
      ++fehlerInFolge_;
      return Status::Fehler;
    }
  }
}
