/*
 * Runs the real start-up on a 1280 x 720 test screen, with files from a temporary directory or a
 * loopback server. Tests put the root on the stage, then pump the main loop until a phase or a
 * loaded value shows that the step under test is done. Much of what start-up writes is static, so
 * the fixture resets it before and after each test. The last test goes through the channel entry
 * instead of the fixture's own root.
 */
#include "shell/root/Tovalo.h"
#include "shell/root/Tovalo_pelago.h"

#include "platform/device/PageBridge.h"
#include "platform/net/HttpLoader.h"
#include "platform/net/testing/LoopbackServer.h"
#include "platform/testkit/ScreenKit.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PublicGameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/ScreenAdm.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <unistd.h>

using shell::GameConfig;
using shell::Tovalo;

namespace {

// Only the two fields that steer start-up vary: client decides the stage fit, terrace whether the
// root itself starts the loading module.
std::string config(int client, int terrace)
{
    return "<Config><AMF url=\"http://127.0.0.1:9/gateway\"/><version>1.0.2</version><Debug>1</Debug>"
           "<versionTeam>10002</versionTeam><Client>"
        + std::to_string(client) + "</Client><terrace>" + std::to_string(terrace)
        + "</terrace><regionVersion>4</regionVersion><iosOrAnd>1</iosOrAnd></Config>";
}

class TovaloTest : public ::testing::Test {
protected:
    TovaloTest()
        : kit(1280, 720)
        , loader(kit.loop(), {.maxParallel = 5})
    {
    }

    void SetUp() override
    {
        resetAll();
        // The process id keeps test processes running side by side out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("tv-tovalo-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        write("AlertSwf.xml", "<alerts><swf name=\"task\" src=\"task.lib\" frames=\"20\"/></alerts>");
        // The token is kept because letting go of it would end the subscription, and appInits
        // would stay 0.
        steps.push_back(shell::EventBus::addEvent("app_init", [this](shell::BaseEvent&) { ++appInits; }));
    }
    void TearDown() override
    {
        root.reset();
        resetAll();
        std::filesystem::remove_all(dir);
    }
    static void resetAll()
    {
        shell::FacadeCollection::resetForTests();
        GameConfig::reset();
        shell::UserConfig::reset();
        shell::PublicGameConfig::reset();
        shell::ScreenAdm::reset();
        // The gateway is static but its transport uses this fixture's loader, so it must not be
        // carried into the next test.
        Tovalo::AMF.reset();
    }

    void write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }

    void start(std::string base = {})
    {
        Tovalo::Services services;
        services.loop = &kit.loop();
        services.loader = &loader;
        services.page = &page;
        // The trailing slash is needed because the root appends file names directly to the base.
        if (base.empty())
            base = dir.string() + "/";
        root = std::make_shared<Tovalo>(
            services, shell::LaunchParameters::fromArguments({"--cdnpath=" + base}));
        // Start-up begins inside this call, so the files a test wants found at once must be
        // written before start.
        kit.stage().addChild(root);
    }
    void waitFor(Tovalo::Phase phase)
    {
        // Suits only phases at which start-up rests. Configured is set and left within a single
        // callback, so the loop would not see it here.
        kit.loop().runUntil([&] { return root->phase() == phase; });
    }

    // Declared before loader, which is constructed on this kit's loop.
    platform::testkit::ScreenKit kit;
    platform::net::HttpLoader loader;
    platform::RecordingPageBridge page;
    std::filesystem::path dir;
    std::shared_ptr<Tovalo> root;
    std::vector<platform::ListenerToken> steps;
    int appInits = 0;
};

} // namespace

TEST_F(TovaloTest, StartsUpOnTheStageAndHandsOverToTheLoadingModule)
{
    write("GameConfig.xml", config(1, 1));
    start();
    waitFor(Tovalo::Phase::Running);
    // Running says nothing about AlertSwf.xml, which loads on its own, so its arrival is awaited
    // separately.
    kit.loop().runUntil([] { return GameConfig::swfXml.isXml(); });

    EXPECT_EQ(shell::UserConfig::GameConfigUrl, dir.string() + "/"); // no Configpath: the resource base
    EXPECT_EQ(GameConfig::amfURL, "http://127.0.0.1:9/gateway");
    ASSERT_NE(Tovalo::AMF, nullptr);
    EXPECT_EQ(Tovalo::appliaction, root.get());
    EXPECT_EQ(appInits, 1);
    EXPECT_TRUE(shell::FacadeCollection::loadFacade().started());
    // The phone edition fits 960 x 640 into the 1280 x 720 window.
    EXPECT_DOUBLE_EQ(root->scaleX(), 1.125);
    // The height limits the scale: 720 / 640 = 1.125 is less than 1280 / 960 = 1.33. The width
    // becomes 960 x 1.125 = 1080, leaving (1280 - 1080) / 2 = 100 on the left.
    EXPECT_DOUBLE_EQ(root->x(), 100);
    EXPECT_EQ(page.calls().front(), "showFlash(true)");
}

TEST_F(TovaloTest, ChannelBuildsLeaveTheLoadingModuleToTheirHost)
{
    write("GameConfig.xml", config(0, 9));
    start();
    waitFor(Tovalo::Phase::Running);
    EXPECT_FALSE(shell::FacadeCollection::loadFacade().started());
    EXPECT_DOUBLE_EQ(root->scaleX(), 1); // the web edition is not scaled
}

TEST_F(TovaloTest, AMissingConfigurationSaysSoAndTriesAgain)
{
    start();
    waitFor(Tovalo::Phase::Failed);
    // The file's name is part of the message, so finding it proves the box is up; the same search
    // after the retry proves it was removed.
    ASSERT_NE(kit.findByText("GameConfig.xml"), nullptr);

    // Written before the click, because the button's handler sends the new request straight away.
    write("GameConfig.xml", config(1, 1));
    kit.click(kit.require("btn_ok"));
    waitFor(Tovalo::Phase::Running);
    EXPECT_EQ(kit.findByText("GameConfig.xml"), nullptr);
    EXPECT_TRUE(shell::FacadeCollection::loadFacade().started());
}

namespace {

// Holds one answer back until the test opens it.
class Gate {
public:
    void wait()
    {
        std::unique_lock lock(m_mutex);
        // The predicate also covers a gate opened before anyone waits; the notification alone
        // would be missed then.
        m_opened.wait(lock, [&] { return m_open; });
    }
    void open()
    {
        {
            std::lock_guard lock(m_mutex);
            m_open = true;
        }
        m_opened.notify_all();
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
};

} // namespace

TEST_F(TovaloTest, TheTwoStartUpFilesMayArriveInEitherOrder)
{
    // Each round holds one file back at the gate and checks what the other achieves alone.
    for (const bool configFirst : {true, false}) {
        SCOPED_TRACE(configFirst ? "GameConfig.xml first" : "AlertSwf.xml first");
        resetAll();
        // Declared before the server, whose handlers refer to it, so it is destroyed after the
        // server.
        Gate gate;
        platform::net::testing::LoopbackServer server;
        server.http().Get("/GameConfig.xml", [&](const httplib::Request&, httplib::Response& res) {
            if (!configFirst)
                gate.wait();
            res.set_content(config(1, 1), "text/xml");
        });
        server.http().Get("/AlertSwf.xml", [&](const httplib::Request&, httplib::Response& res) {
            if (configFirst)
                gate.wait();
            res.set_content("<alerts/>", "text/xml");
        });
        server.start();
        start(server.url("/"));
        if (configFirst) {
            waitFor(Tovalo::Phase::Running);
            // The animation list is still held back, which shows that start-up reaches Running
            // without it.
            EXPECT_FALSE(GameConfig::swfXml.isXml());
        } else {
            kit.loop().runUntil([] { return GameConfig::swfXml.isXml(); });
            // The animation list alone must not move the phase; only the configuration does.
            EXPECT_EQ(root->phase(), Tovalo::Phase::Loading);
        }
        gate.open();
        kit.loop().runUntil(
            [&] { return root->phase() == Tovalo::Phase::Running && GameConfig::swfXml.isXml(); });
        EXPECT_TRUE(shell::FacadeCollection::loadFacade().started());
        // The stage and the fixture both own the root, so both references are dropped before the
        // next round resets the statics.
        kit.stage().removeChild(root.get());
        root.reset();
        server.stop();
    }
}

TEST_F(TovaloTest, TheChannelEntryLeavesTheLoadingModuleToItsHost)
{
    // A host that only notes when it starts and whether the root was on the stage then.
    struct Host : shell::Facade {
        Host()
            : Facade("pelago")
        {
        }
        // Records the answer at the moment of starting; with no function set it stays false.
        void onStart() override { rootOnStage = startedWithRoot && startedWithRoot(); }
        std::function<bool()> startedWithRoot;
        bool rootOnStage = false;
    };
    write("GameConfig.xml", config(1, 9));
    Tovalo::Services services;
    services.loop = &kit.loop();
    services.loader = &loader;
    services.page = &page;
    auto host = std::make_unique<Host>();
    // Ownership moves into the entry below; this pointer stays valid as long as the entry lives.
    Host* seen = host.get();
    auto entry = std::make_shared<shell::Tovalo_pelago>(services,
        shell::LaunchParameters::fromArguments({"--cdnpath=" + dir.string() + "/"}), std::move(host));
    ASSERT_NE(entry->root(), nullptr);
    // Can only be set now, as it needs the finished entry. It must be in place before addChild,
    // which starts the host.
    seen->startedWithRoot = [&] { return entry->root()->stage() != nullptr; };
    EXPECT_FALSE(entry->host().started());
    kit.stage().addChild(entry);
    EXPECT_EQ(entry->host().id(), "pelago_id");
    EXPECT_TRUE(entry->host().started());
    // True only if the entry added the root to itself before starting the host.
    EXPECT_TRUE(seen->rootOnStage);
    kit.loop().runUntil([&] { return entry->root()->phase() == Tovalo::Phase::Running; });
    // Channel 9's host starts the loading module after its splash, not the root.
    EXPECT_FALSE(shell::FacadeCollection::loadFacade().started());
    // Otherwise the stage would keep the entry, and with it a host whose function refers to this
    // test's locals.
    kit.stage().removeChild(entry.get());
}
