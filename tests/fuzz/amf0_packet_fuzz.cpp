// The remoting packet reader on arbitrary bytes: never crashes, and a packet
// it reads writes back and reads again to the same shape.
#include "platform/net/RemotingPacket.h"
#include "platform/net/detail/BreakCycles.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace platform::net;
    const RemotingDecoded decoded
        = decodeRemotingPacket(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded.ok())
        return 0;
    const RemotingPacket& packet = decoded.packet;
    for (const RemotingMessage& message : packet.messages)
        (void)parseReplyTarget(message.targetUri);
    if (const auto again = encodeRemotingPacket(packet)) {
        const RemotingDecoded reread = decodeRemotingPacket(*again);
        if (!reread.ok() || reread.packet.messages.size() != packet.messages.size()
            || reread.packet.headers.size() != packet.headers.size())
            std::abort();
        for (size_t i = 0; i < packet.messages.size(); ++i) {
            if (!reread.packet.messages[i].body.deepEquals(packet.messages[i].body))
                std::abort();
            platform::net::detail::breakCycles(reread.packet.messages[i].body);
        }
        for (const RemotingHeader& header : reread.packet.headers)
            platform::net::detail::breakCycles(header.value);
    }
    for (const RemotingMessage& message : packet.messages)
        platform::net::detail::breakCycles(message.body);
    for (const RemotingHeader& header : packet.headers)
        platform::net::detail::breakCycles(header.value);
    return 0;
}
