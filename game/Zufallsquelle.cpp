/*
 * Holds the abstract source's virtual destructor, defaulted and out of line.
 */
#include "Zufallsquelle.h"

Zufallsquelle::~Zufallsquelle() = default;
