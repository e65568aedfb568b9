#include "ui/choice/SelectBtn.h"

#include "platform/core/TweenEngine.h"
#include "platform/testkit/ScreenKit.h"
#include "ui/choice/SelectEvent.h"

#include <gtest/gtest.h>

namespace {

using ui::SelectBtn;

class SelectBtnTest : public ::testing::Test {
protected:
    SelectBtnTest()
        : tweens(kit.loop())
    {
    }

    std::shared_ptr<SelectBtn> carousel(int count)
    {
        std::vector<SelectBtn::Item> items;
        for (int i = 0; i < count; ++i)
            items.push_back({"item" + std::to_string(i) + ".png", 10, 0, 100, 100});
        auto made = std::make_shared<SelectBtn>(&tweens, nullptr);
        made->SetValue(items, 200, 120, 40);
        kit.stage().addChild(made);
        return made;
    }
    void press(ui::Button& arrow, bool settle = true)
    {
        kit.click(&arrow);
        if (settle)
            kit.advanceMs(SelectBtn::kSlideMs + 50);
    }

    platform::testkit::ScreenKit kit;
    platform::TweenEngine tweens;
};

TEST_F(SelectBtnTest, ArrowsWrapAroundTheItems)
{
    struct Case {
        int items;
        int lefts;
        int rights;
        int shown;
    };
    const Case cases[] = {
        {3, 3, 0, 0},
        {3, 0, 1, 2},
        {15, 1, 0, 1},
        {15, 0, 1, 14},
        {15, 2, 1, 1},
        {4, 5, 0, 1},
        {1, 2, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(
            testing::Message() << c.items << " items, " << c.lefts << " left, " << c.rights << " right");
        auto made = carousel(c.items);
        for (int i = 0; i < c.lefts; ++i)
            press(*made->leftBtn);
        for (int i = 0; i < c.rights; ++i)
            press(*made->rightBtn);
        EXPECT_EQ(made->selectIndex(), c.shown);
        kit.stage().removeChild(made.get());
    }
}

TEST_F(SelectBtnTest, PressAnnouncesTheLeavingItemAndIgnoresPressesWhileSliding)
{
    auto made = carousel(15);
    std::vector<std::pair<std::string, int>> heard;
    auto prev = made->addEventListener<ui::SelectEvent>(ui::SelectEvent::PREV_CLICK, [&](ui::SelectEvent& e) {
        heard.emplace_back(e.type(), made->selectIndex() * 10 + e._obj.toInt32());
    });
    std::vector<bool> sliding;
    made->onSliding = [&](bool on) { sliding.push_back(on); };
    press(*made->leftBtn, false);
    EXPECT_FALSE(made->leftBtn->enable());
    EXPECT_FALSE(made->rightBtn->enable());
    kit.advanceMs(100);
    press(*made->leftBtn, false); // mid-slide: the arrow is off
    kit.advanceMs(SelectBtn::kSlideMs);
    EXPECT_EQ(
        heard, (std::vector<std::pair<std::string, int>> {{"PREV_CLICK", 1}})); // item 0 leaving, payload 1
    EXPECT_EQ(sliding, (std::vector<bool> {true, false}));
    EXPECT_EQ(made->selectIndex(), 1);
    EXPECT_TRUE(made->leftBtn->enable());
}

TEST_F(SelectBtnTest, AddFillShowsTheFirstItemsAgain)
{
    auto made = carousel(5);
    made->addFill();
    EXPECT_EQ(made->selectIndex(), 0);
    press(*made->leftBtn);
    EXPECT_EQ(made->selectIndex(), 1);
}

} // namespace
