/*
 * Draws the energy pop-up and the cells inside it. showItems makes a new FixedList on each call
 * and the cells take their entries through setValue. A press on a cell's button goes out as a USE
 * event on that list, not on the cell, so a listener has to be attached again after each
 * showItems. The frame attaches no listener to its own three buttons.
 */
#include "modules/items/NengLiangFrame.h"

#include "data/ClientData.h"
#include "modules/items/ItemParts.h"
#include "modules/items/names.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/components/Toolkit.h"
#include "ui/lists/ObjEvent.h"

#include <algorithm>
#include <cmath>

namespace items {

using namespace platform::display;
using platform::Value;

NengLiangItems::NengLiangItems(ui::FixedList& list, ui::PictureKit& pictures)
    : IListElement("NengLiangItems")
    , m_list(list)
    , m_pictures(pictures)
{
    setName(std::string(names::energyCell));
    bg = std::make_shared<Bitmap>();
    addChild(bg);
    icon = std::make_shared<ui::MxBitmap>();
    icon->setSize(90, 90);
    icon->setX(12);
    icon->setY(16);
    addChild(icon);
    digits = std::make_shared<Sprite>();
    // The count's top is at 79, which is 27 px above the icon's lower edge at 106.
    digits->setY(16 + 90 - 27);
    digits->setMouseChildren(false);
    addChild(digits);
    txt_name = ui::addLabel(*this, "", 112, 10, 18, 0xFFE38A, names::cardName);
    txt_desc = textBox(*this, 112, 36, 190, 54, 13, 0xFFFFFF);
    txt_desc->setName(std::string(names::cardDesc));
    btn_use = ui::DastroComponent::createButton(this,
        {.x = 226, .y = 92, .width = 69, .height = 25, .skin = "zhuanjia", .label = "使用", .size = 14});
    btn_use->setName(std::string(names::use));
    // A filler has no item to use, so its click ends here, besides its button being hidden. The
    // event carries the entry as setValue stored it.
    m_useEar = btn_use->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) {
        if (m_filler)
            return;
        ui::ObjEvent use(NengLiangFrame::USE, m_entry);
        m_list.dispatchEvent(use);
    });
}

void NengLiangItems::setValue(const Value& entry)
{
    m_entry = entry;
    // Everything is blanked before the table is asked, because a filler returns early below and
    // would otherwise keep the picture, count and texts of the entry drawn before it.
    icon->setBitmapData(nullptr);
    digits->removeChildren();
    txt_name->setText("");
    txt_desc->setHtmlText("");
    btn_use->setVisible(false);
    const data::Items* row = entry["baseId"].toInt32() == -1
        ? nullptr
        : data::ClientData::shared().getItemByID(entry["baseId"].toString());
    if (!row && entry["baseId"].toInt32() != -1)
        platform::log::debug(
            "items", "energy item ", entry["baseId"].toString(), " is not in the item table; shown empty");
    // An item the table lacks counts as a filler too: it gets the empty-cell picture and cannot be
    // used, whatever its count.
    m_filler = row == nullptr;
    bg->setBitmapData(ui::Toolkit::picture(m_filler ? "wunlbg" : "NLaddItems"));
    if (m_filler)
        return;
    // NengLiangMed::onUse reads this type back from the entry that the USE event brings.
    entry.set("type", row->type);
    txt_name->setText(std::string(row->name));
    txt_desc->setHtmlText(describe(*row, clubLevel()));
    // The count's horizontal anchor is 100, 2 px inside the icon's right edge at 102.
    drawCount(*digits, entry["itemNumber"].toInt32(), 12 + 90 - 2);
    btn_use->setVisible(row->type != 4);
    loadIcon(m_pictures, row->icon, icon);
}

NengLiangFrame::NengLiangFrame(ui::PictureKit& pictures)
    : m_pictures(pictures)
{
    setName(std::string(names::energyFrame));
    ui::GDI::drawAlert_Smaller(graphics(), 0, 0, kWidth, kHeight);
    ui::addPicture(*this, "nengliangBG", 18, 54);
    ui::addPicture(*this, "sydj", 270, 8);
    scroll = std::make_shared<ui::ScrollSpriteContainer>(660, 270, 664, 0, 263);
    scroll->setX(18);
    scroll->setY(70);
    addChild(scroll);
    btn_shop = ui::DastroComponent::createButton(this,
        {.x = 180,
            .y = 380,
            .width = 140,
            .height = 50,
            .skin = "tanChuKuang",
            .label = "前往商城",
            .size = 20});
    btn_shop->setName(std::string(names::goShop));
    btn_cancel = ui::DastroComponent::createButton(this,
        {.x = 380, .y = 380, .width = 140, .height = 50, .skin = "tanChuClear", .label = "取消", .size = 20});
    btn_cancel->setName(std::string(names::cancel));
    btn_close = ui::DastroComponent::createButton(
        this, {.x = kWidth - 50, .y = 6, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_close->setName(std::string(names::close));
}

void NengLiangFrame::showItems(const Value& entries)
{
    // The old list is emptied and taken from the scroll view before the new one is built, so
    // pointers got from cells() must not be kept across this call.
    if (fix) {
        fix->clear();
        fix->listElementArr.clear();
        fix.reset();
        scroll->addContainer(nullptr);
    }
    // The length becomes a double before the division so that an odd count rounds up: 5 entries
    // give 2.5 and so 3 rows, where whole-number division would give 2 and leave out the fifth.
    const double rows = std::ceil(double(entries.length()) / 2);
    fix = std::make_shared<ui::FixedList>(2, rows, kColumnStep, kRowStep);
    fix->build([this](ui::FixedList& owner) { return std::make_shared<NengLiangItems>(owner, m_pictures); });
    fix->setDataProvider(entries);
    scroll->addContainer(fix);
    ++m_listsShown;
}

std::vector<NengLiangItems*> NengLiangFrame::cells() const
{
    std::vector<NengLiangItems*> out;
    if (!fix)
        return out;
    // The smaller of the two counts keeps the index inside listElementArr. The cast below relies
    // on showItems building nothing but NengLiangItems.
    const int count = std::min(fix->length(), int(fix->listElementArr.size()));
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<NengLiangItems*>(fix->listElementArr[size_t(i)].get()));
    return out;
}

} // namespace items
