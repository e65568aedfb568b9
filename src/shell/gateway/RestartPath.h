// What the error box's button runs: close every pop-up, dispose the open
// modules, start the loading module again and ask the embedding page to
// reload. The settings module runs it too, after binding or switching
// accounts.
#pragma once

#include <functional>

namespace shell {

struct RestartHooks {
    std::function<void()> removeAllPopUp;
    // The embedding page's "location.reload"(true); where there is no page
    // the call fails, and that is ignored.
    std::function<void()> reloadPage;
    // The calls of the session being left: their time-outs, the busy veil
    // and the spend guard's controls.
    std::function<void()> cancelTimeouts;
};

void runRestartPath(const RestartHooks& hooks);

} // namespace shell
