// What every sign-in road does once the account is known to have a club:
// the first-login guide when the first match is still ahead, the tutorial
// module (the door to the main screen), and the login award otherwise.
#pragma once

namespace account {

void runSignInHandOff();

} // namespace account
