/*
 * Checks that the picture services register their global hooks on construction, answer through
 * them, and clear them on destruction. One loop, loader and pool serve two rounds, one for each
 * client value. The main library is global too, so the test fills it first and empties it at the
 * end.
 */
#include "ui/pictures/PictureServices.h"

#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/media/AssetLibrary.h"
#include "platform/net/HttpLoader.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "shell/root/ObjectPool.h"
#include "ui/components/Toolkit.h"
#include "ui/pictures/testing/PictureFixtures.h"

#include <gtest/gtest.h>

using namespace ui;

namespace {

TEST(PictureServices, RegistersWithTheShellForItsLifetimeWithTheEditionsDownloaders)
{
    platform::FakeClock clock;
    platform::MainLoop loop(clock, 0);
    platform::net::HttpLoader http(loop);
    shell::ObjectPool pool;
    DSData::pics.data = *platform::AssetLibrary::fromBytes(
        ui::testing::libraryOf({{"TongYongBg", ui::testing::solidPng(4, 4, 0xFF000000)}}));
    // Client 1 must give one downloader and client 0 five.
    for (const auto& [client, downloaders] : {std::pair {1, 1u}, std::pair {0, 5u}}) {
        SCOPED_TRACE(client);
        // Set before construction, because the constructor reads it to choose the count.
        shell::GameConfig::client = client;
        {
            // The inner scope ends the services' life, so the checks after it see the hooks
            // cleared.
            PictureServices pictures(
                http, [&](std::function<void()> call) { loop.post(std::move(call)); }, pool);
            EXPECT_EQ(pictures.bitmapLoader().loaderCount(), downloaders);
            EXPECT_EQ(PicData::installed(), &pictures.lookup());
            ASSERT_TRUE(shell::Application::pictureLookup());
            EXPECT_TRUE(shell::Application::pictureLookup()("TongYongBg"));
            EXPECT_EQ(Toolkit::picture("TongYongBg"), PicData::getBitmapData("TongYongBg"));
            // The equality above would also hold for two nulls, so this proves a picture was
            // found.
            EXPECT_TRUE(Toolkit::picture("TongYongBg"));
        }
        EXPECT_EQ(PicData::installed(), nullptr);
        EXPECT_FALSE(shell::Application::pictureLookup());
        EXPECT_EQ(Toolkit::picture("TongYongBg"), nullptr);
    }
    DSData::pics.data = nullptr;
    shell::GameConfig::reset();
}

} // namespace
