// What other handler files read of the squad's: the club's players, given
// on the first ask as the squad list gives them.
#pragma once

#include "devserver/DemoWorld.h"
#include "platform/core/Value.h"

#include <vector>

namespace devserver::handlers::squad {

std::vector<platform::Value>& clubSquad(Club& club);

} // namespace devserver::handlers::squad
