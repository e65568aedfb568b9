// The boards' texts, the page reply read at the edge, and the board
// mediators on the fake gateway: the selection asks for page 1, only the
// latest page asked for is drawn, a refusal puts the bar back, the
// last-page button waits for a page count, a left tab draws nothing.
#include "modules/rankings/Boards.h"
#include "modules/rankings/PaiHangBangFacade.h"
#include "modules/rankings/requests.h"
#include "platform/display/MouseEvent.h"
#include "platform/formats/Json.h"
#include "shell/root/Application.h"
#include "ui/kit/testing/TestContext.h"

#include <gtest/gtest.h>

namespace rankings {
namespace {

using platform::Value;

Value parse(const std::string& json)
{
    return platform::parseJson(json).value();
}

const Column& columnOf(Board which, std::string_view field)
{
    for (const Column& at : board(which).columns)
        if (at.field == field)
            return at;
    ADD_FAILURE() << field;
    return board(which).columns.front();
}

TEST(RankingsTexts, EachColumnReadsAsItsBoardSays)
{
    const Value record = parse(R"({"pos": 2, "teamname": "示范队", "teamwinning": 57, "prestige": 1200,
        "totalcapital": 1234567, "gold": "2500", "playertotalprice": 987654321})");
    const Value idle = parse(R"({"teamwinning": 0})");
    const struct {
        Board board;
        std::string_view field;
        const Value& record;
        Line line;
        std::string expected;
    } cases[] = {
        {Board::World, "teamwinning", record, Line::Row, "57%"},
        {Board::World, "teamwinning", record, Line::Own, "57%"},
        {Board::World, "teamwinning", idle, Line::Row, "——"},
        {Board::World, "teamwinning", idle, Line::Own, "——"},
        {Board::World, "prestige", record, Line::Row, "1200"},
        {Board::World, "teamname", record, Line::Row, "示范队"},
        {Board::Money, "totalcapital", record, Line::Row, "1,234,567€"},
        {Board::Money, "totalcapital", record, Line::Own, "1234567"},
        {Board::Money, "gold", record, Line::Row, "2,500€"},
        {Board::Worth, "playertotalprice", record, Line::Row, "987,654,321€"},
        {Board::Worth, "playertotalprice", record, Line::Own, "987654321"},
        // A member the server left out shows nothing, not "%" or "€".
        {Board::World, "teamwinning", Value::object(), Line::Row, ""},
        {Board::Money, "gold", Value::object(), Line::Row, ""},
    };
    for (const auto& each : cases)
        EXPECT_EQ(cellText(columnOf(each.board, each.field), each.record, each.line), each.expected)
            << each.field;
}

TEST(RankingsRequests, APageKeepsTenRowsAndTheOwnLineOnlyWhenOn)
{
    shell::FakeGateway gateway;
    std::optional<RankPage> got;
    requestPage(gateway, Board::Money, 3, [&](RankPage page) { got = std::move(page); });
    ASSERT_EQ(gateway.last().processCode, 1040u);
    EXPECT_EQ(gateway.last().body["index"].toInt32(), 3);
    Value rows = Value::array();
    for (int i = 0; i < 12; ++i)
        rows.push(parse(R"({"pos": )" + std::to_string(21 + i) + "}"));
    Value body = parse(R"({"on": true, "meranking": {"pos": 7}, "index": 3, "maxindex": 5})");
    body.set("rankinglist", rows);
    Value reply = Value::object();
    reply.set("result", 1);
    reply.set("body", body);
    gateway.replyLast(reply);
    ASSERT_TRUE(got && got->shown);
    EXPECT_EQ(got->rows.length(), 10u);
    EXPECT_EQ(got->rows[9]["pos"].toInt32(), 30);
    EXPECT_TRUE(got->on);
    EXPECT_EQ(got->me["pos"].toInt32(), 7);
    EXPECT_EQ(got->index, 3);
    EXPECT_EQ(got->maxindex, 5);

    const struct {
        const char* reply;
        bool shown;
        bool on;
    } cases[] = {
        {R"({"result": 2, "body": {}})", false, false},
        {R"({"result": 1, "body": [1, 2]})", false, false},
        {R"({"result": 1, "body": {"on": true, "index": 1, "maxindex": -4}})", true, false},
        {R"({"result": 1, "body": {"on": false, "meranking": {"pos": 1}}})", true, false},
    };
    for (const auto& each : cases) {
        got.reset();
        requestPage(gateway, Board::World, 1, [&](RankPage page) { got = std::move(page); });
        gateway.replyLast(parse(each.reply));
        ASSERT_TRUE(got) << each.reply;
        EXPECT_EQ(got->shown, each.shown) << each.reply;
        EXPECT_EQ(got->on, each.on) << each.reply;
        EXPECT_GE(got->maxindex, 0);
        EXPECT_EQ(got->rows.length(), 0u);
    }
}

class RankingsScreen : public ::testing::Test {
protected:
    void SetUp() override { module.startup(); }
    void TearDown() override { module.dispose(); }
    static void click(platform::EventDispatcher& target)
    {
        platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
        target.dispatchEvent(click);
    }
    static Value pageReply(int index, int maxindex, int rows = 3)
    {
        Value list = Value::array();
        for (int i = 0; i < rows; ++i) {
            Value row = Value::object();
            row.set("pos", (index - 1) * 10 + i + 1);
            row.set("teamname", "队" + std::to_string(index) + "-" + std::to_string(i));
            list.push(row);
        }
        Value body = Value::object();
        body.set("on", false);
        body.set("rankinglist", list);
        body.set("index", index);
        body.set("maxindex", maxindex);
        Value reply = Value::object();
        reply.set("result", 1);
        reply.set("body", body);
        return reply;
    }
    BoardPage& world() { return module.frame()->page(Board::World); }
    std::string firstName(BoardPage& page)
    {
        const auto rows = page.shownRows();
        return rows.empty() ? "" : rows.front()->fields[1]->text();
    }

    ui::TestContext test;
    PaiHangBangFacade module {test.context};
};

TEST_F(RankingsScreen, OnlyTheLatestPageAskedForIsDrawnAndARefusalPutsTheBarBack)
{
    ASSERT_EQ(test.gateway.count(1036), 1u);
    EXPECT_EQ(test.gateway.last().body["index"].toInt32(), 1);
    EXPECT_EQ(module.frame()->parent(), shell::Application::interese()->mainFrame().get());
    // Before the first answer nothing can be paged: no count, no last page.
    click(*world().btn_WeiYe);
    EXPECT_EQ(test.gateway.calls().size(), 1u);
    EXPECT_FALSE(world().btn_WeiYe->enable());

    test.gateway.replyLast(pageReply(1, 5));
    EXPECT_EQ(world().filp->pageText()->text(), "1 / 5");
    EXPECT_EQ(firstName(world()), "队1-0");
    EXPECT_TRUE(world().btn_WeiYe->enable());

    // Next twice before either answer: only page 3's answer is drawn.
    click(*world().filp->nextButton());
    click(*world().filp->nextButton());
    ASSERT_EQ(test.gateway.calls().size(), 3u);
    EXPECT_EQ(test.gateway.calls()[1].body["index"].toInt32(), 2);
    EXPECT_EQ(test.gateway.calls()[2].body["index"].toInt32(), 3);
    EXPECT_EQ(world().filp->pageText()->text(), "3 / 5");
    test.gateway.reply(2, pageReply(3, 5));
    test.gateway.reply(1, pageReply(2, 5));
    EXPECT_EQ(firstName(world()), "队3-0");
    EXPECT_EQ(world().filp->currentCount(), 3);

    // A refused page after an arrow: the bar goes back to the page drawn, over its rows.
    click(*world().filp->nextButton());
    EXPECT_EQ(world().filp->pageText()->text(), "4 / 5");
    test.gateway.replyLast(parse(R"({"result": 3})"));
    EXPECT_EQ(world().filp->pageText()->text(), "3 / 5");
    EXPECT_TRUE(world().filp->nextButton()->enable());
    EXPECT_EQ(firstName(world()), "队3-0");

    // The last page asks for the count the bar holds.
    click(*world().btn_WeiYe);
    EXPECT_EQ(test.gateway.last().body["index"].toInt32(), 5);
}

TEST_F(RankingsScreen, ATabLeftDrawsNothingAndEachVisitStartsEmpty)
{
    test.gateway.replyLast(pageReply(1, 2));
    ASSERT_EQ(firstName(world()), "队1-0");
    // Page 2 asked for, then the level tab before the answer.
    click(*world().filp->nextButton());
    auto& frame = *module.frame();
    frame.nav->setSelected(frame.tabs[1]);
    ASSERT_EQ(test.gateway.count(1037), 1u);
    EXPECT_EQ(test.gateway.last().body["index"].toInt32(), 1);
    test.gateway.reply(1, pageReply(2, 2));
    // The world page was left: its late answer draws nothing, and its controls are off.
    EXPECT_EQ(world().filp->currentCount(), 2);
    EXPECT_EQ(firstName(world()), "队1-0");
    const size_t sent = test.gateway.calls().size();
    click(*world().btn_ShouYe);
    EXPECT_EQ(test.gateway.calls().size(), sent);
    // Back on the world tab: page 1 again, nothing of the last visit until it comes.
    frame.nav->setSelected(frame.tabs[0]);
    EXPECT_EQ(test.gateway.last().processCode, 1036u);
    EXPECT_EQ(test.gateway.last().body["index"].toInt32(), 1);
    EXPECT_TRUE(world().shownRows().empty());
    EXPECT_EQ(world().filp->pageText()->text(), "");
    EXPECT_FALSE(world().btn_WeiYe->enable());
    // Disposed twice, or started again: the same one frame on the layer, the world board asked anew.
    module.dispose();
    module.dispose();
    EXPECT_FALSE(module.frame()->parent());
    module.startup();
    EXPECT_EQ(shell::Application::interese()->mainFrame()->numChildren(), 1);
    EXPECT_EQ(test.gateway.last().processCode, 1036u);
}

} // namespace
} // namespace rankings
