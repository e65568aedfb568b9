// The recharge family's frame budget on its busiest screen, the VIP levels
// pop-up over a club backdrop and the title bar, as the player sees it: the
// real VipFrame with its level, progress and bar, the eight privilege lines
// of a page, the gift with its count and name, the buttons and the page bar.
//
// The pop-up's own figures change only when a state reply comes (on opening
// and after a claim) or the player turns a page. The figure that changes
// every second while it is open is the title bar's energy top-up count-down
// beneath it, so its tick is the typical frame. Beside it: the progress
// figure and its bar taking a new state (one of two in turn, and one of a
// thousand lengths), an unchanged frame, and the renderer's full redraw with
// warm caches.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept. The ratios are printed after
// the runs.
#include "modules/recharge/VipFrame.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/Renderer.h"
#include "ui/components/ScreenParts.h"
#include "ui/components/testing/PictureBook.h"

#include "FrameBudget.h"
#include "NaiveRedraw.h"
#include "TitleBar.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

using namespace platform::display;
using namespace platform::render;
using frame_budget::paintBands;

namespace {

struct Pictures {
    ui::testing::PictureBook book;
    Pictures()
    {
        fonts::useDefaultFonts();
        frame_budget::addTitleBarPictures(book);
        backdrop = book.add("clubBackdrop", 960, 640, 0);
        paintBands(*backdrop, 0x283848);
        paintBands(*book.add("vipBG", 700, 407, 0), 0x304858);
        paintBands(*book.add("Vipwenzi", 245, 61, 0), 0x806040);
        paintBands(*book.add("VipItemsBG", 642, 33, 0), 0x506070);
        paintBands(*book.add("Vipjiantou", 19, 23, 0), 0xC0A040);
        paintBands(*book.add("StoragePage", 132, 35, 0), 0x404040);
        paintBands(*book.add("EXP_0", 9, 19, 0), 0x40A040);
        paintBands(*book.add("EXP_1", 8, 19, 0), 0x40C060);
        paintBands(*book.add("EXP_2", 7, 19, 0), 0x40A040);
        for (int d = 0; d <= 9; ++d)
            paintBands(*book.add("numA_" + std::to_string(d), 23, 27, 0), 0xE0C040);
        for (const char* skin : {"btn1", "btn2", "Vkclose", "prev", "next"})
            for (const auto& [state, rgb] : frame_budget::kButtonStates)
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 124, 45, 0), rgb);
        gift = BitmapData::create(111, 111, true, 0);
        paintBands(*gift, 0x2050A0);
    }
    std::shared_ptr<BitmapData> gift;
    std::shared_ptr<BitmapData> backdrop;
};

struct VipScreen : frame_budget::KitStack {
    Pictures pictures;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    frame_budget::TitleBar title {*this};
    std::shared_ptr<recharge::VipFrame> frame = std::make_shared<recharge::VipFrame>();
    RenderTarget target {960, 640};
    Renderer renderer;

    VipScreen()
    {
        auto backdrop = std::make_shared<Bitmap>();
        backdrop->setBitmapData(pictures.backdrop);
        stage->addChild(backdrop);
        stage->addChild(title.frame);
        frame->txt_level->setText("5");
        frame->txt_vip->setText("VIP 5");
        frame->txt_progress->setText("3000/5000");
        frame->txt_tip->setText("只要再充值2000金币,就能成为VIP6");
        frame->txt_headerLevel->setText("5");
        frame->txt_page->setText("5/9");
        frame->drawBar(3000, 5000);
        std::vector<std::string> lines;
        for (int k = 1; k <= 8; ++k)
            lines.push_back(std::to_string(k) + ".经验获得加成" + std::to_string(10 + 5 * k) + "%");
        frame->showLines(lines);
        frame->giftIcon->setBitmapData(pictures.gift);
        frame->giftCount->SetValueNum("20", 23, 27, "numA_", 14);
        frame->txt_giftName->setText("3级能量包");
        // Centred on whole pixels, the title over its top edge included, as
        // the pop-up layer places it.
        const auto bounds = frame->getBounds(frame.get());
        frame->setX(std::floor((960 - bounds.width) / 2 + 0.5) - bounds.x);
        frame->setY(std::floor((640 - bounds.height) / 2 + 0.5) - bounds.y);
        stage->addChild(frame);
        renderer.render(*stage, target);
    }
    void draw() { renderer.render(*stage, target); }
};

void BM_NaiveRedraw(benchmark::State& state)
{
    VipScreen screen;
    frame_budget::naiveRedraws(
        state, *screen.stage, &screen.title.countDown(), [&] { return screen.title.nextCountDown(); });
}
BENCHMARK(BM_NaiveRedraw);

// The typical frame: the title bar's count-down beneath the pop-up ticks a second.
void BM_CountDownFrame(benchmark::State& state)
{
    VipScreen screen;
    frame_budget::changingFrames(state, screen, "countdown", [&] { screen.title.tick(); });
}
BENCHMARK(BM_CountDownFrame);

// A new state: the progress figure and its bar move from 3000 to 3100 of 5000 and back.
void BM_VipFrame(benchmark::State& state)
{
    VipScreen screen;
    bool up = false;
    frame_budget::changingFrames(state, screen, "vip", [&] {
        up = !up;
        screen.frame->txt_progress->setText(up ? "3100/5000" : "3000/5000");
        screen.frame->drawBar(up ? 3100 : 3000, 5000);
    });
}
BENCHMARK(BM_VipFrame);

// A new state whose bar takes a length not shown before (a thousand of them
// in turn): its stretched middle piece is filtered afresh.
void BM_VipNewLengthFrame(benchmark::State& state)
{
    VipScreen screen;
    int step = 0;
    frame_budget::changingFrames(state, screen, "vipnew", [&] {
        step = (step + 1) % 1000;
        const int exp = 3000 + step;
        screen.frame->txt_progress->setText(std::to_string(exp) + "/5000");
        screen.frame->drawBar(exp, 5000);
    });
}
BENCHMARK(BM_VipNewLengthFrame);

// The state reply after a claim, put as the pop-up's mediator puts it: the
// figures, the page's lines and its gift come again as they were (the page
// stays the player's level), and the claim button turns grey (here it turns
// grey and back in turn).
void BM_ClaimedStateFrame(benchmark::State& state)
{
    VipScreen screen;
    std::vector<std::string> lines;
    for (int k = 1; k <= 8; ++k)
        lines.push_back(std::to_string(k) + ".经验获得加成" + std::to_string(10 + 5 * k) + "%");
    bool claimable = true;
    recharge::VipFrame& popup = *screen.frame;
    frame_budget::changingFrames(state, screen, "claimed", [&] {
        claimable = !claimable;
        ui::putText(*popup.txt_progress, "3000/5000");
        ui::putText(*popup.txt_level, "5");
        ui::putText(*popup.txt_vip, "VIP 5");
        ui::putText(*popup.txt_tip, "只要再充值2000金币,就能成为VIP6");
        popup.drawBar(3000, 5000);
        popup.showLines(lines);
        ui::putText(*popup.txt_page, "5/9");
        ui::putText(*popup.txt_headerLevel, "5");
        ui::putText(*popup.txt_giftName, "3级能量包");
        popup.giftIcon->setBitmapData(nullptr);
        popup.giftIcon->setBitmapData(screen.pictures.gift);
        popup.giftCount->SetValueNum("20", 23, 27, "numA_", 14);
        popup.btn_lingqu->setEnable(claimable);
    });
}
BENCHMARK(BM_ClaimedStateFrame);

[[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<VipScreen>();

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"title count-down frame (typical)", "countdown", "< 1%"}, {"VIP state frame", "vip", "none"},
            {"VIP state frame, a new bar length", "vipnew", "none"},
            {"VIP state frame after a claim", "claimed", "none"}, {"unchanged frame", "unchanged", "none"},
            {"warm full redraw", "full", "none"}});
}
