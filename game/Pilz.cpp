/*
 * Supplies the label for which Zauberer gives two Trank items.
 */
#include "Pilz.h"

std::string Pilz::toString() const { return "Fliegenpilz"; }
