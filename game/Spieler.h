#ifndef TAUSCHHANDEL_SPIELER_H
#define TAUSCHHANDEL_SPIELER_H

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EinUndAusgabe.h"
#include "HaendlerInterface.h"
#include "Item.h"
#include "SpielerInterface.h"

// The player: a name and an inventory that starts as one mushroom, and the two menus through
// which every trade happens. Keeps no console and no trader beyond a call.
class Spieler final : public SpielerInterface {
 public:
  // `name` as typed, kept unchanged; nullopt when the input ended before a name came.
  explicit Spieler(std::optional<std::string> name);

  // The name ("null" when there is none), ": " and the inventory in brackets.
  std::string toString() const override;

  // The trader menu. Returns the number read, also after a trade or a cancelled one.
  std::int32_t handeln(const std::vector<std::unique_ptr<HaendlerInterface>>& haendler,
                       EinUndAusgabe& io) override;

  // The item menu: the chosen inventory entry, or nullptr for 0 and every number that names
  // no entry. Changes nothing.
  std::shared_ptr<const Item> auswaehlen(EinUndAusgabe& io) const;

  // One trade with `haendler`: the item menu, then out goes the first entry of the chosen
  // item's kind (not necessarily the chosen entry), the trader gets the chosen item itself,
  // and the answer is appended. A cancelled item menu changes nothing.
  void handeln(const HaendlerInterface& haendler, EinUndAusgabe& io);

  // The inventory in its current order.
  const ItemListe& inventar() const { return items; }

 private:
  // Appends toString() to `ziel`, so a menu takes the label without a copy of its own.
  void haengeLabelAn(std::string& ziel) const;

  const std::optional<std::string> name;
  ItemListe items;
};

#endif
