// What other handler files read of the my-team family's: the information
// record ("gameInfoResult") a club's detail carries.
#pragma once

#include "devserver/DemoWorld.h"
#include "platform/core/Value.h"

namespace devserver::handlers::myteam {

platform::Value clubInfo(const Club& club);

} // namespace devserver::handlers::myteam
