// What the stand-in server does with the bytes of a request it did not make:
// the gateway's packet through the demo world's rules and handlers, and the
// path of a file request through the resources folder's guard. Nothing it
// reads may hold a cycle, so what it leaves behind the leak checker sees.
#include "devserver/Scenario.h"
#include "devserver/ScenarioPlayer.h"
#include "devserver/StaticFiles.h"

#include "platform/net/RemotingPacket.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static devserver::ScenarioPlayer player(devserver::Scenario::fromFile(TV_DEMO_SCENARIO).value());
    static devserver::StaticFiles files({TV_RESOURCES_DIR});
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const auto decoded = platform::net::decodeRemotingPacket(bytes);
    if (decoded.ok()) {
        for (const auto& call : decoded.packet.messages) {
            const platform::Value envelope = call.body.isArray() ? platform::Value(call.body[0]) : call.body;
            (void)player.answer(envelope);
        }
    }
    (void)files.resolve(bytes);
    return 0;
}
