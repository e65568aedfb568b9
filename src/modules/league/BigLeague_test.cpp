// The big league's pages apart from the server: the matchday labels, the
// marks after a club's name, the scorers' tie marks, the reward texts of a
// level from the tables, and the rows as they draw a reply.
#include "data/ClientData.h"
#include "modules/league/BigLeagueText.h"
#include "modules/league/BigPages.h"
#include "modules/league/Parts.h"
#include "platform/formats/Json.h"
#include "shell/records/UserConfig.h"
#include "shell/records/leagueIdCon.h"
#include "ui/kit/testing/TestContext.h"

#include <gtest/gtest.h>

namespace {

using platform::Value;

// A parse failure is recorded and a null Value returned, so the test runs on. ASSERT_TRUE can't be
// used here, since it needs a function that returns void.
Value json(std::string_view text)
{
    auto parsed = platform::parseJson(text);
    EXPECT_TRUE(parsed.ok()) << text;
    return parsed.ok() ? *parsed : Value();
}

TEST(BigLeagueText, MatchdayLabels)
{
    // The cases sit on both sides of each switch: 46 is the last league day, 47 the first play-off
    // leg, 49 the final, and 50 goes back to counting legs.
    const std::pair<int, const char*> cases[] = {{1, "第1轮"}, {46, "第46轮"}, {47, "附加赛第1轮"},
        {48, "附加赛第2轮"}, {49, "附加赛决赛"}, {50, "附加赛第4轮"}};
    for (const auto& [day, label] : cases)
        EXPECT_EQ(league::matchdayLabel(day), label) << day;
}

TEST(BigLeagueText, TableMarksByTrendThenByPlace)
{
    struct Case {
        int rank, played, trend, league;
        const char* marks;
    };
    // Rows with 46 played reach the place rule, while those with 45 or 20 show the trend alone.
    // Rank 18 is tried on both sides of league id 90001, and trend 7 stands for an unknown value,
    // which gives no mark.
    const Case cases[] = {
        {22, 46, 0, 30001, "（降）"},
        {22, 46, 2, 30001, "（降）"}, // never twice
        {23, 46, 3, 30001, "（附）（降）"},
        {18, 46, 0, 90001, "（降）"},
        {18, 46, 0, 89999, ""},
        {21, 46, 1, 90003, "（晋）（降）"},
        {24, 45, 0, 30001, ""},
        {1, 46, 1, 30001, "（冠）"},
        {2, 20, 1, 30001, "（晋）"},
        {5, 46, 7, 30001, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(league::tableMarks({.rank = c.rank, .played = c.played, .upDownTrend = c.trend}, c.league),
            c.marks)
            << c.rank << " " << c.played << " " << c.trend << " " << c.league;
    EXPECT_EQ(league::seasonMark(1), "（晋）");
    EXPECT_EQ(league::seasonMark(2), "（降）");
    EXPECT_EQ(league::seasonMark(3), "（附）");
    EXPECT_EQ(league::seasonMark(0), "");
}

TEST(BigLeagueText, TiesShowTheirRankOnce)
{
    // Reads the ranks back as text, so numbers and the dashes written over them compare alike.
    const auto ranks = [](const Value& list) {
        std::vector<std::string> out;
        for (const Value& entry : list.elements())
            out.push_back(entry["paiming"].toString());
        return out;
    };
    // The third 2 is sent as text, which must still tie with the numbers before it. The 5 after
    // the run checks that a new rank ends the tie.
    Value list = json(R"([{"paiming": 1}, {"paiming": 2}, {"paiming": 2}, {"paiming": "2"}, {"paiming": 5},
        {"paiming": 5}])");
    league::markTies(list);
    EXPECT_EQ(ranks(list), (std::vector<std::string> {"1", "2", "—", "—", "5", "—"}));
    Value one = json(R"([{"paiming": 3}])");
    league::markTies(one);
    EXPECT_EQ(ranks(one), (std::vector<std::string> {"3"}));
    // An empty array and a null Value have no result to compare; the calls only have to return.
    Value none = Value::array();
    league::markTies(none);
    league::markTies(Value());
}

TEST(BigLeagueText, RewardsOfALevelFromTheTables)
{
    EXPECT_EQ(league::leagueLevel(30002), 3);
    EXPECT_EQ(league::leagueLevel(90001), 9);
    // An id that is already one digit is its own level.
    EXPECT_EQ(league::leagueLevel(1), 1);
    EXPECT_EQ(league::leagueLevel(0), 0);
    EXPECT_EQ(league::leagueLevel(-20001), 0);
    // The level checks above need no tables and run either way; in a build without the tables the
    // rest is skipped, not failed.
    if (!data::ClientData::shared().getDaLianSaiJiangLi("3001"))
        GTEST_SKIP() << "the league reward tables are not built in";

    const auto rows = league::seasonRewards(3);
    // Stops the test on a wrong count, because rows[0] and rows[3] are read below.
    ASSERT_EQ(rows.size(), 24u);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The row's level field holds the whole key, level times 1000 plus rank, so the first row
        // of level 3 has 3001.
        EXPECT_EQ(rows[i]->level, 3001 + int(i));
        EXPECT_EQ(rows[i]->pvprankname, int(i) + 1);
    }
    const std::string first = league::seasonRewardText(*rows[0]);
    // rfind with position 0 can match only at the start, which makes this a prefix check.
    EXPECT_EQ(first.rfind("  冠军:  资金×", 0), 0u) << first;
    EXPECT_EQ(first.find("a×"), std::string::npos);
    EXPECT_EQ(league::seasonRewardText(*rows[3]).rfind("  第4名:  ", 0), 0u);
    EXPECT_EQ(league::medalPicture(1), "UI/BigLianSai/jin.png");
    EXPECT_EQ(league::medalPicture(3), "UI/BigLianSai/tong.png");
    EXPECT_EQ(league::medalPicture(4), "");
    EXPECT_EQ(league::rewardRowPicture(3), "UI/BigLianSai/jiangliA.png");
    EXPECT_EQ(league::rewardRowPicture(24), "UI/BigLianSai/jiangliB.png");

    // Level 1's first place has seven items; "a" never shows.
    const std::string top = league::seasonRewardText(*league::seasonRewards(1)[0]);
    EXPECT_NE(top.find("万能球员卡×5  "), std::string::npos) << top;
    const std::string line = league::qualificationText(3);
    EXPECT_EQ(line.rfind("  甲级联赛资格奖励:  ", 0), 0u) << line;
    EXPECT_EQ(line.find("a×"), std::string::npos);
    // Two spaces at the end mean the last item came from one of the first four slots, since the
    // fifth adds only one.
    EXPECT_EQ(line.substr(line.size() - 2), "  ");

    // A level the tables do not hold: no rows, no line.
    EXPECT_TRUE(league::seasonRewards(0).empty());
    // Level 10 lies just past the upper limit of 9.
    EXPECT_TRUE(league::seasonRewards(10).empty());
    EXPECT_EQ(league::qualificationText(0), "");
}

class BigLeagueRows : public ::testing::Test {
protected:
    // Rows find the own club by this name, which decides the blue text in the tests below.
    void SetUp() override { shell::UserConfig::obj = json(R"({"name": "网页队"})"); }
    void TearDown() override
    {
        // Both records are static and outlive a test, so they are put back for the tests that
        // follow.
        shell::UserConfig::obj = Value();
        shell::leagueIdCon::id = 0;
    }
    ui::TestContext t;
};

TEST_F(BigLeagueRows, AMatchShowsItsScoresOrVs)
{
    league::dls::SaiChengElements row(t.pictures, nullptr);
    // A score or rank of -1 means there is none yet: the scores go blank, the middle reads VS, and
    // only the rank that was sent shows.
    row.setValue(json(R"({"attackTeamName": "网页队", "defenseTeamName": "蓝海", "attackTeamScore": "-1",
        "defenseTeamScore": "-1", "attackRank": "-1", "defenseRank": 4})"));
    EXPECT_EQ(row.txt_middle->text(), "VS");
    EXPECT_EQ(row.txt_attackScore->text(), "");
    EXPECT_EQ(row.txt_defenseScore->text(), "");
    EXPECT_EQ(row.txt_attackRank->text(), "");
    EXPECT_EQ(row.txt_defenseRank->text(), "4");
    EXPECT_EQ(row.txt_attackName->textColor(), league::kOwnBlue);
    EXPECT_EQ(row.txt_defenseName->textColor(), 0x000000u);
    // The sides are swapped to check the blue on the defending club. The score of 0 must show as a
    // digit and not count as missing.
    row.setValue(json(R"({"attackTeamName": "蓝海", "defenseTeamName": "网页队", "attackTeamScore": "2",
        "defenseTeamScore": 0})"));
    EXPECT_EQ(row.txt_middle->text(), ":");
    EXPECT_EQ(row.txt_attackScore->text(), "2");
    EXPECT_EQ(row.txt_defenseScore->text(), "0");
    EXPECT_EQ(row.txt_defenseName->textColor(), league::kOwnBlue);
    // No data: the row keeps what it showed.
    row.setValue(Value::object());
    EXPECT_EQ(row.txt_attackScore->text(), "2");
}

TEST_F(BigLeagueRows, TheTableRowShowsFormAndMarksTheSeasonRowTrendOnly)
{
    // A lowest-level league, so that place 18 falls under the 17 to 21 rule. The row's 20 + 6 + 20
    // matches make the 46 that rule waits for.
    shell::leagueIdCon::id = 90002;
    const Value data = json(R"({"id": 18, "name": "网页队", "win": 20, "ping": 6, "lose": 20, "state": -1,
        "upDownTrend": 3, "score": 66})");
    league::dls::LianSaiJiFenElements table(t.pictures, nullptr, true);
    table.setValue(data);
    EXPECT_EQ(table.txt_name->text(), "网页队（附）（降）");
    EXPECT_EQ(table.txt_played->text(), "46");
    EXPECT_EQ(table.txt_name->textColor(), league::kOwnBlue);
    // The same data with the last argument false must drop the place mark and keep the trend's.
    league::dls::LianSaiJiFenElements season(t.pictures, nullptr, false);
    season.setValue(data);
    EXPECT_EQ(season.txt_name->text(), "网页队（附）");
}

TEST_F(BigLeagueRows, NoNextMatchShowsDashesButTheOwnSide)
{
    league::dls::SaiChengGuiZeFrame page(nullptr);
    page.setValue(json(R"({"lunci": 5, "lunciCount": 46, "paiming": 3, "time": "12:00", "zhuname": "网页队",
        "zhupaiming": 3, "kename": "蓝海", "kepaiming": 9, "leagueRole": "规则", "nextBattle": true})"));
    EXPECT_EQ(page.txt_lunci->text(), "第5轮(共46轮)");
    EXPECT_EQ(page.txt_paiming->text(), "第3名");
    EXPECT_EQ(page.txt_zhu->text(), "网页队(第3)名");
    EXPECT_EQ(page.txt_ke->text(), "蓝海(第9)名");
    // Without nextBattle the four fields below turn to dashes although lunci, paiming and time
    // were sent. The own side and the rules text are still drawn.
    page.setValue(json(R"({"lunci": 5, "paiming": 3, "time": "12:00", "zhuname": "网页队", "zhupaiming": 3,
        "kename": "蓝海", "leagueRole": "规则"})"));
    for (const auto& field : {page.txt_lunci, page.txt_paiming, page.txt_time, page.txt_ke})
        EXPECT_EQ(field->text(), "--");
    EXPECT_EQ(page.txt_zhu->text(), "网页队(第3)名");
    EXPECT_EQ(page.txt_role->text(), "规则");
}

} // namespace
