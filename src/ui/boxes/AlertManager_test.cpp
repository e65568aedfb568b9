/*
 * Drives the boxes as a player would: a test opens one through AlertManager, finds it on the
 * pop-up layer with top(), clicks a button and checks which callbacks ran and which pop-ups are
 * left. Other tests read titles, labels, text sizes and positions, and the last one reads rendered
 * pixels. GatewayErrorBox is made locally and called directly, without install(). The loops clear
 * the layer after each case, so that the next one starts empty.
 */
#include "ui/boxes/AlertManager.h"

#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "ui/boxes/testing/BoxFixture.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using Trace = std::vector<std::string>;

struct AlertFixture : testing::BoxFixture {
    // Searches from the last child, which lies in front, so of two boxes of one kind it gives the
    // newer. The pointer does not own the box and is good only while something else holds it.
    template <class Box> Box* top()
    {
        for (auto it = popUpLayer().children().rbegin(); it != popUpLayer().children().rend(); ++it) {
            if (auto* box = dynamic_cast<Box*>(it->get()))
                return box;
        }
        return nullptr;
    }
    // A failed ASSERT_TRUE leaves press alone, not the test that called it.
    void press(const std::shared_ptr<Button>& button) { ASSERT_TRUE(kit.click(button.get())); }
};

TEST_F(AlertFixture, TitlesFollowEachKindsRule)
{
    struct Case {
        const char* kind;
        const char* given;
        const char* shown;
    };
    // The same title can read differently by kind: "2" is a code for a message box and plain text
    // for the other two, and an empty title stays empty in the three-way box.
    const Case cases[] = {
        {"message", "", "警告"},
        {"message", "2", "提示"},
        {"message", "3", "3"},
        {"message", "球队", "球队"},
        {"confirm", "", "提示"},
        {"confirm", "2", "2"},
        {"confirm", "购买", "购买"},
        {"yesno", "", ""},
        {"yesno", "2", "2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " [" + c.given + "]");
        Alert* box = nullptr;
        if (std::string_view(c.kind) == "message") {
            AlertManager::showAlertMessage("内容", c.given);
            box = top<messageAlert>();
        } else if (std::string_view(c.kind) == "confirm") {
            AlertManager::showCancelAndConfimAlert("内容", c.given);
            box = top<ConfimAndCancelAlert>();
        } else {
            AlertManager::showYesNoAndCancelAlert("内容", c.given);
            box = top<YesNoAndCancelAlert>();
        }
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->txt_title->text(), c.shown);
        app->popupManager().removeAllPopUp();
    }
}

TEST_F(AlertFixture, ButtonLabelsComeFromTheLanguageTableOrTheCaller)
{
    AlertManager::showAlertMessage("a");
    EXPECT_EQ(top<messageAlert>()->btn_ok->label(), "确定");
    AlertManager::showCancelAndConfimAlert("b");
    EXPECT_EQ(top<ConfimAndCancelAlert>()->btn_ok->label(), "是");
    EXPECT_EQ(top<ConfimAndCancelAlert>()->btn_cancel->label(), "否");
    AlertManager::showCancelAndConfimAlert("c", "", {}, {}, "前往商城", "取消");
    EXPECT_EQ(top<ConfimAndCancelAlert>()->btn_ok->label(), "前往商城");
    EXPECT_EQ(top<ConfimAndCancelAlert>()->btn_cancel->label(), "取消");
    AlertManager::showYesNoAndCancelAlert("d", "t");
    auto* yesNo = top<YesNoAndCancelAlert>();
    EXPECT_EQ(yesNo->btn_ok->label(), "是");
    EXPECT_EQ(yesNo->btn_cancel->label(), "否");
    EXPECT_EQ(yesNo->btn_guanbi->label(), "取消");
}

TEST_F(AlertFixture, MessagesMoveUpWhenTallAndScrollWhenTaller)
{
    struct Case {
        const char* name;
        int repeat;
        double y;
        bool scrolls;
    };
    // The second value counts phrases of 10 characters, not lines. 40 characters stand taller than
    // 90 but no taller than 111, so they move up without scrolling; 60 characters pass 111 and
    // scroll.
    const Case cases[]
        = {{"one line", 1, 110, false}, {"three lines", 4, 83, false}, {"six lines", 6, 83, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string message;
        for (int i = 0; i < c.repeat; ++i)
            message += "训练完成球员获得经验";
        AlertManager::showAlertMessage(message);
        auto* box = top<messageAlert>();
        EXPECT_DOUBLE_EQ(box->txt_message->y(), c.y) << "text height " << box->txt_message->textHeight();
        EXPECT_EQ(box->scroll->visible(), c.scrolls);
        EXPECT_EQ(box->txt_message->visible(), !c.scrolls);
        if (c.scrolls) {
            EXPECT_EQ(box->txt_mess->text(), message);
        }
        app->popupManager().removeAllPopUp();
    }
}

TEST_F(AlertFixture, APressRunsItsCallbackAndClosesOnlyItsBox)
{
    Trace ran;
    AlertManager::showAlertMessage("旧的", "", [&] { ran.push_back("older"); });
    // Both boxes are of one kind, so the callback that runs tells which was pressed, and the text
    // left over tells which stayed.
    AlertManager::showAlertMessage("新的", "", [&] { ran.push_back("newer"); });
    EXPECT_EQ(popUpCount(), 2);
    press(top<messageAlert>()->btn_ok);
    EXPECT_EQ(ran, (Trace {"newer"}));
    ASSERT_EQ(popUpCount(), 1);
    EXPECT_EQ(top<messageAlert>()->txt_message->text(), "旧的");

    // No cancel callback: the box still closes.
    AlertManager::showCancelAndConfimAlert(
        "去商城？", "", [&] { ran.push_back("ok"); }, {}, "前往商城", "取消");
    press(top<ConfimAndCancelAlert>()->btn_cancel);
    EXPECT_EQ(ran, (Trace {"newer"}));
    EXPECT_EQ(popUpCount(), 1);
}

TEST_F(AlertFixture, ACallbackMayShowTheNextBox)
{
    // The second box opens while the first is still on show, as the callback runs before the
    // closing. The checks below prove that the first was removed and not the one in front.
    AlertManager::showCancelAndConfimAlert("第一步", "", [] { AlertManager::showAlertMessage("第二步"); });
    press(top<ConfimAndCancelAlert>()->btn_ok);
    ASSERT_EQ(popUpCount(), 1);
    EXPECT_EQ(top<messageAlert>()->txt_message->text(), "第二步");
}

TEST_F(AlertFixture, TheThreeWayBoxClearsEveryOtherPopUp)
{
    Trace ran;
    AlertManager::showLoading();
    AlertManager::showAlertMessage("消息", "", [&] { ran.push_back("message"); });
    AlertManager::showYesNoAndCancelAlert(
        "保存吗？", "提示", [&] { ran.push_back("yes"); }, [&] { ran.push_back("no"); },
        [&] { ran.push_back("close"); });
    EXPECT_EQ(popUpCount(), 1);
    EXPECT_EQ(AlertManager::loadingIndicator()->parent(), nullptr);
    ASSERT_NE(AlertManager::currentYesNoAlert(), nullptr);
    press(AlertManager::currentYesNoAlert()->btn_guanbi);
    // The message box went without a press, so its callback must not have run.
    EXPECT_EQ(ran, (Trace {"close"}));
    EXPECT_EQ(popUpCount(), 0);
}

TEST_F(AlertFixture, BusyIndicatorShowsOnceAndTheFirstCloseRemovesIt)
{
    // boxes() lasts as long as the process, so an indicator made by an earlier test may exist
    // already; closing must do nothing either way.
    AlertManager::closeLoading(); // none shown: nothing happens
    AlertManager::showLoading(2);
    EXPECT_EQ(popUpCount(), 0);
    AlertManager::showAlertMessage("底下");
    AlertManager::showLoading();
    AlertManager::showLoading();
    EXPECT_EQ(popUpCount(), 2);
    EXPECT_EQ(
        popUpLayer().getChildIndex(AlertManager::loadingIndicator().get()), popUpLayer().numChildren() - 1);
    AlertManager::closeLoading();
    EXPECT_EQ(popUpCount(), 1);
    EXPECT_EQ(AlertManager::loadingIndicator()->parent(), nullptr);
}

TEST_F(AlertFixture, BoxesAnnounceThemselvesToTheTutorial)
{
    Trace steps;
    auto token = shell::EventBus::addEvent(shell::ActionCollection::new_Step,
        [&](shell::BaseEvent& event) { steps.push_back(event.data().toString()); });
    AlertManager::showCancelAndConfimAlert("任务");
    press(top<ConfimAndCancelAlert>()->btn_ok);
    // The name is sent when the box opens and again with _Close when it goes, so a changed
    // qualified name would alter both steps.
    EXPECT_EQ(steps, (Trace {"ui.Alert::ConfimAndCancelAlert", "ui.Alert::ConfimAndCancelAlert_Close"}));
}

TEST_F(AlertFixture, GatewayErrorBoxShowsAloneAndItsButtonRunsTheNewestCallOnce)
{
    GatewayErrorBox errorBox;
    AlertManager::showAlertMessage("别的");
    AlertManager::showLoading();
    Trace ran;
    errorBox.show("255登陆超时", [&] { ran.push_back("first"); });
    // The second show reuses the box and replaces the listener, so "first" must not run. The call
    // clears the pop-ups itself, because the error box does not close after a given call; without
    // that line the last count would be 1.
    errorBox.show("258服务器错误", [&] {
        ran.push_back("restart");
        app->popupManager().removeAllPopUp();
    });
    ASSERT_EQ(popUpCount(), 1);
    EXPECT_EQ(errorBox.box()->txt_message->text(), "258服务器错误");
    EXPECT_EQ(errorBox.box()->txt_title->text(), "");
    press(errorBox.box()->btn_ok);
    EXPECT_EQ(ran, (Trace {"restart"}));
    EXPECT_EQ(popUpCount(), 0);
}

TEST_F(AlertFixture, TextsTooLongForTheBoxGetSmallerUntilTheyFit)
{
    std::string longMessage;
    for (int i = 0; i < 8; ++i)
        longMessage += "连接服务器失败，请检查网络后重试。";
    // A confirmation box has no scroll area, so these 136 characters must shrink; a message box
    // would scroll them at full size.
    AlertManager::showCancelAndConfimAlert(longMessage, "一个非常非常长的标题，长得超过了整个对话框的宽度");
    auto* box = top<ConfimAndCancelAlert>();
    ASSERT_NE(box, nullptr);
    EXPECT_LE(box->txt_message->y() + box->txt_message->textHeight(), 220.0) << "ends above the buttons";
    EXPECT_LT(*box->txt_message->defaultTextFormat().size, 30.0);
    // Looser than the margin of 24 that setTitle aims for: this asks only that the title stays
    // inside the box.
    EXPECT_GE(box->txt_title->x(), 0.0);
    EXPECT_LE(box->txt_title->x() + box->txt_title->width(), double(Alert::kWidth));

    // The same box with a short text again: back to full size.
    box->setMessage("提示");
    box->setTitle("购买");
    EXPECT_DOUBLE_EQ(*box->txt_message->defaultTextFormat().size, 30.0);
    EXPECT_DOUBLE_EQ(*box->txt_title->defaultTextFormat().size, 25.0);
}

TEST_F(AlertFixture, LongErrorsWrapInsideTheBoxFrame)
{
    const std::string failure
        = "无法读取游戏配置 GameConfig.xml，请点击确定重试。\ntransport error: Failed to connect to "
          "127.0.0.1 port 8860 after 0 ms: Couldn't connect to server";
    const std::string address = "http://127.0.0.1:8860/resources/pics/donghua/loadingAnimation.swf?=20261231";
    struct Case {
        const char* name;
        std::string message;
        bool confirmation;
    };
    // The joined addresses have no blank to wrap at, so a line has to break inside the word; the
    // last case has one blank and goes to the box that can scroll.
    const Case cases[] = {{"a connection error, message box", failure, false},
        {"a connection error, confirmation box", failure + "\n" + failure, true},
        {"one address longer than a line", address + address, true},
        {"an address in the message box", address + " " + address, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.confirmation)
            AlertManager::showCancelAndConfimAlert(c.message, "");
        else
            AlertManager::showAlertMessage(c.message);
        auto* box = c.confirmation ? static_cast<Alert*>(top<ConfimAndCancelAlert>()) : top<messageAlert>();
        ASSERT_NE(box, nullptr);
        const bool scrolls = box->scroll && box->scroll->visible();
        const auto& shown = scrolls ? box->txt_mess : box->txt_message;
        EXPECT_LE(shown->textWidth(), shown->width()) << "every line within its field";
        // Scrolled text sits in a container and may be taller than the box, so the place is
        // checked for directly shown text alone.
        if (!scrolls) {
            EXPECT_GE(box->txt_message->x(), 0.0);
            EXPECT_LE(box->txt_message->x() + box->txt_message->width(), double(Alert::kWidth));
            EXPECT_LE(box->txt_message->y() + box->txt_message->textHeight(), 220.0)
                << "ends above the buttons";
        }
        app->popupManager().removeAllPopUp();
    }
}

TEST_F(AlertFixture, ABoxShownBeforeItsPicturesDrawsItsOwnFrameAndTakesThemWhenShownAgain)
{
    testing::PictureBook late; // nothing has arrived yet
    GatewayErrorBox errorBox;
    errorBox.show("无法读取游戏配置", {});
    kit.stepFrames(1);
    const auto& target = kit.backend().target();
    // Turns box coordinates into stage pixels, since the box need not sit at the stage's origin,
    // and masks out the top byte to compare plain RGB.
    const auto inBox = [&](double x, double y) {
        const auto at = errorBox.box()->localToGlobal({x, y});
        return target.pixel(int(at.x), int(at.y)) & 0xFFFFFF;
    };
    // The point lies below the band, which ends at 49, and left of the message and the button, so
    // neither covers the body there.
    EXPECT_EQ(inBox(20, 150), 0xF3EFE4u) << "the plain frame's pale body";
    EXPECT_NE(inBox(250, 240), inBox(20, 240)) << "a bed under the button";

    late.add("alert_prompt", 569, 300, 0xFF22AA44);
    // The surface is painted when the box comes on stage, so the box has to go and come back to
    // take the new picture.
    app->popupManager().removePopUp(errorBox.box().get());
    errorBox.show("无法读取游戏配置", {});
    kit.stepFrames(1);
    EXPECT_EQ(inBox(20, 150), 0x22AA44u) << "the picture, once it is there";
}

} // namespace
} // namespace ui
