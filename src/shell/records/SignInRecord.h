// Whether a sign-in reply carries what every later request's envelope is
// made from (uuid and server code, and the club's team id where a club
// exists): without it the client would sign the player in as nobody. Every
// sign-in road checks its reply with it; a refusal is logged.
#pragma once

#include "platform/core/Value.h"

namespace shell {

bool hasSignInIdentity(const platform::Value& record, bool withClub);

} // namespace shell
