/*
 * Checks the server-list functions, the account service's reply reader, the channel login reader
 * and the side-bar sizes against fixed inputs. One sample list feeds the reading, grid and version
 * tests, while the other tests build their own small values or case tables. Most checks work on
 * returned values; the switches test writes the shared configuration records and resets them at
 * its end.
 */
#include "modules/phone/ServerList.h"

#include "modules/phone/AccountPlatform.h"
#include "modules/phone/ChannelStatus.h"
#include "modules/phone/GuangGaoFrame.h"
#include "platform/formats/Json.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::Value;
using namespace phone;

// A parse failure is reported but does not stop the test; the caller then goes on with an
// undefined value.
Value json(std::string_view text)
{
    auto parsed = platform::parseJson(text);
    EXPECT_TRUE(parsed.ok()) << parsed.error();
    return parsed.ok() ? *parsed : Value();
}

std::vector<std::string> names(const std::vector<Value>& entries)
{
    std::vector<std::string> out;
    for (const Value& entry : entries)
        out.push_back(serverName(entry));
    return out;
}

// Takes an array value, such as rememberChoice returns, where the overload above takes a vector.
std::vector<std::string> names(const Value& entries)
{
    return names(entries.elements());
}

// The byte-order mark is an ordinary literal joined to the raw one, because a raw literal would
// keep the escapes as plain characters. The list mixes "show" as text and as number, a hidden
// server, another edition's server and a 7 that is no object, so that each filter has something to
// drop.
constexpr std::string_view kList = "\xEF\xBB\xBF"
                                   R"({"list": [
      {"name": "A", "gateway": "http://a/", "BundleID": "app", "show": "1"},
      {"name": "Hidden", "gateway": "http://h/", "BundleID": "app", "show": "0"},
      {"name": "Other", "gateway": "http://o/", "BundleID": "other", "show": "1"},
      {"name": "B", "gateway": "http://b/", "BundleID": "app", "show": 1},
      7],
    "tuiJianlist": [
      {"name": "A", "BundleID": "app"},
      {"name": "Hidden", "BundleID": "app", "show": "0"},
      {"name": "Other", "BundleID": "other"}],
    "client": [{"id": "app", "version": "1.0.13", "update": true, "url": "https://x/get"},
               {"id": "app", "version": "1.0.1", "update": false},
               {"id": "other", "version": "9.0"}]})";

TEST(ServerList, ReadsTheFileWithItsByteOrderMark)
{
    auto list = readServerList(kList);
    ASSERT_TRUE(list.ok()) << list.error();
    EXPECT_EQ(list->list.size(), 4u); // the number 7 is no entry
    EXPECT_EQ(list->tuiJianlist.size(), 3u);
    ASSERT_EQ(list->client.size(), 3u);
    EXPECT_EQ(list->client[0].url, "https://x/get");
    EXPECT_TRUE(list->client[0].update);

    // In turn: nothing to parse, no JSON, JSON that is no object, a "list" that is no array, and
    // nesting beyond the depth limit. Only that limit refuses the last one, since inner arrays
    // would otherwise just be skipped as non-objects.
    for (const char* bad :
        {"", "not json", "[1, 2]", R"({"list": 5})", R"({"list": [[[[[[[[[[[1]]]]]]]]]]]})"})
        EXPECT_FALSE(readServerList(bad).ok()) << bad;
    // The loop writes one entry more than the limit and the closing text adds another, 4098 in
    // all. At about 12 KB the text is far below the byte limit, so it is the count that refuses
    // it.
    std::string huge = R"({"list": [)";
    for (size_t i = 0; i <= kMaxServerEntries; ++i)
        huge += "{},";
    huge += "{}]}";
    EXPECT_FALSE(readServerList(huge).ok());
}

TEST(ServerList, GridDefaultServerAndTheTester)
{
    auto list = readServerList(kList);
    ASSERT_TRUE(list.ok());
    // "Hidden" has "show" 0 and appears for the tester only; "B" is listed although its "show" is
    // a number. "Other" belongs to another edition and stays out even for the tester.
    EXPECT_EQ(names(gridEntries(*list, "app", false)), (std::vector<std::string> {"A", "B"}));
    EXPECT_EQ(names(gridEntries(*list, "app", true)), (std::vector<std::string> {"A", "Hidden", "B"}));
    EXPECT_TRUE(gridEntries(*list, "nobody", true).empty());
    // The last recommended entry of the edition, hidden or not.
    auto chosen = defaultServer(*list, "app");
    ASSERT_TRUE(chosen);
    EXPECT_EQ(serverName(*chosen), "Hidden");
    EXPECT_FALSE(defaultServer(*list, "nobody"));
}

TEST(ServerList, VersionsCompareAsDottedNumbers)
{
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    // Covers numeric against text order (13 and 2), missing parts ("1.0" and "1.0.0"), a decision
    // at the first part ("2" and "1.9.9"), parts that are no numbers, and an empty version equal
    // to "0".
    for (const Case& c : {Case {"1.0.13", "1.0.2", 1}, Case {"1.0.2", "1.0.13", -1},
             Case {"1.0.2", "1.0.2", 0}, Case {"1.0", "1.0.0", 0}, Case {"2", "1.9.9", 1},
             Case {"1.0.2b", "1.0.2a", 1}, Case {"", "0", 0}})
        EXPECT_EQ(compareVersions(c.a, c.b), c.order) << c.a << " vs " << c.b;

    auto list = readServerList(kList);
    ASSERT_TRUE(list.ok());
    // Only a listed version newer than the client's asks for an update.
    auto newer = newerClients(*list, "app", "1.0.2");
    // Of the edition's 1.0.13 and 1.0.1 only the first is above 1.0.2; the 9.0 entry has another
    // id. An equal version, as checked below, is not newer.
    ASSERT_EQ(newer.size(), 1u);
    EXPECT_EQ(newer[0].version, "1.0.13");
    EXPECT_TRUE(newerClients(*list, "app", "1.0.13").empty());
}

TEST(ServerList, RecentServersMoveTheChosenFirstAndTakeTheListsFields)
{
    const std::vector<Value> current = {json(R"({"name": "A", "gateway": "http://a-new/"})"),
        json(R"({"name": "B", "gateway": "http://b/"})")};
    Value stored = Value::array();
    // The list goes from empty to A, then to B, A, and choosing A again moves it to the front
    // without a second copy.
    stored = rememberChoice(stored, current[0], current);
    stored = rememberChoice(stored, current[1], current);
    EXPECT_EQ(names(stored), (std::vector<std::string> {"B", "A"}));
    stored = rememberChoice(stored, current[0], current);
    EXPECT_EQ(names(stored), (std::vector<std::string> {"A", "B"}));

    // A stored copy with an old gateway takes the list's; a server the list
    // no longer has keeps its stored fields; nulls and doubles go.
    Value old
        = json(R"([{"name": "Gone", "gateway": "http://g/"}, null, {"name": "A", "gateway": "http://a-old/"},
        {"name": "Gone", "gateway": "http://g2/"}])");
    Value refreshed = rememberChoice(old, json(R"({"name": "B", "gateway": "http://b/"})"), current);
    EXPECT_EQ(names(refreshed), (std::vector<std::string> {"B", "Gone", "A"}));
    EXPECT_EQ(serverGateway(refreshed[size_t(1)]), "http://g/");
    EXPECT_EQ(serverGateway(refreshed[size_t(2)]), "http://a-new/");
    // A stored value that is no array counts as empty, so only the chosen server is left.
    EXPECT_EQ(names(rememberChoice(Value(5), current[0], current)), (std::vector<std::string> {"A"}));
}

TEST(ServerList, UsingAnEntrySetsPaymentsVipAndOnlyWebLinks)
{
    struct Case {
        const char* entry;
        int shoufei;
        bool showVip;
        const char* kefu;
    };
    for (const Case& c : {Case {R"({"name": "A"})", 0, true, ""},
             Case {R"({"chongzhi": 1, "vip": "1", "kefu": "https://help.example/"})", 1, false,
                 "https://help.example/"},
             Case {R"({"chongzhi": "0", "vip": 2, "kefu": "ftp://help.example/"})", 0, true, ""},
             Case {R"({"kefu": "file:///etc/passwd"})", 0, true, ""}}) {
        // Both settings start from values the case does not expect, so a setting left unwritten
        // would fail. The link needs no such start: the ftp case follows the one that set a link,
        // so its empty result shows that the old link is cleared.
        shell::GameConfig::shoufei = 7;
        shell::UserConfig::ShowVip = !c.showVip;
        applyServerSwitches(json(c.entry));
        EXPECT_EQ(shell::GameConfig::shoufei, c.shoufei) << c.entry;
        EXPECT_EQ(shell::UserConfig::ShowVip, c.showVip) << c.entry;
        EXPECT_EQ(shell::GameConfig::kefuUrl, c.kefu) << c.entry;
    }
    // These records are shared by the whole process; without the resets the last case's values
    // would leak into later tests.
    shell::GameConfig::reset();
    shell::UserConfig::reset();
}

TEST(AccountReply, FieldsAreReadByPositionWithinBounds)
{
    // The line end is not part of the last field, which reads as "pw", and a position past the
    // end, such as 9, reads as empty text.
    auto reply = readAccountReply("ok:1:guest:guest0001:pw\r\n");
    ASSERT_TRUE(reply);
    EXPECT_TRUE(reply->ok());
    EXPECT_EQ(reply->fields.size(), 5u);
    EXPECT_EQ(reply->at(4), "pw");
    EXPECT_EQ(reply->at(9), "");
    EXPECT_FALSE(readAccountReply(""));
    EXPECT_FALSE(readAccountReply("  \n"));
    // One byte over the size limit. The next check uses as many colons as fields are allowed,
    // which makes one field too many.
    EXPECT_FALSE(readAccountReply(std::string(kMaxAccountReplyBytes + 1, 'a')));
    EXPECT_FALSE(readAccountReply(std::string(kMaxAccountReplyFields, ':')));
    EXPECT_FALSE(readAccountReply("error:1")->ok());

    EXPECT_EQ(registrationFailureText("1"), "有参数为空或者格式不正确");
    EXPECT_EQ(registrationFailureText("2"), "注册用户失败");
    EXPECT_EQ(registrationFailureText("7"), "系统异常，操作不成功");
    EXPECT_EQ(nameCheckFailureText("1"), "有参数为空或格式不正确");
    EXPECT_EQ(nameCheckFailureText("2"), "用户名已被使用");
    EXPECT_EQ(nameCheckFailureText("9999"), "系统异常，操作不成功");
    EXPECT_EQ(nameCheckFailureText("7"), "");
}

TEST(ChannelStatus, EachChannelsLoginResult)
{
    struct Case {
        const char* code;
        const char* level;
        bool known;
        bool success;
        const char* uid;
        const char* token; // "" none
        const char* failure;
    };
    // The account id and the token sit at different positions for different channels, and so does
    // the first number that means success: 0 for some, 1 for others. A success number is not
    // enough where the id or a needed token is missing. The last row is an unknown code, which
    // must give no result at all.
    const Case cases[] = {
        {"DsLoginFunction", "0:nim01", true, true, "nim01", "", ""},
        {"DsLoginFunction", "-1:", true, false, "", "", "登录失败-1"},
        {"DsLoginFunction", "0:", true, false, "", "", "登录失败"}, // no account id
        {"BvLoginFunction", "1:bro01:x:y:tok", true, true, "bro01", "tok", ""},
        {"BvLoginFunction", "1:bro01:x:y", true, false, "", "", "登录失败"}, // no token
        {"BvLoginFunction", "0:bro01:x:y:tok", true, false, "", "", "登录失败"},
        {"EVENT_TYPE_JexaGameSDKCallback_Login", "0:jx01:x:tok", true, true, "jx01", "tok", ""},
        {"EVENT_TYPE_JexaGameSDKCallback_Login", "-1", true, false, "", "", "登录失败"},
        {"YvInitFunction", "1:q01:tok", true, true, "q01", "tok", ""},
        {"HelvorLoginFunction", "1:p01:x:tok", true, true, "p01", "tok", ""},
        {"OstremLoginFunction", "1:v01", true, true, "v01", "", ""},
        {"SomethingElse", "1:v01", false, false, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.level);
        Value status = Value::object();
        status.set("code", c.code);
        status.set("level", c.level);
        auto login = readChannelStatus(status);
        ASSERT_EQ(login.has_value(), c.known);
        // An unknown code has no login to look into, and its remaining columns are not used.
        if (!login)
            continue;
        EXPECT_EQ(login->success, c.success);
        if (c.success) {
            EXPECT_EQ(login->uid, c.uid);
            // A missing token is compared as "", the same mark the table uses for none.
            EXPECT_EQ(login->token ? login->token->reveal() : std::string(), c.token);
        } else {
            EXPECT_EQ(login->failureText, c.failure);
        }
    }
    EXPECT_FALSE(readChannelStatus(Value(3)));
    EXPECT_TRUE(sendsToken(5) && sendsToken(7) && sendsToken(11));
    EXPECT_FALSE(sendsToken(9) || sendsToken(4) || sendsToken(10));
}

TEST(SideBars, PicturesAndBandsByScreen)
{
    struct Case {
        int longSide;
        int shortSide;
        double width;
        const char* left;
    };
    for (const Case& c :
        {Case {1280, 720, 88.89, "UI/guanggao/89.jpg"}, Case {800, 480, 53.33, "UI/guanggao/53.jpg"},
            Case {960, 540, 88.89, "UI/guanggao/91.jpg"}, Case {1024, 768, 0, "UI/guanggao/89.jpg"}}) {
        // The scale fits a 960 by 640 stage into the screen, and the expected width is half of
        // what is left beside it. For 1280x720 the scale is min(1.333, 1.125) = 1.125, the screen
        // is 1280 / 1.125 = 1137.78 wide in stage units, and (1137.78 - 960) / 2 = 88.89. At
        // 1024x768 the stage fills the width, so 0 is left.
        const double scale = std::min(c.longSide / 960.0, c.shortSide / 640.0);
        EXPECT_NEAR(sideBarWidth(c.longSide, scale), c.width, 0.01) << c.longSide << "x" << c.shortSide;
        EXPECT_EQ(sideBarPictures(c.shortSide).first, c.left);
    }
    EXPECT_EQ(sideBarPictures(540).second, "UI/guanggao/91-1.jpg");
    // A scale of zero must give no bar rather than the result of a division by zero.
    EXPECT_EQ(sideBarWidth(1280, 0), 0);
}

} // namespace
