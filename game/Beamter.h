#ifndef TAUSCHHANDEL_BEAMTER_H
#define TAUSCHHANDEL_BEAMTER_H

#include <memory>
#include <string>

#include "HaendlerInterface.h"

// The official: has no name, and gives every offered item straight back.
class Beamter final : public HaendlerInterface {
 public:
  // "Beamter@" and this object's address in lower-case hexadecimal without leading zeros,
  // as an object without a label of its own shows itself.
  std::string toString() const override;

  // A one-element list holding `item` itself.
  ItemListe handel(const std::shared_ptr<const Item>& item) const override;
};

#endif
