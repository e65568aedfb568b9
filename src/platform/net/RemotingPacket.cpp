/*
 * Turns the bytes of a remoting packet into a RemotingPacket and back, and picks apart the target
 * URI of a reply. Decoding uses one reader for the framing (counts, texts, lengths) and a fresh
 * one for the value in each body, then moves the framing past that body. Encoding goes the other
 * way with a single writer, which leaves room for each body's length and fills it in once the body
 * is written. Either side stops at the first failure and hands out no partial packet.
 */
#include "platform/net/RemotingPacket.h"

#include "platform/net/Amf0Reader.h"
#include "platform/net/Amf0Writer.h"

namespace platform::net {

std::string RemotingDecoded::describe() const
{
    // The net:: is needed: inside this member the bare name finds describe() itself, not the
    // function that takes an Amf0Error.
    return std::string("remoting packet: ") + net::describe(error) + " at byte " + std::to_string(offset);
}

namespace {

constexpr uint32_t kUnknownLength = 0xFFFFFFFF;

class PacketReader {
public:
    PacketReader(std::string_view bytes, const Amf0Limits& limits)
        : m_bytes(bytes)
        , m_framing(bytes, limits)
        , m_limits(limits)
    {
    }

    bool readShortText(std::string& out)
    {
        uint16_t length;
        return m_framing.readU16(length) && m_framing.readText(length, out);
    }

    // A header or message body: its own bytes when the length is known,
    // else the value that starts here, however long.
    bool readBody(Value& out)
    {
        uint32_t length;
        if (!m_framing.readU32(length))
            return false;
        const size_t start = m_framing.position();
        // A zero length holds no value, so some writers use it as "unknown" too.
        const bool known = length != kUnknownLength && length != 0;
        if (known && length > m_framing.remaining())
            return m_framing.fail(Amf0Error::Truncated);
        // The slice makes a value that overruns its stated length fail here instead of reading
        // into the next message. Positions in this reader count from the slice, so start is added
        // to an error: one at byte 3 of a body that starts at 14 is reported at 17.
        Amf0Reader body(m_bytes.substr(start, known ? length : std::string_view::npos), m_limits);
        std::optional<Value> value = body.readValue();
        if (!value) {
            m_error = body.error();
            m_errorOffset = start + body.errorOffset();
            return false;
        }
        out = std::move(*value);
        std::string_view skipped;
        // A stated length is skipped whole, even if the value ended sooner, so the next field is
        // read from where the length puts it. Without one, the end of the value is the only guide.
        return m_framing.readBytes(known ? length : body.position(), skipped);
    }

    RemotingDecoded read()
    {
        RemotingDecoded decoded;
        if (readPacket(decoded.packet))
            return decoded;
        // Messages read before the error are dropped too. A body error is looked at first because
        // the framing reader knows nothing of it.
        decoded.packet = {};
        decoded.error = m_error != Amf0Error::None ? m_error : m_framing.error();
        decoded.offset = m_error != Amf0Error::None ? m_errorOffset : m_framing.errorOffset();
        return decoded;
    }

private:
    bool readPacket(RemotingPacket& packet)
    {
        if (!m_framing.readU16(packet.version))
            return false;
        if (packet.version != 0 && packet.version != 3) {
            // The error offset keeps its initial 0, which is where the version stands.
            m_error = Amf0Error::BadHeader;
            return false;
        }
        uint16_t count;
        if (!m_framing.readU16(count))
            return false;
        for (uint16_t i = 0; i < count; ++i) {
            RemotingHeader header;
            uint8_t mustUnderstand;
            if (!readShortText(header.name) || !m_framing.readU8(mustUnderstand) || !readBody(header.value))
                return false;
            header.mustUnderstand = mustUnderstand != 0;
            packet.headers.push_back(std::move(header));
        }
        if (!m_framing.readU16(count))
            return false;
        for (uint16_t i = 0; i < count; ++i) {
            RemotingMessage message;
            if (!readShortText(message.targetUri) || !readShortText(message.responseUri)
                || !readBody(message.body))
                return false;
            packet.messages.push_back(std::move(message));
        }
        if (!m_framing.atEnd())
            return m_framing.fail(Amf0Error::BadMarker);
        return true;
    }

    std::string_view m_bytes;
    Amf0Reader m_framing;
    Amf0Limits m_limits;
    // An error inside a body, at its offset in the packet.
    Amf0Error m_error = Amf0Error::None;
    size_t m_errorOffset = 0;
};

// Writes VALUE after a length field, then fills in the length.
bool writeBody(Amf0Writer& writer, const Value& value)
{
    const size_t lengthAt = writer.size();
    writer.writeU32(0);
    writer.resetReferences();
    if (!writer.writeValue(value))
        return false;
    // The 4 bytes of the length field do not count. A body of 38 bytes gives 00 00 00 26, highest
    // byte first; 0xFFFFFFFF is refused because a reader would take it for an unknown length.
    const size_t length = writer.size() - lengthAt - 4;
    if (length >= kUnknownLength)
        return false;
    std::string& bytes = writer.bytes();
    for (int i = 0; i < 4; ++i)
        bytes[lengthAt + size_t(i)] = char(length >> (24 - 8 * i));
    return true;
}

} // namespace

RemotingDecoded decodeRemotingPacket(std::string_view bytes, const Amf0Limits& limits)
{
    return PacketReader(bytes, limits).read();
}

std::optional<std::string> encodeRemotingPacket(const RemotingPacket& packet, const Amf0Limits& limits)
{
    // Checked before the casts below, which would turn 65536 entries into a count of 0.
    if (packet.headers.size() > 0xFFFF || packet.messages.size() > 0xFFFF)
        return std::nullopt;
    Amf0Writer writer(limits);
    writer.writeU16(packet.version);
    writer.writeU16(uint16_t(packet.headers.size()));
    for (const RemotingHeader& header : packet.headers) {
        if (!writer.writeShortText(header.name))
            return std::nullopt;
        writer.writeU8(header.mustUnderstand ? 1 : 0);
        if (!writeBody(writer, header.value))
            return std::nullopt;
    }
    writer.writeU16(uint16_t(packet.messages.size()));
    for (const RemotingMessage& message : packet.messages) {
        if (!writer.writeShortText(message.targetUri) || !writer.writeShortText(message.responseUri)
            || !writeBody(writer, message.body))
            return std::nullopt;
    }
    return std::move(writer.bytes());
}

std::optional<RemotingReplyTarget> parseReplyTarget(std::string_view targetUri)
{
    if (targetUri.size() < 2 || targetUri[0] != '/')
        return std::nullopt;
    size_t i = 1;
    uint64_t number = 0;
    // The range is checked after each digit, so number is at most 0xFFFFFFFF before it is
    // multiplied and the 64-bit sum cannot wrap. For "/42/onStatus" it goes 4, 42 and i stops at
    // 3, leaving "/onStatus".
    while (i < targetUri.size() && targetUri[i] >= '0' && targetUri[i] <= '9') {
        number = number * 10 + uint64_t(targetUri[i] - '0');
        if (number > 0xFFFFFFFF)
            return std::nullopt;
        ++i;
    }
    // i is still 1 when no digit followed the slash, as in "//onResult"; call 0 is refused as
    // well.
    if (i == 1 || number == 0)
        return std::nullopt;
    const std::string_view rest = targetUri.substr(i);
    RemotingReplyTarget target;
    target.callNumber = uint32_t(number);
    if (rest == "/onResult")
        target.kind = RemotingReplyTarget::Kind::Result;
    else if (rest == "/onStatus")
        target.kind = RemotingReplyTarget::Kind::Status;
    else
        return std::nullopt;
    return target;
}

} // namespace platform::net
