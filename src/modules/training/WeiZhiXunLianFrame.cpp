/*
 * Draws the position-training pop-up and its grid cells. The frame's setValue hands the raw
 * entries to the fixed list, whose cells parse them again and lay out text, badge and practice bar
 * in show. A click travels the other way: the cell dispatches its raw entry on the list, where the
 * mediator listens. m_shown ties the two classes together, since cell() answers only for cells
 * that the last setValue filled.
 */
#include "modules/training/WeiZhiXunLianFrame.h"

#include "data/ClientData.h"
#include "modules/training/TrainingParts.h"
#include "modules/training/TrainingTexts.h"
#include "modules/training/names.h"
#include "platform/display/Shape.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"
#include "ui/lists/ListEvent.h"
#include "ui/pictures/PicConfig.h"

namespace training {

using namespace platform::display;
using platform::Value;

namespace {

constexpr uint32_t kText = 0x1F1A10;
constexpr uint32_t kRaised = 0xFF0000;
constexpr double kBarX = 50;
constexpr double kBarY = 32;
constexpr double kBarHeight = 17;
// Widths of the bar's two end caps; drawBar works out from them where the middle begins and where
// the right cap stands.
constexpr double kCapLeft = 7;
constexpr double kCapRight = 8;

std::shared_ptr<Bitmap> piece(Sprite& parent, std::string_view name, double x, double width)
{
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->setX(x);
    bitmap->setY(1);
    ui::showPicture(*bitmap, name, width, kBarHeight);
    parent.addChild(bitmap);
    return bitmap;
}

// Takes x from the inner edge of the bar, 1 px in, so x 0 lands at 1. A hidden piece keeps its old
// place and scale, as it is placed anew when it is next shown.
void placePiece(Bitmap& bitmap, bool shown, double x = 0, double width = 0)
{
    bitmap.setVisible(shown);
    if (!shown)
        return;
    bitmap.setX(1 + x);
    // The scale comes from the picture's own width, so repeated calls do not add up: 30 px wanted
    // of a 10 px picture gives 3. Without picture data the scale stays as it is, and the width
    // test avoids a division by zero.
    if (auto data = bitmap.bitmapData(); data && data->width() > 0 && width > 0)
        bitmap.setScaleX(width / data->width());
}

} // namespace

WZxunLianitem::WZxunLianitem(ui::FixedList& list, ui::PictureKit* pictures)
    : IListElement("WZxunLianitem")
    , m_list(list)
    , m_pictures(pictures)
{
    m_background = ui::addPicture(*this, "wzxlItem1");
    badge = std::make_shared<ui::MxBitmap>();
    badge->setSize(40, 24);
    badge->setX(6);
    badge->setY(6);
    addChild(badge);
    txt_name = ui::addLabel(*this, "", 50, 5, 14, kText, "txt_name");
    txt_level = ui::addLabel(*this, "", 140, 5, 14, kText, "txt_level");
    txt_count = ui::addLabel(*this, "", 196, 5, 14, 0xFFE08A, "txt_count");

    bar = std::make_shared<Sprite>();
    bar->setX(kBarX);
    bar->setY(kBarY);
    ui::addPicture(*bar, "WZtiao");
    barFull = piece(*bar, "WZtiao1", 1, kPracticeFull);
    capLeft = piece(*bar, "jindutiao1", 1, kCapLeft);
    middle = piece(*bar, "jindutiao2", 1 + kCapLeft, 1);
    capRight = piece(*bar, "jindutiao3", 1 + kCapLeft, kCapRight);
    // Added after the pieces, so the figures are drawn over the fill.
    txt_practice = ui::addLabel(*bar, "", 0, 0, 12, kText, "txt_practice");
    addChild(bar);

    allLabel = ui::addPicture(*this, "WZqbwz", 6, 8);
    // Shares its spot with the bar at 50, 32; show() makes just one of the two visible.
    txt_message = ui::addLabel(*this, "", 50, 32, 14, kText, "txt_message");

    // One button: the parts take no pointer input.
    setMouseChildren(false);
    setButtonMode(true);
    addEventListener(MouseEvent::CLICK, this, &WZxunLianitem::onClick);
    show(PositionEntry {});
}

void WZxunLianitem::setValue(const Value& entry)
{
    // Kept even when it does not parse, because onClick sends exactly this value and the mediator
    // looks its entry up by it.
    _obj = entry;
    const auto read = PositionEntry::from(entry);
    show(read ? *read : PositionEntry {});
}

void WZxunLianitem::show(const PositionEntry& entry)
{
    ui::putText(*txt_count, std::to_string(entry.itemnum));
    // Right-aligned 8 px from the cell's edge, so it has to follow putText: a text 20 px wide
    // starts at 229 - 8 - 20 = 201.
    txt_count->setX(kWidth - 8 - txt_count->width());
    const bool all = entry.allPositions();
    allLabel->setVisible(all);
    txt_message->setVisible(all);
    bar->setVisible(!all);
    if (all) {
        ui::putText(*txt_name, "");
        ui::putText(*txt_level, "");
        ui::putText(*txt_practice, "");
        ui::putText(*txt_message, "消耗高级训练手册");
        // Forgets the position along with its badge; otherwise a cell that later shows the same
        // position again would return early below and stay without a badge.
        m_site = 0;
        badge->setBitmapData(nullptr);
        return;
    }
    ui::putText(*txt_message, "");
    const std::string id = std::to_string(entry.id);
    data::ClientData& tables = data::ClientData::shared();
    ui::putText(*txt_name, std::string(tables.getLocalName(id)));
    ui::putText(*txt_level, "LV" + std::to_string(entry.level));
    if (const uint32_t colour = entry.updata ? kRaised : kText; txt_level->textColor() != colour)
        txt_level->setTextColor(colour);
    ui::putText(*txt_practice, practiceText(entry.currtpractice, entry.maxpractice));
    txt_practice->setX(1 + (kPracticeFull - txt_practice->width()) / 2);
    // Centred by the measured text, so both lines follow putText: a text 15 px high sits at y 2.
    txt_practice->setY((19 - txt_practice->height()) / 2);
    drawBar(entry.currtpractice, entry.maxpractice);
    // The badge follows the position; the same position keeps the one it has.
    if (entry.id == m_site)
        return;
    m_site = entry.id;
    // Emptied before loading, so the former position's badge does not stand beside the new name,
    // nor remain when there is no kit or no short name.
    badge->setBitmapData(nullptr);
    const std::string_view shortName = tables.getLocalByID(id);
    if (m_pictures && !shortName.empty())
        m_pictures->loadLoose("onTheTeam/" + std::string(shortName) + ".png", badge);
}

// Shows the fill in one of three ways: one full picture, the two caps alone, or the caps with a
// stretched middle. For any other kind all four pieces are hidden and the bar's background
// remains.
void WZxunLianitem::drawBar(int current, int max)
{
    const PracticeBar shown = practiceBar(current, max);
    using Kind = PracticeBar::Kind;
    placePiece(*barFull, shown.kind == Kind::Full, 0, kPracticeFull);
    const bool capped = shown.kind == Kind::Stub || shown.kind == Kind::Stretched;
    placePiece(*capLeft, capped, 0, kCapLeft);
    if (shown.kind == Kind::Stub) {
        placePiece(*middle, false);
        // The caps touch: the left one covers x 1 to 8, the right one 8 to 16.
        placePiece(*capRight, true, kCapLeft, kCapRight);
    } else if (shown.kind == Kind::Stretched) {
        // The middle fills what the caps leave; the right cap ends 1 px short of the fill.
        placePiece(*middle, true, kCapLeft, shown.fill - kPracticeStub);
        // For a fill of 50 the cap stands at 1 + 50 - 8 = 43 and is scaled to 7 px, ending at 50,
        // while the fill itself would end at 51.
        placePiece(*capRight, true, shown.fill - kCapRight, kCapLeft);
    } else {
        placePiece(*middle, false);
        placePiece(*capRight, false);
    }
}

void WZxunLianitem::drawBG(int state)
{
    m_lit = state != 0;
    ui::showPicture(*m_background, m_lit ? "wzxlItem2" : "wzxlItem1");
}

void WZxunLianitem::onClick(MouseEvent&)
{
    ui::FixListEvent picked(ui::FixListEvent::SET_CLICK, _obj);
    // Sent on the list and not on the cell, so a single listener on the grid hears all the cells.
    m_list.dispatchEvent(picked);
}

WeiZhiXunLianFrame::WeiZhiXunLianFrame(ui::PictureKit& pictures)
    : Sprite(std::string(names::positionPopup))
{
    // The veil over the whole stage, and the panel centred on it.
    auto veil = std::make_shared<Shape>();
    veil->graphics().beginFill(0x000000, 0.3);
    veil->graphics().drawRect(0, 0, 960, 640);
    veil->graphics().endFill();
    addChild(veil);
    auto panel = std::make_shared<Sprite>();
    panel->setX((960 - kWidth) / 2);
    // Centres the panel on the 960 x 640 stage: x is (960 - 730) / 2 = 115, y is (640 - 475) / 2 =
    // 82.5.
    panel->setY((640 - kHeight) / 2);
    addChild(panel);
    ui::addPicture(*panel, "weizhixunlianBG");
    ui::addPicture(*panel, "qywzxl", 285, 10);

    // Steps of 230 x 62 leave 1 px between columns and 5 px between rows of 229 x 57 cells. From y
    // 56 the last row ends at 56 + 4 * 62 + 57 = 361, just above the text lines at 372.
    fix = std::make_shared<ui::FixedList>(3, 5, kColumnStep, kRowStep);
    // The cells keep a pointer to the picture kit, so the kit has to outlive the frame.
    fix->build(
        [&pictures](ui::FixedList& owner) { return std::make_shared<WZxunLianitem>(owner, &pictures); });
    fix->setName(std::string(names::positionGrid));
    fix->setX(21);
    fix->setY(56);
    panel->addChild(fix);

    // Two entries, not three: the first two literals have no comma between them and join into one
    // string.
    const std::string_view lines[] = {
        "使用位置训练手册可以增加球员位置的熟练度，熟练度满后，位置等级会升级,"
        "球员解约后会失去该球员的位置强化等级.",
        "位置等级有训练上限，上限为球员品质最高等级+5级，即橙色球员最高位置等级为12+5=17(特殊球员除外).",
    };
    double y = 372;
    for (std::string_view line : lines) {
        auto arrow = ui::addPicture(*panel, ui::PicConfig::Vipjiantou_Ex, 24, y + 2);
        ui::showPicture(*arrow, ui::PicConfig::Vipjiantou_Ex, 14, 14);
        auto field = htmlField(*panel, "", 44, y, 520, 40, 12);
        field->setText(line);
        y += 44;
    }
    btn_train = ui::DastroComponent::createButton(panel.get(),
        {.x = 584, .y = 392, .width = 124, .height = 46, .skin = "btn2", .label = "训  练", .size = 20});
    btn_train->setName(std::string(names::positionTrain));
    btn_close = ui::DastroComponent::createButton(
        panel.get(), {.x = kWidth - 50, .y = 6, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_close->setName(std::string(names::positionClose));
    // Needs both the grid and the train button, so it stays at the end.
    clear();
}

void WeiZhiXunLianFrame::setValue(const std::vector<PositionEntry>& entries)
{
    Value items = Value::array();
    for (const PositionEntry& entry : entries)
        items.push(entry.raw);
    fix->setDataProvider(items);
    // Set before the loop, as cell() gives null from m_shown on. Entries beyond the grid's
    // capacity get no cell.
    m_shown = std::min(entries.size(), size_t(fix->capacity()));
    for (size_t i = 0; i < m_shown; ++i)
        cell(i)->drawBG();
    // A first setting only: the mediator's refreshTrain follows and also weighs the target and a
    // spend under way.
    btn_train->setEnable(!entries.empty() && entries.front().levelup);
}

void WeiZhiXunLianFrame::clear()
{
    fix->clear();
    m_shown = 0;
    // Walks the list's own elements, because cell() finds none once m_shown is 0.
    for (const auto& row : fix->listElementArr)
        static_cast<WZxunLianitem&>(*row).drawBG();
    btn_train->setEnable(false);
}

WZxunLianitem* WeiZhiXunLianFrame::cell(size_t index) const
{
    if (index >= m_shown || index >= fix->listElementArr.size())
        return nullptr;
    // The cast holds because the builder given to the list in the constructor makes nothing but
    // WZxunLianitem.
    return static_cast<WZxunLianitem*>(fix->listElementArr[index].get());
}

} // namespace training
