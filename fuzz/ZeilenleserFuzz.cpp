// Feeds a byte stream through Zeilenleser in reads of varying size, with failed reads in between,
// and compares the lines with those of a plain splitter over the whole stream.
//
// Input layout: byte 0 picks the buffer size (1..64), byte 1 the length of the read schedule
// (1..16), the next bytes are the schedule, the rest is the stream. A schedule byte of 0xF0 or
// above is a failed read, any other asks for (byte & 0x3F) + 1 bytes; the schedule repeats. After
// kMaxFehlerInFolge failures in a row a failing entry reads instead, so every input terminates.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Zeilenleser.h"

namespace {

constexpr int kMaxFehlerInFolge = 4;

void pruefe(bool bedingung) {
  if (!bedingung) __builtin_trap();
}

std::vector<std::string> referenzZeilen(const std::uint8_t* daten, std::size_t groesse) {
  std::vector<std::string> zeilen;
  std::string zeile;
  bool offen = false;
  for (std::size_t i = 0; i < groesse; ++i) {
    const char c = static_cast<char>(daten[i]);
    if (c == '\n' || c == '\r') {
      zeilen.push_back(zeile);
      zeile.clear();
      offen = false;
      if (c == '\r' && i + 1 < groesse && daten[i + 1] == '\n') ++i;
    } else {
      zeile.push_back(c);
      offen = true;
    }
  }
  if (offen) zeilen.push_back(zeile);
  return zeilen;
}

struct Quellzustand {
  const std::uint8_t* plan = nullptr;
  std::size_t planlaenge = 0;
  std::size_t planpos = 0;
  const std::uint8_t* strom = nullptr;
  std::size_t stromlaenge = 0;
  std::size_t stromPos = 0;
  int fehlerInFolge = 0;
  long fehlerGesamt = 0;
  bool zuEnde = false;
};

long lese(Quellzustand& q, char* ziel, std::size_t max) {
  pruefe(ziel != nullptr && max > 0);
  // Once the source has said "end", asking it again is already wrong.
  pruefe(!q.zuEnde);
  const std::uint8_t eintrag = q.plan[q.planpos];
  q.planpos = (q.planpos + 1) % q.planlaenge;
  if (eintrag >= 0xF0 && q.fehlerInFolge < kMaxFehlerInFolge) {
    ++q.fehlerInFolge;
    ++q.fehlerGesamt;
    return -1;
  }
  const std::size_t rest = q.stromlaenge - q.stromPos;
  if (rest == 0) {
    q.zuEnde = true;
    return 0;
  }
  std::size_t n = static_cast<std::size_t>(eintrag & 0x3F) + 1;
  if (n > max) n = max;
  if (n > rest) n = rest;
  std::memcpy(ziel, q.strom + q.stromPos, n);
  q.stromPos += n;
  q.fehlerInFolge = 0;
  return static_cast<long>(n);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  std::size_t pos = 0;
  const std::size_t puffergroesse = pos < groesse ? daten[pos++] % 64 + 1 : 1;
  std::size_t planlaenge = pos < groesse ? daten[pos++] % 16 + 1 : 1;
  static const std::uint8_t kStandardplan[] = {0x3F};
  const std::uint8_t* plan = kStandardplan;
  if (groesse - pos >= planlaenge) {
    plan = daten + pos;
    pos += planlaenge;
  } else {
    planlaenge = 1;
  }

  Quellzustand q;
  q.plan = plan;
  q.planlaenge = planlaenge;
  q.strom = daten + pos;
  q.stromlaenge = groesse - pos;

  const std::vector<std::string> erwartet = referenzZeilen(q.strom, q.stromlaenge);

  Zeilenleser leser([&q](char* ziel, std::size_t max) { return lese(q, ziel, max); },
                    puffergroesse);

  // Each read delivers a byte or the end unless it fails, and at most kMaxFehlerInFolge fail in a
  // row, so a reader that keeps going needs no more calls than this.
  const std::size_t grenze = erwartet.size() + (q.stromlaenge + 1) * (kMaxFehlerInFolge + 1) + 1;
  const std::string kUnberuehrt = "\x7f<unberuehrt>";
  std::size_t naechste = 0;
  std::string zeile;
  for (std::size_t aufruf = 0;; ++aufruf) {
    pruefe(aufruf <= grenze);
    zeile = kUnberuehrt;
    const long fehlerVorher = q.fehlerGesamt;
    const Zeilenleser::Status status = leser.lies(zeile);
    const long fehlerJetzt = q.fehlerGesamt - fehlerVorher;
    pruefe(leser.fehlerInFolge() == q.fehlerInFolge);
    if (status == Zeilenleser::Status::Fehler) {
      pruefe(fehlerJetzt == 1);
      pruefe(zeile == kUnberuehrt);
      continue;
    }
    pruefe(fehlerJetzt == 0);
    if (status == Zeilenleser::Status::Zeile) {
      pruefe(naechste < erwartet.size());
      pruefe(zeile == erwartet[naechste]);
      ++naechste;
      continue;
    }
    pruefe(status == Zeilenleser::Status::Ende);
    pruefe(q.zuEnde);
    pruefe(naechste == erwartet.size());
    break;
  }
  for (int i = 0; i < 3; ++i) {
    pruefe(leser.lies(zeile) == Zeilenleser::Status::Ende);
    pruefe(leser.fehlerInFolge() == q.fehlerInFolge);
  }
  return 0;
}
