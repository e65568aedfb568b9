// Each box kind as the player sees it, with Chinese text, against golden
// pictures (TV_UPDATE_GOLDENS=1 rewrites them).
#include "ui/boxes/AlertInputTxt.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/boxes/testing/BoxFixture.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

struct ScreenshotFixture : testing::BoxFixture {
    // The fixture's "alert_" pieces are partly transparent, so this colour shows through the
    // floating lines; changing it calls for new goldens.
    ScreenshotFixture() { kit.stage().setBackgroundColor(0x2B4A2F); }
};

TEST_F(ScreenshotFixture, MessageBox)
{
    AlertManager::showAlertMessage("球员签约成功，已加入您的球队。");
    kit.stepFrames(1);
    kit.expectMatchesGolden("testdata/message_box.png");
}

TEST_F(ScreenshotFixture, MessageBoxWithALongMessageScrolls)
{
    // The two literals join into one message with no line break between them.
    AlertManager::showAlertMessage(
        "本赛季联赛将于今晚二十点开始报名，报名成功的球队将在明天中午进行首轮比赛。"
        "请各位经理提前设置好阵容与战术，未设置的球队将使用默认阵容参赛。",
        "2");
    kit.stepFrames(1);
    kit.expectMatchesGolden("testdata/message_box_scroll.png");
}

TEST_F(ScreenshotFixture, ConfirmationBox)
{
    AlertManager::showCancelAndConfimAlert(
        "您确定花费20金币刷新球员列表吗？", "", {}, {}, "前往商城", "取消");
    kit.stepFrames(1);
    kit.expectMatchesGolden("testdata/confirm_box.png");
}

TEST_F(ScreenshotFixture, ThreeWayBox)
{
    AlertManager::showYesNoAndCancelAlert("阵容已修改，是否保存后离开？", "提示");
    kit.stepFrames(1);
    kit.expectMatchesGolden("testdata/three_way_box.png");
}

TEST_F(ScreenshotFixture, GatewayErrorBox)
{
    // The box is a local of the test and stays in scope until the picture has been compared.
    GatewayErrorBox errorBox;
    errorBox.show("258服务器错误", {});
    kit.stepFrames(1);
    kit.expectMatchesGolden("testdata/error_box.png");
}

// A configuration that cannot be read says so before any picture is in.
TEST_F(ScreenshotFixture, ErrorBoxBeforeThePicturesArrive)
{
    // An empty book, made after the fixture's filled one and kept in scope until the comparison is
    // done.
    testing::PictureBook nothingYet;
    GatewayErrorBox errorBox;
    // A Chinese sentence, a forced line break and a long Latin line, so the golden covers the
    // layout of both scripts.
    errorBox.show("无法读取游戏配置 GameConfig.xml，请点击确定重试。\ntransport error: Failed to connect to "
                  "127.0.0.1 port 1 after 0 ms: Couldn't connect to server",
        {});
    kit.stepFrames(1);
    kit.expectMatchesGolden("testdata/error_box_before_pictures.png");
}

TEST_F(ScreenshotFixture, BusyIndicatorAndFloatingLines)
{
    // The base fixture makes no message layer, so this test brings its own.
    auto prompt = std::make_shared<PromptText>(kit.clock());
    app->setPromptText(prompt);
    prompt->setValue("设置成功");
    // Pushes the first line up and takes the centre. Its text is wider than the 120 px middle
    // piece while the first one's is not, so the golden holds both a stretched and a plain band.
    prompt->setValue("恭喜您获得资金+10000");
    AlertManager::showLoading();
    // One frame is about 33 ms, short of the 100 ms fade interval, so both lines are still fully
    // opaque.
    kit.stepFrames(1);
    kit.expectMatchesGolden("testdata/busy_and_prompt.png");
}

TEST_F(ScreenshotFixture, InputBox)
{
    // The base fixture has no pictures under these two names, so they are added before the box is
    // built.
    pictures.add("btnSkin_zhuanjia_up", 69, 25, 0xFF5FB93C);
    pictures.add("btnSkin_Vkclose_up", 43, 36, 0xFFC04030);
    auto box = std::make_shared<AlertInputTxt>();
    // What the loader would bring from the resource path.
    auto background = platform::display::BitmapData::create(520, 200, true, 0xFFF2EBD9);
    // A darker strip along the top makes a shifted or cropped background visible in the golden.
    background->fillRect({0, 0, 520, 50}, 0xFF8C7A5B);
    box->background->setBitmapData(background);
    box->txt_message->setText("我们的目标是冠军！");
    app->popupManager().addPopUp(box);
    kit.stepFrames(1);
    kit.expectMatchesGolden("testdata/input_box.png");
}

} // namespace
} // namespace ui
