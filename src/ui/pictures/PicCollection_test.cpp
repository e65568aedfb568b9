/*
 * Drives PicCollection with a source whose downloads move only when a test runs them, so each test
 * chooses how far files get and in which order they arrive. The fixture lists one picture, one
 * library and one archive, and puts their bytes in the source. A typical test calls getCanves,
 * runs the source step by step or to its end, then checks the callback count, the proComplete
 * hook, the indicator and what can be found by name. Tests that need a spoiled source or another
 * indicator build their own collection.
 */
#include "ui/pictures/PicCollection.h"

#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/media/AssetLibrary.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "ui/pictures/PictureServices.h"
#include "ui/pictures/testing/ManualPictureSource.h"
#include "ui/pictures/testing/PictureFixtures.h"

#include <gtest/gtest.h>

using namespace ui;
using platform::Value;
using ui::testing::libraryOf;
using ui::testing::ManualPictureSource;
using ui::testing::picRow;
using ui::testing::RecordingIndicator;
using ui::testing::solidPng;
using ui::testing::zipOf;

namespace {

// The collection is built from references to the source and the indicator, so both are declared
// before it: members are constructed in that order and destroyed in reverse.
class PicCollectionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The resource path and version are global settings that getIdSrc reads. They are reset on
        // both sides of a test so that no value leaks into the next one.
        shell::GameConfig::reset();
        shell::GameConfig::resourcePath = "res/";
        shell::GameConfig::version = "7";
        // This switch is global too, so TearDown turns it back on.
        platform::log::setStderrEnabled(false);
        // 5: one picture; 9: a library; 12: an archive of two pictures.
        m_pics.data(Value::array({picRow("5", "ball", "pics/ball.png"),
                        picRow("9", "newMain", "libs/newMain.lib", "swf"),
                        picRow("12", "cards", "zips/cards.zip", "true")}),
            "id", "name", "src", "isZip");
        // Files are keyed by path without the version suffix, while the source's fetched list
        // records whole URLs: this file is asked for as "res/pics/ball.png?=7".
        m_source.files["res/pics/ball.png"] = solidPng(4, 3, 0xFF00FF00);
        m_source.files["res/libs/newMain.lib"] = libraryOf({{"btnSkin_add_up", solidPng(2, 2, 0xFFFF0000)}});
        // The second entry has no extension on purpose: it covers the naming rule for entries
        // without a dot.
        m_source.files["res/zips/cards.zip"]
            = zipOf({{"cards/gold.png", solidPng(1, 1, 0xFFFFCC00)}, {"README", solidPng(1, 1, 0xFF000000)}});
    }
    void TearDown() override
    {
        platform::log::setStderrEnabled(true);
        shell::GameConfig::reset();
    }

    ManualPictureSource m_source;
    RecordingIndicator m_indicator;
    PicCollection m_pics {m_source, m_indicator};
    int m_callbacks = 0;
    // The count lives in the fixture, so it adds up over all the getCanves calls of a test that
    // pass this callback.
    std::function<void()> counted()
    {
        return [this] { ++m_callbacks; };
    }
};

TEST_F(PicCollectionTest, RegistersRowsByIdAndNameWithUrlsCarryingTheVersion)
{
    // Rows are added to those of SetUp and do not replace the list: id 5 still resolves below.
    m_pics.data(Value::array({picRow("25", "tuijianBg", "a.png")}), "id", "name", "src", "isZip");
    Value numeric = Value::object();
    // An id given as a number must be found under its text form, "26".
    numeric.set("id", Value(26));
    numeric.set("name", Value("x"));
    m_pics.data(Value::array({numeric}), "id", "name", "src", "isZip");

    EXPECT_EQ(m_pics.getIdName("25"), "tuijianBg");
    EXPECT_EQ(m_pics.getIdName("26"), "x");
    EXPECT_EQ(m_pics.entry("26")->_src, ""); // Missing attributes read as empty text.
    EXPECT_EQ(m_pics.getIdName("404"), std::nullopt);
    EXPECT_EQ(m_pics.getIdSrc("5"), "res/pics/ball.png?=7");
    EXPECT_EQ(m_pics.getIdSrc("404"), "");
}

TEST_F(PicCollectionTest, ReadsEveryChildOfTheListsRootAsARow)
{
    auto rows = PicCollection::readPicXml(R"(<date><!-- art -->
        <pic id="1" name="a" src="a.png"/><row id="2" name="b.png" src="b.png" isZip="swf"/><pic name="c"/></date>)");
    ASSERT_TRUE(rows) << rows.error();
    m_pics.data(*rows, "id", "name", "src", "isZip");

    EXPECT_EQ(rows->length(), 3u);
    EXPECT_EQ(m_pics.getIdName("1"), "a");
    EXPECT_EQ(m_pics.entry("2")->_isZip, "swf");
    // The third row has no id attribute, so it is registered under the empty id.
    EXPECT_EQ(m_pics.getIdName(""), "c");
    // Text that breaks off inside a tag must give an error, not the rows read so far.
    EXPECT_FALSE(PicCollection::readPicXml("<date><pic id='1'"));
}

TEST_F(PicCollectionTest, NoIdsMeansNoFetchAndNoCallback)
{
    m_pics.getCanves(counted(), std::vector<std::string> {});
    EXPECT_EQ(m_callbacks, 0);
    EXPECT_TRUE(m_source.fetched.empty());
    EXPECT_EQ(m_indicator.closes, 0);
}

TEST_F(PicCollectionTest, FetchesAheadAndCallsBackOnceAfterTheLast)
{
    int completes = 0;
    m_pics.proComplete = [&] { ++completes; };
    // Uses the module registry's overload, whose numeric ids must reach the same rows as "5", "9"
    // and "12".
    m_pics.getCanves(std::vector<int> {5, 9, 12}, counted(), nullptr);

    ASSERT_EQ(m_source.fetched.size(), 3u) << "the files were not asked for at once";
    // The callback count must still be 0 even after the step that brings the third hook call. That
    // holds because the archive comes last: it counts as done for the hook when it opens, and its
    // entries are decoded afterwards.
    while (completes < 3 && m_source.runOne())
        EXPECT_EQ(m_callbacks, 0) << "called back before the last file";
    m_source.runAll();

    EXPECT_EQ(m_source.fetched,
        (std::vector<std::string> {
            "res/pics/ball.png?=7", "res/libs/newMain.lib?=7", "res/zips/cards.zip?=7"}));
    EXPECT_EQ(m_callbacks, 1);
    EXPECT_EQ(completes, 3);
    EXPECT_EQ(m_indicator.closes, 1);
    ASSERT_TRUE(m_pics.getNameBit("ball"));
    EXPECT_EQ(m_pics.getNameBit("ball")->width(), 4);
    ASSERT_TRUE(m_pics.LoadArr("btnSkin_add_up"));
    EXPECT_TRUE(m_pics.LoadArr("btnSkin_add_up")->hasDefinition("btnSkin_add_up"));
    // Entries are found by their full name less the extension; one without "." by "".
    EXPECT_TRUE(m_pics.getNameBit("cards/gold"));
    EXPECT_TRUE(m_pics.getNameBit(""));
    // An entry's path is the archive's folder plus the entry's full name: "res/zips/" and
    // "cards/gold.png".
    EXPECT_EQ(m_pics.entry("cards/gold.png")->_src, "res/zips/cards/gold.png");
}

TEST_F(PicCollectionTest, ALongListKeepsOnlyAFewFilesOnTheirWay)
{
    std::vector<std::string> ids;
    Value rows = Value::array();
    // Twenty ids are well over kFilesAhead, so the limit on downloads has to take effect.
    for (int i = 100; i < 120; ++i) {
        const std::string file = "pics/p" + std::to_string(i) + ".png";
        rows.push(picRow(std::to_string(i), "p" + std::to_string(i), file));
        m_source.files["res/" + file] = solidPng(1, 1, 0xFF000000);
        ids.push_back(std::to_string(i));
    }
    m_pics.data(rows, "id", "name", "src", "isZip");
    m_pics.getCanves(counted(), ids);
    m_source.runAll();

    EXPECT_EQ(m_callbacks, 1);
    EXPECT_EQ(m_source.fetched.size(), 20u);
    // Equality checks both sides: the limit is never exceeded, and it is reached, so the downloads
    // really overlap.
    EXPECT_EQ(m_source.maxInFlight, PicCollection::kFilesAhead);
}

// Files that arrive in the reverse order are still registered in list order:
// the hook counts them in that order and the library scanned last wins.
TEST_F(PicCollectionTest, FilesArrivingOutOfOrderAreRegisteredInListOrder)
{
    m_pics.data(
        Value::array({picRow("10", "second", "libs/second.lib", "swf")}), "id", "name", "src", "isZip");
    // Exports the same class as library 9 but in blue instead of red, so the colour tells which
    // library was scanned last.
    m_source.files["res/libs/second.lib"] = libraryOf({{"btnSkin_add_up", solidPng(2, 2, 0xFF0000FF)}});
    const LibraryPtr none;
    std::vector<std::pair<bool, std::uint32_t>> seen; // At each hook: ball in? the button's colour.
    auto colour = [&] {
        const LibraryPtr library = m_pics.LoadArr("btnSkin_add_up");
        return library ? library->getDefinition("btnSkin_add_up")->picture->at(0, 0) : 0u;
    };
    // Each hook call records the state at that moment. After 9 the button is red and the ball
    // missing, after 10 it is blue, after 5 the ball is in, and 12 changes neither.
    m_pics.proComplete = [&] { seen.emplace_back(m_pics.getNameBit("ball") != nullptr, colour()); };
    // The 1 marks the callback's own record. It cannot be mistaken for a colour here, since both
    // buttons are opaque, and it must come last.
    m_pics.getCanves([&] { seen.emplace_back(true, 1u); }, {"9", "10", "5", "12"});
    // The archive, asked for last, arrives first and has to be held until 9, 10 and 5 are
    // registered.
    m_source.runAllNewestFirst();

    const std::vector<std::pair<bool, std::uint32_t>> expected {
        {false, 0xFFFF0000}, {false, 0xFF0000FF}, {true, 0xFF0000FF}, {true, 0xFF0000FF}, {true, 1u}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(m_pics.getNameBit("cards/gold"));
}

TEST_F(PicCollectionTest, AFileThatFailsAheadStopsTheFetchOnlyAtItsTurn)
{
    m_source.files.erase("res/zips/cards.zip");
    int completes = 0;
    int failures = 0;
    m_pics.proComplete = [&] { ++completes; };
    m_pics.getCanves(counted(), {"5", "9", "12", "5"}, [&] { ++failures; });
    // With the newest run first, the missing archive is known to have failed before 5 and 9
    // arrive. The failure must wait for its turn, the third place.
    m_source.runAllNewestFirst();

    // Two, not three: the second "5" comes after the failed id and is never reached, although its
    // picture is loaded by then.
    EXPECT_EQ(completes, 2) << "the ids before the failed file were not all registered";
    EXPECT_TRUE(m_pics.getNameBit("ball"));
    EXPECT_TRUE(m_pics.LoadArr("btnSkin_add_up"));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(m_callbacks, 0);
    EXPECT_FALSE(m_pics.fetching());
}

TEST_F(PicCollectionTest, PrefetchedFilesWaitForTheirGetCanves)
{
    m_pics.prefetch({"5", "9"});
    // Both downloads start inside prefetch, before any getCanves.
    EXPECT_EQ(m_source.fetched.size(), 2u);
    m_source.runAll();
    EXPECT_FALSE(m_pics.getNameBit("ball")) << "registered before its getCanves";
    EXPECT_FALSE(m_pics.LoadArr("btnSkin_add_up"));

    int completes = 0;
    m_pics.proComplete = [&] { ++completes; };
    m_pics.getCanves(counted(), {"5", "9"});
    // The source is not run after getCanves, so the callback must have come from inside that call.
    EXPECT_EQ(m_callbacks, 1) << "the files already in did not complete at once";
    EXPECT_EQ(completes, 2);
    // Still two: the same list takes over the prefetched files and asks for nothing again.
    EXPECT_EQ(m_source.fetched.size(), 2u);
    EXPECT_TRUE(m_pics.getNameBit("ball"));

    // Another list drops what was fetched for the first.
    m_pics.prefetch({"12"});
    // The list differs from the prefetched one, so the archive must stay unregistered even though
    // runAll lets its download finish.
    m_pics.getCanves(counted(), {"9"});
    m_source.runAll();
    EXPECT_EQ(m_callbacks, 2);
    EXPECT_FALSE(m_pics.getNameBit("cards/gold"));
}

TEST_F(PicCollectionTest, AnArchiveCountsAsDoneForTheHookOnceOpen)
{
    std::vector<bool> decodedAtHook;
    m_pics.proComplete = [&] { decodedAtHook.push_back(m_pics.getNameBit("cards/gold") != nullptr); };
    m_pics.getCanves(counted(), {"12"});
    m_source.runAll();

    // One hook call, made while the entries were still undecoded. The callback, in contrast, waits
    // for the entries.
    EXPECT_EQ(decodedAtHook, std::vector<bool> {false});
    EXPECT_EQ(m_callbacks, 1);
}

TEST_F(PicCollectionTest, LoadedPicturesCompleteBeforeGetCanvesReturns)
{
    m_pics.getCanves(counted(), {"5"});
    m_source.runAll();
    // Emptied so that the last check proves the second call downloads nothing.
    m_source.fetched.clear();
    int completes = 0;
    m_pics.proComplete = [&] { ++completes; };
    m_indicator.closes = 0;

    m_pics.getCanves(counted(), {"5", "5"});

    // One callback from the first fetch and one from the second.
    EXPECT_EQ(m_callbacks, 2);
    // The hook counts places in the list, not distinct ids, so "5" twice gives two calls.
    EXPECT_EQ(completes, 2);
    // A fetch that succeeds closes the indicator even when it downloaded nothing and so had no
    // progress to show.
    EXPECT_EQ(m_indicator.closes, 1);
    EXPECT_TRUE(m_source.fetched.empty());
}

TEST_F(PicCollectionTest, LibrariesAreFetchedEveryTimeAndTheLastScanWins)
{
    // Unlike a loaded picture, a library is downloaded again for each place it has in the list.
    m_pics.getCanves(counted(), {"9", "9"});
    while (!m_pics.LoadArr("btnSkin_add_up") && m_source.runOne()) { } // The first library is in.
    const LibraryPtr first = m_pics.LoadArr("btnSkin_add_up");
    m_source.runAll();

    EXPECT_EQ(m_source.fetched.size(), 2u);
    ASSERT_TRUE(first);
    // A different object under the same class name shows that the second scan replaced the first.
    EXPECT_NE(m_pics.LoadArr("btnSkin_add_up"), first);
    EXPECT_EQ(m_callbacks, 1);
}

TEST_F(PicCollectionTest, ANewerFetchReplacesTheRunningOne)
{
    // Only the library reports progress, so any fraction seen later could come only from the
    // abandoned fetch.
    m_source.progressBytes["res/libs/newMain.lib"] = 10;
    // Lies outside the range of a fraction, so it stays only if the hook never ran.
    double lastFraction = -1;
    int firstCallbacks = 0;
    m_pics.getCanves([&] { ++firstCallbacks; }, {"5", "9"});
    while (m_source.fetched.size() < 2 && m_source.runOne()) { } // The library is on its way.
    m_pics.getCanves(counted(), {"12"});
    m_pics.progressFunction = [&](double f) { lastFraction = f; };
    // The two files of the replaced fetch and the archive of the new one.
    ASSERT_EQ(m_source.fetched.size(), 3u);

    m_source.runAll();

    EXPECT_EQ(firstCallbacks, 0);
    EXPECT_EQ(m_callbacks, 1);
    EXPECT_FALSE(m_pics.LoadArr("btnSkin_add_up")) << "the abandoned library was registered";
    EXPECT_EQ(lastFraction, -1) << "the abandoned file showed progress";
}

// Each case spoils one step of loading a picture, library or archive, and expects the same
// outcome: no success callback, one failure callback, no running fetch and no indicator left up.
// The same collection must then be able to fetch again.
TEST_F(PicCollectionTest, FailuresStopTheFetchAndTakeDownTheIndicatorTheyPutUp)
{
    struct Case {
        const char* what;
        std::string path; // The file of id 5, 9 or 12 to spoil...
        std::optional<Bytes> bytes; // ...with these bytes (none: it does not load).
        const char* id;
    };
    const Bytes junk {'n', 'o', 'p', 'e'};
    const Case cases[] = {
        {"file missing", "res/pics/ball.png", std::nullopt, "5"},
        {"not a picture", "res/pics/ball.png", junk, "5"},
        {"malformed library", "res/libs/newMain.lib", junk, "9"},
        {"library with a bad manifest", "res/libs/newMain.lib", zipOf({{"library.json", Bytes {'{', '"'}}}),
            "9"},
        {"archive does not open", "res/zips/cards.zip", junk, "12"},
        {"empty archive", "res/zips/cards.zip", zipOf({}), "12"},
        {"archive entry not a picture", "res/zips/cards.zip", zipOf({{"a.png", junk}}), "12"},
        {"id not in the list", "", std::nullopt, "77"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets its own source and collection. A ball loaded by an earlier case would
        // complete without a download and hide the failure.
        ManualPictureSource source;
        source.files = m_source.files;
        if (!c.path.empty()) {
            source.files.erase(c.path);
            if (c.bytes)
                source.files[c.path] = *c.bytes;
            // Partial progress puts the indicator up before the spoiled file is handled, so there
            // is something to take down.
            source.progressBytes[c.path] = 2;
        }
        RecordingIndicator indicator;
        PicCollection pics(source, indicator);
        pics.data(
            Value::array({picRow("5", "ball", "pics/ball.png"), picRow("9", "m", "libs/newMain.lib", "swf"),
                picRow("12", "z", "zips/cards.zip", "true")}),
            "id", "name", "src", "isZip");
        int callbacks = 0;
        int failures = 0;
        // The healthy "5" behind the failing id makes sure the fetch stops there and does not skip
        // ahead to success.
        pics.getCanves([&] { ++callbacks; }, {c.id, "5"}, [&] { ++failures; });
        source.runAll();

        EXPECT_EQ(callbacks, 0);
        EXPECT_EQ(failures, 1) << "the failure was not told";
        EXPECT_FALSE(pics.fetching());
        EXPECT_FALSE(indicator.up) << "the modal indicator stayed up";
        // Id 77 has no file to download, so no indicator goes up and none may be closed. Where one
        // was shown, it must have been closed.
        EXPECT_EQ(indicator.shows > 0, indicator.closes > 0) << "closed an indicator it never showed";

        // The next call starts afresh.
        source.files = m_source.files;
        pics.getCanves([&] { ++callbacks; }, {"5"}, [&] { ++failures; });
        source.runAll();
        EXPECT_EQ(callbacks, 1);
        // Still the one failure of the first call: the old failure callback must not run again.
        EXPECT_EQ(failures, 1);
    }
}

TEST_F(PicCollectionTest, ProgressGoesToTheHookOrShowsTheIndicator)
{
    m_source.progressBytes["res/pics/ball.png"] = 5;
    m_pics.getCanves(counted(), {"5"});
    // Starting a fetch shows nothing. The indicator goes up with the first progress report, which
    // the next step delivers.
    EXPECT_FALSE(m_indicator.up);
    m_source.runOne();
    EXPECT_TRUE(m_indicator.up);
    m_source.runAll();
    EXPECT_FALSE(m_indicator.up);

    std::vector<double> fractions;
    m_pics.progressFunction = [&](double f) { fractions.push_back(f); };
    // Half the file's bytes should give a fraction near 0.5. Halving an odd size rounds down,
    // hence the tolerance below.
    m_source.progressBytes["res/libs/newMain.lib"] = m_source.files["res/libs/newMain.lib"].size() / 2;
    m_pics.getCanves(counted(), {"9"});
    m_source.runAll();
    ASSERT_EQ(fractions.size(), 1u);
    EXPECT_NEAR(fractions[0], 0.5, 0.01);
    // The one show is from the first fetch: with the hook set, the second fetch left the indicator
    // alone.
    EXPECT_EQ(m_indicator.shows, 1);
}

TEST_F(PicCollectionTest, ACallTheCallbackSendsKeepsTheBusyDisplayUp)
{
    // The application's display, shared with the gateway, which holds it
    // while the call the module's start sends is out.
    ApplicationLoading loading;
    PicCollection pics(m_source, loading);
    pics.data(Value::array({picRow("5", "ball", "pics/ball.png")}), "id", "name", "src", "isZip");
    m_source.progressBytes["res/pics/ball.png"] = 5;
    // Only its address matters: it identifies the holder, so the release below must pass the same
    // one.
    const char call = 0;
    // The callback takes its hold before the fetch closes the indicator. That close must end only
    // the fetch's own claim on the shared display.
    pics.getCanves([&] { shell::Application::holdLoading(&call); }, {"5"});
    m_source.runAll();
    auto& layer = *shell::Application::interese()->popUpLayer();
    EXPECT_TRUE(layer.getChildByName("loadingIndicator")) << "the pictures are in, the call is still out";
    shell::Application::releaseLoading(&call);
    EXPECT_FALSE(layer.getChildByName("loadingIndicator"));
}

// The finishing fetch must not clear the state of the one its callback has just started, or the
// library would never be registered.
TEST_F(PicCollectionTest, ACallbackMayStartTheNextFetch)
{
    m_pics.getCanves(counted(), {"5"});
    m_source.runAll();
    // Loaded already, so the first list completes inside getCanves; its
    // callback starts a fetch that must still run.
    m_pics.getCanves([&] { m_pics.getCanves(counted(), {"9"}); }, {"5"});
    m_source.runAll();
    EXPECT_EQ(m_callbacks, 2);
    EXPECT_TRUE(m_pics.LoadArr("btnSkin_add_up"));
}

} // namespace
