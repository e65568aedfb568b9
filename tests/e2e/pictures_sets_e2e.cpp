// Picture sets fetched over loopback HTTP with the client's own loader and
// decoders: one file at a time, progress, one callback, the busy indicator,
// failures and replaced fetches.
#include "pictures_support.h"

#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "platform/media/AssetLibrary.h"
#include "shell/records/GameConfig.h"
#include "ui/pictures/PicCollection.h"
#include "ui/pictures/testing/ManualPictureSource.h"
#include "ui/pictures/testing/PictureFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace ui;
using pictures_e2e::Client;
using pictures_e2e::FileServer;
using ui::testing::RecordingIndicator;

namespace {

// Counts the files whose answer has reached the main thread.
class CountingSource final : public PictureSource {
public:
    // Only a reference is kept, so the wrapped source must outlive this one; the fixture declares
    // m_client first for that.
    explicit CountingSource(PictureSource& inner)
        : m_inner(inner)
    {
    }
    void fetch(const std::string& url, Progress progress, Fetched done) override
    {
        // The count goes up before the file is passed on, and also when bytes is empty, so failed
        // and abandoned files count as arrived. The lambda holds this, so the object must still
        // exist when an answer comes in.
        m_inner.fetch(url, std::move(progress), [this, done = std::move(done)](std::optional<Bytes> bytes) {
            ++arrived;
            done(std::move(bytes));
        });
    }
    // Decoding and opening pass straight through uncounted, which keeps arrived a number of files,
    // not of pictures.
    void decodePicture(Bytes bytes, Decoded done) override
    {
        m_inner.decodePicture(std::move(bytes), std::move(done));
    }
    void openLibrary(Bytes bytes, Opened done) override
    {
        m_inner.openLibrary(std::move(bytes), std::move(done));
    }
    int arrived = 0;

private:
    PictureSource& m_inner;
};

// A picture big enough to arrive in more than one piece.
Bytes noisyPng(std::uint32_t side)
{
    return platform::testing::makePng(side, side, [](std::uint32_t x, std::uint32_t y) {
        // The products wrap at 32 bits and give neighbouring pixels unrelated colours, so PNG
        // compression finds little to shrink. The mask keeps the mix out of the alpha byte, which
        // is set to opaque: x=1, y=0 gives 0x9E3779B1, masked to 0x3779B1, so the pixel is
        // 0xFF3779B1.
        return 0xFF000000u | (((x * 2654435761u) ^ (y * 40503u)) & 0xFFFFFFu);
    });
}

class PictureSetsE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::log::setStderrEnabled(false);
        // Everything is registered before start(), because the answering threads read these tables
        // without taking the server's lock.
        m_server.serve("/res/pics/ball.png", noisyPng(256));
        m_server.serve("/res/libs/newMain.lib",
            ui::testing::libraryOf({{"mainInterFaceBG", ui::testing::solidPng(96, 64, 0xFF204060)}}));
        m_server.serve("/res/zips/cards.zip",
            ui::testing::zipOf({{"cards/gold.png", ui::testing::solidPng(8, 8, 0xFFFFCC00)},
                {"cards/silver.png", ui::testing::solidPng(8, 8, 0xFFCCCCCC)}}));
        // Declares 200000 bytes but sends 100000 before the connection drops.
        m_server.breakOff("/res/pics/broken.png", 200000);
        // No file is served under this path, so its answer after the release is a 404, which still
        // counts as an arrival.
        m_server.hold("/res/pics/slow.png");
        m_server.start();

        shell::GameConfig::reset();
        shell::GameConfig::resourcePath = m_server.url("/res/");
        shell::GameConfig::version = "12";
        // The isZip column tells the three kinds apart: "swf" for a library, "true" for an
        // archive, and "false" or no attribute for a plain picture. Each src is relative to the
        // resource path set above, so "pics/ball.png" is asked for as "/res/pics/ball.png".
        platform::Value rows = *PicCollection::readPicXml(R"(<date>
            <pic id="5" name="ball" src="pics/ball.png"/>
            <pic id="9" name="newMain" src="libs/newMain.lib" isZip="swf"/>
            <pic id="12" name="cards" src="zips/cards.zip" isZip="true"/>
            <pic id="13" name="broken" src="pics/broken.png" isZip="false"/>
            <pic id="14" name="slow" src="pics/slow.png"/>
        </date>)");
        m_pics.data(rows, "id", "name", "src", "isZip");
    }
    void TearDown() override
    {
        // GameConfig is static and would carry this server's address into the next test.
        shell::GameConfig::reset();
        platform::log::setStderrEnabled(true);
    }

    // Each member uses ones declared above it: m_pics refers to m_counting and m_indicator, and
    // m_counting to the client's source. Reordering them would leave a reference to something not
    // yet built, or already gone at the end.
    FileServer m_server;
    Client m_client;
    CountingSource m_counting {m_client.source};
    RecordingIndicator m_indicator;
    PicCollection m_pics {m_counting, m_indicator};
};

// Files asked for at once reach the server in any order.
std::vector<std::string> sorted(std::vector<std::string> paths)
{
    std::sort(paths.begin(), paths.end());
    return paths;
}

TEST_F(PictureSetsE2E, APictureALibraryAndAnArchiveAreAskedForAtOnceWithOneCallback)
{
    int callbacks = 0;
    int completes = 0;
    m_pics.proComplete = [&] { ++completes; };
    m_pics.getCanves([&] { ++callbacks; }, {"5", "9", "12"});
    // Waits for any callback rather than exactly one, so that a double call in the same turn is
    // caught by the count below.
    ASSERT_TRUE(m_client.runUntil([&] { return callbacks > 0; }));

    EXPECT_EQ(sorted(m_server.log()),
        (std::vector<std::string> {"/res/libs/newMain.lib", "/res/pics/ball.png", "/res/zips/cards.zip"}));
    EXPECT_EQ(callbacks, 1);
    // proComplete runs once per file, so three ids give three calls against a single callback for
    // the list.
    EXPECT_EQ(completes, 3);
    EXPECT_GE(m_indicator.shows, 1) << "the downloads report progress";
    EXPECT_FALSE(m_indicator.up);
    EXPECT_EQ(m_pics.getNameBit("ball")->width(), 256);
    EXPECT_TRUE(m_pics.LoadArr("mainInterFaceBG"));
    // Archive pictures are found by their entry path without the extension: "cards/silver.png"
    // becomes "cards/silver".
    EXPECT_TRUE(m_pics.getNameBit("cards/silver"));
}

TEST_F(PictureSetsE2E, ProgressReachesTheWholeOfEachFile)
{
    std::vector<double> fractions;
    // The lambda refers to the local fractions, which therefore has to live for as long as the
    // fetch reports.
    m_pics.progressFunction = [&](double f) { fractions.push_back(f); };
    int callbacks = 0;
    m_pics.getCanves([&] { ++callbacks; }, {"5", "9", "12"});
    ASSERT_TRUE(m_client.runUntil([&] { return callbacks > 0; }));

    // The hook follows the file whose turn it is; files that were in before
    // their turn have nothing more to report.
    EXPECT_GE(std::count(fractions.begin(), fractions.end(), 1.0), 1) << "the first file's full report";
    // Fractions run from 0 to 1 for one file at a time, not as a total over the list.
    for (double f : fractions)
        EXPECT_TRUE(f >= 0 && f <= 1) << f;
    EXPECT_EQ(m_indicator.shows, 0) << "the hook replaces the indicator";
}

TEST_F(PictureSetsE2E, AFileThatBreaksOffTakesDownTheIndicatorWithoutACallback)
{
    int callbacks = 0;
    m_pics.getCanves([&] { ++callbacks; }, {"5", "13", "12"});
    // A failed list never calls back, so the wait is on fetching() instead.
    ASSERT_TRUE(m_client.runUntil([&] { return !m_pics.fetching(); }));

    EXPECT_EQ(callbacks, 0);
    EXPECT_GE(m_indicator.shows, 1);
    EXPECT_FALSE(m_indicator.up) << "the modal indicator would block all input";
    // The archive may have been asked for ahead, but the fetch stopped before its turn.
    const std::vector<std::string> asked = m_server.log();
    // Only the first two files are certain to have been requested, so the archive's request is
    // asserted neither way. What must hold is that its pictures were not registered.
    EXPECT_NE(std::find(asked.begin(), asked.end(), "/res/pics/ball.png"), asked.end());
    EXPECT_NE(std::find(asked.begin(), asked.end(), "/res/pics/broken.png"), asked.end());
    EXPECT_EQ(m_pics.getNameBit("cards/gold"), nullptr);

    m_pics.getCanves([&] { ++callbacks; }, {"12"});
    // Exactly 1 means the callback came from this second list alone; the failed list sharing the
    // counter has added nothing.
    ASSERT_TRUE(m_client.runUntil([&] { return callbacks == 1; })) << "the next fetch starts afresh";
}

TEST_F(PictureSetsE2E, AReplacedFetchNeverCallsBackAndItsLateFileChangesNothing)
{
    int firstCallbacks = 0;
    int secondCallbacks = 0;
    // The answer for id 14 is held back, so this list cannot finish before it is replaced.
    m_pics.getCanves([&] { ++firstCallbacks; }, {"14", "9"});
    // Blocks the test thread without turning the loop, so no answer is handed over before the
    // second getCanves takes the first one's place.
    ASSERT_TRUE(m_server.waitForRequests(1));
    m_pics.getCanves([&] { ++secondCallbacks; }, {"5"});
    ASSERT_TRUE(m_client.runUntil([&] { return secondCallbacks == 1; }));

    m_server.releaseHeld();
    // The three arrivals are slow.png, newMain.lib and ball.png. Counting them at the source is
    // the only way to see the abandoned ones, since the collection reports nothing for them.
    ASSERT_TRUE(m_client.runUntil([&] { return m_counting.arrived == 3; }));
    m_client.loop().runTurn(); // Whatever the late files would set off.

    EXPECT_EQ(firstCallbacks, 0);
    EXPECT_EQ(secondCallbacks, 1);
    // Both files of the first list have answered by now, so these two checks show that a late
    // answer is dropped and not merely still on its way.
    EXPECT_EQ(m_pics.getNameBit("slow"), nullptr);
    EXPECT_EQ(m_pics.LoadArr("mainInterFaceBG"), nullptr) << "the abandoned list's library was registered";
    std::vector<std::string> asked = m_server.log();
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked,
        (std::vector<std::string> {"/res/libs/newMain.lib", "/res/pics/ball.png", "/res/pics/slow.png"}))
        << "a file was asked for twice, or the abandoned list asked for more";
}

} // namespace
