/*
 * Builds the visible pieces of the shop and turns clicks on them into events or new text. A tab
 * click recolours the bar and raises an event; a cell looks its offer up through `offerAt`, keeps
 * a copy and sends that copy out when its button is pressed. The quantity dialog takes an offer's
 * price and currency in `setValue`, and each later change of the quantity ends in `total()`, which
 * rewrites the sum and the message. Confirming and cancelling the dialog, and the buttons of the
 * bottom bar, get no listener here, so the owner has to attach its own.
 */
#include "modules/shop/ShopParts.h"

#include "data/ClientData.h"
#include "modules/shop/ShopEvents.h"
#include "modules/shop/names.h"
#include "platform/display/MouseEvent.h"
#include "shell/records/UserConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/DastroStyle.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"

#include <algorithm>
#include <charconv>

namespace shop {

using namespace platform::display;
using platform::Value;

namespace {

// The font the user chose, or the style's default when none is set.
std::string userFont()
{
    return shell::UserConfig::FontName.empty() ? std::string(ui::DastroStyle::kTextStyleFont)
                                               : shell::UserConfig::FontName;
}

// A text box of fixed size: auto-sizing is off so that long text wraps inside the given width and
// height instead of stretching the field.
std::shared_ptr<TextField> htmlBox(DisplayObjectContainer& parent, double x, double y, double width,
    double height, double size, uint32_t color)
{
    auto field = ui::addLabel(parent, "", x, y, size, color);
    field->setAutoSize(AutoSize::None);
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setWidth(width);
    field->setHeight(height);
    return field;
}

// Without a user record the level counts as 0, so an offer with a use level of 1 or more is shown
// in red.
int clubLevel()
{
    return shell::UserConfig::userDate ? shell::UserConfig::userDate->level : 0;
}

// The picture of each currency beside a price.
std::string_view currencyPicture(int goldType)
{
    switch (goldType) {
    case int(Currency::Gold):
        return "yuanbao";
    case int(Currency::Prestige):
        return "Shopshengwang";
    default:
        return "gold";
    }
}

} // namespace

// The tab bar.

TabElementTextField::TabElementTextField(::data::ShopItemTypeVO tab)
    : item(std::move(tab))
{
    TextFormat format;
    format.font = userFont();
    format.size = 20;
    format.color = TabBar::kOther;
    format.align = TextAlign::Center;
    // The default format has to be in place before setText, since it applies to text set
    // afterwards.
    setDefaultTextFormat(format);
    setAutoSize(AutoSize::None);
    setWidth(kWidth);
    setHeight(30);
    setSelectable(false);
    setText(item.name);
    setName(std::string(names::tab) + std::to_string(item.id));
}

void TabElementTextField::setFontColor(uint32_t colour)
{
    setTextColor(colour);
}

TabBar::TabBar(const std::vector<data::ShopItemTypeVO>& tabs)
{
    setName(std::string(names::tabBar));
    // Added before the captions so that it lies beneath them.
    highlight = ui::addPicture(*this, "ShopTabImg");
    for (size_t i = 0; i < tabs.size(); ++i) {
        auto caption = std::make_shared<TabElementTextField>(tabs[i]);
        caption->setX(double(i) * TabElementTextField::kWidth);
        caption->setY(6);
        addChild(caption);
        captions.push_back(caption);
        // The id is captured by value because `tabs` belongs to the caller and may be gone when
        // the click comes.
        m_ears.push_back(caption->addEventListener<MouseEvent>(
            MouseEvent::CLICK, [this, id = tabs[i].id](MouseEvent&) { onCaption(id); }));
    }
    // Tab 1 is chosen at the start without an event, so the first list has to be asked for
    // elsewhere.
    changeSelectTabFontColor(1);
}

void TabBar::changeSelectTabFontColor(int tab)
{
    tabNum = tab;
    for (const auto& caption : captions) {
        // Compared by the tab's id, not its position; an id no caption has turns them all white
        // and leaves the highlight where it was.
        const bool chosen = caption->item.id == tab;
        caption->setFontColor(chosen ? kSelected : kOther);
        if (chosen)
            highlight->setX(caption->x());
    }
}

void TabBar::onCaption(int tab)
{
    if (tab == tabNum)
        return;
    // The choice is stored before the event goes out, so a listener that reads `tabNum` already
    // sees the new tab.
    changeSelectTabFontColor(tab);
    ShopTabEvent event(tab);
    dispatchEvent(event);
}

// An offer's cell.

ShopItemView::ShopItemView(ui::FixedList&, ui::PictureKit& pictures)
    : IListElement("ShopItemView")
    , m_pictures(pictures)
{
    setName(std::string(names::cell));
    ui::addPicture(*this, "ShopItem");
    icon = std::make_shared<ui::MxBitmap>();
    icon->setSize(100, 100);
    icon->setX(16);
    icon->setY(34);
    addChild(icon);
    status = std::make_shared<ui::MxBitmap>();
    status->setX(10);
    status->setY(28);
    addChild(status);
    txt_name = ui::addLabel(*this, "", 16, 6, 20, 0xFFE38A, names::cellName);
    txt_desc = htmlBox(*this, 130, 38, 286, 84, 15, 0xFFFFFF);
    txt_desc->setName(std::string(names::cellDesc));
    // The picture here is a first filling; setOffer() swaps it for the one of the offer's
    // currency.
    currency = ui::addPicture(*this, "gold", 130, 130);
    txt_price = ui::addLabel(*this, "", 168, 132, 18, 0xFFFFFF, names::cellPrice);
    btn_buy = ui::DastroComponent::createButton(
        this, {.x = 296, .y = 120, .width = 120, .height = 44, .skin = "btn1", .label = "购买", .size = 18});
    btn_buy->setName(std::string(names::buy));
    m_buyEar = btn_buy->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) { onBuy(); });
}

void ShopItemView::setValue(const Value& data)
{
    // Blanking first means the cell stays empty when DATA is no number, `offerAt` is not set, or
    // it returns null.
    clear();
    const ShopItemViewVO* offer = offerAt && data.isNumber() ? offerAt(data.toInt32()) : nullptr;
    if (offer)
        setOffer(*offer);
}

void ShopItemView::setOffer(const ShopItemViewVO& offer)
{
    // Needed because the pictures below are loaded only when their names are not empty: without
    // it, a reused cell would keep the former offer's status picture.
    clear();
    // A copy, so the button still has its offer if the list behind the cell is replaced.
    m_offer = offer;
    txt_name->setText(offer.name);
    // A level equal to the use level is enough for green.
    const char* colour = clubLevel() >= offer.useLevel ? "#215E21" : "#ff0000";
    // Only the description is escaped: a "<" in it shows as text, while the line break and font
    // tag added after it work as markup.
    txt_desc->setHtmlText(escapeHtml(offer.description) + "<br /><font color='" + colour + "'>(使用等级:Lv"
        + std::to_string(offer.useLevel) + ")</font>");
    ui::showPicture(*currency, currencyPicture(offer.goldType));
    // Money alone carries a sign, as in "250000€"; gold and prestige are told apart by the
    // picture.
    txt_price->setText(std::to_string(offer.goldNum) + (offer.goldType == int(Currency::Money) ? "€" : ""));
    btn_buy->setVisible(true);
    if (!offer.img.empty())
        m_pictures.loadLoose("items/" + offer.img, icon);
    if (!offer.statuImg.empty())
        m_pictures.loadLoose("shopicon/" + offer.statuImg, status);
}

void ShopItemView::clear()
{
    m_offer.reset();
    icon->setBitmapData(nullptr);
    status->setBitmapData(nullptr);
    txt_name->setText("");
    txt_desc->setHtmlText("");
    txt_price->setText("");
    ui::showPicture(*currency, "");
    btn_buy->setVisible(false);
}

void ShopItemView::onBuy()
{
    // An empty cell has nothing to sell, so a click that still arrives raises no event.
    if (!m_offer)
        return;
    BuyShopItemEvent event(*m_offer);
    dispatchEvent(event);
}

// The bottom bar.

ShopDownBar::ShopDownBar()
{
    setName(std::string(names::downBar));
    ui::addPicture(*this, "downBarBG");
    btn_fanhui = ui::DastroComponent::createButton(
        this, {.x = 12, .y = 2, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_fanhui->setName(std::string(names::back));
    btn_zhongZhi = ui::DastroComponent::createButton(this,
        {.x = 600, .y = 16, .width = 140, .height = 46, .skin = "zhenrongUse", .label = "充值", .size = 24});
    btn_zhongZhi->setName(std::string(names::recharge));
    btn_cangku = ui::DastroComponent::createButton(this,
        {.x = 756, .y = 16, .width = 140, .height = 46, .skin = "zhenrongUse", .label = "仓库", .size = 24});
    btn_cangku->setName(std::string(names::warehouse));
}

// The quantity dialog.

shopAlert::shopAlert(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
    , m_pictures(pictures)
{
    ui::addPicture(*this, "piliangmai");
    icon = std::make_shared<ui::MxBitmap>();
    icon->setSize(80, 80);
    icon->setX(24);
    icon->setY(50);
    addChild(icon);
    txt_name = ui::addLabel(*this, "", 24, 14, 20, 0xFFE38A, names::dialogName);
    btn_jian = ui::DastroComponent::createButton(
        this, {.x = 130, .y = 70, .width = 40, .height = 40, .skin = "jian", .label = ""});
    btn_jian->setName(std::string(names::minus));
    // Three digits let 100 to 999 be typed; onTyped() then cuts them to 99.
    txt_num = ui::DastroComponent::addInputTextField(this,
        {.x = 180,
            .y = 76,
            .width = 80,
            .height = 28,
            .size = 20,
            .color = 0x000000,
            .align = ui::Align::Center,
            .digitsOnly = true,
            .maxChars = 3});
    txt_num->setName(std::string(names::quantity));
    txt_num->setBackground(true);
    txt_num->setBackgroundColor(0xFFFFFF);
    txt_num->setText("1");
    btn_jia = ui::DastroComponent::createButton(
        this, {.x = 270, .y = 70, .width = 40, .height = 40, .skin = "jia", .label = ""});
    btn_jia->setName(std::string(names::plus));
    txt_msg = htmlBox(*this, 24, 140, 332, 50, 17, 0xFFFFFF);
    txt_msg->setName(std::string(names::message));
    btn_ok = ui::DastroComponent::createButton(
        this, {.x = 54, .y = 198, .width = 120, .height = 44, .skin = "btn1", .label = "确定", .size = 20});
    btn_ok->setName(std::string(names::ok));
    btn_clear = ui::DastroComponent::createButton(
        this, {.x = 206, .y = 198, .width = 120, .height = 44, .skin = "btn2", .label = "取消", .size = 20});
    btn_clear->setName(std::string(names::cancel));
    m_ears.push_back(
        txt_num->addEventListener(platform::Event::CHANGE, [this](platform::Event&) { onTyped(); }));
    m_ears.push_back(
        btn_jia->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) { onPlus(); }));
    m_ears.push_back(
        btn_jian->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) { onMinus(); }));
}

// Prepares the dialog for a new offer. The price and closing phrase are set before total(), which
// reads both, and the quantity goes back to 1.
void shopAlert::setValue(const ShopItemViewVO& offer)
{
    unitPrice = offer.goldNum;
    switch (offer.goldType) {
    case int(Currency::Gold):
        closingPhrase = "金币，确定购买吗？";
        break;
    case int(Currency::Prestige):
        closingPhrase = "声望，确定购买吗？";
        break;
    default:
        closingPhrase = "资金，确定购买吗？";
        break;
    }
    txt_name->setText(offer.name);
    txt_num->setText("1");
    total();
    // The former item's picture goes first, as an offer without a picture loads nothing over it.
    icon->setBitmapData(nullptr);
    if (!offer.img.empty())
        m_pictures.loadLoose("items/" + offer.img, icon);
}

// Back to one piece of the same offer: price and phrase stay, so the total becomes the unit price.
void shopAlert::clearFill()
{
    txt_num->setText("1");
    total();
}

// Reads the field as a whole number. Empty text, a stray character anywhere or a number too large
// for int gives 0, which the callers treat as no valid quantity.
int shopAlert::quantity() const
{
    const std::string text = txt_num->text();
    int n = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (error != std::errc() || end != text.data() + text.size())
        return 0;
    return n;
}

void shopAlert::onTyped()
{
    // An emptied field becomes "1" at once, and 150 becomes 99, so the field never keeps a value
    // outside the range after typing.
    const int n = quantity();
    if (n <= 0)
        txt_num->setText("1");
    else if (n > kMost)
        txt_num->setText(std::to_string(kMost));
    total();
}

void shopAlert::onPlus()
{
    // An unreadable field counts as 0, so plus makes it 1; at 99 nothing changes.
    const int n = quantity();
    if (n + 1 > kMost)
        return;
    txt_num->setText(std::to_string(n + 1));
    total();
}

void shopAlert::onMinus()
{
    const int n = quantity();
    if (n - 1 < 1)
        return;
    txt_num->setText(std::to_string(n - 1));
    total();
}

void shopAlert::total()
{
    // Widened before multiplying: 99 pieces at 30000000 make 2970000000, more than a 32-bit int
    // holds. An unreadable quantity is priced as one piece.
    currQian = std::int64_t(std::max(1, quantity())) * unitPrice;
    txt_msg->setHtmlText(
        "本次购买需要消耗<font color='#FF0000'>" + std::to_string(currQian) + "</font>" + closingPhrase);
}

} // namespace shop
