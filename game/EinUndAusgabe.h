#ifndef TAUSCHHANDEL_EINUNDAUSGABE_H
#define TAUSCHHANDEL_EINUNDAUSGABE_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Zeilenleser.h"

// The console: every text the game shows and every line it reads pass through here. Texts are
// bytes of the console's code page (windows-1252), passed through without any locale.
class EinUndAusgabe final {
 public:
  // Reads standard input and writes standard output.
  EinUndAusgabe();
  // Reads descriptor `eingabe` and writes descriptor `ausgabe`; neither is ever closed.
  EinUndAusgabe(int eingabe, int ausgabe);
  EinUndAusgabe(const EinUndAusgabe&) = delete;
  EinUndAusgabe& operator=(const EinUndAusgabe&) = delete;

  // Writes every byte of `text` before returning, unchanged and with nothing added. A failing
  // or vanished reader is ignored: the text is lost and the game goes on.
  void ausgeben(std::string_view text);

  // The next line of input without its line end, or nullopt once the input has ended. The five
  // bytes that windows-1252 leaves undefined come back as "?". A failed read gives the empty
  // text; after kFehlerGrenze failed reads in a row with no byte between them it throws
  // std::runtime_error, since the input will not come back.
  std::optional<std::string> leseString();

  // Reads one line and decodes it with alsZahl. At the end of the input it gives 0, which
  // every menu takes as "end" or "cancel".
  std::int32_t leseInteger();

  // The whole line as a number: an optional sign, then decimal digits, "0x", "0X" or "#"
  // and hexadecimal digits, or "0" and octal digits, in the range of a signed 32-bit integer.
  // Anything else, the empty text included, gives -1.
  static std::int32_t alsZahl(std::string_view zeile);

  static constexpr int kFehlerGrenze = 10;

 private:
  Zeilenleser leser_;
  int ausgabe_;
};

#endif
