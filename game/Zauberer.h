#ifndef TAUSCHHANDEL_ZAUBERER_H
#define TAUSCHHANDEL_ZAUBERER_H

#include <memory>
#include <string>

#include "Haendler.h"

// The wizard: a mushroom buys two new items of kind Trank, a Stein one new Trank, and a Trank
// comes straight back.
class Zauberer final : public Haendler {
 public:
  explicit Zauberer(std::string name);

  // "Zauberer " followed by the name.
  std::string toString() const override;

  // Decides by the offered item's label alone.
  ItemListe handel(const std::shared_ptr<const Item>& item) const override;
};

#endif
