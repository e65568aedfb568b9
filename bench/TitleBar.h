// The title bar as it stands over the screens of the running game: the real
// TitleFrame with a club summary drawn and its energy top-up count-down,
// the pictures it asks for made on the spot. A screen's benchmark puts it
// on its stage where the game's layers have it (above the main layer,
// below the pop-ups), so that the naive redraw draws it too and the
// count-down's tick, the one figure that changes every second on such a
// screen, can be measured there.
//
//   frame_budget::addTitleBarPictures(book);
//   frame_budget::TitleBar title(kit);          // a KitStack
//   stage->addChild(title.frame);
//   title.tick();                               // one second of the count-down
#pragma once

#include "FrameBudget.h"

#include "modules/title/TitleFrame.h"
#include "modules/title/TitleMed.h"
#include "ui/components/testing/PictureBook.h"

#include <memory>
#include <string>

namespace frame_budget {

// The pictures of the title bar, in soft bands.
inline void addTitleBarPictures(ui::testing::PictureBook& book)
{
    paintBands(*book.add("titleBG", 960, 80, 0), 0x203040);
    paintBands(*book.add("lv", 25 * 19, 27, 0), 0x806020);
    for (int digit = 0; digit <= 9; ++digit)
        paintBands(*book.add("lv" + std::to_string(digit), 14 * 19, 28, 0), 0x907030);
    paintBands(*book.add("zonghe", 98 * 12, 41, 0), 0x305070);
    for (const char* name : {"EXP_0", "EXP_1", "EXP_2", "NL_0", "NL_1"})
        paintBands(*book.add(name, 8, 12, 0), 0x40A040);
    paintBands(*book.add("TitleVIP", 42, 22, 0), 0xA08020);
    for (const char* state : {"_up", "_over", "_down"}) {
        paintBands(*book.add(std::string("btnSkin_chongzhi") + state, 120, 44, 0), 0xA04030);
        paintBands(*book.add(std::string("btnSkin_NLadd") + state, 28, 28, 0), 0x40A060);
    }
}

// A club summary with every figure of the bar filled.
inline title::TitleSummary titleSummary()
{
    title::TitleSummary s;
    s.teamName = "雷霆足球俱乐部";
    s.level = 37;
    s.expText = "12850";
    s.expmaxText = "30000";
    s.exp = 12850;
    s.expmax = 30000;
    s.coin = "8,888";
    s.gold = 8888;
    s.bindCoin = "1200";
    s.coin2 = "1,234,567";
    s.fund = 1234567;
    s.coin3Text = "620";
    s.coin3 = 620;
    s.coin3max = 1000;
    s.comprehensivepower = "5321";
    s.power = 5321;
    s.vip = 3;
    return s;
}

// The bar with the summary drawn and the count-down at the start of a
// five-minute energy period.
class TitleBar {
public:
    static constexpr double kPeriodMs = 300000;

    explicit TitleBar(KitStack& stack)
        : frame(std::make_shared<title::TitleFrame>(stack.loop, stack.kit))
    {
        frame->build();
        frame->setValue(titleSummary());
        frame->setCountDown(title::countDownText(kPeriodMs, 0));
    }

    // The count-down one second further, as the bar's mediator writes it.
    void tick() { frame->setCountDown(nextCountDown()); }
    // The text the count-down reads one second further (for the naive redraw).
    std::string nextCountDown()
    {
        m_elapsed = m_elapsed >= kPeriodMs ? 0 : m_elapsed + 1000;
        return title::countDownText(kPeriodMs, m_elapsed);
    }
    platform::display::TextField& countDown() { return *frame->txt_countDown; }

    std::shared_ptr<title::TitleFrame> frame;

private:
    double m_elapsed = 0;
};

} // namespace frame_budget
