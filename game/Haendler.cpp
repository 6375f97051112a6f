/*
 * Moves the given name into the constant member that derived traders read.
 */
#include "Haendler.h"

#include <utility>

Haendler::Haendler(std::string name) : name(std::move(name)) {}
