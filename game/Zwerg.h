#ifndef TAUSCHHANDEL_ZWERG_H
#define TAUSCHHANDEL_ZWERG_H

#include <memory>
#include <string>

#include "Haendler.h"

// The dwarf: a mushroom buys two new items of kind Stein, a Trank one new Stein, and a Stein
// comes straight back.
class Zwerg final : public Haendler {
 public:
  explicit Zwerg(std::string name);

  // "Zwerg " followed by the name.
  std::string toString() const override;

  // Decides by the offered item's label alone.
  ItemListe handel(const std::shared_ptr<const Item>& item) const override;
};

#endif
