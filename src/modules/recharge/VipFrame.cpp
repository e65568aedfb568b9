/*
 * Builds the dialog once, with its widgets empty or at placeholder text, and leaves the filling to
 * whoever holds the frame. drawBar and showLines are the repeatable updates: both keep their nodes
 * between calls and touch the child list only when the bar's shape or the number of lines changes.
 * lines() reads back what showLines put in lineBox.
 */
#include "modules/recharge/VipFrame.h"

#include "modules/recharge/names.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"

#include <algorithm>

namespace recharge {

using namespace platform::display;

namespace {

// The automatic size is switched off so that the given width governs the wrapping. The height is
// size + 10, so size 18 gives 28 px, which fits the 30 px line step.
std::shared_ptr<TextField> wrapped(
    DisplayObjectContainer& parent, double x, double y, double width, double size)
{
    auto field = ui::addLabel(parent, "", x, y, size, 0xFFFFFF);
    field->setAutoSize(AutoSize::None);
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setWidth(width);
    field->setHeight(size + 10);
    return field;
}

} // namespace

// Child order is drawing order: the backdrop goes in first, then the arrow and the text over it.
VipElements::VipElements(std::string_view text)
{
    setName(std::string(names::vipLine));
    auto backdrop = std::make_shared<Bitmap>();
    ui::showPicture(*backdrop, "VipItemsBG", 642, 33);
    addChild(backdrop);
    auto arrow = std::make_shared<Bitmap>();
    ui::showPicture(*arrow, "Vipjiantou", 19, 23);
    arrow->setX(4);
    arrow->setY(5);
    addChild(arrow);
    txt_line = wrapped(*this, 28, 4, 307, 18);
    txt_line->setText(std::string(text));
}

VipFrame::VipFrame()
    : Canvas(kQualifiedName)
{
    ui::GDI::drawAlert_Smaller(graphics(), 0, 0, kWidth, kHeight);
    ui::addPicture(*this, "vipBG", 10, 44);
    ui::addPicture(*this, "Vipwenzi", (kWidth - 245) / 2, -30);
    txt_level = ui::addLabel(*this, "", 40, 56, 30, 0xFFE38A, "txt_level");
    txt_vip = ui::addLabel(*this, "", 90, 56, 30, 0xFFE38A, "txt_vip");
    txt_progress = ui::addLabel(*this, "", 610, 64, 18, 0xFFFFFF, "txt_progress");
    // The three pieces are made and named here but stay off the bar until drawBar adds those it
    // needs. The middle's x of 9 is fixed, because it starts where the left end stops.
    bar = std::make_shared<Sprite>();
    bar->setName("bar");
    m_barLeft = std::make_shared<Bitmap>();
    m_barLeft->setName("EXP_0");
    m_barMiddle = std::make_shared<Bitmap>();
    m_barMiddle->setName("EXP_1");
    m_barMiddle->setX(9);
    m_barRight = std::make_shared<Bitmap>();
    m_barRight->setName("EXP_2");
    bar->setX(170);
    bar->setY(68);
    addChild(bar);
    txt_tip = ui::addLabel(*this, "", 170, 96, 18, 0xFFFFFF, "txt_tip");
    ui::addLabel(*this, "VIP", 40, 136, 24, 0xFFE38A);
    txt_headerLevel = ui::addLabel(*this, "", 92, 136, 24, 0xFFE38A, "txt_headerLevel");
    ui::addLabel(*this, "特权", 120, 136, 24, 0xFFE38A);
    scroll = std::make_shared<ui::ScrollSpriteContainer>(333, 183, 333, 0, 180);
    scroll->setX(40);
    scroll->setY(176);
    addChild(scroll);
    giftIcon = std::make_shared<ui::MxBitmap>();
    giftIcon->setSize(111, 111);
    giftIcon->setX(500);
    giftIcon->setY(150);
    addChild(giftIcon);
    giftCount = std::make_shared<ui::TitleLevel>();
    // Places the number at (587, 234), 24 px in from the icon's right edge and 27 px up from its
    // bottom.
    giftCount->setX(500 + 111 - 24);
    giftCount->setY(150 + 111 - 27);
    addChild(giftCount);
    txt_giftName = ui::addLabel(*this, "奖励物品", 500, 268, 18, 0xFFE38A, "txt_giftName");
    btn_lingqu = ui::DastroComponent::createButton(this,
        {.x = 493, .y = 298, .width = 124, .height = 45, .skin = "btn2", .label = "领  取", .size = 20});
    btn_lingqu->setName(std::string(names::claim));
    btn_chongzhi = ui::DastroComponent::createButton(
        this, {.x = 493, .y = 380, .width = 124, .height = 45, .skin = "btn1", .label = "充值", .size = 20});
    // The node's name is "btn_recharge", not the member's name, so a lookup must use the constant.
    btn_chongzhi->setName(std::string(names::vipRecharge));
    btn_close = ui::DastroComponent::createButton(
        this, {.x = kWidth - 50, .y = 6, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_close->setName(std::string(names::close));
    ui::addPicture(*this, "StoragePage", 140, 384);
    txt_page = ui::DastroComponent::addTextField(this,
        {.text = "1/1",
            .x = 140,
            .y = 388,
            .width = 132,
            .size = 22,
            .color = 0xFFFFFF,
            .autoSize = AutoSize::Center});
    txt_page->setName("txt_page");
    btn_prev = ui::DastroComponent::createButton(
        this, {.x = 104, .y = 382, .width = 29, .height = 40, .skin = "prev", .label = ""});
    btn_prev->setName(std::string(names::previous));
    btn_next = ui::DastroComponent::createButton(
        this, {.x = 280, .y = 382, .width = 30, .height = 39, .skin = "next", .label = ""});
    btn_next->setName(std::string(names::next));
}

void VipFrame::drawBar(double exp, double expmax)
{
    const bool drawn = expmax > 0 && exp > 0;
    const double w = drawn ? std::min(exp / expmax, 1.0) * kTrack : 0;
    // The two ends take 9 + 7 = 16 px, so a middle has a positive width only beyond that. A tiny
    // share such as 1 of 1000 (w = 0.427) still shows both ends, 16 px in all.
    const bool stretched = drawn && w > 16;
    // The three pieces are kept: a new state only moves the bar's end, and
    // the bar takes or drops a piece only when its shape changes.
    std::vector<std::shared_ptr<Bitmap>> pieces;
    if (drawn)
        pieces.push_back(m_barLeft);
    if (stretched)
        pieces.push_back(m_barMiddle);
    if (drawn)
        pieces.push_back(m_barRight);
    // Compares the pieces themselves and their order, not just their number.
    bool same = bar->numChildren() == int(pieces.size());
    for (size_t i = 0; same && i < pieces.size(); ++i)
        same = bar->getChildAt(int(i)) == pieces[i].get();
    if (!same) {
        bar->removeChildren();
        for (const auto& piece : pieces)
            bar->addChild(piece);
    }
    if (!drawn)
        return;
    ui::showPicture(*m_barLeft, "EXP_0");
    ui::showPicture(*m_barRight, "EXP_2");
    m_barRight->setX(stretched ? w - 7 : 9);
    if (stretched)
        ui::showPicture(*m_barMiddle, "EXP_1", w - 16, 19);
}

void VipFrame::showLines(const std::vector<std::string>& texts)
{
    // The lines on show stay and take their new texts; a page of another
    // length adds or drops lines at the end.
    if (!lineBox)
        lineBox = std::make_shared<Sprite>();
    // Count and height are taken before any change, to tell at the end whether the scroll area
    // must measure its content again.
    const int count = lineBox->numChildren();
    const double height = lineBox->height();
    while (lineBox->numChildren() > int(texts.size()))
        lineBox->removeChildAt(lineBox->numChildren() - 1);
    for (size_t i = 0; i < texts.size(); ++i) {
        if (int(i) < lineBox->numChildren()) {
            // The cast holds because this method puts nothing but VipElements into lineBox.
            ui::putText(*static_cast<VipElements*>(lineBox->getChildAt(int(i)))->txt_line, texts[i]);
            continue;
        }
        auto line = std::make_shared<VipElements>(texts[i]);
        line->setY(double(i) * kLineStep);
        lineBox->addChild(line);
    }
    // The same lines again (a state reply after a claim) leave the scroll
    // and its bar as they are.
    if (count == lineBox->numChildren() && height == lineBox->height() && lineBox->parent())
        return;
    // Also reached on the first call with no texts, where the counts are equal but lineBox has no
    // parent yet.
    scroll->addContainer(lineBox);
}

// The pointers are borrowed from lineBox; a later showLines with fewer texts removes the last
// lines, so do not keep them. Before the first showLines the result is empty.
std::vector<VipElements*> VipFrame::lines() const
{
    std::vector<VipElements*> out;
    if (!lineBox)
        return out;
    for (int i = 0; i < lineBox->numChildren(); ++i)
        out.push_back(static_cast<VipElements*>(lineBox->getChildAt(i)));
    return out;
}

} // namespace recharge
