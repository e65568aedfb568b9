/*
 * Runs NetClipSource against real files: a test writes a small zip library into a temporary
 * directory, fetches it by path through the HTTP loader and runs the loop until the callback has
 * come. The tests cover the way into ClipPlayer, the failures that must come back as null and,
 * when the build has them, the placeholder clips.
 */
#include "ui/boxes/AlertSWF.h"

#include "platform/formats/ZipWriter.h"
#include "platform/media/testing/MediaFixtures.h"
#include "platform/net/HttpLoader.h"
#include "platform/testkit/ScreenKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace ui {
namespace {

struct ClipFileFixture : ::testing::Test {
    platform::testkit::ScreenKit kit;
    // Order matters: http uses kit's loop and clips uses both, so they are built after kit and
    // destroyed before it.
    platform::net::HttpLoader http {kit.loop()};
    NetClipSource clips {kit.loop(), http};
    // The process id keeps test processes running side by side out of each other's directory.
    std::filesystem::path dir
        = std::filesystem::temp_directory_path() / ("tv-clips-" + std::to_string(getpid()));

    ClipFileFixture() { std::filesystem::create_directories(dir); }
    ~ClipFileFixture() override { std::filesystem::remove_all(dir); }

    // Writes a zip with the manifest and a strip of frames, each 8 x 6 pixels. The manifest has to
    // name its picture clip.png, the entry added here.
    std::string writeLibrary(const std::string& name, const std::string& manifest, int frames)
    {
        platform::ZipWriter zip;
        zip.add("library.json", manifest);
        // The red byte holds the frame index, so a pixel tells which frame it came from: x from 16
        // to 23 gives 2.
        const auto strip = platform::testing::makePng(
            uint32_t(8 * frames), 6, [](uint32_t x, uint32_t) { return 0xFF000000u | (x / 8) << 16; });
        zip.add("clip.png", strip, platform::ZipWriter::Compression::Store);
        const auto bytes = zip.finish();
        EXPECT_TRUE(bytes.ok());
        const auto path = dir / name;
        std::ofstream(path, std::ios::binary)
            .write(
                reinterpret_cast<const char*>(bytes.value().data()), std::streamsize(bytes.value().size()));
        return path.string();
    }

    std::shared_ptr<const platform::ClipFrames> fetch(const std::string& url)
    {
        // Null is a valid result, so a separate flag tells a failed fetch from a callback that
        // never came.
        bool ended = false;
        std::shared_ptr<const platform::ClipFrames> got;
        clips.fetch(url, {}, [&](std::shared_ptr<const platform::ClipFrames> clip) {
            ended = true;
            got = std::move(clip);
        });
        kit.loop().runUntil([&] { return ended; });
        EXPECT_TRUE(ended);
        return got;
    }
};

TEST_F(ClipFileFixture, AClipLibraryGivesItsClipFramesToThePlayer)
{
    const auto url = writeLibrary("task.lib", R"({"format": "tovalo-assets", "version": 1, "classes": [
        {"name": "task", "kind": "clip", "file": "clip.png", "frameWidth": 8, "frameHeight": 6, "frameCount": 36}
    ]})",
        36);
    auto clip = fetch(url);
    ASSERT_NE(clip, nullptr);
    ClipPlayer player(clip);
    EXPECT_EQ(player.totalFrames(), 36);
    player.gotoAndPlay(3);
    ASSERT_NE(player.bitmapData(), nullptr);
    // Frame 3, counted from 1, is index 2 in the strip, hence a red byte of 2.
    EXPECT_EQ(player.bitmapData()->getPixel32(0, 0), 0xFF020000u);
}

TEST_F(ClipFileFixture, MissingUnreadableOrClipLessFilesGiveNothing)
{
    EXPECT_EQ(fetch((dir / "absent.lib").string()), nullptr);
    std::ofstream(dir / "junk.lib") << "not a zip";
    EXPECT_EQ(fetch((dir / "junk.lib").string()), nullptr);
    // This library is well formed but lists only a bitmap, so the search for a clip finds none.
    const auto url = writeLibrary("pictures.lib", R"({"format": "tovalo-assets", "version": 1, "classes": [
        {"name": "ball", "kind": "bitmap", "file": "clip.png"}
    ]})",
        2);
    EXPECT_EQ(fetch(url), nullptr);
}

// The placeholder art the build draws: each kind's clip plays at its design
// size for at least its closing frame count.
TEST_F(ClipFileFixture, ThePlaceholderClipsHoldTheirClosingFrame)
{
    const std::filesystem::path art = std::filesystem::path(TV_PLACEHOLDER_ART) / "donghua";
    if (!std::filesystem::exists(art / "task.lib"))
        GTEST_SKIP() << "no placeholder art built";
    struct Kind {
        const char* name;
        int frames;
    };
    for (const Kind kind : {Kind {"sign", 35}, Kind {"task", 35}, Kind {"upgrade", 35}, Kind {"zijin", 40},
             Kind {"jinbi", 40}, Kind {"exp", 40}, Kind {"main", 52}}) {
        SCOPED_TRACE(kind.name);
        auto clip = fetch((art / (std::string(kind.name) + ".lib")).string());
        ASSERT_NE(clip, nullptr);
        // nextFrame wraps after the last frame, so a clip needs at least as many frames as the
        // frame number it closes at.
        EXPECT_GE(int(clip->frames.size()), kind.frames);
    }
}

} // namespace
} // namespace ui
