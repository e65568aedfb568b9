/*
 * Tries the account rules without a server: the registration checks, the club-name rule, the bar's
 * arithmetic and the remembered names are plain calls with a table of inputs and expected answers.
 * The last test puts the register mediator in a facade of its own, over a test gateway that leaves
 * a request open until replyLast answers it, so the form can be looked at between sending and
 * reply. SCOPED_TRACE puts the failing input into the message of a failed case.
 */
#include "modules/account/RegisterMed.h"

#include "modules/account/CreatTeamMed.h"
#include "modules/account/LoadFrame.h"
#include "modules/account/LoadMed.h"
#include "modules/account/LoginMed.h"

#include "platform/device/PageBridge.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/Facade.h"
#include "shell/gateway/AMFCollection.h"
#include "ui/kit/testing/TestContext.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RegistrationChecks, FollowTheLengthAndRepeatRules)
{
    struct Case {
        std::string text;
        bool ok;
    };
    // The lengths 5, 6, 12 and 13 sit on both sides of the two limits. Empty text is refused with
    // the length hint too.
    for (const Case& c : {Case {"abcde", false}, Case {"abcdef", true}, Case {"abcdefghijkl", true},
             Case {"abcdefghijklm", false}, Case {"", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(account::checkAccountName(c.text).ok, c.ok);
        EXPECT_EQ(account::checkAccountName(c.text).hint, c.ok ? "输入正确" : "用户名长度必须为6-12位");
        EXPECT_EQ(account::checkPassword(c.text).hint, c.ok ? "输入正确" : "密码长度必须为6-12位");
    }
    // Letters and digits only, as the hint says; the length is checked first.
    for (const char* name : {"张三丰abc123", "abc😀😀12", "abc 12345", "abc_12345", "ａｂｃ123"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(account::checkAccountName(name).ok);
        // 张三丰abc123 has 9 characters but 15 bytes in UTF-8, so getting this hint and not the
        // length one also shows that the length is not counted in bytes.
        EXPECT_EQ(account::checkAccountName(name).hint, "6-12位字符，数字或字母");
    }
    // Two characters are 6 bytes in UTF-8, so a byte count would let this name through to the
    // letters rule.
    EXPECT_EQ(account::checkAccountName("张三").hint, "用户名长度必须为6-12位");
    EXPECT_FALSE(account::checkRepeat("", "").has_value());
    EXPECT_FALSE(account::checkRepeat("abc123", "")->ok);
    EXPECT_EQ(account::checkRepeat("abc123", "abc124")->hint, "两次输入密码不一致");
    EXPECT_TRUE(account::checkRepeat("abc123", "abc123")->ok);
}

TEST(ClubName, EmptyPlaceholderAndLongNamesAreRefused)
{
    struct Case {
        std::string name;
        std::string refusal;
    };
    // Eight characters is the longest name that passes, Chinese or Latin. The placeholder has
    // seven, so its length does not refuse it; it is matched as text. Three blanks pass, so the
    // name is not trimmed first.
    const Case cases[] = {
        {"", "qiudui_name_null"},
        {"请输入球队名称", "qiudui_name_null"},
        {"八个汉字八个汉字", ""},
        {"九个汉字九个汉字九", "qiudui_name_lenght"},
        {"   ", ""},
        {"abcdefgh", ""},
        {"abcdefghi", "qiudui_name_lenght"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(account::CreatTeamMed::nameRefusal(c.name), c.refusal);
    }
}

TEST(ClubName, TheFieldStartsWithTheNicknameCutToTheRule)
{
    auto record = [](const char* nickname) {
        platform::Value r = platform::Value::object();
        r.set("PARAM_NAME_NICENAME", nickname);
        return r;
    };
    struct Case {
        const char* nickname;
        std::string field;
    };
    const Case cases[] = {
        {"无名", "无名"}, {"abcdefgh", "abcdefgh"}, {"longname0123", "longname"},
        {"八个汉字八个汉字九", "八个汉字八个汉字"}, {"😀😀😀😀😀", "😀😀😀😀"}, // two units each
        {"a😀😀😀😀", "a😀😀😀"}, // the fourth would pass 8
        {"请输入球队名称", ""}, // the rule reads it as empty
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nickname);
        const std::string first = account::CreatTeamMed::firstName(record(c.nickname));
        EXPECT_EQ(first, c.field);
        // Whatever is offered must itself pass the rule, or a player who leaves the field as it is
        // would be refused.
        EXPECT_TRUE(first.empty() || account::CreatTeamMed::nameRefusal(first).empty());
    }
    EXPECT_EQ(account::CreatTeamMed::firstName(platform::Value()), "");
}

TEST(LoadProgress, TheBarFollowsTheCounterOverTheWholeLoad)
{
    struct Case {
        int counter;
        double file;
        double bar;
    };
    // 21 on the web: 20 files, the picture list while the counter reads 2.
    const Case cases[] = {
        {2, 0, 0}, {2, 1, 0.05}, {3, 1, 0.1}, // "3/21" never draws a full bar
        {3, NAN, 0.05}, {11, 0.5, 0.475}, {21, 1, 1}, {22, 0, 1}, // the step after the last set
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        // The bar is (counter - 2 + file) / (total - 1): counter 11 with half a file gives 9.5 /
        // 20 = 0.475. Not-a-number counts as no progress in the file, so counter 3 gives 1 / 20.
        EXPECT_DOUBLE_EQ(account::LoadMed::overallFraction(c.counter, 21, c.file), c.bar);
    }
}

TEST(RememberedNames, AppendOnlyNamesNotYetThereComparedExactly)
{
    platform::Value list = platform::Value::array();
    for (const char* name : {"Player01", "player01", "Player01", "Player01 "})
        list = account::LoginMed::remember(list, name);
    std::vector<std::string> names;
    for (const auto& entry : list.elements())
        names.push_back(entry["names"].toString());
    // The second Player01 adds nothing, while another case or a trailing blank makes a new name;
    // the order of first use is kept.
    EXPECT_EQ(names, (std::vector<std::string> {"Player01", "player01", "Player01 "}));
}

TEST(LoadFrame, ProgressIsCappedAndNotANumberIsZero)
{
    struct Case {
        double in;
        double shown;
    };
    platform::NullPageBridge page;
    auto frame = std::make_shared<account::LoadFrame>(page);
    frame->init(0);
    for (const Case c : {Case {NAN, 0}, Case {-0.5, 0}, Case {0.25, 0.25}, Case {1, 1}, Case {3.5, 1}}) {
        SCOPED_TRACE(c.in);
        frame->setValue(c.in);
        // Exact comparison works here because 0, 0.25 and 1 have exact binary forms.
        EXPECT_EQ(frame->shownFraction(), c.shown);
    }
}

} // namespace

namespace {

platform::Value replyOf(int result)
{
    platform::Value reply = platform::Value::object();
    reply.set("result", result);
    return reply;
}

void release(ui::Button& button)
{
    platform::display::MouseEvent up(platform::display::MouseEvent::MOUSE_UP);
    button.dispatchEvent(up);
}

} // namespace

// The register screen's mediator alone, on the fake gateway.
TEST(RegisterMedAlone, ADoubleTapSendsOneRegistrationAndARefusalMarksTheName)
{
    // Declared first so that it is destroyed last: the mediator keeps a reference to test.context.
    ui::TestContext test;
    shell::Facade module("probe");
    auto frame = std::make_shared<account::RegisterFrame>();
    module.registerMediator(std::make_shared<account::RegisterMed>(test.context, frame));
    module.dispatchAction(shell::ActionCollection::GORegister); // the screen is shown and wired
    ASSERT_TRUE(frame->built());

    frame->txt_name->setText("player01");
    frame->txt_password->setText("secret1");
    frame->txt_repassword->setText("secret1");
    release(*frame->btn_register);
    EXPECT_EQ(frame->txt_password->text(), ""); // nothing secret stays in the form
    // Sending has emptied both password fields. Without filling them again the second release
    // would fail the checks, and the count of one would say nothing about the request still being
    // out.
    frame->txt_password->setText("secret1");
    frame->txt_repassword->setText("secret1");
    release(*frame->btn_register); // the second tap while the first is out
    ASSERT_EQ(test.gateway.count(shell::AMFCollection::RegisterId), 1u);
    EXPECT_EQ(test.gateway.last().body["username"].toString(), "player01");
    EXPECT_FALSE(frame->btn_register->enable());

    test.gateway.replyLast(replyOf(2));
    EXPECT_EQ(frame->hint_name->text(), "用户名重复");
    EXPECT_TRUE(frame->btn_register->enable());

    // Gone from its facade, the mediator ignores a reply still on its way.
    frame->txt_password->setText("secret1");
    frame->txt_repassword->setText("secret1");
    release(*frame->btn_register);
    ASSERT_EQ(test.gateway.count(shell::AMFCollection::RegisterId), 2u);
    module.removeMediator(account::RegisterMed::kName);
    // Emptied so that whatever a late reply wrote here would show.
    frame->hint_name->setText("");
    test.gateway.replyLast(replyOf(3));
    EXPECT_EQ(frame->hint_name->text(), "");
}
