// The big league's pages end to end against the stand-in server: the own
// league's next match, points table, matchdays, scorers, rewards and
// earlier seasons, another league's pages; the refusals of each page; and
// the faults mended: the latest season is learnt from each answer to the
// first request of the seasons page, an unknown league level shows no
// rewards, and an answer for a tab left draws nothing.
#include "modules/league/BigLeague.h"
#include "modules/league/BigPageMeds.h"
#include "modules/league/BigPages.h"
#include "modules/league/LeagueRoads.h"
#include "modules/league/LeagueSelect.h"
#include "modules/league/Parts.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/gateway/Reply.h"
#include "shell/records/UserConfig.h"
#include "shell/records/leagueIdCon.h"
#include "tests/e2e/harness/StandInServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using platform::Value;
using shell::FacadeCollection;
using namespace league::dls;

// The tabs in kPageSlots order.
enum Tab { Guize, Jifen, Saicheng, Qiuyuan, Jiangli, Lijie };

class BigLeagueRoads : public league::roads::LeagueFamilyTest {
protected:
    void begin(const std::string& rules = "{}")
    {
        start(e2e::demoScenario(rules), 0, 2, {"--openid=web-demo"});
        ASSERT_TRUE(waitForMainScreen());
        FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
    }
    template <class Page> Page& page(Tab tab) { return dynamic_cast<Page&>(*big().page(size_t(tab))); }
    template <class Med> Med& med(std::string_view name)
    {
        return dynamic_cast<Med&>(*big().retrieveMediator(std::string(name)));
    }
    // The own league by "前往所在联赛", its first page drawn.
    void openOwnLeague(const std::function<bool()>& drawn = nullptr)
    {
        openSelection();
        const size_t before = countOf(3134);
        kit.click(select().frame()->btn_goLeague.get());
        ASSERT_TRUE(waitFor(
            [&] { return big().started() && countOf(3134) > before && idle() && (!drawn || drawn()); },
            "own league"));
        kit.stepFrames(2);
    }
    // The big league's requests since the test began, in order.
    std::vector<uint32_t> leagueCodes()
    {
        std::vector<uint32_t> out;
        for (const uint32_t code : gatewayCodes())
            if (code >= 3130 && code <= 3136 && code != 3131)
                out.push_back(code);
        return out;
    }
    // League tile INDEX of group GROUP, from the selection screen shown;
    // another league opens on its points table.
    void openLeague(int group, int index)
    {
        if (!select().started())
            openSelection();
        const size_t before = countOf(3136);
        for (const int at : {group, index}) {
            auto* tile = select().frame()->tileAt(at);
            ASSERT_NE(tile, nullptr);
            kit.click(tile);
            kit.stepFrames(2);
        }
        ASSERT_TRUE(waitFor(
            [&] {
                return big().started() && countOf(3136) > before && idle()
                    && page<LianSaiJiFen>(Jifen).fix->length() > 0;
            },
            "the league's table"));
        kit.stepFrames(2);
    }
    void back()
    {
        const size_t before = countOf(3131);
        kit.click(big().frame()->btn_back.get());
        ASSERT_TRUE(waitFor(
            [&] {
                return select().started() && countOf(3131) > before && idle()
                    && select().frame()->fix->length() > 0;
            },
            "the selection again"));
        kit.stepFrames(2);
    }
    // Selects TAB and waits for the answer to CODE (0: none is sent).
    void show(Tab tab, uint32_t code)
    {
        const size_t before = code ? countOf(code) : 0;
        kit.click(big().frame()->tabs[size_t(tab)]->button.get());
        ASSERT_TRUE(waitFor([&] { return (!code || countOf(code) > before) && idle(); }, "the page"));
        kit.stepFrames(2);
    }
    void tap(ui::Button& button, uint32_t code)
    {
        ASSERT_TRUE(button.enable());
        tapFor(&button, code);
    }
    std::string ownName() { return shell::readText(shell::UserConfig::obj, "name"); }
};

TEST_F(BigLeagueRoads, TheOwnLeaguesSixPages)
{
    begin();
    openOwnLeague([&] { return page<SaiChengGuiZeFrame>(Guize).txt_lunci->text() != "--"; });
    // The header and the first page's request, each once (two connections: the server may see either first).
    auto codes = leagueCodes();
    std::sort(codes.begin(), codes.end());
    EXPECT_EQ(codes, (std::vector<uint32_t> {3134, 3135}));
    EXPECT_EQ(lastBodyOf(3134)["liansaiid"].toInt32(), 90003);

    auto& next = page<SaiChengGuiZeFrame>(Guize);
    EXPECT_EQ(next.txt_lunci->text(), "第21轮(共46轮)");
    EXPECT_EQ(next.txt_paiming->text().rfind("第", 0), 0u);
    EXPECT_NE(next.txt_time->text(), "--");
    EXPECT_NE(next.txt_ke->text(), "--");
    const bool ownHome = next.txt_zhu->text().rfind(ownName(), 0) == 0;
    EXPECT_EQ((ownHome ? next.txt_zhu : next.txt_ke)->textColor(), league::kOwnBlue);
    EXPECT_NE(next.txt_role->text().find("46轮"), std::string::npos);
    EXPECT_TRUE(waitFor(
        [&] {
            return next.leaguePicture->bitmapData() && next.zhuBadge->bitmapData()
                && next.keBadge->bitmapData();
        },
        "the league's picture and both badges"));
    shot("league_big_next.png");

    // The points table: 24 clubs, the own one blue, asked again by "立即刷新".
    show(Jifen, 3136);
    auto& table = page<LianSaiJiFen>(Jifen);
    ASSERT_EQ(table.fix->length(), 24);
    int own = -1;
    for (int i = 0; i < 24; ++i)
        if (table.rowAt(i)->txt_name->text() == ownName())
            own = i;
    ASSERT_GE(own, 0);
    EXPECT_EQ(table.rowAt(own)->txt_name->textColor(), league::kOwnBlue);
    EXPECT_EQ(table.rowAt(0)->txt_played->text(), "20");
    EXPECT_EQ(table.rowAt(0)->txt_rank->text(), "1");
    shot("league_big_table.png");
    const size_t asked = countOf(3136);
    tap(*table.btn_Refush, 3136);
    EXPECT_EQ(countOf(3136), asked + 1);
    EXPECT_EQ(table.fix->length(), 24);

    // The matchdays: the current one unplayed, the one before played.
    show(Saicheng, 3130);
    auto& days = page<SaiChengFrame>(Saicheng);
    EXPECT_EQ(lastBodyOf(3130)["page"].toInt32(), 0);
    EXPECT_EQ(days.txt_ChangCi->text(), "第21轮");
    ASSERT_EQ(days.fix->length(), 12);
    EXPECT_EQ(days.rowAt(0)->txt_middle->text(), "VS");
    EXPECT_EQ(days.rowAt(0)->txt_attackScore->text(), "");
    // The ranks came in infos.
    EXPECT_FALSE(days.rowAt(0)->txt_attackRank->text().empty());
    EXPECT_TRUE(days.btn_Left->enable());
    EXPECT_TRUE(days.btn_Right->enable());
    tap(*days.btn_Left, 3130);
    EXPECT_EQ(lastBodyOf(3130)["page"].toInt32(), 20);
    EXPECT_EQ(days.txt_ChangCi->text(), "第20轮");
    EXPECT_EQ(days.rowAt(0)->txt_middle->text(), ":");
    EXPECT_FALSE(days.rowAt(0)->txt_attackScore->text().empty());
    shot("league_big_matchday.png");

    // The scorers: a rank shared by several players is written once.
    show(Qiuyuan, 3132);
    auto& scorers = page<QiuYuanFrame>(Qiuyuan);
    ASSERT_EQ(scorers.jingong->length(), 10);
    EXPECT_EQ(scorers.rowAt(*scorers.jingong, 0)->txt_paiming->text(), "1");
    EXPECT_EQ(scorers.rowAt(*scorers.jingong, 1)->txt_paiming->text(), "2");
    EXPECT_EQ(scorers.rowAt(*scorers.jingong, 2)->txt_paiming->text(), "—");
    EXPECT_EQ(scorers.rowAt(*scorers.jingong, 3)->txt_paiming->text(), "—");
    EXPECT_EQ(scorers.rowAt(*scorers.jingong, 4)->txt_paiming->text(), "5");
    EXPECT_EQ(scorers.zhugong->length(), 10);
    shot("league_big_scorers.png");

    // The rewards of level 9, from the tables: nothing is asked.
    const size_t before = gatewayCodes().size();
    show(Jiangli, 0);
    EXPECT_EQ(gatewayCodes().size(), before);
    auto& rewards = page<JiangLiFrame>(Jiangli);
    ASSERT_EQ(rewards.fix->length(), 24);
    EXPECT_EQ(rewards.rowAt(0)->txt_text->text().rfind("  冠军:  资金×", 0), 0u);
    EXPECT_EQ(rewards.rowAt(3)->txt_text->text().rfind("  第4名:  ", 0), 0u);
    EXPECT_TRUE(rewards.rowAt(0)->medal->visible());
    EXPECT_FALSE(rewards.rowAt(3)->medal->visible());
    EXPECT_EQ(rewards.txt_zige->text().rfind("  业余地区资格奖励:  ", 0), 0u);
    EXPECT_TRUE(waitFor(
        [&] {
            for (int i = 0; i < 8; ++i)
                if (!rewards.rowAt(i)->rowPicture->bitmapData()
                    || (i < 3 && !rewards.rowAt(i)->medal->bitmapData()))
                    return false;
            return true;
        },
        "the reward rows' pictures and medals"));
    shot("league_big_rewards.png");

    // The earlier seasons: the latest (3) first, then one back.
    show(Lijie, 3133);
    auto& seasons = page<LiJieFrame>(Lijie);
    EXPECT_EQ(lastBodyOf(3133)["currentnum"].toInt32(), 0);
    EXPECT_EQ(seasons.txt_ChangCi->text(), "第3届");
    EXPECT_FALSE(seasons.btn_Right->enable());
    EXPECT_TRUE(seasons.btn_Left->enable());
    ASSERT_EQ(seasons.fix->length(), 24);
    EXPECT_NE(seasons.rowAt(0)->txt_name->text().find("（晋）"), std::string::npos);
    EXPECT_NE(seasons.rowAt(23)->txt_name->text().find("（降）"), std::string::npos);
    tap(*seasons.btn_Left, 3133);
    EXPECT_EQ(lastBodyOf(3133)["currentnum"].toInt32(), 2);
    EXPECT_EQ(seasons.txt_ChangCi->text(), "第2届");
    EXPECT_TRUE(seasons.btn_Right->enable());
    shot("league_big_seasons.png");

    // Back to the first page: asked again, this opening's answer drawn.
    const size_t nextAsked = countOf(3134);
    show(Guize, 3134);
    EXPECT_EQ(countOf(3134), nextAsked + 1);
    EXPECT_EQ(next.txt_lunci->text(), "第21轮(共46轮)");
}

TEST_F(BigLeagueRoads, AnotherLeagueAsksForItsOwnPagesAndNeverTheNextMatch)
{
    begin();
    openLeague(8, 0);
    EXPECT_EQ(shell::leagueIdCon::id, 90001);
    EXPECT_EQ(countOf(3134), 0u);
    EXPECT_EQ(lastBodyOf(3136)["liansaiid"].toInt32(), 90001);
    auto& table = page<LianSaiJiFen>(Jifen);
    ASSERT_EQ(table.fix->length(), 24);
    for (int i = 0; i < 24; ++i)
        EXPECT_NE(table.rowAt(i)->txt_name->text(), ownName());
    shot("league_big_other_table.png");
    show(Saicheng, 3130);
    EXPECT_EQ(lastBodyOf(3130)["liansaiid"].toInt32(), 90001);
    show(Qiuyuan, 3132);
    EXPECT_EQ(lastBodyOf(3132)["liansaiid"].toInt32(), 90001);
    show(Lijie, 3133);
    EXPECT_EQ(lastBodyOf(3133)["liansaiid"].toInt32(), 90001);
    EXPECT_EQ(countOf(3134), 0u);
}

TEST_F(BigLeagueRoads, TheFinishedLeagueMarksItsTableAndThePlayOffDays)
{
    begin(R"({"3136": {"handler": "bigLeagueTable", "params": {"played": 46}},
        "3130": {"handler": "bigLeagueMatchday", "params": {"played": 49}},
        "3134": {"handler": "bigLeagueNextMatch", "params": {"played": 46}}})");
    openOwnLeague([&] { return page<SaiChengGuiZeFrame>(Guize).txt_zhu->text() != "--"; });
    // No next match: "--" but the own side and the rules still show.
    auto& next = page<SaiChengGuiZeFrame>(Guize);
    EXPECT_EQ(next.txt_lunci->text(), "--");
    EXPECT_EQ(next.txt_paiming->text(), "--");
    EXPECT_EQ(next.txt_time->text(), "--");
    EXPECT_EQ(next.txt_ke->text(), "--");
    EXPECT_NE(next.txt_zhu->text(), "--");
    EXPECT_FALSE(next.txt_role->text().empty());
    EXPECT_TRUE(waitFor([&] { return next.leaguePicture->bitmapData() && next.zhuBadge->bitmapData(); },
        "the league's picture and the own side's badge"));
    EXPECT_FALSE(next.keBadge->bitmapData());
    shot("league_big_next_none.png");

    show(Jifen, 3136);
    auto& table = page<LianSaiJiFen>(Jifen);
    ASSERT_EQ(table.fix->length(), 24);
    const auto name = [&](int rank) { return table.rowAt(rank - 1)->txt_name->text(); };
    const auto endsWith = [](const std::string& text, std::string_view end) {
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    // A level-9 league: the places 17 to 24 go down; 3 to 6 play off.
    EXPECT_TRUE(endsWith(name(1), "（冠）"));
    EXPECT_TRUE(endsWith(name(2), "（晋）"));
    EXPECT_TRUE(endsWith(name(4), "（附）"));
    EXPECT_TRUE(endsWith(name(18), "（降）"));
    EXPECT_TRUE(endsWith(name(24), "（降）"));
    EXPECT_EQ(name(24).find("（降）"), name(24).rfind("（降）")); // once, though the trend says it too
    EXPECT_EQ(name(10).find("（"), std::string::npos);
    shot("league_big_table_final.png");

    show(Saicheng, 3130);
    auto& days = page<SaiChengFrame>(Saicheng);
    EXPECT_EQ(days.txt_ChangCi->text(), "附加赛决赛");
    EXPECT_EQ(days.fix->length(), 1);
    EXPECT_FALSE(days.btn_Right->enable());
    tap(*days.btn_Left, 3130);
    EXPECT_EQ(days.txt_ChangCi->text(), "附加赛第2轮");
    EXPECT_EQ(days.fix->length(), 2);
}

TEST_F(BigLeagueRoads, EveryRefusalKeepsThePageAndSaysWhatTheServerSaid)
{
    begin(R"({"3134": {"sequence": [{"reply": {"result": 2, "body": 1}}, {"reply": {"result": 2, "body": 2}},
            {"reply": {"result": 2, "body": 7}}, {"handler": "bigLeagueNextMatch"}]},
        "3130": {"sequence": [{"handler": "bigLeagueMatchday"}, {"reply": {"result": 2}},
            {"handler": "bigLeagueMatchday"}]},
        "3136": {"sequence": [{"handler": "bigLeagueTable"}, {"handler": "bigLeagueTable"},
            {"handler": "bigLeagueTable"}, {"handler": "bigLeagueTable"}, {"reply": {"result": 2}}]},
        "3132": {"reply": {"result": 2}},
        "3133": {"sequence": [{"handler": "bigLeagueSeasons"}, {"reply": {"result": 2}},
            {"handler": "bigLeagueSeasons"}]}})");
    openOwnLeague([&] { return !promptLines().empty(); });
    auto& next = page<SaiChengGuiZeFrame>(Guize);
    const auto again = [&] {
        show(Jifen, 3136);
        show(Guize, 3134);
    };
    // Body 1, body 2, then a code without a text: the page stays empty.
    ASSERT_FALSE(promptLines().empty());
    EXPECT_EQ(promptLines().back(), "找不到指定联赛");
    EXPECT_EQ(next.txt_lunci->text(), "--");
    again();
    EXPECT_EQ(promptLines().back(), "当前联赛不是玩家的,获取不到对阵信息");
    EXPECT_EQ(next.txt_zhu->text(), "--");
    const size_t lines = promptLines().size();
    again();
    EXPECT_LE(promptLines().size(), lines);
    EXPECT_EQ(next.txt_lunci->text(), "--");
    again();
    // The fourth is answered.
    EXPECT_EQ(next.txt_lunci->text(), "第21轮(共46轮)");

    // A refused right arrow keeps the matchday and its number: the next tap asks for it again.
    show(Saicheng, 3130);
    auto& days = page<SaiChengFrame>(Saicheng);
    EXPECT_EQ(days.txt_ChangCi->text(), "第21轮");
    tap(*days.btn_Right, 3130);
    EXPECT_EQ(lastBodyOf(3130)["page"].toInt32(), 22);
    EXPECT_EQ(days.txt_ChangCi->text(), "第21轮");
    EXPECT_EQ(med<BenLunBiSaiMed>("benlunbisaiMed").matchday(), 21);
    tap(*days.btn_Right, 3130);
    EXPECT_EQ(lastBodyOf(3130)["page"].toInt32(), 22);
    EXPECT_EQ(days.txt_ChangCi->text(), "第22轮");

    // A refused table refresh keeps the rows.
    show(Jifen, 3136);
    auto& table = page<LianSaiJiFen>(Jifen);
    ASSERT_EQ(table.fix->length(), 24);
    tap(*table.btn_Refush, 3136);
    EXPECT_EQ(table.fix->length(), 24);

    // Refused scorers: the page stays empty.
    show(Qiuyuan, 3132);
    EXPECT_EQ(page<QiuYuanFrame>(Qiuyuan).jingong->length(), 0);

    // A refused season keeps the label, the rows and the season shown.
    show(Lijie, 3133);
    auto& seasons = page<LiJieFrame>(Lijie);
    EXPECT_EQ(seasons.txt_ChangCi->text(), "第3届");
    tap(*seasons.btn_Left, 3133);
    EXPECT_EQ(seasons.txt_ChangCi->text(), "第3届");
    EXPECT_EQ(seasons.fix->length(), 24);
    EXPECT_EQ(med<LiJieMed>("lijieMed").season(), 3);
    tap(*seasons.btn_Left, 3133);
    EXPECT_EQ(lastBodyOf(3133)["currentnum"].toInt32(), 2);
    EXPECT_EQ(seasons.txt_ChangCi->text(), "第2届");
}

TEST_F(BigLeagueRoads, TheLatestSeasonIsLearntAtEachSelectionOfEachLeague)
{
    // The own league has played three seasons; by the next visit a fifth is over.
    begin(R"({"3133": [
        {"when": {"currentnum": 0}, "sequence": [{"handler": "bigLeagueSeasons", "params": {"season": 4}},
            {"handler": "bigLeagueSeasons", "params": {"season": 6}},
            {"handler": "bigLeagueSeasons", "params": {"season": 1}}]},
        {"when": {"currentnum": 3}, "reply": {"result": 1, "body": {"currentLeagueJie": 9, "qiuduiList": []}}},
        {"handler": "bigLeagueSeasons", "params": {"season": 6}}]})");
    openOwnLeague();
    show(Lijie, 3133);
    auto& seasons = page<LiJieFrame>(Lijie);
    auto& lijie = med<LiJieMed>("lijieMed");
    EXPECT_EQ(seasons.txt_ChangCi->text(), "第3届");
    EXPECT_EQ(lijie.latestSeason(), 3);
    EXPECT_FALSE(seasons.btn_Right->enable());
    tap(*seasons.btn_Left, 3133);
    EXPECT_EQ(seasons.txt_ChangCi->text(), "第2届");
    EXPECT_EQ(lijie.latestSeason(), 3);

    // Another league: its own latest season, the fifth; right leads back to it.
    back();
    openLeague(8, 0);
    show(Lijie, 3133);
    EXPECT_EQ(lastBodyOf(3133)["liansaiid"].toInt32(), 90001);
    EXPECT_EQ(seasons.txt_ChangCi->text(), "第5届");
    EXPECT_EQ(lijie.latestSeason(), 5);
    EXPECT_FALSE(seasons.btn_Right->enable());
    tap(*seasons.btn_Left, 3133);
    EXPECT_EQ(seasons.txt_ChangCi->text(), "第4届");
    EXPECT_TRUE(seasons.btn_Right->enable());
    tap(*seasons.btn_Right, 3133);
    EXPECT_EQ(seasons.txt_ChangCi->text(), "第5届");
    EXPECT_FALSE(seasons.btn_Right->enable());
    // The answer for season 3 names a ninth season: an earlier season's answer teaches nothing.
    tap(*seasons.btn_Left, 3133);
    tap(*seasons.btn_Left, 3133);
    EXPECT_EQ(lastBodyOf(3133)["currentnum"].toInt32(), 3);
    EXPECT_EQ(seasons.txt_ChangCi->text(), "第9届");
    EXPECT_EQ(lijie.latestSeason(), 5);
    EXPECT_FALSE(seasons.btn_Right->enable());

    // A league with no season played: "第0届", both arrows dimmed, no rows.
    show(Jifen, 3136);
    show(Lijie, 3133);
    EXPECT_EQ(seasons.txt_ChangCi->text(), "第0届");
    EXPECT_EQ(lijie.latestSeason(), 0);
    EXPECT_FALSE(seasons.btn_Left->enable());
    EXPECT_FALSE(seasons.btn_Right->enable());
    EXPECT_EQ(seasons.fix->length(), 0);
}

TEST_F(BigLeagueRoads, AnUnknownLevelShowsNoRewardsAndNoQualification)
{
    begin(R"({"3131": {"reply": {"result": 1, "body": {"leagueStatus": true, "sslsId": 0,
        "lianSaiList": [{"leagueId": 0, "leagueName": "无级别", "img": "league1.png", "inherit": 0, "inheritId": 0},
                        {"leagueId": 30002, "leagueName": "甲级-2", "img": "league3.png", "inherit": 0, "inheritId": 0}]}}}})");
    openSelection();
    size_t headers = countOf(3135);
    kit.click(select().frame()->tileAt(0));
    ASSERT_TRUE(waitFor([&] { return big().started() && countOf(3135) > headers && idle(); }, "the league"));
    kit.stepFrames(2);
    EXPECT_EQ(shell::leagueIdCon::id, 0);
    show(Jiangli, 0);
    auto& rewards = page<JiangLiFrame>(Jiangli);
    EXPECT_EQ(rewards.fix->length(), 0);
    EXPECT_EQ(rewards.txt_zige->text(), "");
    shot("league_big_rewards_unknown.png");

    // A level-3 league: its own rows and line.
    back();
    headers = countOf(3135);
    kit.click(select().frame()->tileAt(1));
    ASSERT_TRUE(waitFor([&] { return big().started() && countOf(3135) > headers && idle(); }, "level 3"));
    kit.stepFrames(2);
    show(Jiangli, 0);
    ASSERT_EQ(rewards.fix->length(), 24);
    EXPECT_EQ(rewards.txt_zige->text().rfind("  甲级联赛资格奖励:  ", 0), 0u);
}

TEST_F(BigLeagueRoads, AnAnswerForATabLeftDrawsNothing)
{
    begin(R"({"3136": {"sequence": [{"handler": "bigLeagueTable"},
        {"handler": "bigLeagueTable", "fault": {"kind": "delay", "ms": 300}}]}})");
    openLeague(8, 0);
    auto& table = page<LianSaiJiFen>(Jifen);
    ASSERT_EQ(table.fix->length(), 24);
    // Refresh, and leave for the matchdays before the table comes.
    const size_t asked = countOf(3136);
    kit.click(table.btn_Refush.get());
    ASSERT_TRUE(waitFor([&] { return countOf(3136) > asked; }, "the refresh sent"));
    EXPECT_EQ(table.fix->length(), 24);
    big().frame()->teamNavegite->setSelected(big().frame()->tabs[Saicheng]);
    ASSERT_TRUE(waitFor([&] { return idle(); }, "both answers"));
    kit.stepFrames(2);
    EXPECT_EQ(table.fix->length(), 0);

    // Back: dispose takes off the league's frame and nothing else.
    auto marker = std::make_shared<platform::display::Sprite>();
    mainLayer().addChild(marker);
    FacadeCollection::closerFacade(FacadeCollection::daliansaiFacade().id());
    EXPECT_EQ(big().frame()->parent(), nullptr);
    EXPECT_EQ(marker->parent(), &mainLayer());
    EXPECT_TRUE(big().frame()->teamNavegite->tabs().empty());
}

} // namespace

TEST_F(BigLeagueRoads, OnlyTheLatestMatchdayAskedForIsDrawnAndAnOutOfRangeOneIsSkipped)
{
    begin(R"({"3130": {"sequence": [{"handler": "bigLeagueMatchday"},
            {"handler": "bigLeagueMatchday", "fault": {"kind": "delay", "ms": 400}},
            {"handler": "bigLeagueMatchday"},
            {"reply": {"result": 1, "body": {"nowPage": 0, "youmeiyou": false, "time": "x",
                "list": [{"attackTeamName": "甲", "defenseTeamName": "乙", "attackTeamScore": "1"}]}}}]},
        "3133": {"sequence": [{"handler": "bigLeagueSeasons"},
            {"reply": {"result": 1, "body": {"currentLeagueJie": -2, "qiuduiList": []}}}]}})");
    openLeague(8, 0);
    show(Saicheng, 3130);
    auto& days = page<SaiChengFrame>(Saicheng);
    ASSERT_EQ(days.txt_ChangCi->text(), "第21轮");
    // Two taps before an answer: the first answer comes last and is not drawn.
    const size_t before = countOf(3130);
    quickTap(days.btn_Right.get());
    quickTap(days.btn_Right.get());
    ASSERT_TRUE(waitFor([&] { return countOf(3130) == before + 2 && idle(); }, "both answers"));
    kit.stepFrames(2);
    // The two asks may reach the server in either order (each call has its own connection).
    std::vector<int> asked;
    for (const auto& call : server->requests().gatewayCalls())
        if (call.processCode == 3130u)
            asked.push_back(call.envelope["body"]["page"].toInt32());
    ASSERT_GE(asked.size(), 2u);
    std::sort(asked.end() - 2, asked.end());
    EXPECT_EQ(std::vector<int>(asked.end() - 2, asked.end()), (std::vector<int> {22, 23}));
    EXPECT_EQ(days.txt_ChangCi->text(), "第23轮");
    EXPECT_EQ(med<BenLunBiSaiMed>("benlunbisaiMed").matchday(), 23);
    // A matchday 0 from the server draws nothing.
    tap(*days.btn_Left, 3130);
    EXPECT_EQ(days.txt_ChangCi->text(), "第23轮");
    EXPECT_EQ(days.fix->length(), 12);
    EXPECT_TRUE(days.btn_Right->enable());
    EXPECT_EQ(med<BenLunBiSaiMed>("benlunbisaiMed").matchday(), 23);

    // A season below 0 draws nothing either.
    show(Lijie, 3133);
    auto& seasons = page<LiJieFrame>(Lijie);
    ASSERT_EQ(seasons.txt_ChangCi->text(), "第3届");
    tap(*seasons.btn_Left, 3133);
    EXPECT_EQ(seasons.txt_ChangCi->text(), "第3届");
    EXPECT_EQ(seasons.fix->length(), 24);
    EXPECT_EQ(med<LiJieMed>("lijieMed").season(), 3);
}
