// Writes Value as AMF0. Repeated objects and arrays are written as
// references; an object or array that contains itself (a cycle) is refused,
// as the reader refuses it. Strings past 65,535 bytes go as long strings,
// objects flagged as ECMA arrays as ECMA arrays, NaN as the quiet NaN.
//
// A value is written in two passes: the first finds its exact size, the
// references and what cannot be written; the second writes into room made
// once, without further checks.
#pragma once

#include "platform/net/Amf0.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform::net {

class Amf0Writer {
public:
    explicit Amf0Writer(Amf0Limits limits = {})
        : m_limits(limits)
    {
    }

    // False, with error() set, when VALUE cannot be written; nothing of it
    // is written then.
    bool writeValue(const Value& value);
    void resetReferences()
    {
        m_references.clear();
        m_nextReference = 0;
    }

    Amf0Error error() const noexcept { return m_error; }
    std::string& bytes() noexcept { return m_bytes; }
    size_t size() const noexcept { return m_bytes.size(); }

    // Big-endian fields, for the remoting packet writer.
    void writeU8(uint8_t value) { m_bytes += char(value); }
    void writeU16(uint16_t value);
    void writeU32(uint32_t value);
    // A text with its 16-bit length; false when it is too long for one.
    bool writeShortText(std::string_view text);

private:
    struct Seen {
        uint32_t index;
        bool open; // its members are being measured: meeting it again is a cycle
    };

    bool measure(const Value& value, size_t depth, size_t& size);
    bool measureContainer(const Value& value, size_t depth, size_t& size);
    char* emit(const Value& value, char* out);
    char* emitContainer(const Value& value, char* out);
    bool fail(Amf0Error error);

    std::string m_bytes;
    Amf0Limits m_limits;
    Amf0Error m_error = Amf0Error::None;
    // Object or array identity to its index in the reader's table.
    std::unordered_map<const void*, Seen> m_references;
    uint32_t m_nextReference = 0;
    // Each object or array met while measuring, in writing order: written
    // in full (kInFull) or as a reference to this index.
    static constexpr uint32_t kInFull = UINT32_MAX;
    std::vector<uint32_t> m_plan;
    size_t m_planned = 0;
};

} // namespace platform::net
