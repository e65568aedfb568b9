// The league screens' drawing apart from the server: the fixture and table
// rows, the sign-up screen's states, the league tree and the reward text.
#include "data/RankRewardText.h"
#include "modules/league/DailyLeague.h"
#include "modules/league/DailyPages.h"
#include "modules/league/LeagueSelect.h"
#include "modules/league/Parts.h"
#include "platform/formats/Json.h"
#include "shell/records/UserConfig.h"
#include "ui/kit/testing/TestContext.h"

#include <gtest/gtest.h>

namespace {

using platform::Value;

// A function that returns a value cannot use ASSERT, so bad JSON is recorded as a failure and the
// test goes on with an empty value.
Value json(std::string_view text)
{
    auto parsed = platform::parseJson(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return parsed.ok() ? *parsed : Value();
}

// The own club's name is read from the global `UserConfig::obj`; it is set before each test and
// emptied after, so no other test inherits it.
class LeagueDrawing : public ::testing::Test {
protected:
    void SetUp() override { shell::UserConfig::obj = json(R"({"name": "网页队"})"); }
    void TearDown() override { shell::UserConfig::obj = Value(); }
    ui::TestContext t;
    ui::FixedList list {1, 1, 0, 0};
};

// One row is used for all cases, so each also shows that the former one leaves nothing behind:
// after "0 : 1" the empty object must give back "VS" with no scores or places. A score of -1 means
// not played, a place of 0 stays blank, and both may come as numbers or texts.
TEST_F(LeagueDrawing, AFixtureReadsScoresAndPlacesAsNumbersOrTexts)
{
    struct Case {
        const char* entry;
        const char* home;
        const char* middle;
        const char* away;
        const char* homeRank;
        const char* awayRank;
    };
    const std::vector<Case> cases = {
        {R"({"attackTeamScore": -1, "defenseTeamScore": -1, "attackRank": 0, "defenseRank": 0})", "", "VS",
            "", "", ""},
        {R"({"attackTeamScore": "-1", "defenseTeamScore": "-1", "attackRank": "0", "defenseRank": "0"})", "",
            "VS", "", "", ""},
        {R"({"attackTeamScore": "2", "defenseTeamScore": 0, "attackRank": 3, "defenseRank": "12"})", "2", ":",
            "0", "3", "12"},
        {R"({"attackTeamScore": 0, "defenseTeamScore": "1", "attackRank": 1, "defenseRank": 0})", "0", ":",
            "1", "1", ""},
        {R"({})", "", "VS", "", "", ""},
    };
    league::SaiChengElements row(list, t.pictures, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        row.setValue(json(c.entry));
        EXPECT_EQ(row.txt_homeScore->text(), c.home);
        EXPECT_EQ(row.txt_middle->text(), c.middle);
        EXPECT_EQ(row.txt_awayScore->text(), c.away);
        EXPECT_EQ(row.txt_homeRank->text(), c.homeRank);
        EXPECT_EQ(row.txt_awayRank->text(), c.awayRank);
    }
}

// Swapping the sides on the same row checks both changes of colour: a name that was blue must turn
// black again when another club takes its place.
TEST_F(LeagueDrawing, TheOwnClubIsBlueOnEitherSideAndInTheTable)
{
    league::SaiChengElements row(list, t.pictures, nullptr);
    row.setValue(json(R"({"attackTeamName": "网页队", "defenseTeamName": "蓝海联队"})"));
    EXPECT_EQ(row.txt_homeName->textColor(), league::kOwnBlue);
    EXPECT_EQ(row.txt_awayName->textColor(), 0x000000u);
    row.setValue(json(R"({"attackTeamName": "蓝海联队", "defenseTeamName": "网页队"})"));
    EXPECT_EQ(row.txt_homeName->textColor(), 0x000000u);
    EXPECT_EQ(row.txt_awayName->textColor(), league::kOwnBlue);
    league::LianSaiJiFenElements line(list, t.pictures, nullptr);
    line.setValue(json(R"({"name": "网页队"})"));
    EXPECT_EQ(line.txt_name->textColor(), league::kOwnBlue);
}

// The matches played are the sum of the three results, 8 + 2 + 1 = 11 in the first case, and the
// mark needs both that sum and a place of 1 to 3. First place after 10 matches stays a plain "1",
// and fourth place after 11 a plain "4". The texts in the third case must add up to 11 rather than
// join to "632".
TEST_F(LeagueDrawing, ThePodiumIsMarkedOnlyAfterTheEleventhMatch)
{
    struct Case {
        int id;
        const char* results; // win, ping, lose
        const char* place;
        const char* played;
    };
    const std::vector<Case> cases = {
        {1, R"("win": 8, "ping": 2, "lose": 1)", "(冠)1", "11"},
        {2, R"("win": 7, "ping": 2, "lose": 2)", "(亚)2", "11"},
        {3, R"("win": "6", "ping": "3", "lose": "2")", "(季)3", "11"},
        {4, R"("win": 6, "ping": 2, "lose": 3)", "4", "11"},
        {1, R"("win": 8, "ping": 1, "lose": 1)", "1", "10"},
        {2, R"("win": 0, "ping": 0, "lose": 0)", "2", "0"},
    };
    league::LianSaiJiFenElements row(list, t.pictures, nullptr);
    for (const Case& c : cases) {
        const std::string entry = R"({"id": )" + std::to_string(c.id) + ", " + c.results + "}";
        SCOPED_TRACE(entry);
        row.setValue(json(entry));
        EXPECT_EQ(row.txt_place->text(), c.place);
        EXPECT_EQ(row.txt_played->text(), c.played);
    }
}

// A signed-up club can enter whether or not sign-up is open, so only the closed, not signed-up
// state disables the button. The status text depends on the opening alone.
TEST_F(LeagueDrawing, TheSignUpButtonAndStatusFollowTheState)
{
    struct Case {
        bool signUp;
        bool open;
        const char* label;
        bool enabled;
    };
    const char* openText = "本届联赛报名已经开始，请各位玩家抓紧\n时间进行报名";
    const char* closedText = "联赛报名尚未开始，请在每天9:00和16：00来\n参加报名";
    league::LianSaiBaoMingFrame screen(t.pictures);
    for (const Case& c : std::vector<Case> {{true, false, "进入", true}, {false, false, "报名", false},
             {false, true, "报名", true}, {true, true, "进入", true}}) {
        SCOPED_TRACE(std::string(c.label) + (c.open ? " open" : " closed"));
        Value body = Value::object();
        body.set("signUp", c.signUp);
        body.set("startSignUp", c.open);
        screen.setValue(body);
        EXPECT_EQ(screen.btn_BaoMing->label(), c.label);
        EXPECT_EQ(screen.btn_BaoMing->enable(), c.enabled);
        EXPECT_EQ(screen.showTime()->text(), c.open ? openText : closedText);
    }
}

TEST_F(LeagueDrawing, TheOwnLineAndTheBoard)
{
    league::LianSaiBaoMingFrame screen(t.pictures);
    Value board = Value::array();
    // Fourteen entries are two more than the board's twelve rows, so the last two must be left
    // out.
    for (int i = 0; i < 14; ++i)
        board.push(json(R"({"name": "队)" + std::to_string(i) + R"(", "winer": 3, "jingSheng": "-2"})"));
    Value body = json(R"({"myrank": 2, "myname": "网页队", "mywiner": 21, "myjingSheng": -3})");
    body.set("paihangList", board);
    screen.setValue(body);
    EXPECT_EQ(screen.notOnBoard()->text(), "");
    EXPECT_EQ(screen.ownLine()[0]->text(), "2");
    EXPECT_EQ(screen.ownLine()[1]->text(), "网页队");
    EXPECT_EQ(screen.ownLine()[3]->text(), "-3");
    EXPECT_EQ(screen.fix->length(), 12);
    EXPECT_EQ(screen.rowAt(11)->txt_name->text(), "队11");
    EXPECT_EQ(screen.rowAt(0)->txt_jingSheng->text(), "-2");
    // A place of -1 means not on the board: the own line must go blank even though the reply still
    // carries a name, and the board's earlier rows must go.
    screen.setValue(json(R"({"myrank": -1, "myname": "网页队", "paihangList": []})"));
    EXPECT_EQ(screen.notOnBoard()->text(), "未上榜");
    for (const auto& field : screen.ownLine())
        EXPECT_EQ(field->text(), "");
    EXPECT_EQ(screen.fix->length(), 0);
}

// Covers `inheritId` as a text and an entry that is not an object; group 2 exists but has no
// children.
TEST(LeagueTree, ChildrenKeepTheListsOrderAndSkipOtherParents)
{
    const Value list = json(R"([{"leagueId": 1, "inherit": 1, "inheritId": 0},
        {"leagueId": 10001, "inherit": 0, "inheritId": 1}, {"leagueId": 2, "inherit": 1, "inheritId": "0"},
        {"leagueId": 10002, "inherit": 0, "inheritId": 1}, "not an entry"])");
    const auto ids = [](const Value& entries) {
        std::vector<int> out;
        for (const Value& entry : entries.elements())
            out.push_back(entry["leagueId"].toInt32());
        return out;
    };
    EXPECT_EQ(ids(league::childrenOf(list, 0)), (std::vector<int> {1, 2}));
    EXPECT_EQ(ids(league::childrenOf(list, 1)), (std::vector<int> {10001, 10002}));
    EXPECT_TRUE(league::childrenOf(list, 2).elements().empty());
    // A value that is not a list still gives an array, so `elements()` can be called on it.
    EXPECT_TRUE(league::childrenOf(Value(), 0).elements().empty());
}

// A count of -1 leaves the item out, while 0 is still listed. Each listed item ends in a space,
// the last one too.
TEST(RankRewardText, ListsTheItemsThatAreThere)
{
    // Names come first and counts after, so in the first case the third pair is "x" with -1 and
    // the fourth "声望" with 30.
    struct Row {
        std::string_view item1name, item2name, item3name, item4name, item5name;
        int item1count, item2count, item3count, item4count, item5count;
    };
    EXPECT_EQ(data::rankRewardText(Row {"资金", "金币", "x", "声望", "y", 5000, 20, -1, 30, -1}),
        "资金5000 金币20 声望30 ");
    EXPECT_EQ(data::rankRewardText(Row {"a", "b", "c", "d", "e", -1, -1, -1, -1, -1}), "");
    EXPECT_EQ(data::rankRewardText(Row {"资金", "b", "c", "d", "e", 0, -1, -1, -1, -1}), "资金0 ");
}

} // namespace
