/*
 * Checks the list reader from single names up to whole files, then the generator's completion step
 * and the bytes of drawn pictures and tones. The parse tests work on text in memory. The ListFiles
 * tests write real files to a temporary folder, because the places in merge errors come from file
 * paths. Error texts are compared whole, so a reworded message in the reader has to be changed
 * here too. One test reads the lists in the source tree by relative path and depends on the
 * working directory.
 */
#include "placeholder-art/ArtList.h"
#include "placeholder-art/Drawing.h"
#include "placeholder-art/Generator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace placeholder;
namespace fs = std::filesystem;

namespace {

TEST(ArtList, RangesStandForOneNamePerNumber)
{
    EXPECT_EQ(expandRange("lv{0..2}"), (std::vector<std::string> {"lv0", "lv1", "lv2"}));
    EXPECT_EQ(expandRange("create/teamLogo{1..2}.png"),
        (std::vector<std::string> {"create/teamLogo1.png", "create/teamLogo2.png"}));
    // The left range is the outer loop: both names with a1 come before those with a2.
    EXPECT_EQ(expandRange("a{1..2}b{3..4}"), (std::vector<std::string> {"a1b3", "a1b4", "a2b3", "a2b4"}));
    EXPECT_EQ(expandRange("plain"), (std::vector<std::string> {"plain"}));
    // A falling range is no error; the name is kept with its braces.
    EXPECT_EQ(expandRange("bad{3..1}"), (std::vector<std::string> {"bad{3..1}"}));
}

TEST(ArtList, ReadsLibrariesSizesAndEntries)
{
    auto list = ArtList::parse(R"(
        # comment
        library assets/main.lib
        size 120 44
        button Login
        tab tab1 110 40      # own size
        bitmap lv{0..1}
        sound mouseclick 60 1200
        clip sign 1000 600 35
        strip zonghe 98 41 12
        effect manxing0 140 179 7
        picture assets/create/dastro.png 299 316
    )");
    ASSERT_TRUE(list) << list.error();
    ASSERT_EQ(list->libraries.size(), 1u);
    const Library& main = list->libraries[0];
    EXPECT_EQ(main.path, "assets/main.lib");
    // Names follow the order of the entries, and a button or tab puts its states together.
    EXPECT_EQ(ArtList::classNames(main),
        (std::vector<std::string> {"btnSkin_Login_up", "btnSkin_Login_over", "btnSkin_Login_down",
            "tabBtn_tab1_up", "tabBtn_tab1_selected", "lv0", "lv1", "mouseclick", "sign", "zonghe",
            "manxing0"}));
    // The indices count entries, not class names: Login is 0, tab1 is 1, the range takes 2 and 3,
    // and mouseclick is 4. Login gets its width from the size line, tab1 from its own.
    EXPECT_EQ(main.entries[0].width, 120);
    EXPECT_EQ(main.entries[1].width, 110);
    EXPECT_EQ(main.entries[4].hertz, 1200);
    EXPECT_EQ(main.entries[5].frames, 35);
    EXPECT_EQ(main.entries[6].kind, EntryKind::Strip);
    EXPECT_EQ(main.entries[6].width, 98);
    EXPECT_EQ(main.entries[6].frames, 12);
    EXPECT_EQ(main.entries[7].kind, EntryKind::Effect);
    EXPECT_EQ(main.entries[7].frames, 7);
    ASSERT_EQ(list->pictures.size(), 1u);
    EXPECT_EQ(list->pictures[0].height, 316);
}

// Every text here goes straight to parse, so the errors start with the line and name no file.
TEST(ArtList, MistakesNameTheirLine)
{
    struct Case {
        const char* text;
        const char* error;
    };
    // The two strip cases share a message for different reasons: the first has no frame count, the
    // second is 100 * 100 = 10000 wide, over the 8192 limit. The button case shows that a clash is
    // found on exported names, not on the names as written.
    const Case cases[] = {
        {"bitmap x", "line 1: \"x\" comes before any library"},
        {"library a.lib\nbitmap x\nbitmap x", "line 3: \"x\" is listed twice in a.lib"},
        {"library a.lib\nbutton ok\nbitmap btnSkin_ok_down",
            "line 3: \"btnSkin_ok_down\" is listed twice in a.lib"},
        {"library a.lib\nlibrary a.lib", "line 2: \"a.lib\" is listed twice"},
        {"size 0 10", "line 1: size takes a width and a height from 1 to 8192"},
        {"library a.lib\nbitmap x 10", "line 2: bitmap takes a name and an optional size"},
        {"library a.lib\nsound s 5",
            "line 2: sound takes a name, then milliseconds (10-10000) and hertz (20-8000)"},
        {"library a.lib\nclip c 100 100", "line 2: clip takes a name, a size and a frame count (1-200)"},
        {"library a.lib\nstrip s 14 28",
            "line 2: strip takes a name, a frame size and a frame count (1-200), 8192 wide at most"},
        {"library a.lib\nstrip s 100 28 100",
            "line 2: strip takes a name, a frame size and a frame count (1-200), 8192 wide at most"},
        {"frame x", "line 1: unknown directive \"frame\""},
    };
    for (const auto& c : cases) {
        // All cases run through the same assertions, so the trace tells which text failed.
        SCOPED_TRACE(c.text);
        auto list = ArtList::parse(c.text);
        // Stops the whole test at the first text that parses, since there would be no error to
        // compare.
        ASSERT_FALSE(list);
        EXPECT_EQ(list.error(), c.error);
    }
}

// Writes each text as its own list file under a fresh folder and reads them as one.
class ListFiles : public ::testing::Test {
protected:
    // The process id keeps test programs running at the same time out of each other's folder.
    // Tests within one process reuse the name, which works because TearDown empties it between
    // them.
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("art-lists-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    // The order of FILES is the order of merging, so the first one given is the one whose entries
    // are kept.
    platform::Parsed<ArtList> read(const std::vector<std::pair<std::string, std::string>>& files)
    {
        std::vector<fs::path> paths;
        for (const auto& [name, text] : files) {
            paths.push_back(m_dir / name);
            // The stream is a temporary, closed at the end of this statement, so the text is on
            // disk before fromFiles opens it.
            std::ofstream(paths.back()) << text;
        }
        return ArtList::fromFiles(paths);
    }

    // Built the same way as the paths in read(), so it equals the text fromFile stores in an entry
    // and puts before an error.
    std::string path(const char* name) const { return (m_dir / name).string(); }

private:
    fs::path m_dir;
};

// The second list repeats bg and Login in the opposite order, which shows that repeats are matched
// by name and not by position.
TEST_F(ListFiles, ALibraryInSeveralListsGathersTheirEntriesAndSameArtTwiceIsOne)
{
    auto list = read({
        {"shared.txt",
            "library assets/main.lib\nbutton Login 120 44\nbitmap bg 960 640\n"
            "picture assets/a.png 10 20\n"},
        {"family.txt",
            "library assets/main.lib\nbitmap bg 960 640\nbutton Login 120 44\nbitmap card 30 40\n"
            "library assets/family.lib\nsound tick 60 1200\npicture assets/a.png 10 20\n"},
    });
    ASSERT_TRUE(list) << list.error();
    ASSERT_EQ(list->libraries.size(), 2u);
    EXPECT_EQ(ArtList::classNames(list->libraries[0]),
        (std::vector<std::string> {
            "btnSkin_Login_up", "btnSkin_Login_over", "btnSkin_Login_down", "bg", "card"}));
    // Entry 2 is card, after Login and bg; the repeats from family.txt added nothing before it.
    EXPECT_EQ(list->libraries[0].entries[2].list, path("family.txt"));
    EXPECT_EQ(list->libraries[1].path, "assets/family.lib");
    ASSERT_EQ(list->pictures.size(), 1u);
    // The picture is in both lists, and the place kept is the first.
    EXPECT_EQ(list->pictures[0].list, path("shared.txt"));
}

TEST_F(ListFiles, ANameGivenTwoWaysNamesBothPlaces)
{
    struct Case {
        const char* shared;
        const char* family;
        // A std::string, unlike the other two, because it holds the temporary folder's path, known
        // only at run time.
        std::string error;
    };
    const std::string shared = " (" + path("shared.txt") + " line 2)";
    const std::string family = " (" + path("family.txt") + " line 2)";
    const Case cases[] = {
        {"library m.lib\nbitmap card 30 40", "library m.lib\nbitmap card 30 41",
            "\"card\" in m.lib is given two ways: bitmap 30x40" + shared + " and bitmap 30x41" + family},
        {"library m.lib\nbutton ok 120 44", "library m.lib\nbitmap btnSkin_ok_down 120 44",
            "\"btnSkin_ok_down\" in m.lib is given two ways: button 120x44" + shared + " and bitmap 120x44"
                + family},
        {"library m.lib\nsound tick 60 1200", "library m.lib\nsound tick 60 1000",
            "\"tick\" in m.lib is given two ways: sound 60 ms 1200 Hz" + shared + " and sound 60 ms 1000 Hz"
                + family},
        {"\npicture p/a.png 10 20", "\npicture p/a.png 20 10",
            "\"p/a.png\" is given two ways: picture 10x20" + shared + " and picture 20x10" + family},
        {"\npicture p/x.lib 10 20", "library p/x.lib",
            "\"p/x.lib\" names a library and also a picture 10x20" + shared},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        auto list = read({{"shared.txt", c.shared}, {"family.txt", c.family}});
        ASSERT_FALSE(list);
        EXPECT_EQ(list.error(), c.error);
    }
}

// The first list is good, so the error comes from reading the second and reaches the caller with
// that file's path in front.
TEST_F(ListFiles, AMistakeInOneListNamesItsFile)
{
    auto list = read({{"shared.txt", "library m.lib\n"}, {"family.txt", "bitmap x"}});
    ASSERT_FALSE(list);
    EXPECT_EQ(list.error(), path("family.txt") + ": line 1: \"x\" comes before any library");
}

// The paths are relative to the folder that holds names.txt, so the test must be run from there.
TEST(ArtList, TheCommittedListsReadAsOne)
{
    std::vector<fs::path> files {"names.txt"};
    std::vector<fs::path> families;
    for (const auto& family : fs::directory_iterator("../../src/modules"))
        if (fs::exists(family.path() / "pictures.txt"))
            families.push_back(family.path() / "pictures.txt");
    // Without this, finding no family list at all would let the test pass on the other files
    // alone.
    ASSERT_FALSE(families.empty());
    // directory_iterator gives no fixed order; sorting makes the merge, and so any error, the same
    // on each run.
    std::sort(families.begin(), families.end());
    files.insert(files.end(), families.begin(), families.end());
    files.emplace_back("../tablegen/table_pictures.txt");
    auto list = ArtList::fromFiles(files);
    ASSERT_TRUE(list) << list.error();
    EXPECT_FALSE(list->libraries.empty());
}

// Writes three small resource files and a list that has only assets/main.lib, then checks both the
// warnings and what was added to the list.
TEST(Generator, WhatTheResourcesNameAndTheListLacksIsMadeWithAWarning)
{
    const fs::path dir = fs::temp_directory_path() / ("placeholder-art-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "GameConfig.xml")
        << "<Config><ResourcePath>http://127.0.0.1:8860/assets/</ResourcePath>"
           "<picSrc>http://127.0.0.1:8860/assets/main.lib</picSrc></Config>";
    std::ofstream(dir / "picXml.xml")
        << R"(<date><pic id="9" name="newMain" src="pics/newMain.lib" isZip="swf"/>)"
           R"(<pic id="5" name="bg" src="bg.png"/></date>)";
    std::ofstream(dir / "AlertSwf.xml") << "<swf><sign><src>donghua/sign.lib</src><width>1000</"
                                           "width><height>600</height><frame>35</frame></sign></swf>";
    // GameConfig.xml names this library too, and as the list has it, no warning is expected for
    // it.
    auto list = ArtList::parse("library assets/main.lib\nbitmap x 10 10\n");
    ASSERT_TRUE(list);

    const auto warnings = completeFromResources(*list, dir);
    // Removed before the checks below, so a failing one does not leave the folder behind.
    fs::remove_all(dir);

    // The order is part of the check: picXml.xml comes before AlertSwf.xml, and a missing library
    // before the clip it needs.
    EXPECT_EQ(warnings,
        (std::vector<std::string> {
            "picXml.xml id 9 names the library \"assets/pics/newMain.lib\", which the list lacks",
            "picXml.xml id 5 names the picture \"assets/bg.png\", which the list lacks",
            "AlertSwf.xml sign names the library \"assets/donghua/sign.lib\", which the list lacks",
            "AlertSwf.xml sign needs the clip \"sign\" in \"assets/donghua/sign.lib\"",
        }));
    // The listed library plus the two that were missing. The last one holds the sign clip, with
    // its 35 frames taken from the XML.
    ASSERT_EQ(list->libraries.size(), 3u);
    EXPECT_EQ(list->libraries[2].entries[0].frames, 35);
    EXPECT_EQ(list->pictures[0].name, "assets/bg.png");
}

TEST(Drawing, MakesPngsAndWavesOfTheAskedSize)
{
    const Bytes png = picturePng("loginFrameBmp", 960, 640);
    // A PNG has its width at bytes 16 to 19 and its height at 20 to 23, after the 8-byte signature
    // and the first chunk's length and type. The size is checked first so the reads below stay
    // inside.
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    // PNG numbers have the high byte first: 960 is stored as 0, 0, 3, 192, and 3 * 256 + 192 =
    // 960.
    auto be32
        = [&](size_t at) { return (png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3]; };
    EXPECT_EQ(be32(16), 960);
    EXPECT_EQ(be32(20), 640);

    const Bytes strip = stripPng("3", 14, 28, 19);
    ASSERT_GT(strip.size(), 24u);
    auto be32s = [&](size_t at) {
        return (strip[at] << 24) | (strip[at + 1] << 16) | (strip[at + 2] << 8) | strip[at + 3];
    };
    // The frames lie side by side, so the picture is 14 * 19 = 266 wide and one frame high.
    EXPECT_EQ(be32s(16), 14 * 19);
    EXPECT_EQ(be32s(20), 28);

    const Bytes wav = toneWav(100, 440);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    // A 44-byte header, then two bytes for each of 2205 samples, which is 100 ms at 22050 samples
    // a second: 4454 bytes in all.
    EXPECT_EQ(wav.size(), 44u + 2 * 2205);
}

} // namespace
