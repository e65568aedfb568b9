// The gateway's error road end to end with the toolkit's real boxes: the
// stand-in server answers a request with 258, the root shows its message
// box "258服务器错误" over everything, and the box's button runs the
// restart path. Built with the toolkit's tests (src/ui/boxes), since the
// e2e program does not link the toolkit.
#include "harness/StandInServer.h"

#include "platform/device/PageBridge.h"
#include "platform/net/HttpLoader.h"
#include "platform/testkit/ScreenKit.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/DastroObject.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PublicGameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/ScreenAdm.h"
#include "shell/root/Tovalo.h"
#include "ui/boxes/AlertManager.h"
#include "ui/components/DastroStyle.h"
#include "ui/components/testing/PictureBook.h"
#include "ui/timers/EnterFrameTimer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

using shell::Tovalo;

// The loader is built on the kit's loop, so kit is declared first. The root is given pointers to
// the loop, the loader and the page, and is declared after them all.
class ToolkitErrorBoxE2E : public ::testing::Test {
protected:
    ToolkitErrorBoxE2E()
        : kit(960, 640)
        , loader(kit.loop(), {.maxParallel = 5})
    {
    }

    void SetUp() override
    {
        // Also done at the start, so that state left behind by an earlier test in the same program
        // cannot leak in.
        resetAll();
        dir = std::filesystem::temp_directory_path() / ("tv-toolkit-e2e-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir);
        pictures.add("alert_prompt", 569, 300, 0xFFF2EBD9);
        pictures.add("btnSkin_tanChuKuang_up", 166, 53, 0xFF5FB93C);
        pictures.add("btnSkin_tanChuKuang_down", 166, 53, 0xFF3F8F25);
        // These are only stored here and run when a root starts up. The timer hook holds this,
        // which is why TearDown replaces the hooks with empty ones.
        Tovalo::StartupHooks hooks;
        hooks.initTextStyles = [] { ui::DastroStyle::init(); };
        hooks.startFrameTimer = [this] { ui::EnterFrameTimer::init(kit.stage(), kit.clock()); };
        Tovalo::setStartupHooks(std::move(hooks));
        ui::AlertManager::install();
    }
    void TearDown() override
    {
        // The fixture lets go of its root before the error box, the hooks and the frame timer are
        // taken away.
        root.reset();
        Tovalo::setErrorBox(nullptr);
        shell::Application::setBusyIndicator(nullptr);
        Tovalo::setStartupHooks({});
        ui::EnterFrameTimer::shutdown();
        resetAll();
        std::filesystem::remove_all(dir);
    }
    static void resetAll()
    {
        shell::FacadeCollection::resetForTests();
        shell::GameConfig::reset();
        shell::UserConfig::reset();
        shell::PublicGameConfig::reset();
        shell::ScreenAdm::reset();
        Tovalo::AMF.reset();
    }

    void startAgainst(const std::string& gatewayUrl)
    {
        // The temporary stream closes at the end of the statement, so the whole file is on disk
        // before the root goes looking for it.
        std::ofstream(dir / "GameConfig.xml")
            << "<Config><AMF url=\"" << gatewayUrl << "\"/><version>1.0.2</version><Debug>0</Debug>"
            << "<versionTeam>10002</versionTeam><Client>1</Client><terrace>1</terrace></Config>";
        std::ofstream(dir / "AlertSwf.xml") << "<swf/>";
        Tovalo::Services services;
        services.loop = &kit.loop();
        services.loader = &loader;
        services.page = &page;
        // The folder is passed with a trailing slash, as a prefix for file names.
        root = std::make_shared<Tovalo>(
            services, shell::LaunchParameters::fromArguments({"--cdnpath=" + dir.string() + "/"}));
        kit.stage().addChild(root);
        kit.loop().runUntil([&] { return root->phase() == Tovalo::Phase::Running; });
        // A failed ASSERT here leaves only this helper, not the test. The caller's own check of
        // Tovalo::AMF is what stops the test if the start went wrong.
        ASSERT_EQ(root->phase(), Tovalo::Phase::Running);
    }

    platform::testkit::ScreenKit kit;
    platform::net::HttpLoader loader;
    platform::RecordingPageBridge page;
    ui::testing::PictureBook pictures;
    std::filesystem::path dir;
    std::shared_ptr<Tovalo> root;
};

TEST_F(ToolkitErrorBoxE2E, Result258ShowsTheRealMessageBoxAndItsButtonRestarts)
{
    // Only request 1044 has a scripted reply, so the processCode sent below must be that number
    // for the 258 to come back.
    auto server = e2e::InProcessServer::fromJson(R"({
        "requests": {"1044": {"reply": {"result": 258, "body": null}}}
    })");
    ASSERT_TRUE(server);
    startAgainst(server->gatewayUrl());
    ASSERT_NE(Tovalo::AMF, nullptr);

    // Must stay false: a reply with this result goes to the message box instead of the caller's
    // handler.
    bool handlerRan = false;
    shell::DastroObject envelope;
    envelope.processCode = shell::AMFCollection::LoginAwardId;
    Tovalo::AMF->call(
        shell::AMFCollection::MAIN, [&](const platform::Value&) { handlerRan = true; }, {}, envelope);
    kit.loop().runUntil([&] { return kit.findByText("258服务器错误") != nullptr; });

    // Looked up again and asserted, so a loop that ended without the text fails here and not on a
    // null pointer.
    auto* message = kit.findByText("258服务器错误");
    ASSERT_NE(message, nullptr);
    // The text alone would not prove which box drew it. The cast gives null for any other parent
    // class.
    auto* box = dynamic_cast<ui::messageAlert*>(message->parent());
    ASSERT_NE(box, nullptr) << "the text is not in the toolkit's message box";
    EXPECT_EQ(box->txt_title->text(), "");
    EXPECT_EQ(box->btn_ok->label(), "确定");
    EXPECT_FALSE(handlerRan);
    // One call in all: the failed request was not sent again behind the box.
    EXPECT_EQ(server->requests().gatewayCalls().size(), 1u);

    ASSERT_TRUE(kit.click(box->btn_ok.get()));
    EXPECT_EQ(box->parent(), nullptr); // the restart path closed every pop-up
    const auto& calls = page.calls();
    // Compares whole recorded calls, so a reload with another argument would not match.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "location.reload(true)"), calls.end());
    // Besides asking the page to reload, the restart leaves the load module started.
    EXPECT_TRUE(shell::FacadeCollection::loadFacade().started());
}

} // namespace
