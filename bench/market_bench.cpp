// The consignment market's frame budget on its busiest screen, the sell
// hall: the real module frame with the sell tab shown, two storage rows, two
// own listings, a chosen good in the sale form with a price typed, the terms
// and the bottom bar, their pictures made here. The typical frame is one
// figure changing: the listing count after a sale or a withdrawal. A second
// line measures one more digit typed into the price.
//
// The yardstick is the naive redraw: the same screen drawn straight with
// cairo and pango every frame, nothing kept (NaiveRedraw.h). Against it: the
// typical frame, the typed digit, an unchanged frame and the renderer's full
// redraw with warm caches. The ratios are printed after the runs.
#include "modules/market/JiShouFrame.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/render/Renderer.h"
#include "ui/components/testing/PictureBook.h"

#include "FrameBudget.h"
#include "NaiveRedraw.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

using namespace platform::display;
using namespace platform::render;
using frame_budget::paintBands;
using platform::Value;

namespace {

// The pictures the screen asks for, by name.
struct Pictures {
    ui::testing::PictureBook book;
    Pictures()
    {
        fonts::useDefaultFonts();
        paintBands(*book.add("set2012", 912, 392, 0), 0x283048);
        paintBands(*book.add("set20121", 912, 392, 0), 0x283048);
        paintBands(*book.add("set20122", 420, 96, 0), 0x304868);
        paintBands(*book.add("set20123", 420, 96, 0), 0x306848);
        paintBands(*book.add("downBarBG", 912, 76, 0), 0x504870);
        paintBands(*book.add("yuanbao", 32, 32, 0), 0xC0A030);
        for (int digit = 0; digit <= 9; ++digit)
            paintBands(*book.add("numA_" + std::to_string(digit), 23, 27, 0), 0xC0A030);
        for (const char* skin : {"btn5", "btn6", "tanChuClear", "tanChuKuang", "prev", "next"})
            for (const char* state : {"_up", "_over", "_down"})
                paintBands(*book.add(std::string("btnSkin_") + skin + state, 120, 44, 0), 0x606060);
        for (const char* state : {"_up", "_selected"})
            paintBands(*book.add(std::string("tabBtn_tab1") + state, 132, 36, 0), 0x405070);
    }
    std::shared_ptr<BitmapData> icon = frame_budget::bands(62, 62, 0x3060B0);
};

Value storageEntry(const char* uuid, const char* name, int count)
{
    Value entry = Value::object();
    entry.set("itemUUid", uuid);
    entry.set("itemName", name);
    entry.set("itemDesc", "位置：前锋 用于训练球员前锋位置熟练度");
    entry.set("itemImg", "wzsc.png");
    entry.set("itemNumber", count);
    return entry;
}

Value ownListing(int id, int baseId, const char* name, int count, int price)
{
    Value listing = Value::object();
    listing.set("id", id);
    listing.set("item_type", 4);
    listing.set("item_base_id", baseId);
    listing.set("item_name", name);
    listing.set("item_number", count);
    listing.set("item_price", price);
    return listing;
}

struct SellHall : frame_budget::KitStack {
    Pictures pictures;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(960, 640);
    std::shared_ptr<market::jiShouFrame> frame;
    RenderTarget target {960, 640};
    Renderer renderer;

    SellHall()
    {
        frame = std::make_shared<market::jiShouFrame>(kit);
        stage->addChild(frame);
        frame->tabs->setSelected(frame->sellTab);
        market::chuShouFrame& hall = *frame->sellHall;
        hall.showStorage({storageEntry("s1", "ST位置手册", 4), storageEntry("s2", "442克制书", 2)}, 1, 2);
        hall.showListings(
            {ownListing(1, 100226, "MC位置手册", 2, 40), ownListing(2, 100232, "DC位置手册", 5, 80)}, 1, 1);
        hall.txt_chushounum->setText("2/5");
        hall.choose(market::StorageEntry::from(storageEntry("s1", "ST位置手册", 4)));
        hall.txt_jiage->setText("50");
        hall.txt_shuliang->setText("2");
        // The pictures the loader would bring.
        hall.icon->setBitmapData(pictures.icon);
        for (auto* row : hall.storageRows())
            row->icon->setBitmapData(pictures.icon);
        for (auto* row : hall.listingRows())
            row->icon->setBitmapData(pictures.icon);
        renderer.render(*stage, target);
    }
    TextField& count() { return *frame->sellHall->txt_chushounum; }
    TextField& price() { return *frame->sellHall->txt_jiage; }
    void draw() { renderer.render(*stage, target); }
};

// The listing count after the next sale or withdrawal: 0/5 to 5/5 and round.
std::string nextCount(int& listed)
{
    listed = (listed + 1) % 6;
    return std::to_string(listed) + "/5";
}

void BM_NaiveRedraw(benchmark::State& state)
{
    SellHall screen;
    int listed = 2;
    frame_budget::naiveRedraws(state, *screen.stage, &screen.count(), [&] { return nextCount(listed); });
}
BENCHMARK(BM_NaiveRedraw);

// The typical frame: the listing count changes.
void BM_CountFrame(benchmark::State& state)
{
    SellHall screen;
    int listed = 2;
    frame_budget::changingFrames(state, screen, "count", [&] { screen.count().setText(nextCount(listed)); });
}
BENCHMARK(BM_CountFrame);

// One more digit in the price (and back to two digits after eight).
void BM_TypedDigitFrame(benchmark::State& state)
{
    SellHall screen;
    std::string typed = "50";
    frame_budget::changingFrames(state, screen, "digit", [&] {
        typed = typed.size() >= 8 ? std::string("50") : typed + "5";
        screen.price().setText(typed);
    });
}
BENCHMARK(BM_TypedDigitFrame);

[[maybe_unused]] const bool kQuietFrames = frame_budget::registerQuietFrames<SellHall>();

} // namespace

int main(int argc, char** argv)
{
    return frame_budget::runAndPrint(argc, argv,
        {{"listing count frame (typical)", "count", "< 1%"}, {"typed digit frame", "digit", "none"},
            {"unchanged frame", "unchanged", "none"}, {"warm full redraw", "full", "none"}});
}
