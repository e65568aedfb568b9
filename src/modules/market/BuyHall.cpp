/*
 * Draws the buy hall on three levels: the hall makes one page per category, a page owns a fixed
 * list of rows, and a row turns one listing into texts, an icon and a buy button. Data comes down
 * through the page's show, which hands the list its values; a purchase goes up as an event that
 * the row raises on its owning list. No market request is sent from here.
 */
#include "modules/market/BuyHall.h"

#include "data/ClientData.h"
#include "modules/market/JiShouEvent.h"
#include "modules/market/names.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "shell/records/UserConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"

#include <algorithm>

namespace market {

using namespace platform::display;
using platform::Value;

namespace {

// Where a category page stands in the hall: beside the button column.
constexpr double kListX = 36;
constexpr double kListY = 16;
// The button column starts at 36 and is kWidth wide; 30 px are left free between it and the page.
constexpr double kPageX = kListX + ui::TabBtn::kWidth + 30;
constexpr double kPageY = kListY;
// The bottom bar, at the foot of the stage, in a category page's place.
constexpr double kBarX = 24 - kPageX;
// A position in the hall less the page's own offset: the page stands at y 16, so 392 in the hall
// becomes 376 within the page.
constexpr double kBarY = 392 - kPageY;

} // namespace

// A listing's row.

jiaoYiItems::jiaoYiItems(ui::FixedList& list, ui::PictureKit& pictures)
    : IListElement("jiaoYiItems")
    , m_list(list)
    , m_pictures(pictures)
{
    setName(std::string(names::row));
    ui::addPicture(*this, "set20120");
    icon = std::make_shared<ui::MxBitmap>();
    icon->setSize(62, 62);
    icon->setX(8);
    icon->setY(7);
    addChild(icon);
    txt_goods = ui::addLabel(*this, "", 84, 10, 18, 0xFFE38A, names::goods);
    txt_seller = ui::addLabel(*this, "", 84, 42, 15, 0xFFFFFF, names::seller);
    ui::addPicture(*this, "yuanbao", 396, 22);
    txt_price = ui::addLabel(*this, "", 434, 25, 18, 0xFFFFFF, names::price);
    btn_goumai = ui::DastroComponent::createButton(
        this, {.x = 556, .y = 16, .width = 120, .height = 44, .skin = "btn1", .label = "购买", .size = 18});
    btn_goumai->setName(std::string(names::buy));
    // The listener captures this, so its token is a member and is held no longer than the row
    // exists.
    m_buyEar = btn_goumai->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) { onBuy(); });
}

void jiaoYiItems::setValue(const Value& data)
{
    // The raw value is kept beside the parsed listing: onBuy sends the raw one with its event, and
    // the category mediator parses it again.
    m_data = data;
    m_listing = Listing::from(data);
    const Listing& shown = *m_listing;
    // A club cannot buy its own listings.
    btn_goumai->setEnable(shown.sellerUuid != shell::UserConfig::obj["uuid"].toString());
    txt_goods->setText(shown.itemName + "×" + shown.itemNumber);
    txt_seller->setText(shown.sellerName);
    txt_price->setText(shown.itemPrice);
    // The previous picture goes first; without this, an item that is not in the table would be
    // shown with the icon of the listing the row held before.
    icon->setBitmapData(nullptr);
    if (const data::Items* item = data::ClientData::shared().getItemByID(std::to_string(shown.itemBaseId)))
        m_pictures.loadLoose("items/" + std::string(item->icon), icon);
    else
        platform::log::debug(
            "market", "listed item ", shown.itemBaseId, " is not in the item table; no icon");
}

void jiaoYiItems::onBuy()
{
    // A row that has never been given a value has no listing to offer, so no event is raised.
    if (!m_listing)
        return;
    JiShouEvent event(JiShouEvent::GOUMAI, m_data);
    m_list.dispatchEvent(event);
}

// A category's page.

CategoryFrame::CategoryFrame(std::string_view qualifiedName, ui::PictureKit& pictures)
    : TabContainer(qualifiedName)
    , m_pictures(pictures)
{
    // The node is named by what follows the last colon: "com.dastro.jishou.jiaoyi::QiTaFrame"
    // gives "QiTaFrame". Without a colon, npos + 1 wraps to 0 and the whole name is kept.
    setName(std::string(qualifiedName.substr(qualifiedName.rfind(':') + 1)));
    init();
}

void CategoryFrame::onInit()
{
    ui::addPicture(*this, "downBarBG", kBarX, kBarY);
    fix = std::make_shared<ui::FixedList>(1, kRows, 0, kRowStep);
    // Each row is given the list that owns it, which is where it raises its purchase event and
    // where the category mediator listens.
    fix->build([this](ui::FixedList& owner) { return std::make_shared<jiaoYiItems>(owner, m_pictures); });
    fix->setName(std::string(names::list));
    addChild(fix);
    flipPageBar = ui::FlipPageBar::create();
    flipPageBar->setName(std::string(names::pageBar));
    flipPageBar->setX(kBarX + 330);
    flipPageBar->setY(kBarY + 18);
    addChild(flipPageBar);
    flipPageBar->turnPagesWithWheelOver(fix);
    btn_fanhui = ui::DastroComponent::createButton(
        this, {.x = kBarX + 12, .y = kBarY + 2, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_fanhui->setName(std::string(names::back));
    btn_paixu = ui::DastroComponent::createButton(this,
        {.x = kBarX + 760,
            .y = kBarY + 16,
            .width = 120,
            .height = 44,
            .skin = "btn6",
            .label = "价格排序",
            .size = 18});
    btn_paixu->setName(std::string(names::sort));
}

void CategoryFrame::show(const std::vector<Value>& listings, int current, int total)
{
    Value shown = Value::array();
    // With six listings the first four are passed on, with two just those two; with none the list
    // gets an empty array.
    for (size_t i = 0; i < std::min(listings.size(), size_t(kRows)); ++i)
        shown.push(listings[i]);
    fix->setDataProvider(shown);
    flipPageBar->setTotalCount(total);
    flipPageBar->setCurrentCount(current);
}

std::vector<jiaoYiItems*> CategoryFrame::rows() const
{
    std::vector<jiaoYiItems*> out;
    // Rows without a parent are left out. The static cast holds because the builder in onInit
    // makes nothing but jiaoYiItems.
    for (const auto& row : fix->listElementArr)
        if (row->parent())
            out.push_back(static_cast<jiaoYiItems*>(row.get()));
    return out;
}

// The hall.

JiaoYiFrame::JiaoYiFrame(ui::PictureKit& pictures)
    : TabContainer(kQualifiedName)
{
    setName(std::string(names::buyHall));
    ui::addPicture(*this, "set2012", 24, 0);
    selectTabList = std::make_shared<ui::selectTabList>();
    selectTabList->setX(kListX);
    selectTabList->setY(kListY);
    addChild(selectTabList);
    // Pages and buttons are made in one loop, so an index means the same category in kCategories,
    // in pages and in the button column.
    for (size_t i = 0; i < kCategories.size(); ++i) {
        pages[i] = std::make_shared<CategoryFrame>(kCategories[i].page, pictures);
        selectTabList->push(kCategories[i].label, pages[i], 7, kCategories[i].type);
    }
}

int JiaoYiFrame::shownCategory() const
{
    // Read from the display tree instead of being stored: the page whose parent is the page holder
    // is on show, so the second page gives 1.
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i]->parent() == selectTabList->pageHolder().get())
            return int(i);
    return -1;
}

} // namespace market
