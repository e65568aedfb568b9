// The record-picture loader over loopback HTTP: how many downloads the
// server sees at once on each edition, and a view that went while its
// picture was on the way.
#include "pictures_support.h"

#include "platform/core/Log.h"
#include "platform/display/BitmapData.h"
#include "shell/records/GameConfig.h"
#include "ui/pictures/BitmapDataLoader.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/pictures/testing/CountingView.h"
#include "ui/pictures/testing/PictureFixtures.h"

#include <gtest/gtest.h>

using namespace ui;
using pictures_e2e::Client;
using pictures_e2e::FileServer;
using ui::testing::CountingView;

namespace {

std::string itemPath(int i)
{
    return "/res/items/" + std::to_string(i) + ".png";
}

class PictureLoaderE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Log output is a process-wide switch, as the configured edition is a static, so TearDown
        // puts both back for the tests that follow.
        platform::log::setStderrEnabled(false);
        for (int i = 0; i < 10; ++i)
            m_server.serve(itemPath(i), ui::testing::solidPng(6, 6, 0xFF000000u | std::uint32_t(i)));
    }
    void TearDown() override
    {
        shell::GameConfig::reset();
        platform::log::setStderrEnabled(true);
    }

    FileServer m_server;
    Client m_client; // Its HTTP loader would run 8 at once: the limit seen is the picture loader's.
};

TEST_F(PictureLoaderE2E, TheServerSeesOneDownloadAtATimeOnPhonesAndFiveOnTheWeb)
{
    struct Case {
        int client;
        int atOnce;
    };
    for (const Case c : {Case {1, 1}, Case {0, 5}}) {
        SCOPED_TRACE(c.client);
        // Each edition gets a server of its own, so the log and the in-flight maximum of the first
        // case do not leak into the second. The fixture's server stays unstarted in this test.
        FileServer server;
        // The colour carries the index: picture 3 is 0xFF000003, so one pixel read back at the end
        // proves that view 3 got its own picture.
        for (int i = 0; i < 10; ++i)
            server.serve(itemPath(i), ui::testing::solidPng(6, 6, 0xFF000000u | std::uint32_t(i)));
        // Answers wait until as many as the edition allows are in flight.
        server.gatherInFlight(c.atOnce, 10);
        server.start();
        shell::GameConfig::client = c.client;

        BitmapDataLoader loader(m_client.source, BitmapDataLoader::loaderNumFor(shell::GameConfig::client));
        std::vector<std::shared_ptr<CountingView>> views;
        for (int i = 0; i < 10; ++i) {
            views.push_back(std::make_shared<CountingView>());
            loader.load(server.url(itemPath(i)), views.back());
        }
        ASSERT_TRUE(m_client.runUntil([&] {
            return std::all_of(views.begin(), views.end(), [](const auto& v) { return v->successes == 1; });
        }));

        EXPECT_EQ(server.maxInFlight(), c.atOnce);
        // Order is checked only for single downloads; with five in flight, requests on separate
        // connections may reach the server in any order.
        if (c.atOnce == 1) {
            std::vector<std::string> inOrder;
            for (int i = 0; i < 10; ++i)
                inOrder.push_back(itemPath(i));
            EXPECT_EQ(server.log(), inOrder);
        }
        EXPECT_EQ(views[3]->bitmapData()->getPixel32(0, 0), 0xFF000003u);
    }
}

TEST_F(PictureLoaderE2E, AViewThatWentWhileItsPictureWasOnTheWayIsNeverCalled)
{
    m_server.start();
    BitmapDataLoader loader(m_client.source, 5);
    auto stays = std::make_shared<CountingView>();
    std::weak_ptr<CountingView> watch;
    {
        auto goes = std::make_shared<CountingView>();
        watch = goes;
        loader.load(m_server.url(itemPath(1)), goes);
        loader.load(m_server.url(itemPath(2)), goes); // Now waits for 2 as well.
        loader.load(m_server.url(itemPath(2)), stays);
    }
    // The block's end dropped the test's only strong pointer, so expiry here shows that the loader
    // does not keep a waiting view alive.
    ASSERT_TRUE(watch.expired());
    // Waiting for the loader to be idle as well matters because the download of picture 1, which
    // has no view left, may end after picture 2 is delivered.
    ASSERT_TRUE(m_client.runUntil([&] { return stays->successes == 1 && loader.busyCount() == 0; }));

    // Three loads make two requests: picture 1 is still fetched although its view is gone, and
    // both loads of picture 2 share one download.
    EXPECT_EQ(m_server.log().size(), 2u);
    EXPECT_EQ(stays->bitmapData()->width(), 6);
    EXPECT_EQ(loader.busyCount(), 0u);
}

} // namespace
