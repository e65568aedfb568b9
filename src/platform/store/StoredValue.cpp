/*
 * Turns values into AMF0 bytes and back, and reports a refusal in either direction as a failed
 * Parsed with a text, so that a caller can skip one record and go on.
 */
#include "platform/store/StoredValue.h"

#include "platform/net/Amf0.h"

namespace platform {

Parsed<std::string> encodeStoredValue(const Value& value)
{
    auto bytes = net::encodeAmf0(value);
    if (!bytes)
        return Parsed<std::string>::failure(
            "value cannot be stored (too deep, a key too long, or it contains itself)");
    return std::move(*bytes);
}

Parsed<Value> decodeStoredValue(std::string_view bytes)
{
    net::Amf0Decoded decoded = net::decodeAmf0(bytes);
    if (!decoded.ok())
        return Parsed<Value>::failure(decoded.describe());
    return std::move(decoded.value);
}

} // namespace platform
