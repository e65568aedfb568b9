// Reads AMF0 values into Value. Outside bytes: every length and count is
// checked against the bytes left before anything is allocated, nesting is
// bounded, and invalid UTF-8 is replaced with U+FFFD.
//
// The values of one reader live in one arena, freed together when the last
// handle into any of them goes (see ValueArena); a failed read frees what
// it made as well.
//
// Objects and arrays share one reference table, filled as they are met. A
// reference to an object or array whose members are still being read would
// make it contain itself: such cycles are refused (Amf0Error::Cycle), as
// the writer could not send them back. Shared parts are kept shared.
// A remoting packet starts a new table for each header and message body.
#pragma once

#include "platform/core/ValueArena.h"
#include "platform/net/Amf0.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::net {

namespace detail {
// A key of up to 15 ASCII bytes as the two words that cover it
// (overlapping where shorter than sixteen bytes).
struct ShortKey {
    uint64_t head = 0;
    uint64_t tail = 0;
    size_t size = SIZE_MAX; // SIZE_MAX: a longer key, or not ASCII

    bool operator==(const ShortKey&) const noexcept = default;
};
} // namespace detail

class Amf0Reader {
public:
    explicit Amf0Reader(std::string_view bytes, Amf0Limits limits = {});

    // The next value, or nullopt with error() set. After an error every
    // further read fails too. The value is an ordinary counted handle.
    std::optional<Value> readValue();
    void resetReferences()
    {
        m_references.clear();
        m_open.clear();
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
    void denseEcmaArrayToArray(Value& out, size_t index);
    Value stringValue(std::string_view raw);
    // RAW as text in the arena, its UTF-8 checked (and repaired).
    Value textValue(std::string_view raw);

    std::string_view m_bytes;
    size_t m_position = 0;
    Amf0Limits m_limits;
    Amf0Error m_error = Amf0Error::None;
    size_t m_errorOffset = 0;
    // Every Value below is the arena's own, uncounted handle.
    ValueArena m_arena;
    std::vector<Value> m_references;
    // Parallel to m_references: its members are still being read.
    std::vector<bool> m_open;
    // Per depth, the object read last there and its keys (see readMembers).
    struct Level {
        Value lastObject;
        std::vector<detail::ShortKey> keys;
    };
    std::vector<Level> m_levels;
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

} // namespace platform::net
