// The module registry's picture sets against the stand-in game server,
// which serves the files from a resources folder and logs every request.
#include "harness/StandInServer.h"
#include "pictures_support.h"

#include "platform/core/Log.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/GameConfig.h"
#include "ui/pictures/PicCollection.h"
#include "ui/pictures/testing/ManualPictureSource.h"
#include "ui/pictures/testing/PictureFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>

using namespace ui;
namespace fs = std::filesystem;

namespace {

// The parent folders come first because an ofstream makes no folders and would fail without a
// word. The temporary stream closes at the end of its statement, so the file is complete on disk
// when this returns.
void write(const fs::path& file, const Bytes& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The picture files the stand-in server was asked for, in order.
std::vector<std::string> fileRequests(const devserver::DevServer& server)
{
    std::vector<std::string> paths;
    for (const auto& request : server.requests().all())
        if (request.method == "GET")
            paths.push_back(request.path);
    return paths;
}

// Members go in reverse order: m_pics first, since it refers to the client's source and the
// indicator, and the server last.
class PictureRegistryE2E : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::log::setStderrEnabled(false);
        // The process id keeps test programs running side by side out of each other's folder.
        m_resources = fs::temp_directory_path() / ("pictures_registry_e2e_" + std::to_string(::getpid()));
        write(m_resources / "UI/shop/shopBG.png", ui::testing::solidPng(40, 30, 0xFF336699));
        write(m_resources / "swf/shopItems.lib",
            ui::testing::libraryOf({{"ShopItem", ui::testing::solidPng(4, 4, 0xFF00AA00)}}));
        m_server = e2e::InProcessServer::fromJson(R"({"requests": {}})", {.resources = {m_resources}});
        ASSERT_TRUE(m_server);

        shell::GameConfig::reset();
        // The base ends in a slash because row sources have none in front: "UI/shop/shopBG.png" is
        // requested as "/UI/shop/shopBG.png".
        shell::GameConfig::resourcePath = m_server->url("/");
        shell::GameConfig::version = "12";
        // Ids 300 and 30001 are the two sets the registry lists for the shop; other ids would
        // leave its start without rows to fetch.
        m_pics.data(platform::Value::array({ui::testing::picRow("300", "shopBG", "UI/shop/shopBG.png"),
                        ui::testing::picRow("30001", "shopItems", "swf/shopItems.lib", "swf")}),
            "id", "name", "src", "isZip");
        shell::FacadeCollection::resetForTests();
        shell::FacadeCollection::setPictureSetService(&m_pics);
    }
    void TearDown() override
    {
        // The registry was handed a plain pointer to m_pics, so it is reset while m_pics still
        // exists.
        shell::FacadeCollection::resetForTests();
        shell::GameConfig::reset();
        fs::remove_all(m_resources);
        platform::log::setStderrEnabled(true);
    }

    fs::path m_resources;
    // Goes after the client, whose closed connections let it stop at once.
    std::unique_ptr<devserver::DevServer> m_server;
    pictures_e2e::Client m_client;
    ui::testing::RecordingIndicator m_indicator;
    PicCollection m_pics {m_client.source, m_indicator};
};

TEST_F(PictureRegistryE2E, TheShopFetchesItsTwoSetsOnItsFirstStartOnly)
{
    shell::Facade& shop = shell::FacadeCollection::shopFacade();

    shell::FacadeCollection::startFacade(shop.id());
    // Nothing has turned the loop yet, so no answer can have been delivered.
    EXPECT_FALSE(shop.started()) << "started before its pictures arrived";
    ASSERT_TRUE(m_client.runUntil([&] { return shop.started(); }));
    // Asked for at once, so the server may see them in either order.
    std::vector<std::string> asked = fileRequests(*m_server);
    std::sort(asked.begin(), asked.end());
    // Byte order puts capital 'U' before 's', hence this order after sorting.
    EXPECT_EQ(asked, (std::vector<std::string> {"/UI/shop/shopBG.png", "/swf/shopItems.lib"}));
    EXPECT_TRUE(m_pics.getNameBit("shopBG"));
    EXPECT_TRUE(m_pics.LoadArr("ShopItem"));
    EXPECT_FALSE(m_indicator.up);

    shell::FacadeCollection::closerFacade(shop.id());
    ASSERT_FALSE(shop.started());
    shell::FacadeCollection::startFacade(shop.id());
    // Checked before the loop turns again: with its sets already in, the start has to finish
    // inside the call.
    EXPECT_TRUE(shop.started()) << "the second start waited";
    // One turn gives a wrongly queued fetch the chance to go out before the requests are counted.
    m_client.loop().runTurn();
    EXPECT_EQ(fileRequests(*m_server).size(), 2u) << "the second start fetched again";
}

} // namespace
