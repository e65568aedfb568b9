/*
 * Draws one warehouse card and runs its expiry count-down. setValue stops the previous count,
 * renews the use record and fills the card; then it leaves the time blank, sends UPDATE at once or
 * hands the time left to upTime. Both events are dispatched on the list, so one listener there
 * hears from whichever card is concerned.
 */
#include "modules/items/StorageElements.h"

#include "data/ClientData.h"
#include "modules/items/ItemParts.h"
#include "modules/items/StorageEvent.h"
#include "modules/items/names.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "shell/language/StringUtil.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"

namespace items {

using namespace platform::display;
using platform::Value;

namespace {

constexpr double kIconX = 14;
constexpr double kIconY = 24;
constexpr double kIconSize = 111;
constexpr double kTextX = 140;

// A missing time, "0" or a value whose number is 0 means no expiry. A negative time is not
// covered: it goes on to the check in setValue and counts as expired.
bool neverExpires(const Value& reachTime)
{
    return reachTime.isNullish() || reachTime.toString() == "0" || reachTime.toNumber() == 0;
}

} // namespace

StorageElements::StorageElements(ui::FixedList& list, ui::PictureKit& pictures, const platform::Clock& clock)
    : IListElement("StorageElements")
    , m_list(list)
    , m_pictures(pictures)
    , m_clock(clock)
{
    setName(std::string(names::card));
    ui::addPicture(*this, "StorageItemBG");
    icon = std::make_shared<ui::MxBitmap>();
    icon->setSize(kIconSize, kIconSize);
    icon->setX(kIconX);
    icon->setY(kIconY);
    addChild(icon);
    digits = std::make_shared<Sprite>();
    digits->setY(kIconY + kIconSize - 27);
    digits->setMouseChildren(false);
    addChild(digits);
    txt_name = ui::addLabel(*this, "", kTextX, 14, 20, 0xFFE38A, names::cardName);
    txt_time = ui::addLabel(*this, "", 300, 16, 16, 0xFF0000, names::cardTime);
    txt_desc = textBox(*this, kTextX, 46, 290, 62, 15, 0xFFFFFF, true);
    txt_desc->setName(std::string(names::cardDesc));
    btn_use = ui::DastroComponent::createButton(
        this, {.x = 310, .y = 106, .width = 124, .height = 45, .skin = "btn1", .label = "使用", .size = 18});
    btn_use->setName(std::string(names::use));
    m_useEar = btn_use->addEventListener<MouseEvent>(
        MouseEvent::CLICK, [this](MouseEvent& event) { onUse(event); });
    m_use = Value::object();
}

StorageElements::~StorageElements() = default;

void StorageElements::setValue(const Value& entry)
{
    // The card may be given another entry while a count is running; left alone, that count would
    // write its time over the new item and later send UPDATE for the old one.
    countDown.stopCountDown();
    txt_time->setText("");
    const std::string baseId = entry["baseId"].toString();
    const data::Items* row = data::ClientData::shared().getItemByID(baseId);
    // A fresh object each time leaves a record already sent with SHIYOUNG unchanged. The entry's
    // `itemUUid` is stored under `itemID`, the key a listener has to read.
    m_use = Value::object();
    m_use.set("itemID", entry["itemUUid"]);
    m_use.set("type", row ? row->type : 0);
    m_use.set("baseId", baseId);
    if (!row) {
        platform::log::debug("items", "item ", baseId, " is not in the item table; its card stays empty");
        txt_name->setText("");
        txt_desc->setHtmlText("");
        digits->removeChildren();
        icon->setBitmapData(nullptr);
        btn_use->setVisible(false);
        return;
    }
    txt_name->setText(std::string(row->name));
    txt_desc->setHtmlText(describe(*row, clubLevel()));
    drawCount(*digits, entry["itemNumber"].toInt32(), kIconX + kIconSize - 4);
    btn_use->setVisible(row->type != 4);
    loadIcon(m_pictures, row->icon, icon);
    if (neverExpires(entry["reachTime"]))
        return;
    // With expiresAt at 100000 and the clock at 40000, 60000 ms are left; drawn again 10 seconds
    // later, the card gets 50000. Without expiresAt, reachTime itself is taken as the time left,
    // so each drawing starts from its full value.
    const double left = entry["expiresAt"].isNumber()
        ? entry["expiresAt"].toNumber() - double(m_clock.nowMs())
        : entry["reachTime"].toNumber();
    // Written as a negation so that a time that is not a number also ends here, since any
    // comparison with NaN is false. 499 sends UPDATE, before setValue returns, while 500 starts a
    // count.
    if (!(left >= kExpiredBelowMs))
        return sendUpdate();
    upTime(left);
}

void StorageElements::upTime(double ms)
{
    countDown.setEventFunc(
        [this](int leftMs) { txt_time->setText(shell::StringUtil::formatTimeToHour(leftMs)); });
    // The count is stopped before UPDATE goes out: if a listener draws this card again at once, a
    // stop coming afterwards would end the new count.
    countDown.setCompleteFunc([this] {
        countDown.stopCountDown();
        sendUpdate();
    });
    countDown.startCountDown(ms);
}

void StorageElements::onUse(MouseEvent&)
{
    StorageEvent use(StorageEvent::SHIYOUNG, m_use);
    m_list.dispatchEvent(use);
}

void StorageElements::sendUpdate()
{
    StorageEvent update(StorageEvent::UPDATE);
    m_list.dispatchEvent(update);
}

} // namespace items
