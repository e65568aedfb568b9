#include "platform/net/Amf0Reader.h"

#include "platform/net/detail/Utf8.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace platform::net {

namespace {

// Room made at once for a list's elements; a longer one grows as it is read
// (its count is only a claim until then).
constexpr size_t kElementsReserved = 4096;

// N (1 to 8) bytes at P as one word, in fixed-size loads (overlapping
// where N is not a power of two) rather than a call to memcpy.
[[gnu::always_inline]] inline uint64_t loadWord(const char* p, size_t n) noexcept
{
    if (n >= 4) {
        uint32_t low, high;
        std::memcpy(&low, p, 4);
        std::memcpy(&high, p + n - 4, 4);
        return uint64_t(low) | uint64_t(high) << ((n - 4) * 8);
    }
    const auto byte = [&](size_t i) { return uint64_t(uint8_t(p[i])); };
    return byte(0) | byte(n / 2) << ((n / 2) * 8) | byte(n - 1) << ((n - 1) * 8);
}

// A big-endian double at P.
double doubleAt(const char* p) noexcept
{
    uint64_t bits;
    std::memcpy(&bits, p, 8);
    if constexpr (std::endian::native == std::endian::little)
        bits = __builtin_bswap64(bits);
    return std::bit_cast<double>(bits);
}

[[gnu::always_inline]] inline bool isAscii(std::string_view raw) noexcept
{
    const char* p = raw.data();
    size_t n = raw.size();
    uint64_t bits = 0;
    for (; n > 8; p += 8, n -= 8)
        bits |= loadWord(p, 8);
    if (n > 0)
        bits |= loadWord(p, n);
    return (bits & 0x8080808080808080ULL) == 0;
}

// The longest text a string holds in itself.
constexpr size_t kShortText = 15;

// The key RAW, loaded once: checked for ASCII, compared with the key at
// the same place of the object before, and stored, each in a few
// instructions rather than calls to memcmp and memcpy.
[[gnu::always_inline]] inline detail::ShortKey shortKeyOf(std::string_view raw) noexcept
{
    detail::ShortKey key;
    const char* p = raw.data();
    const size_t n = raw.size();
    if (n > kShortText)
        return key;
    if (n >= 8) {
        std::memcpy(&key.head, p, 8);
        std::memcpy(&key.tail, p + n - 8, 8);
    } else if (n >= 4) {
        uint32_t head, tail;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        key.head = head;
        key.tail = tail;
    } else if (n > 0) {
        key.head
            = uint64_t(uint8_t(p[0])) | uint64_t(uint8_t(p[n / 2])) << 8 | uint64_t(uint8_t(p[n - 1])) << 16;
    }
    if (((key.head | key.tail) & 0x8080808080808080ULL) == 0)
        key.size = n;
    return key;
}

// TEXT, a string of kShortText characters, becomes KEY.
[[gnu::always_inline]] inline void writeShortKey(const detail::ShortKey& key, std::string& text) noexcept
{
    char* out = text.data();
    const size_t n = key.size;
    if (n >= 8) {
        std::memcpy(out, &key.head, 8);
        std::memcpy(out + n - 8, &key.tail, 8);
    } else if (n >= 4) {
        const auto low = uint32_t(key.head), high = uint32_t(key.tail);
        std::memcpy(out, &low, 4);
        std::memcpy(out + n - 4, &high, 4);
    } else if (n > 0) {
        out[0] = char(key.head);
        out[n / 2] = char(key.head >> 8);
        out[n - 1] = char(key.head >> 16);
    }
    text.resize(n);
}

// RAW as text: ASCII as it stands (most keys and many values), anything
// else checked and repaired.
std::string textOf(std::string_view raw)
{
    if (isAscii(raw))
        return std::string(raw);
    std::string text;
    detail::assignValidUtf8(raw, text);
    return text;
}

} // namespace

Value Amf0Reader::textValue(std::string_view raw)
{
    if (isAscii(raw))
        return m_arena.string(raw);
    std::string text;
    detail::assignValidUtf8(raw, text);
    return m_arena.string(text);
}

const char* describe(Amf0Error error) noexcept
{
    switch (error) {
    case Amf0Error::None:
        return "no error";
    case Amf0Error::Truncated:
        return "the bytes end inside a value";
    case Amf0Error::BadMarker:
        return "unknown or misplaced type marker";
    case Amf0Error::Unsupported:
        return "unsupported type (AMF3, movie clip or record set)";
    case Amf0Error::TooDeep:
        return "nested too deep";
    case Amf0Error::TooLarge:
        return "too large";
    case Amf0Error::BadReference:
        return "reference to an object not yet read";
    case Amf0Error::Cycle:
        return "an object contains itself (directly or through others)";
    case Amf0Error::BadHeader:
        return "unknown packet version";
    }
    return "unknown error";
}

std::string Amf0Decoded::describe() const
{
    return std::string("AMF0: ") + net::describe(error) + " at byte " + std::to_string(offset);
}

Amf0Reader::Amf0Reader(std::string_view bytes, Amf0Limits limits)
    : m_bytes(bytes)
    , m_limits(limits)
    , m_arena(bytes.size())
{
    if (bytes.size() > limits.maxBytes)
        fail(Amf0Error::TooLarge);
}

bool Amf0Reader::fail(Amf0Error error)
{
    if (m_error == Amf0Error::None) {
        m_error = error;
        m_errorOffset = m_position;
        resetReferences();
    }
    return false;
}

bool Amf0Reader::readU8(uint8_t& out)
{
    if (m_error != Amf0Error::None)
        return false;
    if (remaining() < 1)
        return fail(Amf0Error::Truncated);
    out = uint8_t(m_bytes[m_position++]);
    return true;
}

bool Amf0Reader::readU16(uint16_t& out)
{
    if (m_error != Amf0Error::None)
        return false;
    if (remaining() < 2)
        return fail(Amf0Error::Truncated);
    const auto* p = reinterpret_cast<const uint8_t*>(m_bytes.data() + m_position);
    out = uint16_t(p[0] << 8 | p[1]);
    m_position += 2;
    return true;
}

bool Amf0Reader::readU32(uint32_t& out)
{
    if (m_error != Amf0Error::None)
        return false;
    if (remaining() < 4)
        return fail(Amf0Error::Truncated);
    const auto* p = reinterpret_cast<const uint8_t*>(m_bytes.data() + m_position);
    out = uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
    m_position += 4;
    return true;
}

bool Amf0Reader::readDouble(double& out)
{
    if (remaining() < 8)
        return fail(Amf0Error::Truncated);
    out = doubleAt(m_bytes.data() + m_position);
    m_position += 8;
    return true;
}

bool Amf0Reader::readBytes(size_t length, std::string_view& out)
{
    if (m_error != Amf0Error::None)
        return false;
    if (remaining() < length)
        return fail(Amf0Error::Truncated);
    out = m_bytes.substr(m_position, length);
    m_position += length;
    return true;
}

bool Amf0Reader::readText(size_t length, std::string& out)
{
    std::string_view raw;
    if (!readBytes(length, raw))
        return false;
    detail::assignValidUtf8(raw, out);
    return true;
}

std::optional<Value> Amf0Reader::readValue()
{
    if (m_error != Amf0Error::None)
        return std::nullopt;
    Value value;
    if (!readValueInto(value, 0))
        return std::nullopt;
    return std::optional<Value>(std::in_place, std::as_const(value)); // counted, as a copy
}

bool Amf0Reader::readMembers(const Value& object, size_t depth)
{
    // A list holds objects of one shape: the object read last at this depth
    // sizes the room the next one's members are read into, in the arena,
    // and lends it its key index when the keys are the same, as its keys,
    // kept per depth, tell.
    if (m_levels.size() <= depth)
        m_levels.resize(depth + 1);
    const size_t modelSize = m_levels[depth].lastObject.members().size();
    bool sameKeys = modelSize > 0;
    // Each member takes three bytes at least: the room never outgrows the input.
    const size_t mostMembers = remaining() / 3 + 1;
    size_t capacity = std::min(std::max<size_t>(modelSize, 4), mostMembers);
    // The members read so far, should the rest not be readable.
    struct Room {
        Member* members;
        size_t count = 0;
        ~Room() { std::destroy_n(members, count); }
    } room {m_arena.memberRoom(capacity)};
    // The bytes are read through locals: stores into the members may alias
    // the reader's own fields, which would be read again after each one.
    const char* const begin = m_bytes.data();
    const char* const end = begin + m_bytes.size();
    const char* p = begin + m_position;
    std::vector<detail::ShortKey>* keys = &m_levels[depth].keys;
    // Every key short and every value uncounted (see ValueArena::adoptMembers).
    bool plain = true;
    const auto truncated = [&] {
        m_position = size_t(p - begin);
        return fail(Amf0Error::Truncated);
    };
    for (;;) {
        if (end - p < 2)
            return truncated();
        const size_t keyLength = size_t(uint8_t(p[0])) << 8 | uint8_t(p[1]);
        p += 2;
        if (keyLength == 0) {
            // An empty key before the end marker ends the object; before
            // any other marker it is a member named "".
            if (p == end)
                return truncated();
            if (uint8_t(*p) == uint8_t(Amf0Marker::ObjectEnd)) {
                ++p;
                break;
            }
        }
        if (size_t(end - p) < keyLength)
            return truncated();
        const std::string_view key(p, keyLength);
        p += keyLength;
        // Numbers and short strings, most members, are read here; anything
        // else (or one cut short) by the general call.
        Value value;
        const size_t left = size_t(end - p);
        const auto marker = left > 0 ? uint8_t(*p) : uint8_t(Amf0Marker::ObjectEnd);
        if (marker == uint8_t(Amf0Marker::Number) && left >= 9) {
            value = Value(doubleAt(p + 1));
            p += 9;
        } else if (marker == uint8_t(Amf0Marker::String) && left >= 3
            && left - 3 >= (size_t(uint8_t(p[1])) << 8 | uint8_t(p[2]))) {
            const size_t length = size_t(uint8_t(p[1])) << 8 | uint8_t(p[2]);
            value = stringValue(std::string_view(p + 3, length));
            p += 3 + length;
        } else {
            m_position = size_t(p - begin);
            if (!readValueInto(value, depth))
                return false;
            p = begin + m_position;
            // Reading it may have added depths.
            keys = &m_levels[depth].keys;
            plain = plain && value.type() != Value::Type::Xml;
        }
        if (room.count == capacity) {
            capacity = std::min(capacity * 2, room.count + mostMembers);
            room.members = m_arena.growMemberRoom(room.members, room.count, capacity);
        }
        const detail::ShortKey shortKey = shortKeyOf(key);
        Member* member = room.members + room.count;
        if (shortKey.size != SIZE_MAX) {
            new (member) Member(std::piecewise_construct, std::forward_as_tuple(kShortText, '\0'),
                std::forward_as_tuple(std::move(value)));
            writeShortKey(shortKey, member->first);
        } else {
            new (member) Member(textOf(key), std::move(value));
            plain = false;
        }
        // Long and non-ASCII keys never match: such objects index their own keys.
        if (room.count < keys->size()) {
            sameKeys = sameKeys && shortKey.size != SIZE_MAX && (*keys)[room.count] == shortKey;
            (*keys)[room.count] = shortKey;
        } else {
            sameKeys = false;
            keys->push_back(shortKey);
        }
        ++room.count;
    }
    m_position = size_t(p - begin);
    static const Value kNone;
    Level& level = m_levels[depth];
    level.keys.resize(room.count);
    sameKeys = sameKeys && room.count == modelSize;
    m_arena.adoptMembers(object, room.members, room.count, sameKeys ? level.lastObject : kNone,
        plain ? ValueArena::Members::Plain : ValueArena::Members::Any);
    room.count = 0;
    level.lastObject = m_arena.share(object);
    return true;
}

// Replies repeat short texts (club names, positions, nations) in every
// row; the same bytes give one shared string, as strings never change. A
// small table, indexed by a hash of the length and the outer bytes, keeps
// two strings per hash: a new one takes the second place and moves to the
// first when it comes again, so the texts that repeat are not pushed out
// by the ones that do not (picture names, dates).
Value Amf0Reader::stringValue(std::string_view raw)
{
    constexpr size_t kLongestShared = 64;
    if (raw.size() > kLongestShared || raw.empty())
        return textValue(raw);
    const size_t n = raw.size();
    const size_t edge = std::min<size_t>(n, 8);
    const uint64_t head = loadWord(raw.data(), edge);
    const uint64_t tail = loadWord(raw.data() + n - edge, edge);
    const uint64_t hash = ((head * 0x9E3779B97F4A7C15ULL) ^ (tail + n)) * 0xC4CEB9FE1A85EC53ULL;
    SharedString* pair = &m_strings[((hash >> 32) & (kSharedStrings / 2 - 1)) * 2];
    // Head and tail hold the whole of a text up to 16 bytes: only longer
    // ones compare their middle.
    const auto holds = [&](const SharedString& slot) {
        return slot.raw.size() == n && slot.head == head && slot.tail == tail
            && (n <= 16 || std::memcmp(slot.raw.data() + 8, raw.data() + 8, n - 16) == 0);
    };
    if (holds(pair[0]))
        return m_arena.share(pair[0].value);
    if (holds(pair[1])) {
        std::swap(pair[0], pair[1]);
        return m_arena.share(pair[0].value);
    }
    SharedString& slot = pair[1];
    slot.head = head;
    slot.tail = tail;
    slot.raw = raw;
    slot.value = textValue(raw);
    return m_arena.share(slot.value);
}

// Many writers send a plain list as an ECMA array keyed "0", "1", ...; the
// game reads it as the list it is (length and all). One that is not dense
// stays an object.
void Amf0Reader::denseEcmaArrayToArray(Value& out, size_t index)
{
    const auto& members = out.members();
    std::vector<Value> elements(members.size());
    std::vector<bool> filled(members.size(), false);
    for (const auto& [key, member] : members) {
        size_t at = 0;
        if (key.empty() || key.size() > 9 || (key.size() > 1 && key[0] == '0'))
            return;
        for (char c : key) {
            if (c < '0' || c > '9')
                return;
            at = at * 10 + size_t(c - '0');
        }
        if (at >= elements.size() || filled[at])
            return;
        filled[at] = true;
        elements[at] = m_arena.share(member);
    }
    out = m_arena.array(std::move(elements));
    m_references[index] = m_arena.share(out);
}

bool Amf0Reader::readValueInto(Value& out, size_t depth)
{
    uint8_t marker;
    if (!readU8(marker))
        return false;
    switch (Amf0Marker(marker)) {
    case Amf0Marker::Number: {
        double number;
        if (!readDouble(number))
            return false;
        out = Value(number);
        return true;
    }
    case Amf0Marker::Boolean: {
        uint8_t flag;
        if (!readU8(flag))
            return false;
        out = Value(flag != 0);
        return true;
    }
    case Amf0Marker::String:
    case Amf0Marker::LongString:
    case Amf0Marker::XmlDocument: {
        size_t length;
        if (Amf0Marker(marker) == Amf0Marker::String) {
            uint16_t shortLength;
            if (!readU16(shortLength))
                return false;
            length = shortLength;
        } else {
            uint32_t longLength;
            if (!readU32(longLength))
                return false;
            length = longLength;
        }
        std::string_view raw;
        if (!readBytes(length, raw))
            return false;
        if (Amf0Marker(marker) == Amf0Marker::XmlDocument) {
            std::string text;
            detail::assignValidUtf8(raw, text);
            out = Value::xml(std::move(text));
            return true;
        }
        out = stringValue(raw);
        return true;
    }
    case Amf0Marker::Null:
        out = Value(nullptr);
        return true;
    case Amf0Marker::Undefined:
    case Amf0Marker::Unsupported: // stands for a value the writer could not encode
        out = Value();
        return true;
    case Amf0Marker::Reference: {
        uint16_t index;
        if (!readU16(index))
            return false;
        if (index >= m_references.size()) {
            m_position -= 3;
            return fail(Amf0Error::BadReference);
        }
        // Only a finished object may be shared: one still open would end
        // up inside itself.
        if (m_open[index]) {
            m_position -= 3;
            return fail(Amf0Error::Cycle);
        }
        out = m_arena.share(m_references[index]);
        return true;
    }
    case Amf0Marker::Object:
    case Amf0Marker::TypedObject:
    case Amf0Marker::EcmaArray: {
        if (depth >= m_limits.maxDepth) {
            --m_position;
            return fail(Amf0Error::TooDeep);
        }
        std::string className;
        if (Amf0Marker(marker) == Amf0Marker::TypedObject) {
            uint16_t nameLength;
            if (!readU16(nameLength) || !readText(nameLength, className))
                return false;
        }
        if (Amf0Marker(marker) == Amf0Marker::EcmaArray) {
            uint32_t countHint; // often wrong in the wild: read to the end marker
            if (!readU32(countHint))
                return false;
        }
        out = m_arena.object(className);
        const size_t index = m_references.size();
        m_references.push_back(m_arena.share(out));
        m_open.push_back(true);
        if (!readMembers(out, depth + 1))
            return false;
        m_open[index] = false;
        if (Amf0Marker(marker) == Amf0Marker::EcmaArray) {
            out.setEcmaArray(true);
            denseEcmaArrayToArray(out, index);
        }
        return true;
    }
    case Amf0Marker::StrictArray: {
        if (depth >= m_limits.maxDepth) {
            --m_position;
            return fail(Amf0Error::TooDeep);
        }
        uint32_t count;
        if (!readU32(count))
            return false;
        // Each element takes at least one byte: a larger count is a lie.
        if (count > remaining())
            return fail(Amf0Error::Truncated);
        // The array takes its place in the table now and its cell once
        // its elements are read: until then nothing may refer to it.
        const size_t index = m_references.size();
        m_references.emplace_back();
        m_open.push_back(true);
        std::vector<Value> elements;
        elements.reserve(std::min<size_t>(count, kElementsReserved));
        for (uint32_t i = 0; i < count; ++i) {
            if (!readValueInto(elements.emplace_back(), depth + 1))
                return false;
        }
        out = m_arena.array(std::move(elements));
        m_references[index] = m_arena.share(out);
        m_open[index] = false;
        return true;
    }
    case Amf0Marker::Date: {
        double milliseconds;
        uint16_t timeZone; // always 0 in practice, and ignored by every reader
        if (!readDouble(milliseconds) || !readU16(timeZone))
            return false;
        out = Value::date(milliseconds);
        return true;
    }
    case Amf0Marker::MovieClip:
    case Amf0Marker::RecordSet:
    case Amf0Marker::AvmPlus:
        --m_position;
        return fail(Amf0Error::Unsupported);
    case Amf0Marker::ObjectEnd:
        break;
    }
    --m_position;
    return fail(Amf0Error::BadMarker);
}

Amf0Decoded decodeAmf0(std::string_view bytes, const Amf0Limits& limits)
{
    Amf0Reader reader(bytes, limits);
    Amf0Decoded decoded;
    if (auto value = reader.readValue()) {
        if (reader.atEnd()) {
            decoded.value = std::move(*value);
            return decoded;
        }
        reader.fail(Amf0Error::BadMarker);
    }
    decoded.error = reader.error();
    decoded.offset = reader.errorOffset();
    return decoded;
}

} // namespace platform::net
