/*
 * Checks the data hub against small hand-made tables and, in a few tests, against its default
 * rows. Each test constructs its own hub, so table builds and picture writes in one cannot reach
 * another. TableSources decides the content: use supplies rows for one record type, and allEmpty
 * leaves the tables without rows. Helpers near the tests that need them build the formation,
 * player and slot rows, with values picked so that a mixed-up field or key shows in the result.
 */
#include "data/ClientData.h"

#include "data/TableError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace data {
namespace {

// Formation 1 at levels 1 to 100 (keys 101 to 200) and formation 21 at level 1.
std::vector<Formationstreng> strengRows()
{
    std::vector<Formationstreng> rows;
    auto add = [&rows](int32_t formation, int32_t level) {
        // Read before the push, so ids run from 1 to 101 while the keys are formation * 100 +
        // level. The last row has id 101 but key 21 * 100 + 1 = 2101.
        const auto id = static_cast<int32_t>(rows.size()) + 1;
        rows.push_back({id, formation * 100 + level, formation, level, "4-4-2", "442.png", level, level,
            level, level, level, 5 * level, "", 1000 * level, 10 * level});
    };
    for (int32_t level = 1; level <= 100; ++level)
        add(1, level);
    add(21, 1);
    return rows;
}

TEST(ClientData, KeysAreTheExactDecimalText)
{
    const auto rows = strengRows();
    ClientData hub(TableSources().use<Formationstreng>(rows));
    EXPECT_EQ(hub.getFormationStreng("101").formationLevel, 1);
    EXPECT_EQ(hub.findFormationStreng("0101"), nullptr);
    EXPECT_EQ(hub.findFormationStreng(" 101"), nullptr);
    // Key 200 is formation 1 at level 100, not a level-0 row of formation 2.
    EXPECT_EQ(hub.getFormationStreng("200").formationId, 1);
    EXPECT_EQ(hub.getFormationStreng("200").formationLevel, 100);
    // keyText(2101) gives "2101", the way code holding a numeric key gets a lookup key.
    EXPECT_EQ(hub.getFormationStreng(keyText(2101)).formationId, 21);
}

TEST(ClientData, ThrowingLookupsNameTheKeyAndTheTable)
{
    const auto rows = strengRows();
    // Only the formation table has rows, so lookups in the other tables must miss whatever the
    // key. The two formation keys miss as well: "100" is just below the first key, 101, and "2050"
    // falls between 200 and 2101.
    ClientData hub(TableSources::allEmpty().use<Formationstreng>(rows));
    // std::function lets lambdas of different types share one array. They capture hub by
    // reference, so it has to outlive the cases. The message serves as both the expected text and
    // the trace label.
    struct Case {
        const char* key;
        std::function<void(const char*)> lookup;
        std::function<bool(const char*)> findsNothing;
        const char* message;
    };
    const Case cases[] = {
        {"2050", [&](const char* k) { hub.getFormationStreng(k); },
            [&](const char* k) { return !hub.findFormationStreng(k); },
            "配置表中没有ID为 2050的 阵型强化的对象"},
        {"100", [&](const char* k) { hub.getFormationStreng(k); },
            [&](const char* k) { return !hub.findFormationStreng(k); },
            "配置表中没有ID为 100的 阵型强化的对象"},
        {"5", [&](const char* k) { hub.getPvpMonthRewardList(k); },
            [&](const char* k) { return !hub.findPvpMonthRewardList(k); },
            "配置表中没有ID为 5的 联赛月榜的对象"},
        {"9", [&](const char* k) { hub.getPvpRewardList(k); },
            [&](const char* k) { return !hub.findPvpRewardList(k); },
            "配置表中没有ID为 9的 联赛当前榜的对象"},
        {"5", [&](const char* k) { hub.getActRewardList(k); },
            [&](const char* k) { return !hub.findActRewardList(k); }, "配置表中没有ID为 5的 活跃度的对象"},
        {"7", [&](const char* k) { hub.getPvpCupRewardList(k); },
            [&](const char* k) { return !hub.findPvpCupRewardList(k); },
            "配置表中没有ID为 7的 杯赛排名奖励的对象"},
        {"20", [&](const char* k) { hub.getPvpCupWeekRewardList(k); },
            [&](const char* k) { return !hub.findPvpCupWeekRewardList(k); },
            "配置表中没有ID为 20的 杯赛周榜的对象"},
        {"20003", [&](const char* k) { hub.getTeShu(k); }, [&](const char* k) { return !hub.findTeShu(k); },
            "配置表中没有ID为 20003的 特殊buff的对象"},
        {"11003", [&](const char* k) { hub.getOpenPanl(k); },
            [&](const char* k) { return !hub.findOpenPanl(k); }, "配置表中没有ID为 11003的 炫耀的对象"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // A try block in place of EXPECT_THROW, because the text of the error is checked too.
        // ADD_FAILURE is reached only if the lookup returns, and an exception of another type
        // passes this catch and fails the test.
        try {
            c.lookup(c.key);
            ADD_FAILURE() << "no error";
        } catch (const TableError& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
        // The twin gets the same key and must report the miss without throwing.
        EXPECT_TRUE(c.findsNothing(c.key));
    }
}

TEST(ClientData, BuildsATableOnItsFirstLookupOnly)
{
    ClientData hub;
    // _light and _create are public members of the hub, which lets the test ask built() without a
    // lookup that would itself build the table.
    EXPECT_FALSE(hub._light.built());
    EXPECT_FALSE(hub._create.built());
    const Light* first = hub.getLight("1");
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(hub._light.built());
    EXPECT_FALSE(hub._create.built()); // other tables stay unbuilt
    // An equal pointer shows that the second lookup answered from the same row and did not rebuild
    // the table.
    EXPECT_EQ(hub.getLight("1"), first);
}

TEST(ClientData, WorksWithEmptyTables)
{
    // Each kind of answer to a miss is covered: null pointer, empty container, empty view, empty
    // optional and TableError.
    ClientData hub(TableSources::allEmpty());
    EXPECT_EQ(hub.getItemByID("100001"), nullptr);
    EXPECT_EQ(hub.getLight("1"), nullptr);
    EXPECT_TRUE(hub.getStars().empty());
    EXPECT_EQ(hub.getSponsorVOById(1), nullptr);
    EXPECT_EQ(hub.getLocalName("1"), "");
    EXPECT_FALSE(hub.getPlayerVOByID("200001", {}));
    EXPECT_FALSE(hub.getFormationVOByID("1"));
    EXPECT_THROW(hub.getTeShu("20001"), TableError);
    EXPECT_EQ(hub.findFormationStreng("101"), nullptr);
    EXPECT_TRUE(hub.getSponsorList().empty());
    // The temporary vector lives until the end of the full expression, so the span made from it
    // stays valid during the call.
    EXPECT_TRUE(hub.getAllFormationVO(std::vector<OwnedFormation> {{"1", 3}}).empty());
}

TEST(ClientData, PositionsAnswerTheirShortAndFullNames)
{
    ClientData hub;
    EXPECT_EQ(hub.getLocalByID("1"), "ST");
    EXPECT_EQ(hub.getLocalName("1"), "前锋");
    EXPECT_EQ(hub.getLocalByID("15"), "替补");
    EXPECT_EQ(hub.getLocalName("14"), "门将");
    // "0" and "16" lie just outside the ids 1 and 15 that are found above, and "01" shows that a
    // leading zero is not dropped.
    for (const char* unknown : {"0", "16", "", "01"}) {
        SCOPED_TRACE(unknown);
        EXPECT_EQ(hub.getLocalByID(unknown), "");
        EXPECT_EQ(hub.getLocalName(unknown), "");
    }
}

TEST(ClientData, LightsAreTheTwoLineupThresholds)
{
    ClientData hub;
    // ASSERT ends the test on null, so the next line does not read through a null pointer.
    ASSERT_NE(hub.getLight("1"), nullptr);
    EXPECT_EQ(hub.getLight("1")->light, 25);
    EXPECT_EQ(hub.getLight("2")->light, 50);
    EXPECT_EQ(hub.getLight("3"), nullptr);
}

// The values are matched to fields by position, so a field added to Playernature in the middle
// shifts all that follow. Player One's stored picture equals its second alternative, so only
// Player Two can tell "as stored" from the choice for other phones.
constexpr Playernature kPlayers[] = {
    {1, 200001, "Player One", "p1.png", "default.png", "p1.png", 4, 4, 100, 50, 80, 90, 70, 3, 0, 0, 0, 0,
        "Club", 180, "1990-01-01", "Nation", "flag.jpg", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 1,
        -1, -1, -1, 101},
    {2, 200002, "Player Two", "p2.png", "default.png", "p2android.png", 1, 1, 1, 1, 1, 1, 1, 3, 0, 0, 0, 0,
        "Club", 180, "1990-01-01", "Nation", "flag.jpg", 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 33, 0, 1, -1,
        -1, -1, 110},
};

TEST(ClientData, PlayerPictureFollowsTheEdition)
{
    // Here pic1 and pic2 are the pictures expected for the first and the second player, not the
    // row fields of the same names.
    struct Case {
        Edition edition;
        const char* pic1;
        const char* pic2;
    };
    const Case cases[] = {
        {{1, 1}, "default.png", "default.png"}, // iOS phone: pic1
        {{1, 2}, "p1.png", "p2android.png"}, // other phones: pic2
        {{0, 1}, "p1.png", "p2.png"}, // web: as stored
        {{7, 1}, "p1.png", "p2.png"}, // any other edition value: as stored
    };
    for (const auto& c : cases) {
        // Packs the edition into one number for the failure text: client 1 with iosOrAnd 2 shows
        // as 12, and client 7 with 1 as 71.
        SCOPED_TRACE(c.edition.client * 10 + c.edition.iosOrAnd);
        // A new hub for every case, since the choice stays in the row. With one shared hub, the
        // web case would still see "p2android.png" from the case before it.
        ClientData hub(TableSources().use<Playernature>(kPlayers));
        EXPECT_EQ(hub.getPlayerNatureByID("200001", c.edition)->pic, c.pic1);
        EXPECT_EQ(hub.getPlayerVOByID("200002", c.edition)->pic, c.pic2);
    }
}

TEST(ClientData, PictureChoiceStaysInTheSharedRow)
{
    ClientData hub(TableSources().use<Playernature>(kPlayers));
    // The result is dropped on purpose; the call is made for its write to the row.
    hub.getPlayerNatureByID("200001", {1, 1});
    // A later reader that applies no choice still sees the iOS picture.
    EXPECT_EQ(hub.getPlayerNatureByID("200001", {0, 0})->pic, "default.png");
    // The value object copies pic from that same row, so it carries the earlier choice too.
    EXPECT_EQ(hub.getPlayerVOByID("200001", {0, 0})->pic, "default.png");
}

TEST(ClientData, PlayerVOCopiesTheCatalogueAttributesOnly)
{
    ClientData hub(TableSources().use<Playernature>(kPlayers));
    const auto player = hub.getPlayerVOByID("200001", {});
    ASSERT_TRUE(player);
    EXPECT_EQ(player->playerId, "200001");
    EXPECT_EQ(player->name, "Player One");
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments. Five different values make a swapped pair of attributes visible.
    EXPECT_EQ((std::array {player->hit, player->defend, player->speed, player->skill, player->body}),
        (std::array {100, 50, 80, 90, 70}));
    // These members have no source in the row copy and must keep their defaults. The score needs
    // isnan because NaN compares unequal even to itself.
    EXPECT_EQ(player->worth, 0);
    EXPECT_FALSE(player->statusID);
    EXPECT_TRUE(std::isnan(player->complexscore));
    EXPECT_FALSE(hub.getPlayerVOByID("200003", {}));
    EXPECT_FALSE(hub.getPlayerVOByID("0200001", {}));
}

TEST(Playernature, SiteArrayListsThe14LevelsInPositionOrder)
{
    const auto levels = kPlayers[0].getSiteArray();
    EXPECT_EQ(levels.size(), 14u);
    EXPECT_EQ(levels[0], kPlayers[0].STlv);
    EXPECT_EQ(levels[13], kPlayers[0].GKlv);
    // The second player's level 33 stands among ones, so index 13 cannot match by chance.
    EXPECT_EQ(kPlayers[1].getSiteArray()[13], 33);
}

Formationsite formationRow(int32_t id, int32_t key, std::string_view name, std::array<int32_t, 33> slots)
{
    // Empty braces zero the numeric fields, so those not set below have a known value.
    Formationsite row {};
    row.id = id;
    row.formationid = key;
    row.name = name;
    row.describe = "平行中场";
    // Lists the fields as site, x, y for slot 1, then slot 2 and so on, so slots[i] lands in
    // slotFields[i]. With k442, indexes 3 to 5 put 12, 347 and 106 into site2, x2 and y2. Both
    // arrays hold 33 entries, and the loop relies on that.
    int32_t* slotFields[] = {&row.site1, &row.x1, &row.y1, &row.site2, &row.x2, &row.y2, &row.site3, &row.x3,
        &row.y3, &row.site4, &row.x4, &row.y4, &row.site5, &row.x5, &row.y5, &row.site6, &row.x6, &row.y6,
        &row.site7, &row.x7, &row.y7, &row.site8, &row.x8, &row.y8, &row.site9, &row.x9, &row.y9, &row.site10,
        &row.x10, &row.y10, &row.site11, &row.x11, &row.y11};
    for (std::size_t i = 0; i < slots.size(); ++i)
        *slotFields[i] = slots[i];
    row.description = "攻守平衡";
    row.icon = "442.png";
    row.hitadd = 0.005;
    row.defendadd = 0.004;
    row.speedadd = 0.006;
    row.skilladd = 0.007;
    row.heightadd = 0.003;
    row.gk = 1;
    return row;
}

// Eleven triples of site, x and y. Sites such as 13 and 7 occur more than once, which exercises
// repeated entries in pointID.
const std::array<int32_t, 33> k442 = {14, 205, 269, 12, 347, 106, 13, 347, 211, 13, 347, 317, 11, 347, 423, 6,
    506, 106, 7, 506, 211, 7, 506, 317, 5, 506, 423, 1, 686, 211, 1, 686, 317};

TEST(ClientData, FormationVOCarriesTheRowsSlotsInSlotOrder)
{
    // The second row has id 20 but key 21, so a lookup that went by the row id would be caught.
    const Formationsite rows[] = {formationRow(1, 1, "4-4-2", k442), formationRow(20, 21, "4-4-1-1", k442)};
    ClientData hub(TableSources().use<Formationsite>(rows));
    const auto formation = hub.getFormationVOByID("1");
    ASSERT_TRUE(formation);
    EXPECT_EQ(formation->formationid, "1");
    EXPECT_EQ(formation->name, "4-4-2");
    EXPECT_EQ(formation->describe, "平行中场");
    EXPECT_EQ(formation->icon, "442.png");
    EXPECT_EQ(formation->bodyadd, 0.003); // the row's heightadd
    EXPECT_EQ(formation->hitadd, 0.005);
    ASSERT_EQ(formation->points.size(), 11u);
    EXPECT_EQ(formation->points.front(), (FormationPoint {205, 269}));
    EXPECT_EQ(formation->points.back(), (FormationPoint {686, 317}));
    EXPECT_EQ(formation->pointID,
        (std::vector<std::string> {"14", "12", "13", "13", "11", "6", "7", "7", "5", "1", "1"}));
    // getLocalID takes a slot index as text, counted from zero: "0" is the first slot and "10" the
    // eleventh. Indexes outside that range give an empty answer.
    EXPECT_EQ(formation->getLocalID("0"), "14");
    EXPECT_EQ(formation->getLocalID("10"), "1");
    EXPECT_EQ(formation->getLocalID("11"), "");
    EXPECT_EQ(formation->getLocalID("-1"), "");
    EXPECT_FALSE(formation->tibuID);
    EXPECT_EQ(formation->formationLevel, 0);
    EXPECT_EQ(hub.getFormationVOByID("21")->name, "4-4-1-1");
    EXPECT_FALSE(hub.getFormationVOByID("20"));
}

TEST(ClientData, AllFormationVOKeepsOrderSetsLevelsAndSkipsUnknownIds)
{
    const Formationsite rows[] = {formationRow(1, 1, "4-4-2", k442), formationRow(20, 21, "4-4-1-1", k442)};
    ClientData hub(TableSources().use<Formationsite>(rows));
    EXPECT_TRUE(hub.getAllFormationVO({}).empty());
    // The unknown "20" sits in the middle, so the test sees the gap close and level 7 stay with
    // formation "1". The ids are not in ascending order, which shows that the result follows the
    // input.
    const OwnedFormation owned[] = {{"21", 30}, {"20", 5}, {"1", 7}};
    const auto formations = hub.getAllFormationVO(owned);
    ASSERT_EQ(formations.size(), 2u);
    EXPECT_EQ(formations[0].formationid, "21");
    EXPECT_EQ(formations[0].formationLevel, 30);
    EXPECT_EQ(formations[1].formationid, "1");
    EXPECT_EQ(formations[1].formationLevel, 7);
}

TEST(ClientData, SponsorsAreWalkedInRowOrderAndFoundById)
{
    std::vector<Sponsor> rows;
    // Only row 10 has a name of its own, so finding "PISCES" proves that the search reached the
    // last row.
    for (int32_t id = 1; id <= 10; ++id)
        rows.push_back(
            {id, id, id == 10 ? "PISCES" : "Sponsor", "", 10, 300, 1, 0, 40000 + 2000 * id, "icon.png"});
    ClientData hub(TableSources().use<Sponsor>(rows));
    std::vector<int32_t> order;
    for (const Sponsor& sponsor : hub.getSponsorList())
        order.push_back(sponsor.sponsorid);
    EXPECT_EQ(order, (std::vector<int32_t> {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(hub.getSponsorVOById(10)->name, "PISCES");
    // 0 and 11 are the nearest ids on either side of the range 1 to 10.
    EXPECT_EQ(hub.getSponsorVOById(0), nullptr);
    EXPECT_EQ(hub.getSponsorVOById(11), nullptr);
}

TEST(ClientData, ShopTabsAreFiveNewEntriesEveryCall)
{
    ClientData hub;
    const auto first = hub.getShopItemTypeVOArr();
    const auto second = hub.getShopItemTypeVOArr();
    EXPECT_EQ(first, second);
    // Both vectors are alive here, so different addresses prove separate storage and not a reused
    // buffer.
    EXPECT_NE(first.data(), second.data());
    EXPECT_EQ(first,
        (std::vector<ShopItemTypeVO> {{1, "热卖"}, {2, "消耗类"}, {3, "战术类"}, {4, "活动"}, {5, "其他"}}));
}

} // namespace
} // namespace data
