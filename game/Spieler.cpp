#include "Spieler.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "Pilz.h"

Spieler::Spieler(std::optional<std::string> name) : name(std::move(name)) {
  items.push_back(std::make_shared<Pilz>());
}

std::string Spieler::toString() const {
  std::string label;
  haengeLabelAn(label);
  return label;
}

void Spieler::haengeLabelAn(std::string& ziel) const {
  if (name) {
    ziel += *name;
  } else {
    ziel += "null";
  }
  ziel += ": ";
  haengeTextAn(ziel, items);
}

namespace {

// Appends the start of menu entry k, "\n (k) ", in one piece.
void haengeEintragAn(std::string& menue, std::size_t k) {
  char eintrag[32] = "\n (";
  char* ende = std::to_chars(eintrag + 3, eintrag + sizeof eintrag - 2, k).ptr;
  *ende++ = ')';
  *ende++ = ' ';
  menue.append(eintrag, static_cast<std::size_t>(ende - eintrag));
}

}  // namespace

std::int32_t Spieler::handeln(const std::vector<std::unique_ptr<HaendlerInterface>>& haendler,
                              EinUndAusgabe& io) {
  // Room for the fixed texts, the name, the inventory and a trader label of 20 or so per
  // entry, so that the menu is written into one allocation.
  std::string menue;
  menue.reserve(160 + (name ? name->size() : 0) + 13 * items.size() + 40 * haendler.size());
  menue += "Spieler: ";
  haengeLabelAn(menue);
  menue += "\n (0) beenden";
  for (std::size_t k = 1; k <= haendler.size(); ++k) {
    haengeEintragAn(menue, k);
    menue += "handeln mit ";
    menue += haendler[k - 1]->toString();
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
  std::string menue;
  menue.reserve(64 + 20 * items.size());
  menue += "Welches Item wollen Sie tauschen?\n (0) abbrechen";
  for (std::size_t k = 1; k <= items.size(); ++k) {
    haengeEintragAn(menue, k);
    menue += items[k - 1]->toString();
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
