#ifndef TAUSCHHANDEL_PILZ_H
#define TAUSCHHANDEL_PILZ_H

#include <string>

#include "Item.h"

// An item of the kind labelled "Fliegenpilz".
class Pilz final : public Item {
 public:
  std::string toString() const override;
};

#endif
