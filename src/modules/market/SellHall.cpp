/*
 * Builds the sell hall's view and turns presses on its rows into events; it sends no request
 * itself. The hall's two lists create the rows, and a row keeps the raw value it was given beside
 * the parsed one. On a press it dispatches that raw value on the owning list, so a listener
 * watches the list and not the single rows. Data comes in from outside: showStorage and
 * showListings refill a list and its page bar, while choose and emptyForm switch the sale form
 * between its two states.
 */
#include "modules/market/SellHall.h"

#include "data/ClientData.h"
#include "modules/market/JiShouEvent.h"
#include "modules/market/names.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"

#include <algorithm>

namespace market {

using namespace platform::display;
using platform::Value;

namespace {

constexpr double kStorageX = 40;
constexpr double kListingX = 496;
constexpr double kListY = 12;
// Two rows of 96, a step of 100 apart from y 12, end at 208, so the page bars start 6 below them.
constexpr double kBarsY = 214;
constexpr double kFormY = 252;
// The terms start at kFormY + 76 = 328 and are 56 high, so they end at 384, 8 above this bar.
constexpr double kDownBarY = 392;

// Copies at most MOST elements, so that a longer answer cannot hand a list more entries than it
// has rows: of three entries with MOST at 2, the first two are kept.
Value firstOf(const std::vector<Value>& elements, size_t most)
{
    Value shown = Value::array();
    for (size_t i = 0; i < std::min(elements.size(), most); ++i)
        shown.push(elements[i]);
    return shown;
}

// Price and quantity share one line of the form and differ in place, width and name. The field
// filters characters but sets no limit on length, so a price of nine digits can be typed and is
// left for checkSale to stop.
std::shared_ptr<TextField> digitField(chuShouFrame& form, double x, double width, std::string_view name)
{
    auto field = ui::DastroComponent::addInputTextField(&form,
        {.x = x,
            .y = kFormY + 36,
            .width = width,
            .height = 26,
            .size = 18,
            .color = 0x000000,
            .digitsOnly = true});
    field->setName(std::string(name));
    field->setBackground(true);
    field->setBackgroundColor(0xFFFFFF);
    return field;
}

} // namespace

// A storage row.

StorageItems::StorageItems(ui::FixedList& list, ui::PictureKit& pictures)
    : IListElement("StorageItems")
    , m_list(list)
    , m_pictures(pictures)
{
    setName(std::string(names::storageRow));
    ui::addPicture(*this, "set20122");
    icon = std::make_shared<ui::MxBitmap>();
    icon->setSize(62, 62);
    icon->setX(10);
    icon->setY(17);
    addChild(icon);
    txt_name = ui::addLabel(*this, "", 84, 8, 17, 0xFFE38A, names::formName);
    txt_desc = ui::DastroComponent::addMultiLineTextField(this,
        {.x = 84,
            .y = 34,
            .width = 250,
            .height = 56,
            .size = 13,
            .color = 0xFFFFFF,
            .type = ui::FieldType::Dynamic});
    count = std::make_shared<ui::TitleLevel>();
    count->setX(380);
    count->setY(34);
    addChild(count);
    // The whole row acts as the button, so the click listener sits on the row and not on a part of
    // it.
    setButtonMode(true);
    m_pressEar = addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) { onPress(); });
}

void StorageItems::setValue(const Value& data)
{
    // Kept as it came, because onPress sends this value on and not the parsed entry.
    m_data = data;
    m_entry = StorageEntry::from(data);
    txt_name->setText(m_entry->itemName);
    txt_desc->setText(m_entry->itemDesc);
    count->SetValueNum(m_entry->itemNumber, 23, 27, "numA_", 14);
    // Cleared before the load, so that an entry without an image does not go on showing the
    // picture of the entry this row held before.
    icon->setBitmapData(nullptr);
    if (!m_entry->itemImg.empty())
        m_pictures.loadLoose("items/" + m_entry->itemImg, icon);
}

void StorageItems::onPress()
{
    // A row that has had no value yet has nothing to report.
    if (!m_entry)
        return;
    JiShouEvent event(JiShouEvent::SELECT_GOODS, m_data);
    m_list.dispatchEvent(event);
}

// An own listing's row.

ChuShouItems::ChuShouItems(ui::FixedList& list, ui::PictureKit& pictures)
    : IListElement("ChuShouItems")
    , m_list(list)
    , m_pictures(pictures)
{
    setName(std::string(names::listingRow));
    ui::addPicture(*this, "set20123");
    icon = std::make_shared<ui::MxBitmap>();
    icon->setSize(62, 62);
    icon->setX(10);
    icon->setY(17);
    addChild(icon);
    txt_name = ui::addLabel(*this, "", 84, 16, 17, 0xFFE38A, names::goods);
    ui::addPicture(*this, "yuanbao", 84, 50);
    txt_price = ui::addLabel(*this, "", 122, 53, 17, 0xFFFFFF, names::price);
    btn_quxiao = ui::DastroComponent::createButton(this,
        {.x = 244, .y = 22, .width = 166, .height = 53, .skin = "tanChuKuang", .label = "取消", .size = 18});
    btn_quxiao->setName(std::string(names::withdraw));
    m_withdrawEar
        = btn_quxiao->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) { onWithdraw(); });
}

void ChuShouItems::setValue(const Value& data)
{
    m_data = data;
    m_listing = OwnListing::from(data);
    // Name and number in one label: ST位置手册 with a number of 2 reads ST位置手册×2.
    txt_name->setText(m_listing->itemName + "×" + m_listing->itemNumber);
    txt_price->setText(m_listing->itemPrice);
    icon->setBitmapData(nullptr);
    // The picture's name comes from the item table by the listing's base id, not from the listing.
    // An id the table lacks is no error: the icon stays empty, the rest of the row is drawn and a
    // debug line is written.
    if (const data::Items* item
        = data::ClientData::shared().getItemByID(std::to_string(m_listing->itemBaseId)))
        m_pictures.loadLoose("items/" + std::string(item->icon), icon);
    else
        platform::log::debug(
            "market", "own listing's item ", m_listing->itemBaseId, " is not in the item table; no icon");
}

void ChuShouItems::onWithdraw()
{
    // As in the storage row, a click before the first setValue does nothing.
    if (!m_listing)
        return;
    JiShouEvent event(JiShouEvent::CLEAR_XIAOSHOU, m_data);
    m_list.dispatchEvent(event);
}

// The hall.

chuShouFrame::chuShouFrame(ui::PictureKit& pictures)
    : TabContainer(kQualifiedName)
    , m_pictures(pictures)
{
    setName(std::string(names::sellHall));
    ui::addPicture(*this, "set20121", 24, 0);

    fixstorage = std::make_shared<ui::FixedList>(1, kRows, 0, kRowStep);
    // The factory ties this list to StorageItems; storageRows casts its rows on the strength of
    // that.
    fixstorage->build(
        [this](ui::FixedList& owner) { return std::make_shared<StorageItems>(owner, m_pictures); });
    fixstorage->setName(std::string(names::storageList));
    fixstorage->setX(kStorageX);
    fixstorage->setY(kListY);
    addChild(fixstorage);
    flipPageBarstorage = ui::FlipPageBar::create();
    flipPageBarstorage->setName(std::string(names::storageBar));
    flipPageBarstorage->setX(kStorageX + 120);
    flipPageBarstorage->setY(kBarsY);
    addChild(flipPageBarstorage);
    flipPageBarstorage->turnPagesWithWheelOver(fixstorage);

    fixchushou = std::make_shared<ui::FixedList>(1, kRows, 0, kRowStep);
    fixchushou->build(
        [this](ui::FixedList& owner) { return std::make_shared<ChuShouItems>(owner, m_pictures); });
    fixchushou->setName(std::string(names::listingList));
    fixchushou->setX(kListingX);
    fixchushou->setY(kListY);
    addChild(fixchushou);
    flipPageBarchushou = ui::FlipPageBar::create();
    flipPageBarchushou->setName(std::string(names::listingBar));
    flipPageBarchushou->setX(kListingX + 120);
    flipPageBarchushou->setY(kBarsY);
    addChild(flipPageBarchushou);
    flipPageBarchushou->turnPagesWithWheelOver(fixchushou);
    // showListings does not write this label, so whoever refills the listings has to set the count
    // as well.
    txt_chushounum = ui::addLabel(*this, "", kListingX + 4, kBarsY + 6, 16, 0xFFFFFF, names::count);

    icon = std::make_shared<ui::MxBitmap>();
    icon->setSize(62, 62);
    icon->setX(kStorageX);
    icon->setY(kFormY);
    addChild(icon);
    txt_name = ui::addLabel(*this, "", kStorageX + 72, kFormY + 2, 18, 0xFFE38A, names::formName);
    ui::addLabel(*this, "价格：", kStorageX + 72, kFormY + 38, 18, 0xFFFFFF);
    txt_jiage = digitField(*this, kStorageX + 124, 120, names::priceField);
    ui::addLabel(*this, "数量：", kStorageX + 262, kFormY + 38, 18, 0xFFFFFF);
    txt_shuliang = digitField(*this, kStorageX + 314, 100, names::quantityField);
    btn_ok = ui::DastroComponent::createButton(this,
        {.x = 520,
            .y = kFormY + 10,
            .width = 166,
            .height = 53,
            .skin = "tanChuClear",
            .label = "确定",
            .size = 20});
    btn_ok->setName(std::string(names::ok));
    btn_clear = ui::DastroComponent::createButton(this,
        {.x = 706,
            .y = kFormY + 10,
            .width = 166,
            .height = 53,
            .skin = "tanChuKuang",
            .label = "取消",
            .size = 20});
    btn_clear->setName(std::string(names::cancel));
    txt_jieshao = ui::DastroComponent::addMultiLineTextField(this,
        {.x = kStorageX,
            .y = kFormY + 76,
            .width = 860,
            .height = 56,
            .size = 14,
            .color = 0xFFFFFF,
            .type = ui::FieldType::Dynamic});
    txt_jieshao->setName(std::string(names::terms));
    txt_jieshao->setText(kTerms);

    ui::addPicture(*this, "downBarBG", 24, kDownBarY);
    btn_fanhui = ui::DastroComponent::createButton(
        this, {.x = 36, .y = kDownBarY + 2, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_fanhui->setName(std::string(names::back));
    btn_shop = ui::DastroComponent::createButton(this,
        {.x = 784,
            .y = kDownBarY + 16,
            .width = 120,
            .height = 44,
            .skin = "btn6",
            .label = "商城",
            .size = 20});
    btn_shop->setName(std::string(names::shop));
    // Comes last because it writes to the fields, the icon and both buttons, which must exist by
    // then.
    emptyForm();
}

// Changes the view alone and does not remember the entry; the caller keeps it. Price and quantity
// start blank on every choice, so numbers typed for one stack are not carried over to the next.
void chuShouFrame::choose(const StorageEntry& entry)
{
    txt_name->setText(entry.itemName);
    txt_jiage->setText("");
    txt_shuliang->setText("");
    icon->setBitmapData(nullptr);
    if (!entry.itemImg.empty())
        m_pictures.loadLoose("items/" + entry.itemImg, icon);
    btn_ok->setEnable(true);
    btn_clear->setEnable(true);
}

// Leaves the lists, their bars and the terms as they are, and is the state the constructor ends
// in.
void chuShouFrame::emptyForm()
{
    txt_name->setText("");
    txt_jiage->setText("");
    txt_shuliang->setText("");
    icon->setBitmapData(nullptr);
    btn_ok->setEnable(false);
    btn_clear->setEnable(false);
}

// The rows are cut to kRows but the bar's numbers are taken as given: three entries sent as page 3
// of 3 show two rows and a bar of 3 / 3.
void chuShouFrame::showStorage(const std::vector<Value>& entries, int current, int total)
{
    fixstorage->setDataProvider(firstOf(entries, kRows));
    flipPageBarstorage->setTotalCount(total);
    flipPageBarstorage->setCurrentCount(current);
}

void chuShouFrame::showListings(const std::vector<Value>& listings, int current, int total)
{
    fixchushou->setDataProvider(firstOf(listings, kRows));
    flipPageBarchushou->setTotalCount(total);
    flipPageBarchushou->setCurrentCount(current);
}

// Goes by the parent, since the list can hold row objects that are not on display. The pointers
// are borrowed from the list and must not be kept beyond it.
std::vector<StorageItems*> chuShouFrame::storageRows() const
{
    std::vector<StorageItems*> out;
    for (const auto& row : fixstorage->listElementArr)
        if (row->parent())
            out.push_back(static_cast<StorageItems*>(row.get()));
    return out;
}

// Works as storageRows does; the cast holds because the factory given to fixchushou makes nothing
// but ChuShouItems.
std::vector<ChuShouItems*> chuShouFrame::listingRows() const
{
    std::vector<ChuShouItems*> out;
    for (const auto& row : fixchushou->listElementArr)
        if (row->parent())
            out.push_back(static_cast<ChuShouItems*>(row.get()));
    return out;
}

} // namespace market
