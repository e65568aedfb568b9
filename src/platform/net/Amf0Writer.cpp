#include "platform/net/Amf0Writer.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace platform::net {

bool Amf0Writer::fail(Amf0Error error)
{
    if (m_error == Amf0Error::None)
        m_error = error;
    return false;
}

void Amf0Writer::writeU16(uint16_t value)
{
    const char bytes[2] = {char(value >> 8), char(value)};
    m_bytes.append(bytes, 2);
}

void Amf0Writer::writeU32(uint32_t value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    m_bytes.append(bytes, 4);
}

void Amf0Writer::writeDouble(double value)
{
    // Every NaN goes out as the one quiet NaN other readers expect.
    uint64_t bits = std::isnan(value) ? 0x7FF8000000000000ULL : std::bit_cast<uint64_t>(value);
    if constexpr (std::endian::native == std::endian::little)
        bits = __builtin_bswap64(bits);
    char bytes[8];
    std::memcpy(bytes, &bits, 8);
    m_bytes.append(bytes, 8);
}

bool Amf0Writer::writeShortText(std::string_view text)
{
    if (text.size() > 0xFFFF)
        return fail(Amf0Error::TooLarge);
    writeU16(uint16_t(text.size()));
    m_bytes.append(text);
    return true;
}

bool Amf0Writer::writeValue(const Value& value)
{
    if (m_error != Amf0Error::None)
        return false;
    if (m_bytes.capacity() < 4096)
        m_bytes.reserve(4096);
    return write(value, 0);
}

bool Amf0Writer::write(const Value& value, size_t depth)
{
    switch (value.type()) {
    case Value::Type::Undefined:
        writeU8(uint8_t(Amf0Marker::Undefined));
        return true;
    case Value::Type::Null:
        writeU8(uint8_t(Amf0Marker::Null));
        return true;
    case Value::Type::Boolean:
        writeU8(uint8_t(Amf0Marker::Boolean));
        writeU8(value.asBoolean() ? 1 : 0);
        return true;
    case Value::Type::Number:
        writeU8(uint8_t(Amf0Marker::Number));
        writeDouble(value.asNumber());
        return true;
    case Value::Type::String: {
        const std::string& text = value.asString();
        if (text.size() <= 0xFFFF) {
            writeU8(uint8_t(Amf0Marker::String));
            writeU16(uint16_t(text.size()));
        } else {
            if (text.size() > std::numeric_limits<uint32_t>::max())
                return fail(Amf0Error::TooLarge);
            writeU8(uint8_t(Amf0Marker::LongString));
            writeU32(uint32_t(text.size()));
        }
        m_bytes.append(text);
        return true;
    }
    case Value::Type::Xml: {
        const std::string& text = value.xmlText();
        if (text.size() > std::numeric_limits<uint32_t>::max())
            return fail(Amf0Error::TooLarge);
        writeU8(uint8_t(Amf0Marker::XmlDocument));
        writeU32(uint32_t(text.size()));
        m_bytes.append(text);
        return true;
    }
    case Value::Type::Date:
        writeU8(uint8_t(Amf0Marker::Date));
        writeDouble(value.dateValue());
        writeU16(0); // time zone: unused by every reader
        return true;
    case Value::Type::Object:
    case Value::Type::Array:
        break;
    }

    const auto [seen, isNew] = m_references.try_emplace(value.identity(), m_nextReference);
    if (!isNew) {
        // References carry 16 bits; a later repeat has to fail, since a
        // cycle could not be written out in full.
        if (seen->second > 0xFFFF)
            return fail(Amf0Error::TooLarge);
        writeU8(uint8_t(Amf0Marker::Reference));
        writeU16(uint16_t(seen->second));
        return true;
    }
    ++m_nextReference;
    if (depth >= m_limits.maxDepth)
        return fail(Amf0Error::TooDeep);

    if (value.isArray()) {
        const auto& elements = value.elements();
        if (elements.size() > std::numeric_limits<uint32_t>::max())
            return fail(Amf0Error::TooLarge);
        writeU8(uint8_t(Amf0Marker::StrictArray));
        writeU32(uint32_t(elements.size()));
        for (const Value& element : elements) {
            if (!write(element, depth + 1))
                return false;
        }
        return true;
    }

    const auto& members = value.members();
    if (!value.className().empty()) {
        writeU8(uint8_t(Amf0Marker::TypedObject));
        if (!writeShortText(value.className()))
            return false;
    } else if (value.isEcmaArray()) {
        writeU8(uint8_t(Amf0Marker::EcmaArray));
        writeU32(uint32_t(members.size()));
    } else {
        writeU8(uint8_t(Amf0Marker::Object));
    }
    for (const auto& [key, member] : members) {
        if (!writeShortText(key) || !write(member, depth + 1))
            return false;
    }
    writeU16(0);
    writeU8(uint8_t(Amf0Marker::ObjectEnd));
    return true;
}

std::optional<std::string> encodeAmf0(const Value& value, const Amf0Limits& limits)
{
    Amf0Writer writer(limits);
    if (!writer.writeValue(value))
        return std::nullopt;
    return std::move(writer.bytes());
}

} // namespace platform::net
