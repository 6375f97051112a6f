// Compares EinUndAusgabe::alsZahl with a plain character-by-character decoder on three texts made
// from the input: the raw bytes; the bytes mapped onto the characters numbers are made of, so
// that the interesting cases come up far more often than among random bytes; and a number
// written out near the edges of the range, whose value is known beforehand.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "EinUndAusgabe.h"

namespace {

constexpr std::int32_t kUngueltig = -1;

int ziffernwert(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::int32_t referenzZahl(std::string_view text) {
  if (text.empty()) return kUngueltig;
  std::size_t i = 0;
  bool negativ = false;
  if (text[i] == '-') {
    negativ = true;
    ++i;
  } else if (text[i] == '+') {
    ++i;
  }
  int basis = 10;
  if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    basis = 16;
    i += 2;
  } else if (i < text.size() && text[i] == '#') {
    basis = 16;
    i += 1;
  } else if (i + 1 < text.size() && text[i] == '0') {
    basis = 8;
    i += 1;
  }
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) return kUngueltig;
  if (i == text.size()) return kUngueltig;
  std::int64_t betrag = 0;
  bool zuGross = false;
  for (; i < text.size(); ++i) {
    const int ziffer = ziffernwert(text[i]);
    if (ziffer < 0 || ziffer >= basis) return kUngueltig;
    if (!zuGross) {
      betrag = betrag * basis + ziffer;
      if (betrag > 2147483648LL) zuGross = true;
    }
  }
  if (zuGross) return kUngueltig;
  if (negativ) return static_cast<std::int32_t>(-betrag);
  if (betrag > 2147483647LL) return kUngueltig;
  return static_cast<std::int32_t>(betrag);
}

void vergleiche(std::string_view text) {
  if (EinUndAusgabe::alsZahl(text) != referenzZahl(text)) __builtin_trap();
}

// The first four bytes choose a magnitude near a limit, the sign, the notation and leading zeros.
void vergleicheAufgeschrieben(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 4) return;
  static constexpr std::uint64_t kNahe[] = {
      0, 8, 2147483647, 2147483648, 4294967295, 4294967296, 0x7fffffffffffffff, 0xffffffffffffffff};
  const std::uint64_t betrag = kNahe[daten[0] % 8] + static_cast<std::int8_t>(daten[1]);
  const int vorzeichen = daten[2] % 3;
  const bool grossbuchstaben = daten[2] / 3 % 2 == 1;
  const int form = daten[3] % 5;
  const int nullen = daten[3] / 5 % 4;

  std::string text;
  if (vorzeichen == 1) text += '-';
  if (vorzeichen == 2) text += '+';
  int basis = 16;
  switch (form) {
    case 0:
      basis = 10;
      break;
    case 1:
      text += "0x";
      break;
    case 2:
      text += "0X";
      break;
    case 3:
      text += '#';
      break;
    default:
      basis = 8;
      text += '0';
      break;
  }
  // A decimal number with a leading zero would be octal.
  if (basis != 10) text.append(nullen, '0');
  const char* ziffern = grossbuchstaben ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string rueckwaerts;
  std::uint64_t rest = betrag;
  do {
    rueckwaerts += ziffern[rest % basis];
    rest /= basis;
  } while (rest != 0);
  text.append(rueckwaerts.rbegin(), rueckwaerts.rend());

  std::int32_t erwartet = kUngueltig;
  if (vorzeichen == 1 && betrag <= 2147483648ULL) {
    erwartet = static_cast<std::int32_t>(-static_cast<std::int64_t>(betrag));
  } else if (vorzeichen != 1 && betrag <= 2147483647ULL) {
    erwartet = static_cast<std::int32_t>(betrag);
  }
  if (referenzZahl(text) != erwartet) __builtin_trap();
  if (EinUndAusgabe::alsZahl(text) != erwartet) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  vergleiche(std::string_view(reinterpret_cast<const char*>(daten), groesse));

  static constexpr char kZeichen[] = "000123456789abcdefABCDEFxX#+-g ";
  constexpr std::size_t kAnzahl = sizeof(kZeichen) - 1;
  // Exactly as long as the text, so that the address sanitizer sees any read past its end.
  const std::unique_ptr<char[]> abgebildet(new char[groesse == 0 ? 1 : groesse]);
  for (std::size_t i = 0; i < groesse; ++i) abgebildet[i] = kZeichen[daten[i] % kAnzahl];
  vergleiche(std::string_view(abgebildet.get(), groesse));

  vergleicheAufgeschrieben(daten, groesse);
  return 0;
}
