/*
 * Checks the bitmap loader together with its views, using a picture source whose work proceeds
 * only when a test calls runOne() or runAll(). A test can therefore look at the state between a
 * request and its arrival. The source records the URLs it was asked for, and the views count
 * successes and errors, so most checks compare those records. The fixture provides ten small
 * pictures and a fixed client version, which becomes part of each cache key.
 */
#include "ui/pictures/BitmapDataLoader.h"

#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "shell/records/GameConfig.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/pictures/testing/CountingView.h"
#include "ui/pictures/testing/ManualPictureSource.h"
#include "ui/pictures/testing/PictureFixtures.h"

#include <gtest/gtest.h>

using namespace ui;
using ui::testing::CountingView;
using ui::testing::ManualPictureSource;
using ui::testing::solidPng;

namespace {

// Pictures 0 to 9 exist in the source and the client version is "3", so the key of url(1) is
// "res/items/1.png?=3".
class BitmapDataLoaderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The configuration is static and outlives a test, so it is reset before each one and
        // again in TearDown.
        shell::GameConfig::reset();
        shell::GameConfig::version = "3";
        platform::log::setStderrEnabled(false);
        for (int i = 0; i < 10; ++i)
            m_source.files[url(i)] = solidPng(8, 4, 0xFF000000u + std::uint32_t(i));
    }
    void TearDown() override
    {
        platform::log::setStderrEnabled(true);
        shell::GameConfig::reset();
    }
    static std::string url(int i) { return "res/items/" + std::to_string(i) + ".png"; }
    static std::shared_ptr<CountingView> view() { return std::make_shared<CountingView>(); }

    ManualPictureSource m_source;
};

// Ten loads are issued before anything may finish. For client 0 that means five fetches and five
// queued entries; for client 1, one and nine.
TEST_F(BitmapDataLoaderTest, RunsItsDownloadersAtOnceAndTheRestInRequestOrder)
{
    struct Case {
        int client;
        std::size_t downloaders;
    };
    for (const Case c : {Case {1, 1}, Case {0, 5}}) {
        SCOPED_TRACE(c.client);
        // Each case has its own source, so its counters start at zero; the fixture's source only
        // lends its files.
        ManualPictureSource source;
        source.files = m_source.files;
        BitmapDataLoader loader(source, BitmapDataLoader::loaderNumFor(c.client));
        std::vector<std::shared_ptr<CountingView>> views;
        for (int i = 0; i < 10; ++i) {
            views.push_back(view());
            loader.load(url(i), views.back());
        }
        EXPECT_EQ(source.fetched.size(), c.downloaders);
        EXPECT_EQ(loader.queuedCount(), 10 - c.downloaders);
        source.runAll();

        // The peak must equal the downloader count after the queue has drained too, so a finished
        // downloader takes one entry and not several.
        EXPECT_EQ(source.maxInFlight, c.downloaders);
        ASSERT_EQ(source.fetched.size(), 10u);
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(source.fetched[std::size_t(i)], url(i) + "?=3");
            EXPECT_EQ(views[std::size_t(i)]->successes, 1);
        }
    }
}

// Two views ask for one URL before it arrives, a third asks afterwards; the fetch count has to
// stay at 1 throughout.
TEST_F(BitmapDataLoaderTest, ViewsOfOneUrlShareOneDownloadAndOnePicture)
{
    BitmapDataLoader loader(m_source, 5);
    auto a = view();
    auto b = view();
    loader.load(url(1), a);
    loader.load(url(1), b);
    loader.load(url(1), b); // Subscribing twice changes nothing.
    m_source.runAll();

    EXPECT_EQ(m_source.fetched.size(), 1u);
    EXPECT_EQ(b->successes, 1);
    ASSERT_TRUE(a->bitmapData());
    // Compares pointers: both views hold the very same picture, not equal copies.
    EXPECT_EQ(a->bitmapData(), b->bitmapData());

    // Cached: the picture arrives inside load.
    auto c = view();
    loader.load(url(1), c);
    EXPECT_EQ(c->bitmapData(), a->bitmapData());
    EXPECT_EQ(m_source.fetched.size(), 1u);
}

TEST_F(BitmapDataLoaderTest, AViewShowsOnlyTheUrlItWasPointedAtLast)
{
    BitmapDataLoader loader(m_source, 5);
    auto cached = view();
    loader.load(url(2), cached);
    m_source.runAll();

    auto row = view();
    // The row is pointed at url 1 and then at url 3 while both are still on their way, as happens
    // when a list row is reused.
    loader.load(url(1), row);
    loader.load(url(3), row);
    m_source.runOne(); // url 1 arrives first...
    m_source.runOne();
    EXPECT_EQ(row->bitmapData(), nullptr) << "showed a URL it no longer waits for";
    m_source.runAll();
    // Compared with the cache entry of url 3, so showing just some picture is not enough.
    EXPECT_EQ(row->bitmapData(), loader.entry(url(3) + "?=3")->bitmapData);

    loader.load(url(1), row);
    loader.load(url(2), row); // Cached: shown at once.
    EXPECT_EQ(row->bitmapData(), cached->bitmapData());
}

TEST_F(BitmapDataLoaderTest, AFailedUrlIsForgottenAndTriedAgain)
{
    m_source.files.erase(url(4));
    BitmapDataLoader loader(m_source, 1);
    auto icon = view();
    // Gives the view an old picture, so the null check below proves that the error cleared it.
    icon->setBitmapData(platform::display::BitmapData::create(2, 2));
    loader.load(url(4), icon);
    m_source.runAll();

    EXPECT_EQ(icon->errors, 1);
    EXPECT_EQ(icon->bitmapData(), nullptr);
    EXPECT_EQ(loader.entry(url(4) + "?=3"), nullptr);
    // The single downloader must be free again after a failure, or the second load would stay
    // queued.
    EXPECT_EQ(loader.busyCount(), 0u);

    m_source.files[url(4)] = solidPng(1, 1, 0xFFFFFFFF);
    loader.load(url(4), icon);
    m_source.runAll();
    EXPECT_EQ(m_source.fetched.size(), 2u);
    EXPECT_TRUE(icon->bitmapData());
}

// The version is read at each load, so raising it from "3" to "4" misses the cached entry and
// fetches the same file under a second key.
TEST_F(BitmapDataLoaderTest, ANewClientVersionIsANewDownload)
{
    BitmapDataLoader loader(m_source, 1);
    auto icon = view();
    loader.load(url(5), icon);
    m_source.runAll();
    shell::GameConfig::version = "4";
    loader.load(url(5), icon);
    m_source.runAll();
    EXPECT_EQ(m_source.fetched, (std::vector<std::string> {url(5) + "?=3", url(5) + "?=4"}));
}

TEST_F(BitmapDataLoaderTest, ArrivingPicturesStretchOnlyWhenBothSizesAreSet)
{
    BitmapDataLoader loader(m_source, 5);
    auto stretched = view();
    // 40.9 is cut to 40 whole pixels, and the 8 x 4 picture is then stretched to 40 x 20.
    stretched->setSize(40.9, 20);
    auto natural = view();
    // A height of 0 switches stretching off altogether, so the width of 100 is ignored and the
    // natural 8 remains.
    natural->setSize(100, 0);
    loader.load(url(6), stretched);
    loader.load(url(6), natural);
    m_source.runAll();

    EXPECT_EQ(stretched->xs(), 40);
    EXPECT_DOUBLE_EQ(stretched->width(), 40);
    EXPECT_DOUBLE_EQ(stretched->height(), 20);
    EXPECT_DOUBLE_EQ(natural->width(), 8);
    EXPECT_DOUBLE_EQ(natural->scaleX(), 1);
}

TEST_F(BitmapDataLoaderTest, AViewThatIsGoneIsNeverCalled)
{
    BitmapDataLoader loader(m_source, 1);
    auto stays = view();
    {
        // The test's only reference to this view ends with the block, while the download is still
        // pending.
        auto gone = view();
        loader.load(url(7), gone);
        loader.load(url(7), stays);
    }
    m_source.runAll(); // Under ASan a call into the destroyed view would fail here.
    EXPECT_EQ(stays->successes, 1);
    EXPECT_EQ(loader.entry(url(7) + "?=3")->receiverCount(), 1u);
}

} // namespace
