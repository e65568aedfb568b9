// Writes Value as AMF0. Repeated objects and arrays are written as
// references (so cycles end), strings past 65,535 bytes as long strings,
// objects flagged as ECMA arrays as ECMA arrays, NaN as the quiet NaN.
#pragma once

#include "platform/net/Amf0.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform::net {

class Amf0Writer {
public:
    explicit Amf0Writer(Amf0Limits limits = {})
        : m_limits(limits)
    {
    }

    // False, with error() set, when VALUE cannot be written; the bytes
    // written so far are then unusable.
    bool writeValue(const Value& value);
    void resetReferences()
    {
        m_references.clear();
        m_nextReference = 0;
    }

    Amf0Error error() const noexcept { return m_error; }
    std::string& bytes() noexcept { return m_bytes; }

    // Big-endian fields, for the remoting packet writer.
    void writeU8(uint8_t value) { m_bytes += char(value); }
    void writeU16(uint16_t value);
    void writeU32(uint32_t value);
    // A text with its 16-bit length; false when it is too long for one.
    bool writeShortText(std::string_view text);

private:
    bool write(const Value& value, size_t depth);
    void writeDouble(double value);
    bool fail(Amf0Error error);

    std::string m_bytes;
    Amf0Limits m_limits;
    Amf0Error m_error = Amf0Error::None;
    // Object or array identity to its index in the reader's table.
    std::unordered_map<const void*, uint32_t> m_references;
    uint32_t m_nextReference = 0;
};

} // namespace platform::net
