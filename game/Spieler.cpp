#include "Spieler.h"

#include <algorithm>
#include <utility>

#include "Pilz.h"

Spieler::Spieler(std::optional<std::string> name) : name(std::move(name)) {
  items.push_back(std::make_shared<Pilz>());
}

std::string Spieler::toString() const { return name.value_or("null") + ": " + alsText(items); }

std::int32_t Spieler::handeln(const std::vector<std::unique_ptr<HaendlerInterface>>& haendler,
                              EinUndAusgabe& io) {
  std::string menue = "Spieler: " + toString() + "\n (0) beenden";
  for (std::size_t k = 1; k <= haendler.size(); ++k) {
    menue += "\n (" + std::to_string(k) + ") handeln mit " + haendler[k - 1]->toString();
  }
  menue += "  : ";
  io.ausgeben(menue);

  const std::int32_t n = io.leseInteger();
  if (n >= 1 && static_cast<std::size_t>(n) <= haendler.size()) {
    handeln(*haendler[static_cast<std::size_t>(n) - 1], io);
  }
  return n;
}

std::shared_ptr<const Item> Spieler::auswaehlen(EinUndAusgabe& io) const {
  std::string menue = "Welches Item wollen Sie tauschen?\n (0) abbrechen";
  for (std::size_t k = 1; k <= items.size(); ++k) {
    menue += "\n (" + std::to_string(k) + ") " + items[k - 1]->toString();
  }
  menue += "  : ";
  io.ausgeben(menue);

  const std::int32_t n = io.leseInteger();
  if (n < 1 || static_cast<std::size_t>(n) > items.size()) return nullptr;
  return items[static_cast<std::size_t>(n) - 1];
}

void Spieler::handeln(const HaendlerInterface& haendler, EinUndAusgabe& io) {
  const std::shared_ptr<const Item> angebot = auswaehlen(io);
  if (!angebot) return;
  // The first entry of the offered kind goes, which is the chosen one only when no entry of
  // its kind stands before it. The chosen entry itself is always a match.
  const auto erstes = std::find_if(items.begin(), items.end(), [&](const auto& eintrag) {
    return eintrag->equals(angebot.get());
  });
  items.erase(erstes);
  const ItemListe antwort = haendler.handel(angebot);
  items.insert(items.end(), antwort.begin(), antwort.end());
}
