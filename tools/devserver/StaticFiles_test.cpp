/*
 * Checks resolve and contentType against a small folder tree on the real file system. The fixture
 * builds two roots that share one file name, plus a file outside both and a link that leads to it.
 * The cases then run through a single StaticFiles, while the content type test needs no files at
 * all.
 */
#include "devserver/StaticFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using devserver::StaticFiles;
namespace fs = std::filesystem;

namespace {

class StaticFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps runs that happen at the same time out of each other's folders.
        m_base = fs::temp_directory_path() / ("devserver-files-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same process id may have left, since create_symlink
        // fails on an existing name.
        fs::remove_all(m_base);
        fs::create_directories(m_base / "resources/create");
        fs::create_directories(m_base / "art/assets");
        write(m_base / "resources/GameConfig.xml");
        write(m_base / "resources/create/teamLogo1.png");
        write(m_base / "art/assets/main.lib");
        write(m_base / "art/GameConfig.xml");
        write(m_base / "secret.txt");
        fs::create_symlink(m_base / "secret.txt", m_base / "resources/link.txt");
    }
    void TearDown() override { fs::remove_all(m_base); }

    static void write(const fs::path& file) { std::ofstream(file) << file.filename().string(); }

    fs::path m_base;
};

TEST_F(StaticFilesTest, FindsFilesInTheRootsInOrderAndNothingOutsideThem)
{
    // The roots must exist by now, because the constructor drops those it cannot make canonical.
    StaticFiles files({m_base / "resources", m_base / "art"});
    struct Case {
        const char* path;
        const char* found; // relative to the base; "" for none
    };
    const Case cases[] = {
        {"/GameConfig.xml", "resources/GameConfig.xml"}, // the first root wins
        {"/create/teamLogo1.png", "resources/create/teamLogo1.png"},
        {"/assets/main.lib", "art/assets/main.lib"},
        {"//create//teamLogo1.png", "resources/create/teamLogo1.png"},
        {"/../secret.txt", ""},
        {"/create/../../secret.txt", ""},
        {"/./GameConfig.xml", ""},
        {"/link.txt", ""}, // a link that leads out of the folder
        {"/create", ""}, // a folder is no file
        {"/", ""},
        {"", ""},
        {"GameConfig.xml", ""},
        {"/create\\..\\..\\secret.txt", ""},
        {"/missing.xml", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto file = files.resolve(c.path);
        if (*c.found == '\0') {
            // The message is evaluated only when the check fails, which is when file holds a value
            // to print.
            EXPECT_FALSE(file) << *file;
        } else {
            // resolve returns canonical paths, so the expected one is made canonical too, in case
            // the temp folder is itself reached through a link.
            EXPECT_EQ(file, fs::canonical(m_base / c.found));
        }
    }
}

TEST(StaticFiles, ContentTypesFollowTheExtension)
{
    EXPECT_EQ(StaticFiles::contentType("a/picXml.xml"), "text/xml; charset=utf-8");
    EXPECT_EQ(StaticFiles::contentType("serverList.txt"), "text/plain; charset=utf-8");
    EXPECT_EQ(StaticFiles::contentType("create/teamLogo1.png"), "image/png");
    EXPECT_EQ(StaticFiles::contentType("assets/main.lib"), "application/octet-stream");
}

} // namespace
