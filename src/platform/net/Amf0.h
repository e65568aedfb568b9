// AMF0, the game server's value encoding: markers, limits and errors shared
// by the reader and the writer, and one-call forms of both.
//
//   Amf0Decoded decoded = decodeAmf0(bytes);
//   if (!decoded.ok())
//       return log::info("net", decoded.describe());
//   int result = decoded.value["result"].toInt32();
#pragma once

#include "platform/core/Value.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::net {

enum class Amf0Marker : uint8_t {
    Number = 0x00,
    Boolean = 0x01,
    String = 0x02,
    Object = 0x03,
    MovieClip = 0x04,
    Null = 0x05,
    Undefined = 0x06,
    Reference = 0x07,
    EcmaArray = 0x08,
    ObjectEnd = 0x09,
    StrictArray = 0x0A,
    Date = 0x0B,
    LongString = 0x0C,
    Unsupported = 0x0D,
    RecordSet = 0x0E,
    XmlDocument = 0x0F,
    TypedObject = 0x10,
    AvmPlus = 0x11,
};

struct Amf0Limits {
    // Objects and arrays inside each other; deeper input is refused rather
    // than risk the stack.
    size_t maxDepth = 64;
    // The input as a whole; a reply is never near this.
    size_t maxBytes = 64u << 20;
};

enum class Amf0Error : uint8_t {
    None,
    Truncated, // the bytes end inside a value
    BadMarker, // a byte that starts no value (or an object end out of place)
    Unsupported, // AMF3 switch, movie clip, record set
    TooDeep, // nesting past maxDepth
    TooLarge, // input past maxBytes; or, writing, a key or a count the format cannot hold
    BadReference, // a reference to an object not yet read
    Cycle, // a reference to an object still being read: it would contain itself
    BadHeader, // remoting packets: a version other than 0 or 3
};

const char* describe(Amf0Error error) noexcept;

struct Amf0Decoded {
    Value value;
    Amf0Error error = Amf0Error::None;
    // Where the error was found, for logs.
    size_t offset = 0;

    bool ok() const noexcept { return error == Amf0Error::None; }
    std::string describe() const;
};

// Reads one value that must fill BYTES exactly (trailing bytes are an error).
Amf0Decoded decodeAmf0(std::string_view bytes, const Amf0Limits& limits = {});
// Writes VALUE; nullopt when it cannot be written (too deep, a key over 65,535 bytes).
std::optional<std::string> encodeAmf0(const Value& value, const Amf0Limits& limits = {});

} // namespace platform::net
