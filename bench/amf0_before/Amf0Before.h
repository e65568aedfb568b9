// The AMF0 reader and writer as they stood before the cycle refusal and the
// faster paths, kept only so that net_bench measures both on the same bytes
// in one run. Nothing but the benchmark uses it; never fix or tune it.
#pragma once

#include "platform/net/Amf0.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace amf0_before {

using platform::Member;
using platform::Value;
using platform::net::Amf0Decoded;
using platform::net::Amf0Error;
using platform::net::Amf0Limits;
using platform::net::Amf0Marker;

Amf0Decoded decodeAmf0Before(std::string_view bytes, const Amf0Limits& limits = {});
std::optional<std::string> encodeAmf0Before(const Value& value, const Amf0Limits& limits = {});

class ReaderBefore {
public:
    explicit ReaderBefore(std::string_view bytes, Amf0Limits limits = {});

    // The next value, or nullopt with error() set. After an error every
    // further read fails too, and the objects read since the last reset are
    // emptied, so that cycles among them are freed.
    std::optional<Value> readValue();
    void resetReferences()
    {
        m_references.clear();
        m_referenced.clear();
    }

    Amf0Error error() const noexcept { return m_error; }
    size_t errorOffset() const noexcept { return m_errorOffset; }
    size_t position() const noexcept { return m_position; }
    size_t remaining() const noexcept { return m_bytes.size() - m_position; }
    bool atEnd() const noexcept { return m_position == m_bytes.size(); }

    // Big-endian fields, for the remoting packet reader.
    bool readU8(uint8_t& out);
    bool readU16(uint16_t& out);
    bool readU32(uint32_t& out);
    // A UTF-8 text of LENGTH bytes.
    bool readText(size_t length, std::string& out);
    // Takes the next LENGTH bytes as they are.
    bool readBytes(size_t length, std::string_view& out);
    bool fail(Amf0Error error);

private:
    bool readValueInto(Value& out, size_t depth);
    bool readMembers(const Value& object, size_t depth);
    bool readDouble(double& out);
    // Numbers and strings, most members, read without the general call.
    // False, with nothing read, for any other value or one cut short.
    bool readScalarInto(Value& out);
    void denseEcmaArrayToArray(Value& out, size_t index);
    void freeUnreachable(const Value& root);
    Value stringValue(std::string_view raw);

    std::string_view m_bytes;
    size_t m_position = 0;
    Amf0Limits m_limits;
    Amf0Error m_error = Amf0Error::None;
    size_t m_errorOffset = 0;
    std::vector<Value> m_references;
    // Parallel to m_references: read through a reference yet.
    std::vector<bool> m_referenced;
    // A repeated key replaced a member: what it held may be unreachable.
    bool m_replacedMember = false;
    // Per depth, the object read last there (see readMembers).
    std::vector<Value> m_lastObject;
    // Recent short strings by their bytes (see stringValue). Held in the
    // reader itself: a table this size allocated per reply costs more than
    // the strings it saves.
    struct SharedString {
        std::string_view raw;
        uint64_t head = 0; // its first and last eight bytes
        uint64_t tail = 0;
        Value value;
    };
    static constexpr size_t kSharedStrings = 256;
    std::array<SharedString, kSharedStrings> m_strings;
};

class WriterBefore {
public:
    explicit WriterBefore(Amf0Limits limits = {})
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

} // namespace amf0_before
