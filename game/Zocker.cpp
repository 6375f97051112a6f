/*
 * Builds a trader's answer from single values of the random source, which take turns at deciding
 * whether to go on and picking the next item's kind.
 */
#include "Zocker.h"

#include <utility>

#include "Pilz.h"
#include "Stein.h"
#include "Trank.h"

Zocker::Zocker(std::string name, Zufallsquelle& quelle)
    : Haendler(std::move(name)), quelle_(quelle) {}

std::string Zocker::toString() const { return "Zocker " + name; }

ItemListe Zocker::handel(const std::shared_ptr<const Item>& /*item*/) const {
  ItemListe antwort;
  int gemacht = 0;
  // Draws 0.9, 0.4 and 0.5 become 2, 1 and 1: 0 < 2 lets a Trank in, then 1 < 1 ends the loop.
  while (gemacht < zieheZahl()) {
    antwort.push_back(zufallsitem());
    ++gemacht;
  }
  return antwort;
}

std::shared_ptr<const Item> Zocker::zufallsitem() const {
  const int art = zieheZahl();
  if (art == 0) return std::make_shared<Pilz>();
  if (art == 1) return std::make_shared<Trank>();
  return std::make_shared<Stein>();
}

int Zocker::zieheZahl() const { return static_cast<int>(quelle_.ziehe() * 3.0); }
