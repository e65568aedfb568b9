// The one list of screen families: each installs its facades in the module
// registry, handed the client's context. Families not built yet stay the
// registry's stand-ins under their own ids.
#pragma once

#include <memory>

namespace platform {
class ChannelSdk;
}

namespace shell {
class Facade;
}

namespace ui {
struct ModuleContext;
}

namespace app {

// Runs before the registry is first used; false when a family came too late.
bool installFamilies(ui::ModuleContext& context);

// The channel build's host over SDK, which the registry does not hold.
std::unique_ptr<shell::Facade> makeChannelHost(ui::ModuleContext& context, platform::ChannelSdk& sdk);

} // namespace app
