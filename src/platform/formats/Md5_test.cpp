/*
 * Compares md5Hex with known digests through both of its overloads.
 */
#include "platform/formats/Md5.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Md5, GivesLowerCaseHexOfTheUtf8Bytes)
{
    struct Case {
        std::string_view in;
        std::string_view hex;
    };
    // The last input is one character in three UTF-8 bytes, which shows that bytes are hashed and
    // not code points.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\xe4\xb8\xad", "aed1dfbc31703955e64806b799b67645"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(md5Hex(c.in), c.hex);
    }
    // No terminating zero here, unlike a string literal, so the span covers just three bytes.
    const std::uint8_t bytes[] = {'a', 'b', 'c'};
    EXPECT_EQ(md5Hex(std::span<const std::uint8_t>(bytes)), "900150983cd24fb0d6963f7d28e17f72");
}

} // namespace
} // namespace platform
