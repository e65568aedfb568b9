// Frees a decoded value that is no longer wanted even when it holds cycles,
// which reference counting alone never frees.
#pragma once

#include "platform/core/Value.h"

namespace platform::net::detail {

// Empties every object and array reachable from ROOT.
void breakCycles(const Value& root);

} // namespace platform::net::detail
