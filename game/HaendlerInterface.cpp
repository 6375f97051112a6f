#include "HaendlerInterface.h"

// Defined here so the interface's vtable has one home.
HaendlerInterface::~HaendlerInterface() = default;
