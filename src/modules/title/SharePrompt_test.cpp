#include "modules/title/SharePrompt.h"

#include "data/ClientData.h"
#include "platform/device/PageBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Value;

// One row per trigger value, and one with a value that asks for nothing.
constexpr data::Openpanl kRows[] = {
    {1, 1001, -1, -1, 2, 1, 1, "等级5", 1, "a", "好友邀请", "经理等级达到5级", "快来一起玩。"},
    {2, 1002, -1, -1, 1, 1, 1, "等级10", 2, "brag", "好友炫耀", "经理等级达到10级", "我到10级了。"},
    {3, 1003, -1, -1, 3, 1, 1, "等级15", 3, "pk", "好友挑战", "经理等级达到15级", "我到15级了。"},
    {4, 9003, 9, 5, 4, 1, 1, "冠军", 4, "a", "分享", "华丽的联赛冠军", "我获得了5次联赛冠军。"},
    {5, 7001, 9, 5, 4, 1, 1, "其他", 7, "a", "其他", "其他", "其他"},
};

Value prompt(Value causeId)
{
    Value out = Value::object();
    out.set("causeId", std::move(causeId));
    out.set("userUUid", "u0001");
    out.set("eneUUid", "u0042");
    return out;
}

TEST(SharePrompt, TheTriggerValuePicksThePageCall)
{
    data::ClientData tables(data::TableSources().use<data::Openpanl>(kRows));
    struct Case {
        Value causeId;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {1001, {R"(invite("u0001"))"}},
        {"1001", {R"(invite("u0001"))"}}, // the key as text
        {1002, {R"(brag("brag", "经理等级达到10级", "我到10级了。", "", "u0042"))"}},
        {1003, {R"(brag("pk", "经理等级达到15级", "我到15级了。", "", "u0042"))"}},
        {9003, {R"(sendStory("华丽的联赛冠军", "我获得了5次联赛冠军。"))"}},
        {7001, {}}, // a trigger value of no kind
        {424242, {}}, // no such row: nothing, quietly
        {Value(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.causeId.dump());
        platform::RecordingPageBridge page;
        title::SharePrompt share(page, tables);
        share.show(prompt(c.causeId));
        EXPECT_EQ(page.calls(), c.calls);
    }
}

TEST(SharePrompt, EveryPromptIsMadeAgainAndAnythingButAnObjectIsIgnored)
{
    data::ClientData tables(data::TableSources().use<data::Openpanl>(kRows));
    platform::RecordingPageBridge page;
    title::SharePrompt share(page, tables);
    share.show(prompt(1001));
    share.show(prompt(1001));
    share.show(Value(1001));
    share.show(Value::array());
    EXPECT_EQ(page.calls().size(), 2u);
    // A page that is not there fails the call; the prompt goes on quietly.
    page.isAvailable = false;
    share.show(prompt(1002));
    EXPECT_EQ(page.calls().size(), 3u);
}

} // namespace
