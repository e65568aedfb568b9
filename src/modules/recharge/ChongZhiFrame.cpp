/*
 * Draws the recharge dialog with its offer rows and turns a click on a row's button into an event
 * on the list. The frame gives its list a factory for the rows; each row takes its offer through
 * setValue, which keeps the raw entry and writes the texts from a parsed copy. The frame sends no
 * requests itself and leaves the purchase to whoever listens on the list.
 */
#include "modules/recharge/ChongZhiFrame.h"

#include "modules/recharge/names.h"
#include "modules/recharge/requests.h"
#include "platform/display/MouseEvent.h"
#include "shell/records/GameConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"
#include "ui/lists/ObjEvent.h"

#include <algorithm>

namespace recharge {

using namespace platform::display;
using platform::Value;

ChongZhiElements::ChongZhiElements(ui::FixedList& list, ui::PictureKit& pictures)
    : IListElement("ChongZhiElements")
    , m_list(list)
{
    setName(std::string(names::offerRow));
    ui::addPicture(*this, "chongzhi_elements");
    goldIcon = std::make_shared<ui::MxBitmap>();
    goldIcon->setSize(50, 50);
    goldIcon->setX(30);
    goldIcon->setY(12);
    addChild(goldIcon);
    pictures.loadLoose("chongzhi/gold.png", goldIcon);
    txt_jinbi = ui::addLabel(*this, "", 100, 24, 22, 0xFFE38A, names::gold);
    ui::addPicture(*this, "chongzhi_JiangLi", 300, 36);
    ui::addLabel(*this, "额外优惠", 318, 8, 16, 0xFFFFFF);
    txt_ewai = ui::addLabel(*this, "", 330, 42, 16, 0xFFFFFF, names::bonus);
    btn_buy = ui::DastroComponent::createButton(this,
        {.x = 520,
            .y = 15,
            .width = 124,
            .height = 45,
            .skin = "btn1",
            .label = "购买",
            .size = 16,
            .color = 0});
    btn_buy->setName(std::string(names::buy));
    m_buyEar = btn_buy->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) {
        // A row whose entry is not an object raises nothing, so a click before its first offer has
        // no effect.
        if (!m_entry.isObject())
            return;
        ui::ObjEvent buy(ChongZhiFrame::BUY, m_entry);
        // Dispatched on the shared list, not on the row, so one listener there serves all the
        // rows.
        m_list.dispatchEvent(buy);
    });
}

void ChongZhiElements::setValue(const Value& entry)
{
    // The raw entry is kept because the buy event carries it, and the receiver parses it again.
    m_entry = entry;
    const Offer offer = Offer::from(entry);
    txt_jinbi->setText(offer.goldText() + "金币");
    txt_ewai->setText(offer.ewai == 0 ? "--" : numberText(offer.ewai));
    btn_buy->setLabel(offer.priceText());
}

ChongZhiFrame::ChongZhiFrame(ui::PictureKit& pictures)
{
    setName(std::string(names::rechargeScreen));
    ui::GDI::drawAlert_Smaller(graphics(), 0, 0, kWidth, kHeight);
    // Centres a title taken as 96 wide: (700 - 96) / 2 puts its left edge at 302.
    ui::addPicture(*this, "chongzhi_title", (kWidth - 96) / 2, 10);
    list = std::make_shared<ui::FixedList>(1, kRows, 0, kRowStep);
    list->build(
        [&pictures](ui::FixedList& owner) { return std::make_shared<ChongZhiElements>(owner, pictures); });
    list->setX(14);
    list->setY(52);
    addChild(list);
    btn_close = ui::DastroComponent::createButton(
        this, {.x = kWidth - 60, .y = 6, .width = 55, .height = 39, .skin = "Vkclose", .label = ""});
    btn_close->setName(std::string(names::close));
}

void ChongZhiFrame::showOffers(const Value& offers)
{
    list->setDataProvider(offers);
}

// The pointers are borrowed: the list keeps ownership. The cast holds because the constructor's
// factory builds only ChongZhiElements.
std::vector<ChongZhiElements*> ChongZhiFrame::rows() const
{
    std::vector<ChongZhiElements*> out;
    // With a length of 4 and 6 built rows, the first 4 are returned; a length above the built rows
    // cannot index past the array.
    const int count = std::min(list->length(), int(list->listElementArr.size()));
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<ChongZhiElements*>(list->listElementArr[size_t(i)].get()));
    return out;
}

} // namespace recharge
