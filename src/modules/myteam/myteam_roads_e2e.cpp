// The my-team roads end to end on the family test kit: the real client
// signed in on the web road, the module opened as the hub's card opens it,
// its four tabs driven by clicks against the stand-in server.
#include "harness/CallRecords.h"
#include "harness/FamilyTest.h"
#include "harness/StandInServer.h"

#include "data/ClientData.h"
#include "modules/myteam/MyTeamPlayerElements.h"
#include "modules/myteam/TabMeds.h"
#include "modules/myteam/UserFrameFacade.h"
#include "platform/display/Sprite.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/PromptText.h"
#include "ui/clubshows/BuffElements.h"
#include "ui/clubshows/LineupShowElements.h"
#include "ui/kit/ModuleContext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using e2e::TitleBarRecord;

namespace fs = std::filesystem;
using clubshows::LineupShowElements;
using shell::FacadeCollection;

std::string scenario(const std::string& rules)
{
    // The squad list rule for 1027 is added to every scenario, so a test passes only the rules for
    // the calls it cares about.
    return e2e::webClubScenario({R"("1027": {"handler": "squadList"})", rules});
}

// "handler" rules let the server answer from its own world; tests that need exact values replace
// them with a fixed "reply" for the same code.
const std::string kWorld = R"("1032": {"handler": "clubDetail"}, "1069": {"handler": "setDeclaration"},
    "3017": {"handler": "buffList"}, "3080": {"handler": "tacticsStudy"})";

// A 1032 reply whose sheet holds INFO and whose formations are FORMATIONS.
std::string detailReply(const std::string& info, const std::string& formations = "[]")
{
    // info is pasted between the braces of gameInfoResult, so it is a run of JSON members without
    // braces of its own, while formations is a complete JSON array.
    return R"("1032": {"reply": {"result": 1, "body": {"userid": "u", "teamid": 1, "gameListResult": [],
        "gameInfoResult": {)"
        + info + R"(}, "formationStrengList": )" + formations + "}}}";
}

// A 1032 reply whose squad holds one entry per player id of PLAYERS.
std::string squadReply(const std::vector<int>& players)
{
    std::string list;
    // Stamina falls by one per place (80, 79, 78...), so a row can be traced back to its place in
    // the list even when other entries are not drawn. Only the first entry gets currentposition 3
    // and playerStatus 2; the rest get 0 and 9, which are expected to draw no line-up mark and no
    // form picture.
    for (size_t i = 0; i < players.size(); ++i)
        list += std::string(list.empty() ? "" : ",") + R"({"playerid": )" + std::to_string(players[i])
            + R"(, "physical": )" + std::to_string(80 - int(i))
            + R"(, "bestposition": 13, "currentposition": )" + std::to_string(i == 0 ? 3 : 0)
            + R"(, "playerStatus": )" + std::to_string(i == 0 ? 2 : 9) + "}";
    return R"({"reply": {"result": 1, "body": {"userid": "u", "teamid": 1, "formationStrengList": [],
        "gameInfoResult": {"teamname": "网页队"}, "gameListResult": [)"
        + list + "]}}}";
}

// Shared fixture: openMyTeam brings the client to the opened screen, select drives the tabs, and
// the small accessors reach the module's live objects. Each test supplies the server rules, which
// decide what the screen can show.
class MyTeamRoads : public e2e::FamilyTest {
protected:
    // Opens the screen and waits for its first club record: drawn, or
    // refused with the box REFUSAL. Other calls in flight may lift the busy
    // veil first, so the test waits for what the answer does.
    void openMyTeam(const std::string& rules, std::string_view refusal = {})
    {
        start(scenario(rules), 0, 2, {"--openid=web-demo"});
        // The recorder is provided before the module starts, so the caption set by the first tab
        // is caught as well.
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        // ASSERT_* leaves its function with a plain return, so the helpers that use it have to
        // return void.
        ASSERT_TRUE(waitForMainScreen());
        FacadeCollection::closerFacade(FacadeCollection::mainInterFaceFacade().id());
        FacadeCollection::startFacade(FacadeCollection::userFrame().id());
        ASSERT_TRUE(waitFor(
            [&] {
                // shown() must come first: it checks that the frame exists before screen()
                // dereferences it. An enabled btn_xiugai marks a drawn sheet; after a refusal it
                // stays disabled, so the wait looks for the message box instead.
                return shown() && countOf(1032) >= 1 && idle()
                    && (refusal.empty() ? screen().detailPage->btn_xiugai->enable()
                                        : box(refusal) != nullptr);
            },
            "the my-team screen"));
        kit.stepFrames(2);
    }
    myteam::UserFrameFacade& module()
    {
        // A cast to a reference throws std::bad_cast if another facade type is registered, instead
        // of giving null.
        return dynamic_cast<myteam::UserFrameFacade&>(FacadeCollection::userFrame());
    }
    // Usable only after the module's first start, since the frame is null until onInit has run.
    myteam::UserFrame& screen() { return *module().userFrame(); }
    // The frame is kept after dispose, so a non-null pointer doesn't mean the screen is open;
    // being on the stage does.
    bool shown() { return module().userFrame() && screen().stage(); }
    // Clicks TAB's button and waits for its request (CODE) to be answered.
    void select(const std::shared_ptr<ui::Tab>& tab)
    {
        // The information and formation tabs both ask for the club record, so everything but the
        // buff and tactics tabs waits for 1032.
        const uint32_t code = tab == screen().buffTab ? 3017 : tab == screen().tacticsTab ? 3080 : 1032;
        // Counted before the click, because opening the screen has already sent a 1032 and a plain
        // "at least one" would pass at once.
        const size_t before = countOf(code);
        kit.click(tab->button.get());
        ASSERT_TRUE(waitFor([&] { return countOf(code) > before && idle(); }, "the tab's request"));
        kit.stepFrames(2);
    }
    std::vector<LineupShowElements*> formationRows()
    {
        // The result holds raw pointers into the list's elements and owns nothing, so it has to be
        // fetched again after the list is rebuilt.
        std::vector<LineupShowElements*> out;
        auto& fix = screen().lineupPage->fix;
        // The page has no list until its formations are drawn; that reads as no rows.
        if (!fix)
            return out;
        for (int i = 0; i < fix->length(); ++i)
            out.push_back(static_cast<LineupShowElements*>(fix->listElementArr[size_t(i)].get()));
        return out;
    }
    void refuseDeclaration(int code, const char* message);
    // Keeps the captions in the order they were set; the tests look at the last one.
    TitleBarRecord title;
};

TEST_F(MyTeamRoads, TheInformationTabShowsTheOwnClubWithPowersAndBuffs)
{
    openMyTeam(kWorld);
    EXPECT_EQ(screen().teamNavegite->selectedTab(), screen().detailTab.get());
    EXPECT_EQ(screen().parent(), shell::Application::interese()->mainFrame().get());
    // Opening the screen must cost one club request, no more; the body checked next is that
    // request's.
    ASSERT_EQ(countOf(1032), 1u);
    const platform::Value sent = lastBodyOf(1032);
    // Compared as text, so it makes no difference whether an id is held as a number or as a
    // string.
    EXPECT_EQ(sent["see_userid"].toString(), shell::UserConfig::obj["uuid"].toString());
    EXPECT_EQ(sent["see_teamid"].toString(), shell::UserConfig::obj["teamId"].toString());
    auto& page = *screen().detailPage;
    EXPECT_EQ(page.sheet->txt_teamname->text(), "网页队");
    EXPECT_TRUE(page.sheet->powers[1]->text().ends_with("+0")); // a buff of 0 still shows
    EXPECT_FALSE(page.btn_TiaoZhan->visible());
    EXPECT_TRUE(page.btn_xiugai->enable());
    EXPECT_EQ(title.captions.back(), "球队信息");
}

TEST_F(MyTeamRoads, PowerBarsAreClampedAndAZeroMaximumDrawsNothing)
{
    // The arguments are power, buff and maximum, and a full bar is 134 wide. 1200 + 150 reaches
    // 1350 exactly and fills it, 1300 + 150 = 1450 goes over and is cut to 134, and 600 of 1200
    // gives half, 67. A zero maximum or a negative power gives 0.
    EXPECT_EQ(clubshows::powerBar(1200, 150, 1350), 134);
    EXPECT_EQ(clubshows::powerBar(1300, 150, 1350), 134);
    EXPECT_EQ(clubshows::powerBar(600, 0, 1200), 67);
    EXPECT_EQ(clubshows::powerBar(600, 0, 0), 0);
    EXPECT_EQ(clubshows::powerBar(-600, 0, 100), 0);
    openMyTeam(detailReply(R"("attack_power": 1300, "attack_power_buff": 150, "max_attack_power": 1350,
        "defend_power": 500, "max_defend_power": 0, "attack_level": "A.png", "attack_status": 3,
        "teamname": "一个名字很长的俱乐部队", "leaguename": "")"));
    auto& page = *screen().detailPage;
    EXPECT_EQ(page.sheet->powers[0]->text(), "1300+150");
    // Unclamped, 1450 of 1350 would come to about 143.
    EXPECT_LE(page.sheet->bars[0]->width(), 134);
    EXPECT_EQ(page.sheet->bars[1]->width(), 0);
    // The name has eleven characters; the sheet keeps the first eight and adds three dots.
    EXPECT_EQ(page.sheet->txt_teamname->text(), "一个名字很长的俱...");
    // An empty league name is drawn as a placeholder, not as a blank.
    EXPECT_EQ(page.sheet->txt_league->text(), "--");
    EXPECT_TRUE(page.sheet->grades[0]->mark->visible());
}

TEST_F(MyTeamRoads, TheDeclarationIsRewrittenOnlyWhenTheServerTakesIt)
{
    openMyTeam(kWorld);
    auto& page = *screen().detailPage;
    EXPECT_EQ(page.txt_message->text(), "");
    kit.click(page.btn_xiugai.get());
    // The box is asked for again after every opening, so the test doesn't rely on getting the same
    // object each time.
    auto box = module().detailMed()->declarationBox();
    ASSERT_TRUE(box && box->stage());
    EXPECT_EQ(box->txt_message->maxChars(), 40);
    // The close button sends nothing.
    kit.click(box->btn_clear.get());
    EXPECT_FALSE(box->stage());
    EXPECT_EQ(countOf(1069), 0u);

    kit.click(page.btn_xiugai.get());
    box = module().detailMed()->declarationBox();
    box->txt_message->setText("永不言败");
    kit.click(box->btn_ok.get());
    // The count covers the whole test: closing the box added nothing, so the first declaration is
    // request 1 and the refused one further down is request 2.
    ASSERT_TRUE(waitFor([&] { return countOf(1069) == 1 && idle(); }, "the declaration"));
    answered();
    EXPECT_EQ(lastBodyOf(1069)["declaration"].toString(), "永不言败");
    EXPECT_TRUE(prompted("设置成功"));
    // The page shows the text that was sent; with no second 1032, it can't have come from a fresh
    // sheet.
    EXPECT_EQ(page.txt_message->text(), "永不言败");
    EXPECT_EQ(countOf(1032), 1u); // no new sheet asked for

    // Markup is refused by the world: the text stays.
    kit.click(page.btn_xiugai.get());
    box = module().detailMed()->declarationBox();
    box->txt_message->setText("<b>");
    kit.click(box->btn_ok.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1069) == 2 && idle(); }, "the refusal"));
    answered();
    EXPECT_TRUE(prompted("球队宣言不能含有非法字符"));
    EXPECT_EQ(page.txt_message->text(), "永不言败");
}

// A declaration refused with CODE shows MESSAGE and leaves the text.
void MyTeamRoads::refuseDeclaration(int code, const char* message)
{
    // The sheet still comes from the world, whose declaration is empty, so an empty text at the
    // end proves that the refused one was not written.
    openMyTeam(R"("1032": {"handler": "clubDetail"}, "1069": {"reply": {"result": 2, "body": {"errcode": )"
        + std::to_string(code) + "}}}");
    auto& page = *screen().detailPage;
    kit.click(page.btn_xiugai.get());
    auto box = module().detailMed()->declarationBox();
    ASSERT_TRUE(box);
    box->txt_message->setText("新宣言");
    kit.click(box->btn_ok.get());
    ASSERT_TRUE(waitFor([&] { return countOf(1069) == 1 && idle(); }, "the refusal"));
    answered();
    // The code is streamed into the failure message because several tests share this helper.
    EXPECT_TRUE(prompted(message)) << code;
    EXPECT_EQ(page.txt_message->text(), "") << code;
}

TEST_F(MyTeamRoads, ADeclarationRefusedWithCode1Or2Failed)
{
    // Code 2 is sent; requestDeclaration maps 1 and 2 to the same Failed result.
    refuseDeclaration(2, "设置失败");
}

TEST_F(MyTeamRoads, ADeclarationRefusedWithCode3HasIllegalCharacters)
{
    // Here the refusal comes from a fixed reply, so the message depends on the code alone and not
    // on what the text contains.
    refuseDeclaration(3, "球队宣言不能含有非法字符");
}

TEST_F(MyTeamRoads, ASheetRefusedWithCode1CannotBeViewed)
{
    // The message is passed to openMyTeam as well, since a refused sheet never enables the edit
    // button that it would otherwise wait for.
    openMyTeam(R"("1032": {"reply": {"result": 2, "body": {"errcode": 1}}})", "暂时无法查看好友信息");
    EXPECT_NE(box("暂时无法查看好友信息"), nullptr);
    EXPECT_FALSE(screen().detailPage->btn_xiugai->enable());
}

TEST_F(MyTeamRoads, ASheetRefusedWithAnotherCodeFailed)
{
    // Code 7 has no message of its own and falls to the general one.
    openMyTeam(R"("1032": {"reply": {"result": 2, "body": {"errcode": 7}}})", "用户信息请求失败");
    EXPECT_NE(box("用户信息请求失败"), nullptr);
}

TEST_F(MyTeamRoads, TheBuffTabListsTheBuffsOrShowsItsEmptyState)
{
    openMyTeam(kWorld);
    select(screen().buffTab);
    auto& page = *screen().buffPage;
    EXPECT_EQ(lastBodyOf(3017)["selectuuid"].toString(), shell::UserConfig::obj["uuid"].toString());
    ASSERT_TRUE(page.fix);
    // Fatal on purpose: the casts and indexes below need these rows to exist.
    ASSERT_EQ(page.fix->length(), 5);
    auto* potion = static_cast<clubshows::BuffElements*>(page.fix->listElementArr[2].get());
    EXPECT_EQ(potion->txt_name->text(), "超级体力药剂(小)     3/1100");
    // Neighbouring rows are 154 apart.
    EXPECT_EQ(page.fix->listElementArr[1]->y() - page.fix->listElementArr[0]->y(), 154);
    EXPECT_FALSE(page.showingEmpty());
    // Leaving drops the rows; coming back asks again and builds them anew.
    select(screen().lineupTab);
    EXPECT_FALSE(page.fix);
    select(screen().buffTab);
    // Two requests after two visits: the list is not kept between them.
    EXPECT_EQ(countOf(3017), 2u);
    EXPECT_EQ(page.fix->length(), 5);
    EXPECT_EQ(title.captions.back(), "球队状态");
}

TEST_F(MyTeamRoads, ARefusedBuffListShowsTheEmptyState)
{
    // A reply with result 2 is not listed by requestBuffList, and the page answers with its empty
    // state and builds no list at all.
    openMyTeam(R"("1032": {"handler": "clubDetail"}, "3017": {"reply": {"result": 2}})");
    select(screen().buffTab);
    EXPECT_TRUE(screen().buffPage->showingEmpty());
    EXPECT_FALSE(screen().buffPage->fix);
}

TEST_F(MyTeamRoads, AnEmptyBuffListShowsNoRowsAndNoEmptyState)
{
    // An empty array still counts as a listed reply. The page therefore builds a list of length 0
    // and leaves the empty state off, unlike after a refusal.
    openMyTeam(R"("1032": {"handler": "clubDetail"}, "3017": {"reply": {"result": 1, "body": []}})");
    select(screen().buffTab);
    EXPECT_FALSE(screen().buffPage->showingEmpty());
    ASSERT_TRUE(screen().buffPage->fix);
    EXPECT_EQ(screen().buffPage->fix->length(), 0);
}

TEST_F(MyTeamRoads, TheFormationShownIsTheRowLitAndTapsMoveBoth)
{
    openMyTeam(kWorld);
    select(screen().lineupTab);
    // The first record came with the opening; the formation tab asks for its own.
    EXPECT_EQ(countOf(1032), 2u);
    auto rows = formationRows();
    ASSERT_EQ(rows.size(), 4u);
    auto& page = *screen().lineupPage;
    // The world lists formation 2 first: it is shown and it is lit, formation 1 is not.
    EXPECT_EQ(page.txt_level->text(), "12");
    EXPECT_TRUE(rows[0]->lit());
    EXPECT_FALSE(rows[1]->lit());
    // The mediator's current item has to be the lit row, or the next tap would turn off the wrong
    // one.
    EXPECT_EQ(module().lineupMed()->lineupItem(), rows[0]);
    // Formation rows are 87 apart.
    EXPECT_EQ(rows[1]->y() - rows[0]->y(), 87);
    // A first tap on another row moves the light and redraws.
    kit.click(rows[2]);
    EXPECT_TRUE(rows[2]->lit());
    EXPECT_FALSE(rows[0]->lit());
    EXPECT_EQ(page.txt_level->text(), "55");
    EXPECT_EQ(page.barTexts[5]->text(), "275/500");
    // The lit row again does nothing.
    kit.click(rows[2]);
    // A tap on the lit row must not switch it off, so both the light and the numbers are checked
    // again.
    EXPECT_TRUE(rows[2]->lit());
    EXPECT_EQ(page.txt_level->text(), "55");
    EXPECT_EQ(title.captions.back(), "阵型展示");
}

TEST_F(MyTeamRoads, AnEmptyFormationListDrawsAnEmptyPage)
{
    // The sheet itself is valid, so the screen opens normally and only the formation list is
    // empty.
    openMyTeam(detailReply(R"("teamname": "空")", "[]"));
    select(screen().lineupTab);
    EXPECT_TRUE(formationRows().empty());
    EXPECT_EQ(screen().lineupPage->txt_level->text(), "");
    EXPECT_EQ(screen().lineupPage->barTexts[0]->text(), "");
}

TEST_F(MyTeamRoads, TheTacticsTabShowsNineTacticsAndTheTrophy)
{
    openMyTeam(kWorld);
    select(screen().tacticsTab);
    auto& page = *screen().tacticsPage;
    EXPECT_EQ(page.rowTexts[0]->text(), "全线压上  Lv:12");
    // Nine tactics at a maximum of 60 each make 540; the levels reached add up to 207, so the
    // pointer is shown part of the way.
    EXPECT_EQ(page.MAXsum, 540);
    EXPECT_EQ(page.sum, 12 + 5 + 27 + 33 + 41 + 0 + 9 + 20 + 60);
    EXPECT_TRUE(page.pointer->visible());
    EXPECT_EQ(lastBodyOf(3080)["seeuserid"].toString(), shell::UserConfig::obj["uuid"].toString());
    EXPECT_EQ(title.captions.back(), "战术展示");
}

TEST_F(MyTeamRoads, ALongTacticsListDrawsTheFirstNine)
{
    std::string many;
    // Twelve finished tactics: at 60 each they would total 720 if the page counted them all, while
    // the nine it draws give 540.
    for (int i = 0; i < 12; ++i)
        many += std::string(many.empty() ? "" : ",") + R"({"tacticsCurrentId": 160, "tacticsMaxId": 160})";
    openMyTeam(R"("1032": {"handler": "clubDetail"}, "3080": {"reply": {"result": 1, "body": {"tacticsPower":
        {"hitadd": 3000}, "tacticsList": [)"
        + many + "]}}}");
    select(screen().tacticsTab);
    auto& page = *screen().tacticsPage;
    EXPECT_EQ(page.MAXsum, 9 * 60);
    EXPECT_EQ(page.sum, 9 * 60);
    // With sum equal to MAXsum the pointer is hidden, whereas it shows at 207 of 540 in the test
    // above.
    EXPECT_FALSE(page.pointer->visible());
    EXPECT_EQ(page.bars[0]->label()->text(), "3000/6000");
}

TEST_F(MyTeamRoads, AnEmptyTacticsListDrawsNoShare)
{
    openMyTeam(
        R"("1032": {"handler": "clubDetail"}, "3080": {"reply": {"result": 1, "body": {"tacticsPower": {},
        "tacticsList": []}}})");
    select(screen().tacticsTab);
    // A total of 0 leaves nothing to take a share of, so the share number stays hidden and the
    // rows stay blank.
    EXPECT_EQ(screen().tacticsPage->MAXsum, 0);
    EXPECT_FALSE(screen().tacticsPage->shareNumber->visible());
    EXPECT_EQ(screen().tacticsPage->rowTexts[0]->text(), "");
}

TEST_F(MyTeamRoads, BackClosesOnlyTheOwnScreenAndOpensTheHub)
{
    openMyTeam(kWorld);
    // A foreign sprite on the same layer shows that closing removes the module's own screen and
    // doesn't clear the layer.
    auto other = std::make_shared<platform::display::Sprite>();
    shell::Application::interese()->mainFrame()->addChild(other);
    select(screen().buffTab);
    kit.click(screen().buffPage->btn_back.get());
    // Both conditions are needed: the old screen has to be gone and the hub has to be up before
    // the layer is examined.
    ASSERT_TRUE(
        waitFor([&] { return !shown() && FacadeCollection::manageFacade().started() && idle(); }, "the hub"));
    EXPECT_EQ(other->parent(), shell::Application::interese()->mainFrame().get());
    EXPECT_TRUE(FacadeCollection::manageFacade().started());
    // Started again it opens on the information tab with the buff page cleaned up.
    FacadeCollection::startFacade(FacadeCollection::userFrame().id());
    // The same frame comes back. It was closed on the buff tab, so the information tab being
    // selected shows that each start chooses it again.
    ASSERT_TRUE(waitFor([&] { return shown() && idle(); }, "the my-team screen again"));
    EXPECT_EQ(screen().teamNavegite->selectedTab(), screen().detailTab.get());
    EXPECT_FALSE(screen().buffPage->fix);
}

// The squad page has no tab on the screen; the test gives it one, as a
// caller adding it would, with its mediator registered on the module.
class MyTeamSquadPage : public MyTeamRoads {
protected:
    void addSquadPage()
    {
        // Needs openMyTeam first, because the screen and its navigator must exist. The mediator
        // and the tab are given the same page, so what the mediator draws is what the tab shows.
        page = std::make_shared<myteam::MyTeamDetailListCon>(wiring->context().pictures.bitmapLoader());
        med = std::make_shared<myteam::MyTeamDetailListMed>(wiring->context(), page);
        tab = std::make_shared<ui::Tab>("球队阵容", page, 132, 36, "tab1", 0x009900, 0xFFFFFF);
        screen().teamNavegite->addTab(tab, 0);
        module().registerMediator(med);
    }
    std::vector<myteam::MyTeamPlayerElements*> rows()
    {
        std::vector<myteam::MyTeamPlayerElements*> out;
        // No list means no rows, which is the state before the first draw and after the page is
        // left.
        if (page->fix)
            for (int i = 0; i < page->fix->length(); ++i)
                out.push_back(
                    static_cast<myteam::MyTeamPlayerElements*>(page->fix->listElementArr[size_t(i)].get()));
        return out;
    }
    // Clicks BUTTON and waits for the fresh club record it asks for.
    void selectAndWait(ui::Button* button, size_t records)
    {
        kit.click(button);
        // records is the total of 1032 requests in the test so far, not the number added by this
        // click, and it must match exactly.
        ASSERT_TRUE(waitFor([&] { return countOf(1032) == records && idle(); }, "the club record"));
        kit.stepFrames(2);
    }
    std::shared_ptr<myteam::MyTeamDetailListCon> page;
    std::shared_ptr<myteam::MyTeamDetailListMed> med;
    std::shared_ptr<ui::Tab> tab;
};

TEST_F(MyTeamSquadPage, EachSelectionDrawsTheHeldSquadThenTheFreshOneWhole)
{
    // Records: the opening, the page's first fresh one, the information tab's, the page's second.
    openMyTeam(R"("1032": {"sequence": [)" + squadReply({200001, 200002}) + ","
        + squadReply({200001, 200002, 200003}) + "," + squadReply({200001, 200002, 200003, 200004, 200005})
        + "," + squadReply({200003}) + "]}");
    addSquadPage();
    // Nothing held yet: the page opens empty, then draws the fresh record.
    kit.click(tab->button.get());
    // Checked before any frame is stepped, so the fresh answer can't have been drawn yet. The
    // mediator was created after the opening record was answered.
    EXPECT_TRUE(rows().empty());
    ASSERT_TRUE(waitFor([&] { return countOf(1032) == 2 && idle(); }, "the fresh record"));
    kit.stepFrames(2);
    // This local hides the fixture's shown() for the rest of the test.
    auto shown = rows();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[1]->y() - shown[0]->y(), 127);
    EXPECT_EQ(title.captions.back(), "球队阵容");
    // Expected names and values are read from the client's own catalogue, so the test doesn't
    // repeat them.
    const data::Playernature* first
        = data::ClientData::shared().getPlayerNatureByID("200001", data::Edition {});
    ASSERT_TRUE(first);
    EXPECT_EQ(shown[0]->txt_name->text(), std::string(first->name));
    EXPECT_EQ(shown[0]->values[0]->text(), std::to_string(first->hit)); // no bonus
    EXPECT_EQ(shown[0]->values[2]->text(), std::to_string(first->skill));
    EXPECT_EQ(shown[0]->txt_physical->text(), "80%");
    EXPECT_EQ(shown[0]->txt_position->text().rfind("最佳位置:", 0), 0u);
    EXPECT_NE(shown[0]->form->bitmapData(), nullptr);
    // A form outside 1-5 and no line-up place show neither picture.
    EXPECT_EQ(shown[1]->form->bitmapData(), nullptr);
    // The mark is loaded separately from the record, hence the extra wait. Its file is 3.png
    // because the first entry has currentposition 3, and it is fetched once.
    ASSERT_TRUE(waitFor([&] { return shown[0]->lineupMark->bitmapData() != nullptr; }, "the line-up mark"));
    EXPECT_EQ(getsOf("onTheTeam/3.png"), 1);
    EXPECT_EQ(shown[1]->lineupMark->bitmapData(), nullptr);
    kit.stepFrames(2);
    // The folder has to exist before the picture is saved.
    fs::create_directories(screenshotPath(""));
    shot("myteam_squad.png");

    // Away and back: the record held meanwhile at once, then the fresh one, fewer players.
    selectAndWait(screen().detailTab->button.get(), 3);
    EXPECT_TRUE(rows().empty());
    kit.click(tab->button.get());
    // Five rows right after the click come from that held record; the fourth request has not been
    // waited for.
    EXPECT_EQ(rows().size(), 5u);
    ASSERT_TRUE(waitFor([&] { return countOf(1032) == 4 && idle(); }, "the second fresh record"));
    kit.stepFrames(2);
    // One row, not six: the fresh record replaces the held rows and is not added to them.
    ASSERT_EQ(rows().size(), 1u);
    // Player 200003 was third before and is now first in the list, so its stamina reads 80.
    EXPECT_EQ(rows()[0]->txt_physical->text(), "80%");
}

TEST_F(MyTeamSquadPage, PlayersTheCatalogueLacksAreLeftOut)
{
    openMyTeam(R"("1032": {"sequence": [)" + squadReply({}) + "," + squadReply({999999, 200002}) + "]}");
    addSquadPage();
    selectAndWait(tab->button.get(), 2);
    ASSERT_EQ(rows().size(), 1u);
    // 79% belongs to the second entry, so the row left is 200002 and the unknown 999999 was
    // skipped without a gap.
    EXPECT_EQ(rows()[0]->txt_physical->text(), "79%");
}

TEST_F(MyTeamSquadPage, SigningClosesTheScreenAndOpensTheMarket)
{
    openMyTeam(kWorld);
    addSquadPage();
    selectAndWait(tab->button.get(), 2);
    kit.click(page->btn_TiaoZhan.get());
    // On this page btn_TiaoZhan leads to the signing market; the wait ends once that module runs
    // and the my-team screen is off the stage.
    ASSERT_TRUE(waitFor([&] { return !shown() && FacadeCollection::signFacade().started() && idle(); },
        "the signing market"));
    // Closing the module also cleans up the added page, because its mediator was registered there.
    EXPECT_FALSE(page->fix);
}

TEST_F(MyTeamRoads, ScreenshotsOfTheTabs)
{
    openMyTeam(kWorld);
    auto& sheet = *screen().detailPage->sheet;
    // The pictures arrive on their own after the record, so the shot waits until each of them has
    // a bitmap.
    waitFor(
        [&] {
            return sheet.badge->bitmapData() && sheet.jersey->bitmapData() && sheet.coreHead->bitmapData()
                && sheet.formationPicture->bitmapData();
        },
        "the club's pictures");
    kit.stepFrames(2);
    shot("myteam_info.png");
    kit.click(screen().detailPage->btn_xiugai.get());
    auto box = module().detailMed()->declarationBox();
    ASSERT_TRUE(box);
    box->txt_message->setText("永不言败");
    waitFor([&] { return box->background->bitmapData() != nullptr; }, "the declaration box");
    kit.stepFrames(2);
    shot("myteam_declaration.png");
    // The close button takes the box off the stage, which keeps it out of the pictures that
    // follow.
    kit.click(module().detailMed()->declarationBox()->btn_clear.get());
    select(screen().buffTab);
    kit.stepFrames(2);
    shot("myteam_buffs.png");
    select(screen().lineupTab);
    // The first marker's bitmap is the sign that the formation can be photographed.
    waitFor([&] { return screen().lineupPage->markers[0]->bitmapData() != nullptr; }, "the markers");
    kit.stepFrames(2);
    shot("myteam_formations.png");
    select(screen().tacticsTab);
    kit.stepFrames(2);
    shot("myteam_tactics.png");
}

} // namespace
