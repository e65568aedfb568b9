/*
 * Turns a Value tree into AMF0 bytes. writeValue first runs measure, which adds up the size and
 * notes in m_plan, for each object or array met, whether it goes in full or as a reference. Then
 * emit walks the same tree in the same order and takes the plan's entries one by one. The passes
 * must agree on every size, order and choice of form, so a change to one needs its match in the
 * other. References count across writeValue calls until resetReferences, and the first error stops
 * every later value.
 */
#include "platform/net/Amf0Writer.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform::net {

namespace {

char* putU16(char* out, uint16_t value)
{
    out[0] = char(value >> 8);
    out[1] = char(value);
    return out + 2;
}

char* putU32(char* out, uint32_t value)
{
    // Most significant byte first: 65536 goes out as 00 01 00 00.
    out[0] = char(value >> 24);
    out[1] = char(value >> 16);
    out[2] = char(value >> 8);
    out[3] = char(value);
    return out + 4;
}

char* putDouble(char* out, double value)
{
    // Every NaN goes out as the one quiet NaN other readers expect.
    uint64_t bits = std::isnan(value) ? 0x7FF8000000000000ULL : std::bit_cast<uint64_t>(value);
    // The wire order is big-endian, so a little-endian host swaps: 1.5 goes out as 3f f8 and six
    // zero bytes.
    if constexpr (std::endian::native == std::endian::little)
        bits = __builtin_bswap64(bits);
    // Fields follow each other without padding, so OUT may be unaligned and the bytes are copied.
    std::memcpy(out, &bits, 8);
    return out + 8;
}

char* put(char* out, std::string_view text)
{
    // An empty view may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (!text.empty())
        std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

char* putMarker(char* out, Amf0Marker marker)
{
    *out = char(marker);
    return out + 1;
}

} // namespace

bool Amf0Writer::fail(Amf0Error error)
{
    // The first error is kept as the cause; the false result lets callers return it directly.
    if (m_error == Amf0Error::None)
        m_error = error;
    return false;
}

void Amf0Writer::writeU16(uint16_t value)
{
    char bytes[2];
    putU16(bytes, value);
    m_bytes.append(bytes, 2);
}

void Amf0Writer::writeU32(uint32_t value)
{
    char bytes[4];
    putU32(bytes, value);
    m_bytes.append(bytes, 4);
}

bool Amf0Writer::writeShortText(std::string_view text)
{
    // Checked before the length goes out, so a refused text leaves no half-written field.
    if (text.size() > 0xFFFF)
        return fail(Amf0Error::TooLarge);
    writeU16(uint16_t(text.size()));
    m_bytes.append(text);
    return true;
}

bool Amf0Writer::writeValue(const Value& value)
{
    // A failed measure leaves m_references with entries for objects that were never written. Going
    // on would send references the reader cannot resolve, so the writer stays failed.
    if (m_error != Amf0Error::None)
        return false;
    m_plan.clear();
    m_planned = 0;
    size_t size = 0;
    if (!measure(value, 0, size))
        return false;
    const size_t start = m_bytes.size();
    m_bytes.resize(start + size);
    // The pointer is taken after the resize, which may move the buffer; emit does not grow
    // m_bytes.
    char* end = emit(value, m_bytes.data() + start);
    (void)end; // the measure was exact: end == m_bytes.data() + m_bytes.size()
    return true;
}

bool Amf0Writer::measure(const Value& value, size_t depth, size_t& size)
{
    switch (value.type()) {
    case Value::Type::Undefined:
    case Value::Type::Null:
        size += 1;
        return true;
    case Value::Type::Boolean:
        size += 2;
        return true;
    case Value::Type::Number:
        size += 9;
        return true;
    case Value::Type::Date:
        size += 11;
        return true;
    case Value::Type::String: {
        const size_t length = value.asString().size();
        if (length > std::numeric_limits<uint32_t>::max())
            return fail(Amf0Error::TooLarge);
        // Marker and length take 3 bytes up to 65,535 and 5 above; emit has to switch at the same
        // length.
        size += (length <= 0xFFFF ? 3 : 5) + length;
        return true;
    }
    case Value::Type::Xml: {
        const size_t length = value.xmlText().size();
        if (length > std::numeric_limits<uint32_t>::max())
            return fail(Amf0Error::TooLarge);
        size += 5 + length;
        return true;
    }
    case Value::Type::Object:
    case Value::Type::Array:
        break;
    }
    return measureContainer(value, depth, size);
}

// Enters the container in the reference table and the plan before its members, the order in which
// the reader numbers them. For [[x, x]] with x = {} the plan becomes full, full, full, 2 and the
// size 5 + 5 + 4 + 3 = 17 bytes.
bool Amf0Writer::measureContainer(const Value& value, size_t depth, size_t& size)
{
    const auto [seen, isNew] = m_references.try_emplace(value.identity(), Seen {m_nextReference, true});
    if (!isNew) {
        // Asked before the index, so a cycle is refused even where the index no longer fits a
        // reference.
        if (seen->second.open)
            return fail(Amf0Error::Cycle);
        // References carry 16 bits: past that a repeat is written again in
        // full, as a new entry of the reader's table.
        if (seen->second.index <= 0xFFFF) {
            m_plan.push_back(seen->second.index);
            size += 3;
            return true;
        }
        seen->second = {m_nextReference, true};
    }
    ++m_nextReference;
    m_plan.push_back(kInFull);
    // The root has depth 0: a maxDepth of 64 lets 64 containers nest and refuses the 65th. Plain
    // values inside do not count.
    if (depth >= m_limits.maxDepth)
        return fail(Amf0Error::TooDeep);
    // Entries of the map stay where they are while it grows.
    Seen& entry = seen->second;

    if (value.isArray()) {
        const auto& elements = value.elements();
        if (elements.size() > std::numeric_limits<uint32_t>::max())
            return fail(Amf0Error::TooLarge);
        size += 5;
        for (const Value& element : elements) {
            if (!measure(element, depth + 1, size))
                return false;
        }
        // Closed only after the last element; from here on, meeting the array again is sharing and
        // not a cycle.
        entry.open = false;
        return true;
    }

    const std::string& className = value.className();
    if (className.size() > 0xFFFF)
        return fail(Amf0Error::TooLarge);
    // A class name wins over the ECMA flag, as in emitContainer. The opening is marker, 16-bit
    // length and name; or marker and 32-bit count; or the marker alone.
    size += !className.empty() ? 3 + className.size() : value.isEcmaArray() ? 5 : 1;
    for (const auto& [key, member] : value.members()) {
        if (key.size() > 0xFFFF)
            return fail(Amf0Error::TooLarge);
        size += 2 + key.size();
        if (!measure(member, depth + 1, size))
            return false;
    }
    // The end is an empty key's length, 00 00, and the ObjectEnd marker.
    size += 3;
    entry.open = false;
    return true;
}

char* Amf0Writer::emit(const Value& value, char* out)
{
    switch (value.type()) {
    case Value::Type::Undefined:
        return putMarker(out, Amf0Marker::Undefined);
    case Value::Type::Null:
        return putMarker(out, Amf0Marker::Null);
    case Value::Type::Boolean:
        out = putMarker(out, Amf0Marker::Boolean);
        *out = value.asBoolean() ? 1 : 0;
        return out + 1;
    case Value::Type::Number:
        return putDouble(putMarker(out, Amf0Marker::Number), value.asNumber());
    case Value::Type::Date:
        // The time zone is unused by every reader.
        return putU16(putDouble(putMarker(out, Amf0Marker::Date), value.dateValue()), 0);
    case Value::Type::String: {
        const std::string& text = value.asString();
        if (text.size() <= 0xFFFF)
            out = putU16(putMarker(out, Amf0Marker::String), uint16_t(text.size()));
        else
            out = putU32(putMarker(out, Amf0Marker::LongString), uint32_t(text.size()));
        return put(out, text);
    }
    case Value::Type::Xml: {
        const std::string& text = value.xmlText();
        return put(putU32(putMarker(out, Amf0Marker::XmlDocument), uint32_t(text.size())), text);
    }
    case Value::Type::Object:
    case Value::Type::Array:
        break;
    }
    return emitContainer(value, out);
}

char* Amf0Writer::emitContainer(const Value& value, char* out)
{
    // Takes the next entry for references too, so the plan stays in step with the walk. The tree
    // must not change between the passes.
    const uint32_t reference = m_plan[m_planned++];
    if (reference != kInFull)
        return putU16(putMarker(out, Amf0Marker::Reference), uint16_t(reference));
    if (value.isArray()) {
        const auto& elements = value.elements();
        out = putU32(putMarker(out, Amf0Marker::StrictArray), uint32_t(elements.size()));
        for (const Value& element : elements)
            out = emit(element, out);
        return out;
    }
    const auto& members = value.members();
    const std::string& className = value.className();
    if (!className.empty())
        out = put(putU16(putMarker(out, Amf0Marker::TypedObject), uint16_t(className.size())), className);
    else if (value.isEcmaArray())
        out = putU32(putMarker(out, Amf0Marker::EcmaArray), uint32_t(members.size()));
    else
        out = putMarker(out, Amf0Marker::Object);
    for (const auto& [key, member] : members)
        out = emit(member, put(putU16(out, uint16_t(key.size())), key));
    return putMarker(putU16(out, 0), Amf0Marker::ObjectEnd);
}

std::optional<std::string> encodeAmf0(const Value& value, const Amf0Limits& limits)
{
    Amf0Writer writer(limits);
    if (!writer.writeValue(value))
        return std::nullopt;
    // The writer is local and about to go, so its buffer is moved out instead of copied.
    return std::move(writer.bytes());
}

} // namespace platform::net
