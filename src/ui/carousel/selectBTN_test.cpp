/*
 * Puts a carousel on the main frame and works it with clicks, presses and wheel turns. The cards()
 * helper fills it with a fixed layout, so strip positions can be checked as plain numbers. A
 * listener on the carousel collects the chosen ids, which shows both what was sent and that
 * nothing was.
 */
#include "ui/carousel/selectBTN.h"

#include "ui/lists/testing/WidgetFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ui {
namespace {

struct CarouselTest : testing::WidgetFixture {
    std::shared_ptr<selectBTN> carousel = std::make_shared<selectBTN>();
    std::vector<std::string> chosen;
    // Kept as a member so that the subscription lasts as long as the fixture.
    platform::ListenerToken token;

    CarouselTest()
    {
        // The 200 px face is wider than the picture on it, which ends at 178, so it sets the slot
        // width the expected positions rest on.
        pictures.add("selectMatchBtn0", 200, 300, 0xFF2F4F6F);
        pictures.add("selectMatchBtn1", 200, 300, 0xFF1F3F5F);
        pictures.add("card", 158, 287, 0xFFC08040);
        carousel->setX(40);
        carousel->setY(155);
        app->mainFrame()->addChild(carousel);
        token = carousel->addEventListener<selectMatchEvent>(selectMatchEvent::SELECT_CLICK,
            [this](selectMatchEvent& e) { chosen.push_back(e._obj.toString()); });
    }
    std::vector<std::shared_ptr<KaPianFrame>> cards(int count)
    {
        std::vector<std::shared_ptr<KaPianFrame>> made;
        for (int i = 0; i < count; ++i)
            made.push_back(std::make_shared<KaPianFrame>(
                pictures.add("card", 158, 287, 0xFFC08040), "card" + std::to_string(i)));
        // No gap and a mask width of 808: cards stand 200 px apart and a page is 800 px.
        carousel->setValue(made, 0, 322, 503, 355, 808, 340);
        return made;
    }
    std::string text() const { return carousel->pageText()->text(); }
    bool previous() const { return carousel->btn_left->enable(); }
    bool next() const { return carousel->btn_right->enable(); }
    void pressNext() { kit.click(carousel->btn_right.get()); }
    void pressPrevious() { kit.click(carousel->btn_left.get()); }
};

TEST_F(CarouselTest, FourCardsAreOnePageWithBothButtonsOff)
{
    auto four = cards(4);
    EXPECT_EQ(text(), "1/1");
    EXPECT_FALSE(previous());
    EXPECT_FALSE(next());
    // The fourth card starts after three slots, 3 * 200.
    EXPECT_EQ(four[3]->x(), 600);
    EXPECT_EQ(carousel->btn_left->x(), 322);
    EXPECT_EQ(carousel->pageText()->y(), 360);
}

TEST_F(CarouselTest, FiveCardsPageToTheFifthAndBack)
{
    cards(5);
    EXPECT_EQ(text(), "1/2");
    EXPECT_FALSE(previous());
    EXPECT_TRUE(next());
    pressNext();
    // 35 - 800. The strip's lowest position for five cards is 8, so this single step already turns
    // next off.
    EXPECT_EQ(carousel->sp->x(), -765);
    EXPECT_EQ(text(), "2/2");
    EXPECT_FALSE(next());
    EXPECT_TRUE(previous());
    pressPrevious();
    EXPECT_EQ(carousel->sp->x(), 35);
    EXPECT_EQ(text(), "1/2");
    EXPECT_FALSE(previous());
    EXPECT_TRUE(next());
}

TEST_F(CarouselTest, NineCardsGiveThreePagesAndNextStopsAfterTheSecondStep)
{
    cards(9);
    EXPECT_EQ(text(), "1/3");
    pressNext();
    EXPECT_EQ(carousel->sp->x(), -765);
    // -765 is still above the limit of 808 + 200 - 1800 = -792, so one more page can follow.
    EXPECT_TRUE(next());
    pressNext();
    EXPECT_EQ(carousel->sp->x(), -1565);
    EXPECT_EQ(text(), "3/3");
    EXPECT_FALSE(next());
    pressPrevious();
    pressPrevious();
    EXPECT_EQ(carousel->sp->x(), 35);
    EXPECT_EQ(text(), "1/3");
    EXPECT_FALSE(previous());
}

TEST_F(CarouselTest, TheWheelPagesLikeTheButtonsEvenBetweenTheCards)
{
    auto nine = cards(9);
    // The same cards are handed over again; now the slots are 220 px apart and a page is 880 px.
    carousel->setValue(nine, 20, 322, 503, 355, 808, 340); // 20 px between the cards
    int passedOn = 0;
    auto heard = app->mainFrame()->addEventListener(
        platform::display::MouseEvent::MOUSE_WHEEL, [&passedOn](platform::Event&) { ++passedOn; });
    // A point 10 px into the gap after the first card. A page moves the strip by whole slots, so
    // the gap comes back to this spot on the second page.
    const double gapX = carousel->localToGlobal({selectBTN::kStripStart + nine[0]->width() + 10, 0}).x;
    struct Step {
        const char* what;
        double x;
        int delta;
        const char* text;
        int passedOn;
    };
    // A positive delta means previous and a negative one next. The last number is the running
    // total of wheel events that reached the main frame, so it grows only where the carousel had
    // no page to turn to.
    const Step steps[] = {
        {"away from the player on the first page: passed on", gapX, 3, "1/3", 1},
        {"towards the player between two cards", gapX, -3, "2/3", 1},
        {"over a card", gapX + 100, -3, "3/3", 1},
        {"on the last page: passed on", gapX, -3, "3/3", 2},
        {"back", gapX, 3, "2/3", 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        kit.wheelAt(step.x, 155 + 150, step.delta);
        EXPECT_EQ(text(), step.text);
        EXPECT_EQ(passedOn, step.passedOn);
    }
}

TEST_F(CarouselTest, SetInitReturnsToTheFirstPage)
{
    cards(5);
    pressNext();
    carousel->setInit();
    EXPECT_EQ(carousel->sp->x(), 35);
    EXPECT_EQ(text(), "1/2");
    EXPECT_FALSE(previous());
    EXPECT_TRUE(next());
}

TEST_F(CarouselTest, ATapOnTheCardsPictureChoosesTheCard)
{
    auto four = cards(4);
    // The picture is drawn from x 20 to 178 and y 0 to 287, so this point lies well inside it.
    const auto centre = four[1]->pictureLayer()->localToGlobal({100, 140});
    kit.clickAt(centre.x, centre.y);
    EXPECT_EQ(chosen, (std::vector<std::string> {"card1"}));
    const auto rim = four[2]->face()->localToGlobal({5, 290}); // the face below the picture
    kit.clickAt(rim.x, rim.y);
    EXPECT_EQ(chosen.back(), "card2");
    EXPECT_FALSE(four[2]->pressed());
}

TEST_F(CarouselTest, PressingThenLeavingTheCardRestoresItAndSendsNothing)
{
    auto four = cards(4);
    const auto at = four[0]->face()->localToGlobal({5, 290});
    kit.pressAt(at.x, at.y);
    EXPECT_TRUE(four[0]->pressed());
    // The card ends at 155 + 12 + 300 = 467, so 600 is below it and the pointer rolls out while
    // still pressed.
    kit.moveTo(at.x, 600);
    EXPECT_FALSE(four[0]->pressed());
    // The release falls outside the card, so no click follows the press.
    kit.releaseAt(at.x, 600);
    EXPECT_TRUE(chosen.empty());
}

TEST_F(CarouselTest, CardsOutsideTheWindowAreClipped)
{
    cards(5);
    // The fifth card stands at strip x 800 + 35, past the 803 px window.
    const auto fifth = carousel->sp->localToGlobal({850, 150});
    // Strip x 850 is 50 px into the fifth card and comes to 885 in the carousel, while the window
    // ends at 838. The click must not reach a card that the mask hides there.
    kit.clickAt(fifth.x, fifth.y);
    EXPECT_TRUE(chosen.empty());
}

} // namespace
} // namespace ui
