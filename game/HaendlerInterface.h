#ifndef TAUSCHHANDEL_HAENDLERINTERFACE_H
#define TAUSCHHANDEL_HAENDLERINTERFACE_H

#include <memory>
#include <string>

#include "Item.h"

// A partner of the player's trades.
class HaendlerInterface {
 public:
  virtual ~HaendlerInterface();

  // The label the trader menu shows, made anew on every call.
  virtual std::string toString() const = 0;

  // The answer to the offered `item`: a new list that belongs to the caller, possibly empty,
  // possibly holding `item` itself. The trader keeps nothing of the list or its items.
  virtual ItemListe handel(const std::shared_ptr<const Item>& item) const = 0;
};

#endif
