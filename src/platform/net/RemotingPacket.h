// The remoting packet that carries AMF0 calls and replies over HTTP:
//
//   u16 version (0; 3 is read too)
//   u16 header count, then per header: u16-text name, u8 must-understand,
//       u32 length, AMF0 value
//   u16 message count, then per message: u16-text target URI, u16-text
//       response URI, u32 length (0xFFFFFFFF: unknown), AMF0 value
//
// Each header and message body has its own reference table. A call's
// response URI is "/N"; its reply targets "/N/onResult" or "/N/onStatus".
#pragma once

#include "platform/net/Amf0.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::net {

struct RemotingHeader {
    std::string name;
    bool mustUnderstand = false;
    Value value;
};

struct RemotingMessage {
    std::string targetUri;
    std::string responseUri;
    Value body;
};

struct RemotingPacket {
    uint16_t version = 0;
    std::vector<RemotingHeader> headers;
    std::vector<RemotingMessage> messages;
};

struct RemotingDecoded {
    RemotingPacket packet;
    Amf0Error error = Amf0Error::None;
    size_t offset = 0;

    bool ok() const noexcept { return error == Amf0Error::None; }
    std::string describe() const;
};

RemotingDecoded decodeRemotingPacket(std::string_view bytes, const Amf0Limits& limits = {});
// Nullopt when a body cannot be written (see encodeAmf0) or a text is too long.
std::optional<std::string> encodeRemotingPacket(const RemotingPacket& packet, const Amf0Limits& limits = {});

// What a reply message's target URI says: the call it answers, and how.
struct RemotingReplyTarget {
    enum class Kind : uint8_t { Result, Status };
    uint32_t callNumber = 0;
    Kind kind = Kind::Result;
};
// "/7/onResult" and "/7/onStatus"; nullopt for anything else.
std::optional<RemotingReplyTarget> parseReplyTarget(std::string_view targetUri);

} // namespace platform::net
