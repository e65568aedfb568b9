// What other handler files read of the formations family's: the club's
// owned formations with their strengthening levels, given on the first ask
// as the formation-strengthening screen gives them.
#pragma once

#include "devserver/DemoWorld.h"
#include "platform/core/Value.h"

#include <string>
#include <utility>
#include <vector>

namespace devserver::handlers::formations {

// The owned formations in list order: {formation id, level}.
std::vector<std::pair<int, int>> ownedFormations(Club& club);

} // namespace devserver::handlers::formations
