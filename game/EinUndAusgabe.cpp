/*
 * Carries the console's bytes: texts go straight to the output descriptor, while input arrives
 * line by line from the Zeilenleser. Numbers take a path of three steps, from leseString through
 * leseInteger to alsZahl, so a failed read turns into an empty text and then -1, whereas ended
 * input becomes 0.
 */
#include "EinUndAusgabe.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <stdexcept>

EinUndAusgabe::EinUndAusgabe() : EinUndAusgabe(STDIN_FILENO, STDOUT_FILENO) {}

EinUndAusgabe::EinUndAusgabe(int eingabe, int ausgabe)
    : leser_(Zeilenleser::ausDeskriptor(eingabe)), ausgabe_(ausgabe) {}

void EinUndAusgabe::ausgeben(std::string_view text) {
  const char* rest = text.data();
  std::size_t offen = text.size();
  while (offen > 0) {
    const ssize_t n = ::write(ausgabe_, rest, offen);
    if (n > 0) {
      // write may take only part of the text, so the next round goes on behind the bytes already
      // accepted.
      rest += n;
      offen -= static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      // Waits without a time limit until the descriptor accepts bytes; retrying at once would
      // spin.
      pollfd warten{ausgabe_, POLLOUT, 0};
      if (::poll(&warten, 1, -1) < 0 && errno != EINTR) return;
    } else {
      return;  // closed, broken pipe, full disk: the text is lost
    }
  }
}

std::optional<std::string> EinUndAusgabe::leseString() {
  std::string zeile;
  switch (leser_.lies(zeile)) {
    case Zeilenleser::Status::Ende:
      return std::nullopt;
    case Zeilenleser::Status::Fehler:
      // The first nine failures in a row give an empty line, the tenth throws. A delivered byte
      // resets the count.
      if (leser_.fehlerInFolge() >= kFehlerGrenze) {
        throw std::runtime_error("Die Eingabe ist nicht lesbar.");
      }
      return std::string();
    case Zeilenleser::Status::Zeile:
      break;
  }
  for (char& c : zeile) {
    // Where char is signed, these bytes are negative and would match no case without the cast.
    switch (static_cast<unsigned char>(c)) {
      case 0x81:
      case 0x8D:
      case 0x8F:
      case 0x90:
      case 0x9D:
        c = '?';
        break;
      default:
        break;
    }
  }
  return zeile;
}

std::int32_t EinUndAusgabe::leseInteger() {
  const std::optional<std::string> zeile = leseString();
  if (!zeile) return 0;
  return alsZahl(*zeile);
}

std::int32_t EinUndAusgabe::alsZahl(std::string_view zeile) {
  constexpr std::int32_t kUngueltig = -1;
  std::size_t i = 0;
  bool negativ = false;
  if (i < zeile.size() && (zeile[i] == '-' || zeile[i] == '+')) {
    negativ = zeile[i] == '-';
    ++i;
  }
  int basis = 10;
  if (zeile.substr(i, 2) == "0x" || zeile.substr(i, 2) == "0X") {
    basis = 16;
    i += 2;
  } else if (zeile.substr(i, 1) == "#") {
    basis = 16;
    // A lone "0" stays decimal. "010" gives 8, and "09" gives -1 because 9 is no octal digit.
    i += 1;
  } else if (zeile.substr(i, 1) == "0" && i + 1 < zeile.size()) {
    basis = 8;
    i += 1;
  }
  const std::string_view ziffern = zeile.substr(i);
  // from_chars on an unsigned type takes neither a sign nor a prefix, and reports a value too
  // large for 64 bits instead of wrapping it.
  if (ziffern.empty()) return kUngueltig;
  std::uint64_t betrag = 0;
  const auto [ende, fehler] =
      std::from_chars(ziffern.data(), ziffern.data() + ziffern.size(), betrag, basis);
  // Stopping before the end means a stray character, as in "12a".
  if (fehler != std::errc() || ende != ziffern.data() + ziffern.size()) return kUngueltig;
  if (negativ) {
    // The negative side reaches one further: "-2147483648" is valid, and its magnitude fits only
    // the wider type until negated.
    if (betrag > 2147483648ULL) return kUngueltig;
    return static_cast<std::int32_t>(-static_cast<std::int64_t>(betrag));
  }
  if (betrag > 2147483647ULL) return kUngueltig;
  return static_cast<std::int32_t>(betrag);
}
