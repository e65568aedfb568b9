/*
 * Runs the root application on a test stage and checks its layer stack, the modal veil, the
 * loading display and one golden picture. The fixture prepares the shared configuration, the
 * screen fit and the picture lookup before it builds the application, and clears all three
 * afterwards because they are static and would otherwise reach the next test. The tests then act
 * through real clicks and look at the display list by child name.
 */
#include "shell/root/Application.h"

#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/testkit/ScreenKit.h"
#include "shell/language/LanguageRunner.h"
#include "shell/records/GameConfig.h"
#include "shell/root/ScreenAdm.h"
#include "shell/root/StandInBoxes.h"

#include <gtest/gtest.h>

using platform::display::BitmapData;
using shell::Application;

namespace {

// A stand-in for the library's 960 x 640 background: soft horizontal bands.
std::shared_ptr<BitmapData> background()
{
    auto picture = BitmapData::create(960, 640, false, 0xFFDCE6EE);
    for (int band = 0; band < 640; band += 80)
        picture->fillRect({0, double(band), 960, 40}, 0xFFCFDCE6);
    return picture;
}

class ApplicationTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::GameConfig::reset();
        shell::ScreenAdm::fit(false, 960, 640);
        // One name is answered here; a request for any other picture gets null, so these tests
        // need no picture library.
        Application::setPictureLookup(
            [](std::string_view name) { return name == "TongYongBg" ? background() : nullptr; });
        app = std::make_shared<Application>();
        kit.stage().addChild(app);
    }
    void TearDown() override
    {
        Application::setPictureLookup(nullptr);
        shell::GameConfig::reset();
        shell::ScreenAdm::reset();
    }

    platform::testkit::ScreenKit kit;
    std::shared_ptr<Application> app;
};

} // namespace

TEST_F(ApplicationTest, StacksSixLayersAndInstallsTheLanguageTable)
{
    std::vector<std::string> names;
    for (const auto& child : app->children())
        names.push_back(child->name());
    // Children are listed bottom to top, so this fixes the stacking as well as the names, and an
    // extra layer would fail it too.
    EXPECT_EQ(names,
        (std::vector<std::string> {
            "mainFrame", "titleFrame", "popUpLayer", "newLayer", "textLayer", "tipLayer"}));
    // The text and tip layers lie above the pop-up layer, so they must not take the mouse from the
    // boxes beneath them.
    EXPECT_FALSE(app->textLayer()->mouseEnabled());
    EXPECT_FALSE(app->textLayer()->mouseChildren());
    EXPECT_FALSE(app->tipLayer()->mouseChildren());
    EXPECT_TRUE(app->popUpLayer()->mouseChildren());
    EXPECT_EQ(Application::interese(), app.get());
    EXPECT_EQ(shell::LanguageRunner::getLanguageText("QUE_DING"), "确定");
}

TEST_F(ApplicationTest, TheVeilBlocksClicksBelowTheModalBox)
{
    int mainClicks = 0;
    auto screen = std::make_shared<platform::display::Sprite>();
    screen->graphics().beginFill(0x99AABB);
    screen->graphics().drawRect(0, 0, 960, 640);
    screen->graphics().endFill();
    auto token = screen->addEventListener(
        platform::display::MouseEvent::CLICK, [&](platform::Event&) { ++mainClicks; });
    app->mainFrame()->addChild(screen);
    // This first click proves that the screen does receive clicks at this point, so the unchanged
    // count below can only come from the box.
    kit.clickAt(20, 20);
    EXPECT_EQ(mainClicks, 1);

    shell::StandInMessageBox box;
    int presses = 0;
    box.show("服务器维护中", [&] { ++presses; });
    kit.clickAt(20, 20);
    EXPECT_EQ(mainClicks, 1); // the veil took it
    kit.click(kit.require("btn_ok"));
    EXPECT_EQ(presses, 1);
}

TEST_F(ApplicationTest, WebLoadingPictureIsAddedOnce)
{
    Application::showLoading(0.3);
    Application::showLoading(0.6);
    int shown = 0;
    // The comparison adds 1 for a match and 0 otherwise, so a second picture would give 2.
    for (const auto& child : app->popUpLayer()->children())
        shown += child->name() == "loadingIndicator";
    EXPECT_EQ(shown, 1);
    // One close is enough after two showLoading calls: they are not counted.
    Application::closeLoading();
    EXPECT_EQ(kit.findByName("loadingIndicator"), nullptr);
}

TEST_F(ApplicationTest, TheBusyDisplayStaysWhileAnyHolderHoldsIt)
{
    // The picture sets are in; the module they were fetched for has sent its first call.
    const char pictures = 0;
    // Holders are told apart by address, which is why two variables with the same value serve as
    // two holders.
    const char gateway = 0;
    Application::holdLoading(&pictures);
    Application::holdLoading(&gateway);
    // A second hold by the same holder adds nothing: the single release below lets it go, and the
    // display ends with the gateway's release.
    Application::holdLoading(&pictures);
    Application::releaseLoading(&pictures);
    EXPECT_NE(kit.findByName("loadingIndicator"), nullptr) << "the call is still out";
    Application::closeLoading(); // no holder of its own: changes nothing
    EXPECT_NE(kit.findByName("loadingIndicator"), nullptr);
    Application::releaseLoading(&gateway);
    EXPECT_EQ(kit.findByName("loadingIndicator"), nullptr);
}

TEST_F(ApplicationTest, EmptyApplicationWithAModalBoxLooksRight)
{
    app->clipMainFrame();
    app->drawBg();
    shell::StandInMessageBox box;
    box.show("258服务器错误", [] {});
    kit.stepFrames(1);
    kit.expectMatchesGolden("root/testdata/application_modal_box.png");
}
