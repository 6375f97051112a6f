#include "Beamter.h"

#include <charconv>
#include <cstdint>
#include <string_view>

std::string Beamter::toString() const {
  // Built in place, so the label costs one string and nothing else.
  constexpr std::string_view kKlasse = "Beamter@";
  char label[kKlasse.size() + 2 * sizeof(std::uintptr_t)];
  kKlasse.copy(label, kKlasse.size());
  const auto ergebnis = std::to_chars(label + kKlasse.size(), label + sizeof label,
                                      reinterpret_cast<std::uintptr_t>(this), 16);
  return std::string(label, ergebnis.ptr);
}

ItemListe Beamter::handel(const std::shared_ptr<const Item>& item) const { return {item}; }
