/*
 * Runs the start-up hooks by hand, then installs the toolkit on the fixture's root and looks for
 * the message line.
 */
#include "ui/boxes/ToolkitStartup.h"

#include "ui/boxes/PromptText.h"
#include "ui/boxes/testing/BoxFixture.h"
#include "ui/components/DastroStyle.h"
#include "ui/timers/EnterFrameTimer.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using StartupFixture = testing::BoxFixture;

TEST_F(StartupFixture, HooksStartTheStylesAndTheFrameTimerAndInstallPutsTheLineUp)
{
    // The fixture has already set the styles; clearing them makes the check below depend on the
    // hook.
    DastroStyle::TextStyle = {};
    auto hooks = toolkitStartupHooks(kit.stage(), kit.clock());
    hooks.initTextStyles();
    EXPECT_EQ(DastroStyle::TextStyle.font, "Microsoft JhengHei");
    hooks.startFrameTimer();
    EnterFrameTimer timer(100);
    timer.start();
    // Four frames are about 133 ms, enough for one tick of the 100 ms timer.
    kit.stepFrames(4);
    EXPECT_GE(timer.currentCount(), 1);
    timer.stop();
    EnterFrameTimer::shutdown();

    EXPECT_EQ(PromptText::shared(), nullptr);
    installToolkit(*app, kit.clock());
    ASSERT_NE(PromptText::shared(), nullptr);
    EXPECT_EQ(PromptText::shared()->parent(), app->textLayer().get());
    PromptText::shared()->setValue("设置成功");
    EXPECT_NE(kit.findByText("设置成功"), nullptr);
    // These two settings are static and would outlive this test's root.
    shell::Tovalo::setErrorBox(nullptr);
    shell::Application::setBusyIndicator(nullptr);
}

} // namespace
} // namespace ui
