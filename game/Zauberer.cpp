/*
 * Picks the answer by comparing label texts, so changing a label in Pilz or Stein also changes the
 * trades here.
 */
#include "Zauberer.h"

#include <utility>

#include "Trank.h"

Zauberer::Zauberer(std::string name) : Haendler(std::move(name)) {}

std::string Zauberer::toString() const { return "Zauberer " + name; }

ItemListe Zauberer::handel(const std::shared_ptr<const Item>& item) const {
  const std::string label = item->toString();
  if (label == "Fliegenpilz") return {std::make_shared<Trank>(), std::make_shared<Trank>()};
  if (label == "Stein") return {std::make_shared<Trank>()};
  // Every other label gets the same object back, not a copy.
  return {item};
}
