// The rankings end to end against the stand-in server: the shortcut bar's
// button opens the world board on page 1 with its medals, backdrop and the
// own club's line; the arrows and the first-page and last-page buttons page
// it; every tab asks for its own board's page 1 and draws its columns; back
// leaves for the main screen, and the next visit opens on the world board
// again. The faults mended: a refused page after an arrow puts the bar back.
#include "modules/rankings/PaiHangBangFacade.h"
#include "modules/rankings/names.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/root/Application.h"
#include "tests/e2e/harness/CallRecords.h"
#include "tests/e2e/harness/FamilyTest.h"
#include "tests/e2e/harness/StandInServer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using e2e::TitleBarRecord;

using rankings::Board;
using rankings::BoardPage;
using shell::FacadeCollection;

class RankingsRoads : public e2e::FamilyTest {
protected:
    void open(const std::string& rules = "{}")
    {
        start(e2e::demoScenario(rules), 0, 2, {"--openid=web-demo"});
        wiring->context().calls.provide<shell::calls::TitleBar>(&title);
        ASSERT_TRUE(waitForMainScreen());
        kit.stepFrames(2);
        clickButton("paihang");
        ASSERT_TRUE(
            waitFor([&] { return module().started() && countOf(1036) > 0 && idle(); }, "the rankings"));
        kit.stepFrames(2);
    }
    rankings::PaiHangBangFacade& module()
    {
        return dynamic_cast<rankings::PaiHangBangFacade&>(FacadeCollection::paihangbang());
    }
    BoardPage& page(Board which) { return module().frame()->page(which); }
    std::string cell(BoardPage& board, size_t row, size_t column)
    {
        const auto rows = board.shownRows();
        return row < rows.size() ? rows[row]->fields[column]->text() : "";
    }
    TitleBarRecord title;
};

TEST_F(RankingsRoads, TheFiveBoardsPageAndLeadBackToTheMainScreen)
{
    open();
    EXPECT_FALSE(FacadeCollection::mainInterFaceFacade().started());
    EXPECT_EQ(title.captions.back(), "排行榜");
    EXPECT_EQ(countOf(1036), 1u);
    EXPECT_EQ(lastBodyOf(1036)["index"].toInt32(), 1);
    BoardPage& world = page(Board::World);
    ASSERT_EQ(world.shownRows().size(), 10u);
    // Page 1: the medals on places 1 to 3, the top-three backdrop, the own club's line.
    EXPECT_EQ(cell(world, 0, 0), "1");
    EXPECT_TRUE(world.shownRows()[0]->bit->bitmapData());
    EXPECT_TRUE(world.shownRows()[2]->bit->bitmapData());
    EXPECT_FALSE(world.shownRows()[3]->bit->bitmapData());
    EXPECT_TRUE(world.bitMap->bitmapData());
    EXPECT_EQ(world.ownLine()[1]->text(), "网页队");
    EXPECT_EQ(world.ownLine()[4]->text(), "——");
    const int pages = world.pageCount();
    ASSERT_GE(pages, 3);
    EXPECT_EQ(world.filp->pageText()->text(), "1 / " + std::to_string(pages));
    EXPECT_FALSE(world.filp->previousButton()->enable());
    shot("rankings_world.png");

    tapFor(world.filp->nextButton().get(), 1036);
    EXPECT_EQ(lastBodyOf(1036)["index"].toInt32(), 2);
    EXPECT_EQ(cell(world, 0, 0), "11");
    EXPECT_FALSE(world.shownRows()[0]->bit->bitmapData());
    EXPECT_FALSE(world.bitMap->bitmapData());
    tapFor(world.btn_WeiYe.get(), 1036);
    EXPECT_EQ(lastBodyOf(1036)["index"].toInt32(), pages);
    EXPECT_FALSE(world.filp->nextButton()->enable());
    EXPECT_LE(world.shownRows().size(), 10u);
    tapFor(world.btn_ShouYe.get(), 1036);
    EXPECT_EQ(world.filp->currentCount(), 1);

    // Every tab asks for its own board's page 1.
    const struct {
        Board board;
        uint32_t code;
        const char* shot;
    } tabs[] = {{Board::Level, 1037, "rankings_level.png"}, {Board::Overall, 1039, "rankings_overall.png"},
        {Board::Money, 1040, "rankings_money.png"}, {Board::Worth, 1038, "rankings_worth.png"}};
    for (const auto& each : tabs) {
        tapFor(module().frame()->tabs[size_t(each.board)]->button.get(), each.code);
        EXPECT_EQ(lastBodyOf(each.code)["index"].toInt32(), 1);
        EXPECT_EQ(page(each.board).shownRows().size(), 10u);
        EXPECT_EQ(page(each.board).ownLine()[1]->text(), "网页队");
        shot(each.shot);
    }
    // Money in a row is grouped with "€"; in the own line it is bare.
    BoardPage& money = page(Board::Money);
    EXPECT_EQ(cell(money, 0, 2).back(), '\xAC'); // "€" ends in 0xAC
    EXPECT_NE(cell(money, 0, 2).find(','), std::string::npos);
    EXPECT_EQ(money.ownLine()[2]->text().find(','), std::string::npos);

    // From page 2 of the world board to another tab and back: page 1 again.
    tapFor(module().frame()->tabs[0]->button.get(), 1036);
    tapFor(world.filp->nextButton().get(), 1036);
    tapFor(module().frame()->tabs[1]->button.get(), 1037);
    tapFor(module().frame()->tabs[0]->button.get(), 1036);
    EXPECT_EQ(lastBodyOf(1036)["index"].toInt32(), 1);

    // Back: the main screen, the frame gone; the next visit opens on the world board.
    kit.click(world.btn_Back.get());
    ASSERT_TRUE(waitFor([&] { return FacadeCollection::mainInterFaceFacade().started() && idle(); }, "back"));
    EXPECT_FALSE(module().started());
    EXPECT_FALSE(module().frame()->parent());
    tapFor(kit.require("paihang"), 1036);
    EXPECT_TRUE(module().started());
    EXPECT_EQ(module().frame()->nav->selectedTab(), module().frame()->tabs[0].get());
    EXPECT_EQ(lastBodyOf(1036)["index"].toInt32(), 1);
}

TEST_F(RankingsRoads, ARefusedPageAfterAnArrowPutsTheBarBack)
{
    open(
        R"({"1036": {"sequence": [{"handler": "rankWorld"}, {"reply": {"result": 2}}, {"handler": "rankWorld"}]}})");
    BoardPage& world = page(Board::World);
    const std::string shown = world.filp->pageText()->text();
    const std::string first = cell(world, 0, 1);
    ASSERT_EQ(shown.substr(0, 4), "1 / ");
    tapFor(world.filp->nextButton().get(), 1036);
    EXPECT_EQ(world.filp->pageText()->text(), shown);
    EXPECT_EQ(cell(world, 0, 1), first);
    EXPECT_FALSE(world.filp->previousButton()->enable());
    // The next try goes to page 2 again.
    tapFor(world.filp->nextButton().get(), 1036);
    EXPECT_EQ(lastBodyOf(1036)["index"].toInt32(), 2);
    EXPECT_EQ(cell(world, 0, 0), "11");
}

} // namespace
