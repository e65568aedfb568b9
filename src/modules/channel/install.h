// The channel build's host, for the channel build's entry: made over the
// running client's context and the channel's SDK, which outlive it.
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

namespace channel {

std::unique_ptr<shell::Facade> makeHost(ui::ModuleContext& context, platform::ChannelSdk& sdk);

} // namespace channel
