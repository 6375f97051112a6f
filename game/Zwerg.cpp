/*
 * Answers an offer by comparing its label with two fixed texts; whatever matches neither, a Stein
 * included, goes back as the same object.
 */
#include "Zwerg.h"

#include <utility>

#include "Stein.h"

Zwerg::Zwerg(std::string name) : Haendler(std::move(name)) {}

std::string Zwerg::toString() const { return "Zwerg " + name; }

ItemListe Zwerg::handel(const std::shared_ptr<const Item>& item) const {
  const std::string label = item->toString();
  if (label == "Fliegenpilz") return {std::make_shared<Stein>(), std::make_shared<Stein>()};
  if (label == "Trank") return {std::make_shared<Stein>()};
  return {item};
}
