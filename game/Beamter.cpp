#include "Beamter.h"

#include <charconv>
#include <cstdint>

std::string Beamter::toString() const {
  char ziffern[2 * sizeof(std::uintptr_t)];
  const auto ergebnis =
      std::to_chars(ziffern, ziffern + sizeof ziffern, reinterpret_cast<std::uintptr_t>(this), 16);
  return "Beamter@" + std::string(ziffern, ergebnis.ptr);
}

ItemListe Beamter::handel(const std::shared_ptr<const Item>& item) const { return {item}; }
