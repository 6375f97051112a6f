#ifndef TAUSCHHANDEL_HAENDLER_H
#define TAUSCHHANDEL_HAENDLER_H

#include <string>

#include "HaendlerInterface.h"

// A trader with a name: the dwarf, the wizard and the gambler. Each shows its kind, a blank
// and its name.
class Haendler : public HaendlerInterface {
 public:
  Haendler(const Haendler&) = delete;
  Haendler& operator=(const Haendler&) = delete;

 protected:
  // `name` is kept exactly as given.
  explicit Haendler(std::string name);

  const std::string name;
};

#endif
