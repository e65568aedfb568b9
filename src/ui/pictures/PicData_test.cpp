/*
 * Checks lookup of pictures, bitmaps and classes by name over three sources: fetched picture sets,
 * the object pool and a main library. Each test gets a fresh fixture whose lookup refers to the
 * fixture's own collection, pool and library. Nothing from the picture sets is available until a
 * test calls fetch, which queues the loads and then runs them. The debug sink and the installed
 * lookup are global, so TearDown has to detach both.
 */
#include "ui/pictures/PicData.h"

#include "platform/core/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/media/AssetLibrary.h"
#include "shell/records/GameConfig.h"
#include "shell/root/ObjectPool.h"
#include "ui/pictures/PicCollection.h"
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

namespace {

LibraryPtr open(const Bytes& bytes)
{
    // The library is built from a copy, so the caller's bytes stay as they were.
    auto library = platform::AssetLibrary::fromBytes(Bytes(bytes));
    // EXPECT records the failure and carries on, since ASSERT cannot be used in a function that
    // returns a value; the caller then gets null.
    EXPECT_TRUE(library) << library.error();
    return library ? LibraryPtr(*library) : nullptr;
}

class PicDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::GameConfig::reset();
        // The name "ball" exists twice, 1 x 1 here and 7 x 7 in ball.png below, so the width alone
        // tells which source answered.
        m_main.data = open(
            libraryOf({{"downBarBG", solidPng(3, 2, 0xFF112233)}, {"ball", solidPng(1, 1, 0xFFFF0000)}}));
        m_pics.data(
            Value::array({picRow("5", "ball", "ball.png"), picRow("9", "newMain", "newMain.lib", "swf")}),
            "id", "name", "src", "isZip");
        m_source.files["ball.png"] = solidPng(7, 7, 0xFF00FF00);
        m_source.files["newMain.lib"] = libraryOf({{"mainInterFaceBG", solidPng(2, 2, 0xFF0000FF)}});
        platform::log::setDebugSink(&m_debug);
        platform::log::setStderrEnabled(false);
    }
    // The sink and the lookup are fixture members, so the global pointers to them must be cleared
    // before the fixture is destroyed.
    void TearDown() override
    {
        platform::log::setDebugSink(nullptr);
        platform::log::setStderrEnabled(true);
        PicData::install(nullptr);
    }
    void fetch(std::vector<std::string> ids)
    {
        // The completion callback is empty because runAll has carried out the queued work by the
        // time fetch returns.
        m_pics.getCanves([] {}, std::move(ids));
        m_source.runAll();
    }

    // Declaration order matters: m_pics refers to the source and indicator, and m_lookup to
    // m_pics, m_pool and m_main, so each is built after what it uses and destroyed before it.
    ManualPictureSource m_source;
    RecordingIndicator m_indicator;
    PicCollection m_pics {m_source, m_indicator};
    shell::ObjectPool m_pool;
    MainLibrary m_main;
    PictureLookup m_lookup {m_pics, m_pool, m_main};
    platform::log::DebugTextSink m_debug;
};

TEST_F(PicDataTest, EveryCallerSharesOneInstanceOfALibraryPicture)
{
    auto first = m_lookup.getBitmapData("downBarBG");
    auto second = m_lookup.getBitmapData("downBarBG");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->width(), 3);
    // The pool holds the one object, and only it.
    EXPECT_EQ(m_pool.getObjByName<platform::display::BitmapData>("downBarBG"), first);
    // The first request took the object out of the pool, so a second one finds nothing.
    EXPECT_EQ(m_pool.getObjByName<platform::display::BitmapData>("downBarBG"), nullptr);
}

TEST_F(PicDataTest, APictureSetPictureComesBeforeTheMainLibrary)
{
    // This early lookup already answers from the main library, yet after the fetch the set's
    // picture must still win.
    EXPECT_EQ(m_lookup.getBitmapData("ball")->width(), 1) << "before the set is fetched";
    fetch({"5"});
    EXPECT_EQ(m_lookup.getBitmapData("ball")->width(), 7);
}

TEST_F(PicDataTest, AMissNamesThePictureInTheDebugText)
{
    EXPECT_EQ(m_lookup.getBitmapData("nowhere"), nullptr);
    EXPECT_TRUE(m_debug.contains("没有找到资源nowhere"));
    EXPECT_EQ(m_lookup.getBitmap("nowhere"), nullptr);
    EXPECT_EQ(m_lookup.getClass("nowhere"), nullptr);
    // Three lookups missed but only one line was written, the one from getBitmapData.
    EXPECT_EQ(m_debug.lines().size(), 1u) << "getBitmap and getClass miss silently";
}

TEST_F(PicDataTest, BitmapsShareTheirPictureAndSkipThePictureSets)
{
    auto one = m_lookup.getBitmap("downBarBG");
    auto two = m_lookup.getBitmap("downBarBG");
    ASSERT_TRUE(one && two);
    EXPECT_NE(one, two);
    EXPECT_EQ(one->bitmapData(), two->bitmapData());

    fetch({"5", "9"});
    EXPECT_EQ(m_lookup.getBitmap("ball")->bitmapData()->width(), 1)
        << "the set's single picture is not consulted";
    // The fetched library's picture is still unknown to getBitmap here; the getBitmapData call
    // that follows files it in the pool, so these two steps cannot be swapped.
    EXPECT_EQ(m_lookup.getBitmap("mainInterFaceBG"), nullptr);
    auto filed = m_lookup.getBitmapData("mainInterFaceBG");
    ASSERT_TRUE(filed);
    EXPECT_EQ(m_lookup.getBitmap("mainInterFaceBG")->bitmapData(), filed);
}

TEST_F(PicDataTest, ClassesAreNewEachTimeAndTheClientsOwnComeFirst)
{
    auto a = m_lookup.getClass("ball");
    auto b = m_lookup.getClass("ball");
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);

    m_lookup.defineClass("ball", [] {
        auto own = std::make_shared<platform::AssetInstance>();
        own->className = "own";
        return own;
    });
    EXPECT_EQ(m_lookup.getClass("ball")->className, "own");
    // Calling an empty std::function throws, so a null factory has to end as an ordinary miss.
    m_lookup.defineClass("notAClass", nullptr);
    EXPECT_EQ(m_lookup.getClass("notAClass"), nullptr);
}

TEST_F(PicDataTest, TheStaticFormAnswersThroughTheInstalledLookup)
{
    // Nothing is installed yet, so even a picture the main library has comes back null.
    EXPECT_EQ(PicData::getBitmapData("downBarBG"), nullptr);
    PicData::install(&m_lookup);
    EXPECT_EQ(PicData::getBitmapData("downBarBG"), m_lookup.getBitmapData("downBarBG"));
    EXPECT_TRUE(PicData::getBitmap("downBarBG"));
    EXPECT_TRUE(PicData::getClass("ball"));
}

} // namespace
