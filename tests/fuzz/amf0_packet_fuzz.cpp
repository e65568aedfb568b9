// The remoting packet reader on arbitrary bytes: never crashes, never leaks
// (nothing it reads may hold a cycle), and a packet it reads writes back and
// reads again to the same shape.
#include "platform/net/RemotingPacket.h"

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
        }
    }
    return 0;
}
