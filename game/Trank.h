#ifndef TAUSCHHANDEL_TRANK_H
#define TAUSCHHANDEL_TRANK_H

#include <string>

#include "Item.h"

// An item of the kind labelled "Trank".
class Trank final : public Item {
 public:
  std::string toString() const override;
};

#endif
