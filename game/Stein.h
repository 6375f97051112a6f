#ifndef TAUSCHHANDEL_STEIN_H
#define TAUSCHHANDEL_STEIN_H

#include <string>

#include "Item.h"

// An item of the kind labelled "Stein".
class Stein final : public Item {
 public:
  std::string toString() const override;
};

#endif
