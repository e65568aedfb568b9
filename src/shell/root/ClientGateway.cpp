#include "shell/root/ClientGateway.h"

#include "platform/core/Log.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/root/Tovalo.h"

namespace shell {

void ClientGateway::call(const DastroObject& envelope, Success success, Wrong wrong, Settled settled)
{
    const auto gateway = Tovalo::AMF;
    if (!gateway) {
        // Before the configuration is read there is no connection: the cue
        // still reaches the tutorial, nothing can be sent.
        EventBus::dispatchEvent(ActionCollection::new_Step, envelope.processCode);
        if (success)
            platform::log::warn("gateway", "no gateway yet for request ", envelope.processCode);
        return;
    }
    gateway->call(AMFCollection::MAIN, std::move(success), std::move(wrong), envelope, std::move(settled));
}

} // namespace shell
