#include "modules/account/RegisterMed.h"

#include "modules/account/CreatTeamMed.h"
#include "modules/account/LoadFrame.h"
#include "modules/account/LoginMed.h"

#include "platform/device/PageBridge.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(RegistrationChecks, FollowTheLengthAndRepeatRules)
{
    struct Case {
        std::string text;
        bool ok;
    };
    for (const Case& c : {Case {"abcde", false}, Case {"abcdef", true}, Case {"abcdefghijkl", true},
             Case {"abcdefghijklm", false}, Case {"", false}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(account::checkAccountName(c.text).ok, c.ok);
        EXPECT_EQ(account::checkAccountName(c.text).hint, c.ok ? "输入正确" : "用户名长度必须为6-12位");
        EXPECT_EQ(account::checkPassword(c.text).hint, c.ok ? "输入正确" : "密码长度必须为6-12位");
    }
    EXPECT_FALSE(account::checkRepeat("", "").has_value());
    EXPECT_EQ(account::checkRepeat("abc123", "abc124")->hint, "两次输入密码不一致");
    EXPECT_TRUE(account::checkRepeat("abc123", "abc123")->ok);
}

TEST(ClubName, EmptyPlaceholderAndLongNamesAreRefused)
{
    struct Case {
        std::string name;
        std::string refusal;
    };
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

TEST(RememberedNames, AppendOnlyNamesNotYetThereComparedExactly)
{
    platform::Value list = platform::Value::array();
    for (const char* name : {"Player01", "player01", "Player01", "Player01 "})
        list = account::LoginMed::remember(list, name);
    std::vector<std::string> names;
    for (const auto& entry : list.elements())
        names.push_back(entry["names"].toString());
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
        EXPECT_EQ(frame->shownFraction(), c.shown);
    }
}

} // namespace
