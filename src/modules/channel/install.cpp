/*
 * Builds the channel's host as a PelagoFacade and hands its sole ownership to the caller.
 */
#include "modules/channel/install.h"

#include "modules/channel/PelagoFacade.h"

namespace channel {

std::unique_ptr<shell::Facade> makeHost(ui::ModuleContext& context, platform::ChannelSdk& sdk)
{
    return std::make_unique<PelagoFacade>(context, sdk);
}

} // namespace channel
