// The committed formation, facility, sponsor, creation, privilege and reward
// tables as the hub serves them: key sets and counts, the rows the screens
// rely on, the stated sums, and the messages of the throwing lookups.
#include "data/ClientData.h"

#include "data/KeyText.h"
#include "data/TableError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace data {
namespace {

// Collects the keys in the order the rows stand, so one comparison with an expected list catches a
// missing, extra, duplicate or misplaced row.
template <class Record> std::vector<int32_t> keysOf()
{
    std::vector<int32_t> keys;
    for (const Record& row : Record::rows())
        keys.push_back(row.key());
    return keys;
}

// Both ends are included: range(1, 4) gives 1, 2, 3, 4. A first above last gives an empty list.
std::vector<int32_t> range(int32_t first, int32_t last)
{
    std::vector<int32_t> out;
    for (int32_t k = first; k <= last; ++k)
        out.push_back(k);
    return out;
}

// Gives 37 keys: 1 to 19, then 21 to 38, with 20 left out.
std::vector<int32_t> formationKeys()
{
    auto keys = range(1, 19);
    for (int32_t k = 21; k <= 38; ++k)
        keys.push_back(k);
    return keys;
}

// A facility's key is its site times 100000 plus its level, so site 7 at level 3 is 700003. Ten
// sites with levels 0 to 10 make 110 keys, from 100000 to 1000010.
std::vector<int32_t> facilityKeys()
{
    std::vector<int32_t> keys;
    for (int32_t site = 1; site <= 10; ++site)
        for (int32_t level = 0; level <= 10; ++level)
            keys.push_back(site * 100000 + level);
    return keys;
}

TEST(ChoiceAndRewardTables, HoldTheirKeysInRowOrder)
{
    // The monthly and weekly tables have gaps in their keys, so a row's position can't stand in
    // for its key: 6 is the fifth row.
    const std::vector<int32_t> bands = {1, 2, 3, 4, 6, 11};
    EXPECT_EQ(keysOf<Formationsite>(), formationKeys());
    EXPECT_EQ(keysOf<Lineupsite>(), formationKeys());
    EXPECT_EQ(keysOf<Kezhidesc>(), formationKeys());
    EXPECT_EQ(keysOf<Building>(), facilityKeys());
    EXPECT_EQ(keysOf<Sponsor>(), range(1, 10));
    EXPECT_EQ(keysOf<Create>(), range(10001, 10015));
    EXPECT_EQ(keysOf<Vipview>(), range(1, 9));
    EXPECT_EQ(keysOf<Glimra>(), range(1, 10));
    EXPECT_EQ(keysOf<Activitytask>(), range(1, 8));
    EXPECT_EQ(keysOf<Activityreward>(), range(1, 4));
    EXPECT_EQ(keysOf<Loginreword>(), range(1, 5));
    EXPECT_EQ(keysOf<Invitereward>(), range(1, 5));
    EXPECT_EQ(keysOf<Leaguestart>(), range(1, 9));
    EXPECT_EQ(keysOf<Pvprankreward>(), range(1, 4));
    EXPECT_EQ(keysOf<Pvpcuprankreward>(), range(1, 6));
    EXPECT_EQ(keysOf<Pvpmonthreward>(), bands);
    EXPECT_EQ(keysOf<Pvpcupweekreward>(), bands);
}

TEST(ChoiceAndRewardTables, FormationsKeepTheirIdsAcrossTheMissingTwenty)
{
    ClientData hub;
    EXPECT_EQ(hub.getFormationsiteByID("20"), nullptr);
    EXPECT_EQ(hub.getLineup("20"), nullptr);
    EXPECT_EQ(hub.getKeZhimiaoshu("20"), nullptr);
    ASSERT_NE(hub.getFormationsiteByID("21"), nullptr);
    // id and formationid part ways after the gap: key 21 has id 20 and key 38 has id 37. The
    // lookups go by formationid, so passing a row's id here would find the wrong formation.
    EXPECT_EQ(hub.getFormationsiteByID("21")->id, 20);
    EXPECT_EQ(hub.getFormationsiteByID("21")->formationid, 21);
    EXPECT_EQ(hub.getFormationsiteByID("38")->id, 37);
    EXPECT_EQ(hub.getKeZhimiaoshu("21")->id, 20);
    // Compares pointers, so keyText(22) must lead to the very same row as the literal key, not
    // merely to an equal one.
    EXPECT_EQ(hub.getFormationsiteByID(keyText(22)), hub.getFormationsiteByID("22"));
    EXPECT_EQ(hub.getFormationsiteByID("22")->name, "4-4-2B");
}

TEST(ChoiceAndRewardTables, EveryFormationKeepsItsInvariants)
{
    ClientData hub;
    for (const Formationsite& row : Formationsite::rows()) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.site1, 14);
        EXPECT_EQ(row.x1, 205);
        EXPECT_EQ(row.y1, 269);
        // The five bonuses always share out the same total of 0.025. The tolerance is there
        // because decimal fractions added in binary rarely come out exact.
        EXPECT_NEAR(row.hitadd + row.defendadd + row.speedadd + row.skilladd + row.heightadd, 0.025, 1e-12);
        // The icon's file name is the formation's name without its dashes, so 4-4-2B must have
        // 442B.png.
        std::string icon;
        for (char ch : row.name)
            if (ch != '-')
                icon += ch;
        EXPECT_EQ(row.icon, icon + ".png");
        const Lineupsite* lineup = hub.getLineup(keyText(row.formationid));
        // The assertion ends the test at the first formation without a lineup, before the null
        // pointer would be read below.
        ASSERT_NE(lineup, nullptr);
        EXPECT_EQ(lineup->id, row.id);
        EXPECT_EQ(lineup->name, row.name);
        // The lineup's description repeats the formation's describe column, not its description
        // column. The two names are close but the texts differ, and the next check holds them
        // apart.
        EXPECT_EQ(lineup->description, row.describe);
        EXPECT_NE(lineup->description, row.description);
        // In the lineup table the slot that is the same for every formation is the eleventh,
        // whereas in the formation table it is the first.
        EXPECT_EQ(lineup->type11, 1);
        EXPECT_EQ(lineup->x11, 139);
        EXPECT_EQ(lineup->y11, 338);
        EXPECT_EQ(hub.getKeZhimiaoshu(keyText(row.formationid))->name, "克制" + std::string(row.name));
    }
}

TEST(ChoiceAndRewardTables, TheTellingFormationRowsStandAsTheGameHasThem)
{
    ClientData hub;
    const auto formation = hub.getFormationVOByID("10");
    ASSERT_TRUE(formation);
    EXPECT_EQ(formation->name, "5-3-2");
    const std::vector<FormationPoint> points = {{205, 269}, {323, 164}, {323, 269}, {323, 374}, {441, 423},
        {441, 106}, {554, 164}, {554, 269}, {554, 374}, {712, 211}, {712, 317}};
    // The points and the pointID list run in parallel: entry i of one belongs to entry i of the
    // other. The first pair, (205, 269) with 14, is the row's x1, y1 and site1. Order counts:
    // (441, 423) comes before (441, 106) and goes with 9, the other with 10.
    EXPECT_EQ(formation->points, points);
    EXPECT_EQ(formation->pointID,
        (std::vector<std::string> {"14", "13", "13", "13", "9", "10", "7", "7", "7", "1", "1"}));
    const Formationsite* threeThreeThreeOne = hub.getFormationsiteByID("29");
    EXPECT_EQ(threeThreeThreeOne->mc, 5); // the row states five; its slots hold six
    const Lineupsite* fourFiveOne = hub.getLineup("3");
    EXPECT_EQ(fourFiveOne->type8, 4); // a wide attacking midfielder drawn as a forward
    EXPECT_EQ(fourFiveOne->y8, 52);
}

TEST(ChoiceAndRewardTables, FacilitiesEndAtLevelTen)
{
    ClientData hub;
    const Building* dastro = hub.getBuildingByID("700003");
    ASSERT_NE(dastro, nullptr);
    EXPECT_EQ(dastro->name, "Dastro世纪");
    EXPECT_EQ(dastro->pic, "dt");
    EXPECT_EQ(dastro->consume, 168000);
    // 100011 would be level 11 of site 1. Level 10 is the last, and its nextoutput of -1 says that
    // no further level follows, so it must not be shown or added as an amount.
    EXPECT_EQ(hub.getBuildingByID("100011"), nullptr);
    EXPECT_EQ(hub.getBuildingByID("100010")->nextoutput, -1);
    // Level 0 stands for the site before anything is built. It has -1 for its own output and
    // opening level, but its nextoutput already states what level 1 yields.
    const Building* empty = hub.getBuildingByID("500000");
    EXPECT_EQ(empty->output, -1);
    EXPECT_EQ(empty->openlv, -1);
    EXPECT_EQ(empty->pic, "zqcdz");
    EXPECT_EQ(empty->nextoutput, hub.getBuildingByID("500001")->output);
    EXPECT_EQ(hub.getBuildingByID(keyText(200001)), hub.getBuildingByID("200001"));
}

TEST(ChoiceAndRewardTables, ReplyEntryNOfTheSponsorsIsRowN)
{
    ClientData hub;
    std::vector<std::string> names;
    for (const Sponsor& sponsor : hub.getSponsorList())
        names.emplace_back(sponsor.name);
    // Asserted, not just expected, because names[9] would read past the end of a shorter list.
    ASSERT_EQ(names.size(), 10u);
    EXPECT_EQ(names[9], "PISCES"); // text order would put "10" second
    EXPECT_EQ(hub.getSponsorVOById(1)->power, 0);
    // The lookup by id starts at 1, while positions in the list start at 0, so an index can't be
    // passed on unchanged.
    EXPECT_EQ(hub.getSponsorVOById(0), nullptr);
}

TEST(ChoiceAndRewardTables, CreationChoicesRunWithoutAGapFrom10001)
{
    ClientData hub;
    // 10000 and 10016 are the nearest numbers on either side of the fifteen keys. The picture
    // numbers follow the key's last digits: 10003 goes with teamLogo3.png and 10012 with
    // jerseyLogo12.png.
    EXPECT_EQ(hub.getCreateID("10000"), nullptr);
    EXPECT_EQ(hub.getCreateID("10016"), nullptr);
    EXPECT_EQ(hub.getCreateID("10003")->teamLogo, "teamLogo3.png");
    EXPECT_EQ(hub.getCreateID("10012")->jerseyLogo, "jerseyLogo12.png");
    EXPECT_EQ(hub.getCreateID("10015")->site, 14);
    EXPECT_EQ(hub._create.dataMapping().size(), 15u);
}

TEST(ChoiceAndRewardTables, PrivilegeListsCountTheirLines)
{
    ClientData hub;
    // Each row has fourteen fixed text columns, and the unused ones hold the filler "a". Counting
    // the rest gives the real length: 4 lines in row 1, so ten fillers, and 10 lines in row 9, so
    // four.
    const auto lines = [](const Vipview& row) {
        const std::string_view all[]
            = {row.description1, row.description2, row.description3, row.description4, row.description5,
                row.description6, row.description7, row.description8, row.description9, row.description10,
                row.description11, row.description12, row.description13, row.description14};
        int count = 0;
        for (std::string_view line : all)
            count += line != "a";
        return count;
    };
    EXPECT_EQ(hub._vipmes.dataMapping().size(), 9u);
    EXPECT_EQ(lines(*hub.getVipmesg("1")), 4);
    EXPECT_EQ(lines(*hub.getVipmesg("9")), 10);
    EXPECT_EQ(hub.getVipmesg("10"), nullptr);
    EXPECT_EQ(hub.getGlimra("10")->rewardCount1, 300000);
    EXPECT_EQ(hub.getGlimra("8")->rewardName4, "3级能量包");
}

TEST(ChoiceAndRewardTables, LivenessPointsReachTheTopChest)
{
    ClientData hub;
    int32_t points = 0;
    for (const Activitytask& task : Activitytask::rows())
        points += task.rewardActivity;
    // The points of all eight tasks add up to exactly the activity stated in row 4, so changing a
    // task's points or that threshold alone fails here.
    EXPECT_EQ(points, hub.getActRewardList("4").activity);
    EXPECT_EQ(hub.getActRewardList("2").rewardItem1, 100001);
    // This lookup reports an unknown key with null, while getActRewardList returns a reference and
    // throws instead. Callers have to handle the two differently.
    EXPECT_EQ(hub.getLoginAward("0"), nullptr);
    EXPECT_EQ(hub.getYaoqingJiangli("4")->item4, "球员训话卡");
}

TEST(ChoiceAndRewardTables, SharePromptsDifferByPlatformOnlyWhereTheGameSays)
{
    ClientData hub;
    EXPECT_EQ(Openpanl::rows().size(), 306u);
    const Openpanl& firstPlatform = hub.getOpenPanl("1005");
    const Openpanl& secondPlatform = hub.getOpenPanl("1019");
    EXPECT_EQ(firstPlatform.tiggerValue, 2);
    EXPECT_EQ(firstPlatform.type, "brag");
    EXPECT_EQ(secondPlatform.tiggerValue, 4);
    EXPECT_EQ(secondPlatform.type, "a");
    EXPECT_EQ(firstPlatform.desc2, secondPlatform.desc2);
    EXPECT_EQ(hub.getOpenPanl("8002").tiggerValue, 4);
    EXPECT_EQ(hub.getOpenPanl(keyText(5189)).causeValue, 10100);
    // The 306 rows fall into three runs of 102. The same prompt lies 14 further on in the key and
    // 102 further on in the id: 1001, 1015 and 1029 have ids 1, 103 and 205. In the same way 1005
    // and 1019 above are one prompt on two platforms.
    EXPECT_EQ(hub.getOpenPanl("1001").id, 1);
    EXPECT_EQ(hub.getOpenPanl("1015").id, 103);
    EXPECT_EQ(hub.getOpenPanl("1029").id, 205);
    int invitations = 0;
    // Rows with a causeType of -1 are the invitations; the comparison adds 1 for each of them.
    for (const Openpanl& row : Openpanl::rows())
        invitations += row.causeType == -1;
    EXPECT_EQ(invitations, 30);
}

TEST(ChoiceAndRewardTables, PremiumCardsMatchTheirCatalogueRows)
{
    ClientData hub;
    EXPECT_EQ(Convertplayer::rows().size(), 119u);
    EXPECT_EQ(hub.getRallow("400119"), nullptr);
    ASSERT_NE(hub.getRallow("400120"), nullptr);
    // A player lookup takes an edition as well as the key; the default-constructed one is used for
    // all cards.
    const Edition web;
    for (const Convertplayer& card : Convertplayer::rows()) {
        SCOPED_TRACE(card.playerId);
        EXPECT_EQ(card.itemNum, 3000);
        EXPECT_EQ(card.preItemNum, 2500);
        const Playernature* premium = hub.getPlayerNatureByID(keyText(card.playerId), web);
        ASSERT_NE(premium, nullptr);
        // The card repeats the catalogue's name and picture, and its commonPlayerId must equal the
        // premium player's zuid. A change to these columns in one table has to be made in the
        // other too.
        EXPECT_EQ(card.playerName, premium->name);
        EXPECT_EQ(card.playerImg, premium->pic);
        EXPECT_EQ(card.commonPlayerId, premium->zuid);
        EXPECT_EQ(premium->worth, 7);
    }
}

TEST(ChoiceAndRewardTables, ThrowingLookupsNameTheMissingKeyAndTheirTable)
{
    ClientData hub;
    struct Case {
        std::function<void()> lookup;
        const char* message;
    };
    // The keys are near misses. The monthly 5 falls in the gap between 4 and 6, and the weekly 20
    // is the upper bound stated in row 11 but not a key itself: these lookups match keys exactly
    // and never pick the band a number falls in. 1043 is one step of 14 beyond 1029, past the
    // third run of prompts.
    const Case cases[] = {
        {[&] { hub.getActRewardList("5"); }, "配置表中没有ID为 5的 活跃度的对象"},
        {[&] { hub.getPvpRewardList("5"); }, "配置表中没有ID为 5的 联赛当前榜的对象"},
        {[&] { hub.getPvpMonthRewardList("5"); }, "配置表中没有ID为 5的 联赛月榜的对象"},
        {[&] { hub.getPvpCupRewardList("7"); }, "配置表中没有ID为 7的 杯赛排名奖励的对象"},
        {[&] { hub.getPvpCupWeekRewardList("20"); }, "配置表中没有ID为 20的 杯赛周榜的对象"},
        {[&] { hub.getOpenPanl("8001"); }, "配置表中没有ID为 8001的 炫耀的对象"},
        {[&] { hub.getOpenPanl("11003"); }, "配置表中没有ID为 11003的 炫耀的对象"},
        {[&] { hub.getOpenPanl("1043"); }, "配置表中没有ID为 1043的 炫耀的对象"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        try {
            c.lookup();
            // Reached only when the lookup returns normally. It records a failure and lets the
            // loop go on to the remaining cases.
            ADD_FAILURE() << "no error";
        } catch (const TableError& error) {
            // Compares the characters, not the pointers, so the wording, the key and the table's
            // name must all match exactly.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    EXPECT_EQ(hub.getPvpRewardList("4").item3count, -1);
    EXPECT_EQ(hub.getPvpCupWeekRewardList("11").pvpmonthmax, 20);
    EXPECT_EQ(hub.getPvpMonthRewardList("6").id, 5);
}

} // namespace
} // namespace data
