/*
 * Decides whether a sign-in reply identifies the player, and logs a warning when it does not.
 */
#include "shell/records/SignInRecord.h"

#include "platform/core/Log.h"
#include "shell/gateway/Reply.h"

namespace shell {

bool hasSignInIdentity(const platform::Value& record, bool withClub)
{
    // A missing teamId reads as 0 and is refused like a real 0.
    const bool ok = !readText(record, "uuid").empty() && !readText(record, "servercode").empty()
        && (!withClub || readInt(record, "teamId", 0) != 0);
    if (!ok)
        platform::log::warn("sign-in", "a sign-in reply without uuid, servercode or teamId; not signed in");
    return ok;
}

} // namespace shell
