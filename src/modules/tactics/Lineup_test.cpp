#include "modules/tactics/Lineup.h"

#include "data/ClientData.h"
#include "platform/formats/Json.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace tactics {
namespace {

using platform::Value;

// A squad entry of player ID: best site SITE, every site at LEVEL, form FORM.
std::string entry(
    int id, int site, int level, const std::string& form = "3", int physical = 80, int injure = 0)
{
    std::string levels;
    for (int s = 1; s <= 14; ++s)
        levels += (s > 1 ? ";" : "") + std::to_string(s) + ":" + std::to_string(level);
    return R"({"playerid": )" + std::to_string(id) + R"(, "bestposition": )" + std::to_string(site)
        + R"(, "physical": )" + std::to_string(physical) + R"(, "statusID": ")" + form + R"(", "injure": )"
        + std::to_string(injure) + R"(, "positionformat": ")" + levels + R"(", "complexscore": 80})";
}

Value body(const std::string& players, const std::string& formation, const std::string& starting,
    const std::string& substitute, const std::string& owned = R"([{"formationId": 1, "formationLevel": 0}])")
{
    const std::string text = R"({"playerList": [)" + players + R"(], "formationLevelList": )" + owned
        + R"(, "defaultFM": {"formationid": ")" + formation + R"(", "startingid": ")" + starting
        + R"(", "substitute": ")" + substitute + R"("}})";
    auto parsed = platform::parseJson(text);
    EXPECT_TRUE(parsed) << text;
    return parsed ? *parsed : Value();
}

// Eleven fit players 200001.. at site 1, each at level 10.
std::string eleven(int first = 200001, int count = 11)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += (i ? "," : "") + entry(first + i, 1, 10);
    return out;
}

std::string ids(int first, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += (i ? "," : "") + std::to_string(first + i);
    return out;
}

TEST(Lineup, ReadsTheSavedLineupAndNoticesEveryChange)
{
    Lineup lineup = Lineup::fromReply(body(eleven(200001, 13), "1", ids(200001, 11), "200012"), {});
    ASSERT_EQ(lineup.allPlayerData.size(), 13u);
    EXPECT_EQ(lineup.onSiteplayerDataList.size(), 11u);
    EXPECT_EQ(lineup.playerDataOnList().size(), 1u);
    EXPECT_FALSE(lineup.hasUnsavedChanges());
    // Swapping two starters and back leaves no change.
    lineup.exchange(View::Pitch, 0, 1);
    EXPECT_TRUE(lineup.hasUnsavedChanges());
    lineup.exchange(View::Pitch, 0, 1);
    EXPECT_FALSE(lineup.hasUnsavedChanges());
    // Placing on an occupied slot sends the occupant back to the list.
    ASSERT_TRUE(lineup.place(View::Pitch, 2, "200013"));
    EXPECT_EQ(lineup.player("200003")->onSiteStatus, kOnList);
    EXPECT_EQ(lineup.player("200013")->onSiteStatus, kStarter);
    // A bench slot filled past an empty bench leaves empty entries before it.
    lineup.sendBack(View::Bench, 0);
    ASSERT_TRUE(lineup.place(View::Bench, 3, "200003"));
    EXPECT_EQ(lineup.toSave().substitute, "0,,,200003");
    lineup.sendBack(View::Pitch, 4);
    EXPECT_TRUE(lineup.hasEmptyStarter());
}

TEST(Lineup, BrokenRepliesAreMadeWhole)
{
    // 999999 is not in the catalogue, 200001 stands twice, and there are 12 starters and 6 bench ids.
    const std::string starting = "999999,200001," + ids(200001, 10);
    Lineup lineup = Lineup::fromReply(
        body(eleven(200001, 17) + "," + entry(999999, 1, 10), "1", starting, ids(200012, 6)), {});
    EXPECT_EQ(lineup.allPlayerData.size(), 17u);
    ASSERT_EQ(lineup.onSiteplayerDataList.size(), 11u);
    EXPECT_EQ(lineup.onSiteplayerDataList[0], "0");
    EXPECT_EQ(lineup.onSiteplayerDataList[2], "0"); // 200001 counted once
    EXPECT_EQ(lineup.tiBuplayerDataList.size(), 5u);
    EXPECT_EQ(lineup.player("200017")->onSiteStatus, kOnList); // the sixth bench id is not read
    EXPECT_EQ(lineup.player("200011")->onSiteStatus, kOnList); // the twelfth starter is not read

    // A saved formation the club does not own: the first owned one, counted as a change.
    Lineup other = Lineup::fromReply(
        body(eleven(), "3", ids(200001, 11), "",
            R"([{"formationId": 7, "formationLevel": 1}, {"formationId": 2, "formationLevel": 0}])"),
        {});
    EXPECT_EQ(other.currentFormationID, "2");
    EXPECT_TRUE(other.hasUnsavedChanges());
}

TEST(Lineup, TotalsCountStartersAtTheirSitesWithTheFormationBonus)
{
    // Form outside 1 to 5 and a player without position levels count 0, never NaN.
    std::string players = eleven(200001, 9) + "," + entry(200010, 1, 10, "9") + R"(,{"playerid": 200011,
        "bestposition": 1, "physical": 80, "statusID": "3", "positionformat": ""})";
    Lineup lineup = Lineup::fromReply(body(players, "1", ids(200001, 11), ""), {});
    const Totals plain = lineup.totals();
    int sum = 0;
    for (int value : plain.values)
        sum += value;
    EXPECT_EQ(plain.composite, sum);
    EXPECT_GT(plain.composite, 0);
    const data::PlayerVO& formless = *lineup.player("200010");
    EXPECT_EQ(formless.getLocalTotal("1"), 0);
    EXPECT_EQ(lineup.player("200011")->getLocalTotal("14"), 0);

    // Strengthening level 3 at attack factor 0.005 of 4-4-2 raises attack by 1.5 %, cut.
    Lineup strong = Lineup::fromReply(
        body(players, "1", ids(200001, 11), "", R"([{"formationId": 1, "formationLevel": 3}])"), {});
    EXPECT_EQ(strong.totals().values[0], int(plain.values[0] * (1 + 3 * 0.005)));
    // No starters: all zero.
    Lineup empty = Lineup::fromReply(body(players, "1", "", ""), {});
    EXPECT_EQ(empty.totals(), Totals {});
}

TEST(Lineup, AutomaticLineupTakesFitPlayersAndSortsTheBenchByNumber)
{
    // Starters come from 11 strong players; the five left have sums far apart (checked as numbers).
    std::string players = eleven();
    // Injured and exhausted players are never picked.
    players += "," + entry(200012, 1, 20, "3", 80, 1) + "," + entry(200013, 1, 20, "3", 0);
    for (int id : {300001, 200014, 200015, 200016, 200017, 200018})
        players += "," + entry(id, 14, 1);
    Lineup lineup = Lineup::fromReply(body(players, "1", "", ""), {});
    EXPECT_TRUE(lineup.autoLineup());
    for (const std::string& id : lineup.onSiteplayerDataList) {
        EXPECT_NE(id, "200012");
        EXPECT_NE(id, "200013");
    }
    ASSERT_EQ(lineup.tiBuplayerDataList.size(), 5u);
    // 300001's base sum of 78 is the lowest: read as text it would lead the bench.
    EXPECT_EQ(std::count(lineup.tiBuplayerDataList.begin(), lineup.tiBuplayerDataList.end(), "300001"), 0);
    int previous = 1 << 30;
    for (const std::string& id : lineup.tiBuplayerDataList) {
        const int sum = lineup.player(id)->propertyAllSum();
        EXPECT_LE(sum, previous) << id;
        previous = sum;
    }

    // Too few fit players: the empty slots hold 0 and the result is a failure.
    Lineup few = Lineup::fromReply(body(eleven(200001, 8), "1", "", ""), {});
    EXPECT_FALSE(few.autoLineup());
    EXPECT_TRUE(few.hasEmptyStarter());
}

TEST(Lineup, TextsOfCardsAndRows)
{
    EXPECT_EQ(cutName("一二三四五六七", 6, ".."), "一二三四五六..");
    EXPECT_EQ(cutName("一二三四五六七", 4, "..."), "一二三四...");
    EXPECT_EQ(cutName("一二三四", 4, "..."), "一二三四");
    EXPECT_EQ(levelMark(0), "");
    EXPECT_EQ(levelMark(11), "MAX");
    EXPECT_EQ(levelMark(3), "+3");
    EXPECT_EQ(ratingText(85), "评分:85.0");
    EXPECT_EQ(ratingText(85.26), "评分:85.3");
    EXPECT_EQ(formText("1"), "神勇");
    EXPECT_EQ(formText("6"), "");
    EXPECT_EQ(splitIds("1,,2"), (std::vector<std::string> {"1", "", "2"}));
}

} // namespace
} // namespace tactics
