/*
 * Supplies the label for which Zauberer gives one Trank.
 */
#include "Stein.h"

std::string Stein::toString() const { return "Stein"; }
