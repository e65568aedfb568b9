/*
 * Runs the loader against a real main loop and small libraries built in memory. Each test starts a
 * load, turns the loop until the callback has filled an optional, and then looks at the result.
 * The cases cover bytes, a broken archive and a file given as a URL.
 */
#include "platform/media/AssetLibraryLoader.h"

#include "platform/core/Log.h"
#include "platform/formats/ZipWriter.h"
#include "platform/media/testing/MediaFixtures.h"
#include "platform/net/HttpLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace platform {
namespace {

// Ten 4 by 4 pictures, p0 to p9, each filled with a colour made from its number, plus the manifest
// that names them.
std::vector<std::uint8_t> tenPictureLibrary()
{
    ZipWriter zip;
    std::string classes;
    for (int i = 0; i < 10; ++i) {
        std::string name = "p" + std::to_string(i);
        zip.add(name + ".png",
            testing::makePng(4, 4, [i](auto, auto) { return 0xFF000000u | std::uint32_t(i); }));
        classes += (i ? "," : "") + std::string(R"({"name": ")") + name + R"(", "kind": "bitmap", "file": ")"
            + name + ".png\"}";
    }
    zip.add("library.json", R"({"format": "tovalo-assets", "version": 1, "classes": [)" + classes + "]}");
    return *zip.finish();
}

class AssetLoading : public ::testing::Test {
protected:
    FakeClock clock;
    MainLoop loop {clock, 0};
};

TEST_F(AssetLoading, OpensBytesOffTheMainThreadWithProgress)
{
    const auto mainThread = std::this_thread::get_id();
    std::vector<double> progress;
    std::optional<Parsed<std::shared_ptr<const AssetLibrary>>> result;
    {
        // The callbacks write to progress and result by reference, so both are declared outside
        // this block and outlive the loader.
        AssetLibraryLoader loader(loop);
        loader.loadBytes(
            tenPictureLibrary(), [&](double f) { progress.push_back(f); },
            [&](Parsed<std::shared_ptr<const AssetLibrary>> library) {
                EXPECT_EQ(std::this_thread::get_id(), mainThread);
                result.emplace(std::move(library));
            });
        loop.runUntil([&] { return result.has_value(); });
    }
    ASSERT_TRUE(*result) << result->error();
    EXPECT_TRUE((**result)->hasDefinition("p9"));
    // The manifest is not counted, so ten pictures give ten steps. They are ten percent apart, so
    // the once-per-percent rule drops none.
    ASSERT_EQ(progress.size(), 10u);
    EXPECT_EQ(progress.back(), 1.0);
}

TEST_F(AssetLoading, ABadLibraryArrivesAsAnError)
{
    std::optional<Parsed<std::shared_ptr<const AssetLibrary>>> result;
    AssetLibraryLoader loader(loop);
    // Two bytes cannot be a ZIP; the failure comes through the same callback as a success.
    loader.loadBytes({'n', 'o'}, {}, [&](auto library) { result.emplace(std::move(library)); });
    loop.runUntil([&] { return result.has_value(); });
    EXPECT_FALSE(*result);
}

TEST_F(AssetLoading, LoadsFromAUrl)
{
    namespace fs = std::filesystem;
    std::random_device seed;
    // The random number keeps test runs that share the temp folder from using the same file.
    fs::path file = fs::temp_directory_path() / ("asset_loading_" + std::to_string(seed()) + ".lib");
    auto bytes = tenPictureLibrary();
    // The temporary stream closes at the end of this statement, so the whole file is on disk
    // before the load starts.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    net::HttpLoader http(loop);
    AssetLibraryLoader loader(loop);
    std::optional<Parsed<std::shared_ptr<const AssetLibrary>>> found, missing;
    // The file on disk has no such suffix, so the load succeeds only if the query part is left out
    // of the path.
    loader.loadUrl(http, file.string() + "?=7", {}, [&](auto library) { found.emplace(std::move(library)); });
    log::setStderrEnabled(false);
    loader.loadUrl(
        http, (file.string() + ".none"), {}, [&](auto library) { missing.emplace(std::move(library)); });
    // The two loads may end in either order, so the loop runs until both have answered.
    loop.runUntil([&] { return found.has_value() && missing.has_value(); });
    log::setStderrEnabled(true);
    fs::remove(file);

    ASSERT_TRUE(*found) << found->error();
    EXPECT_EQ((**found)->definitionNames().size(), 10u);
    EXPECT_FALSE(*missing);
}

} // namespace
} // namespace platform
