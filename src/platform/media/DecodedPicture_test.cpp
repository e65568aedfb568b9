/*
 * Checks decoding on pictures made in memory: exact pixel words for PNG, approximate colours for
 * JPEG, the size limits at their edges, and damaged input. The last test sends three inputs
 * through PictureDecoder and a MainLoop, and checks the thread and the order in which results
 * arrive.
 */
#include "platform/media/DecodedPicture.h"
#include "platform/media/PictureDecoder.h"
#include "platform/media/testing/MediaFixtures.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::makeJpeg;
using testing::makePng;

TEST(DecodePicture, GivesPremultipliedNativeArgbWords)
{
    // Straight colours in, premultiplied words out.
    const std::uint32_t straight[] = {0xFFFF0000, 0x80FF0000, 0x00123456, 0x4000FF80, 0xFF010203, 0x80FFFFFF};
    auto png = makePng(3, 2, [&](std::uint32_t x, std::uint32_t y) { return straight[y * 3 + x]; });
    auto picture = decodePicture(png);
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ(picture->width, 3u);
    EXPECT_EQ(picture->height, 2u);
    EXPECT_EQ(picture->stride(), 12u);
    // Each colour channel is scaled by alpha / 255 and rounded. 0x4000FF80 has alpha 64, so green
    // 255 becomes 64 (0x40) and blue 128 becomes 32 (0x20); alpha 0 clears the colour altogether.
    const std::uint32_t expected[] = {0xFFFF0000, 0x80800000, 0x00000000, 0x40004020, 0xFF010203, 0x80808080};
    for (std::uint32_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(picture->pixels[i], expected[i]) << std::hex << picture->pixels[i];
    }
}

TEST(DecodePicture, ReadsJpegAsOpaque)
{
    auto jpeg
        = makeJpeg(16, 8, [](std::uint32_t x, std::uint32_t) { return x < 8 ? 0xFFFF0000 : 0xFF0000FF; });
    auto picture = decodePicture(jpeg);
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ(picture->width, 16u);
    EXPECT_EQ(picture->height, 8u);
    // Sampled well away from the colour change at x = 8, where lossy compression may blend red and
    // blue.
    std::uint32_t left = picture->at(2, 4), right = picture->at(13, 4);
    EXPECT_EQ(left >> 24, 0xFFu);
    EXPECT_GT((left >> 16) & 0xFF, 0xE0u); // Red, give or take the compression.
    EXPECT_LT(left & 0xFF, 0x20u);
    EXPECT_GT(right & 0xFF, 0xE0u); // Blue.
}

TEST(DecodePicture, RefusesPicturesOverTheLimits)
{
    auto png = makePng(40, 30, [](auto, auto) { return 0xFF00FF00; });
    auto jpeg = makeJpeg(40, 30, [](auto, auto) { return 0xFF00FF00; });
    struct Case {
        PictureLimits limits;
        bool ok;
    };
    // The picture has 1200 pixels. Each of the first three limits is one short of what it needs,
    // while the last matches it exactly and must pass, so the limits are inclusive.
    const Case cases[] = {
        {{.maxWidth = 39}, false},
        {{.maxHeight = 29}, false},
        {{.maxPixels = 40 * 30 - 1}, false},
        {{.maxWidth = 40, .maxHeight = 30, .maxPixels = 40 * 30}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.limits.maxWidth);
        SCOPED_TRACE(c.limits.maxPixels);
        EXPECT_EQ(bool(decodePicture(png, c.limits)), c.ok);
        EXPECT_EQ(bool(decodePicture(jpeg, c.limits)), c.ok);
    }
}

TEST(DecodePicture, CorruptBytesAreAnErrorNeverACrash)
{
    // The largest sum, 19 * 7919 + 19 * 104729 = 2140312, stays below 2^24, so the alpha byte
    // remains 0xFF.
    auto png = makePng(
        20, 20, [](std::uint32_t x, std::uint32_t y) { return 0xFF000000 | (x * 7919 + y * 104729); });
    auto jpeg
        = makeJpeg(20, 20, [](std::uint32_t x, std::uint32_t y) { return 0xFF000000 | (x * 7919 + y * 13); });
    auto cut = [](std::vector<std::uint8_t> v, std::size_t n) {
        v.resize(n);
        return v;
    };
    auto flipped = [](std::vector<std::uint8_t> v, std::size_t at) {
        v[at] ^= 0xFF;
        return v;
    };
    // The bare signatures get past sniffing, so their failure has to come from the decoder itself;
    // the empty and GIF inputs stop at sniffing.
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'},
        cut(png, 30),
        cut(png, png.size() / 2),
        flipped(png, 18), // The width in the header, failing its checksum.
        flipped(png, png.size() - 20),
        {0xFF, 0xD8, 0xFF},
        cut(jpeg, 40),
        {'G', 'I', 'F', '8', '9', 'a'},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        auto picture = decodePicture(cases[i]);
        EXPECT_FALSE(picture);
        EXPECT_FALSE(picture.error().empty());
    }
}

TEST(PictureDecoder, PostsEachResultToTheMainThreadInOrder)
{
    FakeClock clock;
    MainLoop loop(clock, 0);
    const auto mainThread = std::this_thread::get_id();
    std::vector<std::string> heard;
    {
        // The inner scope ends the decoder, joining its worker, while the loop it posts to still
        // exists.
        PictureDecoder decoder(loop);
        auto record = [&](std::string name) {
            return [&heard, name, mainThread](Parsed<SharedPicture> picture) {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                heard.push_back(name + (picture ? ":" + std::to_string((*picture)->width) : ":error"));
            };
        };
        decoder.decode(makePng(5, 1, [](auto, auto) { return 0xFFFFFFFF; }), record("a"));
        decoder.decode({1, 2, 3}, record("b"));
        decoder.decode(makeJpeg(9, 9, [](auto, auto) { return 0xFF808080; }), record("c"));
        // Completions run inside this call, on this thread, so heard needs no lock.
        loop.runUntil([&] { return heard.size() == 3; });
    }
    // One worker takes the jobs in order, so the failed decode keeps its place between the others.
    EXPECT_EQ(heard, (std::vector<std::string> {"a:5", "b:error", "c:9"}));
}

} // namespace
} // namespace platform
