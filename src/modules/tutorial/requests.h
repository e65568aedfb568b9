// The tutorial's requests: the skip (3072), whose answer nothing reads, and
// the cue of request 1055, which is only announced on the bus.
#pragma once

#include "shell/gateway/Gateway.h"

namespace tutorial {

// 3072 without a body: the player skipped the tutorial. The guide ends on
// the client whatever the answer says.
void requestOverNewS(shell::Gateway& gateway);

// The step cue 1055: "new_Step" with 1055 on the bus; nothing is sent.
void announceHelpNewUser(shell::Gateway& gateway);

} // namespace tutorial
