#include "SpielerInterface.h"

// Defined here so the interface's vtable has one home.
SpielerInterface::~SpielerInterface() = default;
