/*
 * Checks the packet decoder, the encoder and parseReplyTarget, with packets written out as hex.
 * Two golden packets must survive decoding and encoding unchanged; a third, in version 3, covers
 * lengths left open and references inside a body. The same three are then cut short at each byte,
 * and small broken packets pin the exact error and offset. The last test covers reply targets on
 * their own.
 */
#include "platform/net/RemotingPacket.h"

#include "platform/net/testing/Hex.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::net;
using platform::net::testing::bytesFromHex;
using platform::net::testing::hexFromBytes;

namespace {

// A game request: mainProcess.mainProcessMsg([{processCode: 1001, body: null}]) as call "/1".
const std::string kRequestHex = "0000 0000 0001"
                                "001a 6d61696e50726f636573732e6d61696e50726f636573734d7367" // target
                                "0002 2f31" // response "/1"
                                "00000026" // length
                                "0a 00000001 03 000b 70726f63657373436f6465 00 408f480000000000"
                                "0004 626f6479 05 000009";

// A reply with a header and two messages: "/1/onResult" {result: 1, body: {name: "北京"}}
// and "/2/onStatus" {level: "error", code: "Server.Call.Failed", description: "boom"}.
const std::string kReplyHex = "0000 0001"
                              "0012 417070656e64546f4761746577617955726c 00 0000000f"
                              "02 000c 3f5048505345535349443d78"
                              "0002"
                              "000b 2f312f6f6e526573756c74 0004 6e756c6c 0000002e"
                              "03 0006 726573756c74 00 3ff0000000000000"
                              "0004 626f6479 03 0004 6e616d65 02 0006 e58c97e4baac 000009 000009"
                              "000b 2f322f6f6e537461747573 0004 6e756c6c 00000042"
                              "03 0005 6c6576656c 02 0005 6572726f72"
                              "0004 636f6465 02 0012 5365727665722e43616c6c2e4661696c6564"
                              "000b 6465736372697074696f6e 02 0004 626f6f6d 000009";

// Version 3, no headers, "/1/onResult" with length 0xFFFFFFFF, then
// "/2/onResult" with length 0, each an array of one object twice.
const std::string kVersion3Hex
    = "0003 0000 0002"
      "000b 2f312f6f6e526573756c74 0004 6e756c6c ffffffff 0a 00000002 03 000009 07 0001"
      "000b 2f322f6f6e526573756c74 0004 6e756c6c 00000000 0a 00000002 03 000009 07 0001";

// The version 3 packet is left out: its open lengths, 0xFFFFFFFF and 0, come back from the encoder
// as real ones, so the bytes would differ.
TEST(RemotingPacket, GoldenPacketsRoundTripByteForByte)
{
    for (const std::string& hex : {kRequestHex, kReplyHex}) {
        const std::string bytes = bytesFromHex(hex);
        const RemotingDecoded decoded = decodeRemotingPacket(bytes);
        ASSERT_TRUE(decoded.ok()) << decoded.describe();
        const auto again = encodeRemotingPacket(decoded.packet);
        ASSERT_TRUE(again.has_value());
        // Both sides go through hexFromBytes, which spaces them alike and lets a mismatch show as
        // readable text.
        EXPECT_EQ(hexFromBytes(*again), hexFromBytes(bytes));
    }
}

TEST(RemotingPacket, ReadsHeadersAndEveryMessage)
{
    const RemotingDecoded decoded = decodeRemotingPacket(bytesFromHex(kReplyHex));
    ASSERT_TRUE(decoded.ok()) << decoded.describe();
    const RemotingPacket& packet = decoded.packet;
    // ASSERT, not EXPECT: the lines below index into the vector and must not run when it is empty.
    ASSERT_EQ(packet.headers.size(), 1u);
    EXPECT_EQ(packet.headers[0].name, "AppendToGatewayUrl");
    EXPECT_FALSE(packet.headers[0].mustUnderstand);
    EXPECT_EQ(packet.headers[0].value.asString(), "?PHPSESSID=x");
    ASSERT_EQ(packet.messages.size(), 2u);
    EXPECT_EQ(packet.messages[0].targetUri, "/1/onResult");
    // The URI is the four-character text "null", not an AMF0 null.
    EXPECT_EQ(packet.messages[0].responseUri, "null");
    EXPECT_EQ(packet.messages[0].body["body"]["name"].asString(), "北京");
    EXPECT_EQ(packet.messages[1].body["description"].asString(), "boom");
}

TEST(RemotingPacket, AcceptsVersion3AndUnknownLengths)
{
    const RemotingDecoded decoded = decodeRemotingPacket(bytesFromHex(kVersion3Hex));
    ASSERT_TRUE(decoded.ok()) << decoded.describe();
    ASSERT_EQ(decoded.packet.messages.size(), 2u);
    // Each body has its own reference table, when read and when written:
    // index 1 is its own object.
    const auto again = encodeRemotingPacket(decoded.packet);
    ASSERT_TRUE(again.has_value());
    // The second pass reads real lengths where the first read open ones, so both ways through
    // readBody are covered.
    const RemotingDecoded reread = decodeRemotingPacket(*again);
    ASSERT_TRUE(reread.ok()) << reread.describe();
    for (const RemotingDecoded* packet : {&decoded, &reread}) {
        for (const RemotingMessage& message : packet->packet.messages) {
            EXPECT_TRUE(message.body[0].isObject());
            // The bytes 07 0001 refer to entry 1, the object, after the array at 0. With one table
            // for the whole packet, the second message would get the first message's object and
            // this identity check would fail.
            EXPECT_TRUE(message.body[1].sameAs(message.body[0]));
        }
    }
}

TEST(RemotingPacket, EveryCutOfAGoldenPacketIsAnError)
{
    for (const std::string& hex : {kRequestHex, kReplyHex, kVersion3Hex}) {
        const std::string bytes = bytesFromHex(hex);
        // Stops one byte short of the whole packet, which would decode.
        for (size_t cut = 0; cut < bytes.size(); ++cut) {
            const RemotingDecoded decoded = decodeRemotingPacket(std::string_view(bytes).substr(0, cut));
            EXPECT_FALSE(decoded.ok()) << "cut at " << cut;
            EXPECT_LE(decoded.offset, cut);
            // Holds even for a cut in the second message, when the first was read in full, because
            // read() empties the packet on failure.
            EXPECT_TRUE(decoded.packet.messages.empty());
        }
    }
}

TEST(RemotingPacket, RefusesBrokenPacketsWithTheReason)
{
    struct Case {
        const char* what;
        std::string hex;
        Amf0Error error;
        size_t offset;
    };
    // The fields before a lone body take 14 bytes: version, two counts and two empty texts at 2
    // each, then a length of 4. So the body's first byte is at 14. In the third row the text
    // claims 5 bytes, but the 3-byte slice ends right after that claim, hence 14 + 3 = 17.
    const Case cases[] = {
        {"unknown version", "0001 0000 0000", Amf0Error::BadHeader, 0},
        {"length past the end", "0000 0000 0001 0000 0000 00000009 05", Amf0Error::Truncated, 14},
        {"body shorter than its length says", "0000 0000 0001 0000 0000 00000003 02 0005 61",
            Amf0Error::Truncated, 17},
        {"bad value in a body", "0000 0000 0001 0000 0000 00000001 11", Amf0Error::Unsupported, 14},
        {"bytes after the last message", "0000 0000 0000 05", Amf0Error::BadMarker, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RemotingDecoded decoded = decodeRemotingPacket(bytesFromHex(c.hex));
        // EXPECT lets the remaining rows run after a mismatch.
        EXPECT_EQ(decoded.error, c.error) << decoded.describe();
        EXPECT_EQ(decoded.offset, c.offset);
    }
}

TEST(RemotingReplyTarget, NamesTheCallAndTheOutcome)
{
    using Kind = RemotingReplyTarget::Kind;
    struct Case {
        const char* target;
        bool valid;
        uint32_t call;
        Kind kind;
    };
    // 4294967295 is the largest call number that fits in 32 bits, and the next row is one past it.
    // In rows marked false the call and kind are not compared.
    const Case cases[] = {
        {"/1/onResult", true, 1, Kind::Result},
        {"/42/onStatus", true, 42, Kind::Status},
        {"/4294967295/onResult", true, 4294967295u, Kind::Result},
        {"/4294967296/onResult", false, 0, Kind::Result},
        {"/0/onResult", false, 0, Kind::Result},
        {"//onResult", false, 0, Kind::Result},
        {"/1/onresult", false, 0, Kind::Result},
        {"/1/onResult/x", false, 0, Kind::Result},
        {"1/onResult", false, 0, Kind::Result},
        {"null", false, 0, Kind::Result},
        {"", false, 0, Kind::Result},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const auto target = parseReplyTarget(c.target);
        // ASSERT ends the test at the first row with the wrong validity; past it, target is set
        // exactly when the row is valid.
        ASSERT_EQ(target.has_value(), c.valid);
        if (target) {
            EXPECT_EQ(target->callNumber, c.call);
            EXPECT_EQ(target->kind, c.kind);
        }
    }
}

} // namespace
