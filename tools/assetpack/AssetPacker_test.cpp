/*
 * Packs small folders made on the spot and checks both outcomes. The first test writes a manifest
 * with its files, packs them, writes the library to disk and loads it back through AssetLibrary,
 * so packer and loader are held to the same format. The second feeds packFolder manifests it has
 * to refuse and looks for the reason in the error text. The tests share a fixture that gives each
 * its own temporary folder.
 */
#include "assetpack/AssetPacker.h"

#include "platform/media/AssetLibrary.h"
#include "platform/media/testing/MediaFixtures.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace assetpack {
namespace {

namespace fs = std::filesystem;

// Owns a folder that exists from SetUp to TearDown, so no test sees what another has written.
class PackFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The random number in the name keeps test processes that run at the same time out of each
        // other's folder.
        std::random_device seed;
        m_folder = fs::temp_directory_path() / ("assetpack_test_" + std::to_string(seed()));
        fs::create_directories(m_folder / "pics");
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // The name is relative to the folder, and its directory must exist already, since ofstream
    // creates none. The stream is a temporary: it is flushed and closed when the statement ends,
    // before a test goes on to pack.
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream(m_folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    void write(const std::string& name, std::string_view text)
    {
        write(name, std::vector<std::uint8_t>(text.begin(), text.end()));
    }

    fs::path m_folder;
};

TEST_F(PackFolder, PacksAFolderThatLoadsWithSharedPixels)
{
    // Columns 0 to 3 are white, so the pixel read back at (0, 0) below must be 0xFFFFFFFF.
    write("pics/ball.png",
        platform::testing::makePng(8, 8, [](auto x, auto) { return x < 4 ? 0xFFFFFFFF : 0xFF000000; }));
    write("login.wav", platform::testing::makeWav(100));
    write("library.json", R"({"format": "tovalo-assets", "version": 1, "classes": [
        {"name": "ball", "kind": "bitmap", "file": "pics/ball.png"},
        {"name": "login_music", "kind": "sound", "file": "login.wav"},
        {"name": "Ball2", "kind": "display", "children": [
            {"type": "bitmap", "class": "ball"}, {"type": "bitmap", "class": "ball", "x": 8}]}]})");

    auto report = packFolder(m_folder);
    ASSERT_TRUE(report) << report.error();
    // Three classes but two files: "Ball2" is built from "ball" and names no file.
    EXPECT_EQ(report->classes, 3u);
    EXPECT_EQ(report->files, 2u);
    ASSERT_TRUE(writeLibrary(m_folder / "out.lib", report->library));
    EXPECT_FALSE(fs::exists(m_folder / "out.lib.partial"));

    std::ifstream in(m_folder / "out.lib", std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto library = platform::AssetLibrary::fromBytes(std::move(bytes));
    ASSERT_TRUE(library) << library.error();

    auto bitmap = (*library)->getDefinition("ball");
    ASSERT_TRUE(bitmap && bitmap->picture);
    EXPECT_EQ(bitmap->picture->at(0, 0), 0xFFFFFFFFu);
    auto sound = (*library)->getDefinition("login_music");
    ASSERT_TRUE(sound && sound->sound);
    EXPECT_EQ(sound->sound->format, platform::SoundFormat::Wav);

    // Two requests for one display class must give separate instances with separate children,
    // while the bitmap children still point at the one picture that "ball" holds.
    auto first = (*library)->getDefinition("Ball2"), second = (*library)->getDefinition("Ball2");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    ASSERT_EQ(first->children.size(), 2u);
    EXPECT_NE(first->children[0].instance, second->children[0].instance);
    EXPECT_EQ(first->children[0].instance->picture, bitmap->picture);
    EXPECT_EQ(second->children[1].instance->picture, bitmap->picture);
}

TEST_F(PackFolder, RefusesWhatTheClientCouldNotLoad)
{
    // The name ends in .png but the bytes are text, so the first case passes only if the content
    // is checked.
    write("pics/ball.png", std::string_view("not a picture"));
    struct Case {
        std::string_view manifest;
        std::string_view why;
    };
    const Case cases[] = {
        {R"({"format": "tovalo-assets", "version": 1, "classes": [{"name": "b", "kind": "bitmap", "file": "pics/ball.png"}]})",
            "not a PNG or JPEG"},
        {R"({"format": "tovalo-assets", "version": 1, "classes": [{"name": "b", "kind": "bitmap", "file": "pics/none.png"}]})",
            "cannot read"},
        {R"({"format": "tovalo-assets", "version": 1, "classes": [{"name": "b", "kind": "bitmap", "file": "../ball.png"}]})",
            "relative path"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.manifest);
        write("library.json", c.manifest);
        auto report = packFolder(m_folder);
        ASSERT_FALSE(report);
        EXPECT_NE(report.error().find(c.why), std::string::npos) << report.error();
    }
    // With the manifest gone the folder has nothing to pack from, which must be an error and not
    // an empty library.
    fs::remove(m_folder / "library.json");
    EXPECT_FALSE(packFolder(m_folder));
}

} // namespace
} // namespace assetpack
