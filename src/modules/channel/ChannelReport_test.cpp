#include "modules/channel/ChannelReport.h"

#include <gtest/gtest.h>

namespace channel {
namespace {

using platform::Value;

TEST(ChannelReport, PostsEachCallbackUnderTheCodeItsHearerReads)
{
    const std::string login(kLoginCode);
    struct Case {
        const char* type;
        Value code;
        const char* message;
        std::string name, statusCode, level;
    };
    const Case cases[] = {
        // A failed or cancelled login goes where the entry flow reads logins.
        {"Login", 7, "", login, login, "7:"},
        {"Login", "-1", "", login, login, "-1:"},
        {"Login", Value(), "", login, login, ":"},
        // Payments under the code the recharge screen reads; the channel's
        // words are one field, whatever they hold.
        {"Pay", 1, "", login, login, "1:"},
        {"Pay", 2, "余额不足", login, login, "2:::余额不足"},
        {"Pay", 2, "a:b", login, login, "2:::a b"},
        {"Pay", -500, "", login, login, "-500:"},
        {"Pay", 3, "", login, login, "3:"},
        // Anything else under its own kind.
        {"Logout", 0, "", "EVENT_TYPE_JexaGameSDKCallback_Logout", "Logout", "0:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " " + c.level);
        const ChannelReport report = reportOf(c.type, c.code, c.message);
        ASSERT_FALSE(report.confirmLogin);
        EXPECT_EQ(report.status["name"].toString(), c.name);
        EXPECT_EQ(report.status["code"].toString(), c.statusCode);
        EXPECT_EQ(report.status["level"].toString(), c.level);
    }
}

TEST(ChannelReport, ASignedInLoginWaitsForTheGameServer)
{
    EXPECT_TRUE(reportOf("Login", 0, "").confirmLogin);
    EXPECT_TRUE(reportOf("Login", "0", "").confirmLogin);
    EXPECT_EQ(loginStatus("jx_1:jexa:tk")["level"].toString(), "0:jx_1:jexa:tk");
    // Unconfirmed: a field 0 the entry flow reads as a failed login.
    EXPECT_EQ(loginStatus("")["level"].toString(), "-1:");
    EXPECT_EQ(loginStatus("")["code"].toString(), std::string(kLoginCode));
}

} // namespace
} // namespace channel
