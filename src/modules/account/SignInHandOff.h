// The road after a sign-in with a club: the tutorial's door (with the
// first-login guide "#1" chosen first when the sign-in record says the first
// match is ahead), then, only when it is not, the login-award question
// (1044), which opens the login award when it can be claimed.
#pragma once

#include "shell/framework/Navigator.h"

#include <vector>

namespace shell {
class Gateway;
}

namespace account {

// The steps for the navigator, read from the sign-in record as it stands now.
std::vector<shell::Step> signInHandOff(shell::Gateway& gateway);

} // namespace account
