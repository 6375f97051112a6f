/*
 * Supplies a label that Zauberer hands back unchanged.
 */
#include "Trank.h"

std::string Trank::toString() const { return "Trank"; }
