#ifndef TAUSCHHANDEL_SPIELERINTERFACE_H
#define TAUSCHHANDEL_SPIELERINTERFACE_H

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EinUndAusgabe.h"
#include "HaendlerInterface.h"

// What the game asks of a player: its label and its trader menu.
class SpielerInterface {
 public:
  virtual ~SpielerInterface();

  // The name, ": " and the inventory, as the menus show it.
  virtual std::string toString() const = 0;

  // Shows the trader menu, reads a number and, for 1 up to the number of traders, trades
  // with that trader. Returns the number read; 0 is the wish to end the game.
  virtual std::int32_t handeln(const std::vector<std::unique_ptr<HaendlerInterface>>& haendler,
                               EinUndAusgabe& io) = 0;
};

#endif
