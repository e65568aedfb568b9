/*
 * Draws the seven-day pop-up and turns presses on it into events for its mediator. setValue
 * spreads one page over three task rows, the day reward and the tabs, while clear puts the rows,
 * the day reward and the buttons back to their blank state. Buttons 0 to 2 belong to the task rows
 * and button 3 to the day reward; the same index runs through btn_get, claimId and done. A tab
 * press is dispatched on the list and a claim press on the frame itself, so neither sends a
 * request from here.
 */
#include "modules/rewards/SevenDaysRewardFrame.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"
#include "ui/lists/ListEvent.h"

namespace rewards {

using namespace platform::display;
using platform::Value;

namespace {

constexpr double kRowX = 240;
constexpr double kRowY = 78;
constexpr double kRowStep = 70;
constexpr double kDayY = 300;
constexpr double kButtonX = 656;

size_t characters(std::string_view text)
{
    size_t count = 0;
    // Counts the bytes that start a UTF-8 character by skipping continuation bytes, which have the
    // form 10xxxxxx. The six bytes of "领取" count as 2.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

std::string itemName(int itemid)
{
    const data::Items* row = data::ClientData::shared().getItemByID(std::to_string(itemid));
    if (!row)
        platform::log::debug("rewards", "seven-day reward item ", itemid, " is not in the item table");
    // An unknown item gives an empty name, so a task row then shows the count alone, such as "×3".
    return row ? std::string(row->name) : std::string();
}

// Empties ICON and forgets the picture it was waiting for, so that a load of
// an earlier page arriving late shows nothing.
void forget(ui::MxBitmap& icon)
{
    icon.setBitmapDataCache(nullptr);
    icon.setBitmapData(nullptr);
}

void loadIcon(ui::PictureKit& pictures, int itemid, const std::shared_ptr<ui::MxBitmap>& icon)
{
    // The old picture goes first, so an item without a row leaves the icon empty instead of
    // showing the item before it.
    forget(*icon);
    if (const data::Items* row = data::ClientData::shared().getItemByID(std::to_string(itemid)))
        pictures.loadLoose("items/" + std::string(row->icon), icon);
}

std::shared_ptr<ui::MxBitmap> iconAt(Sprite& parent, double x, double y)
{
    auto icon = std::make_shared<ui::MxBitmap>();
    icon->setSize(60, 60);
    icon->setX(x);
    icon->setY(y);
    parent.addChild(icon);
    return icon;
}

} // namespace

// ---- SevenItems ----

SevenItems::SevenItems(ui::FixedList& list)
    : IListElement("SevenItems")
    , m_list(list)
{
    m_state = std::make_shared<Bitmap>();
    addChild(m_state);
    m_selected = std::make_shared<Bitmap>();
    addChild(m_selected);
    m_selected->setVisible(false);
    // A clickable area of the tab's size.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, kWidth, kHeight);
    graphics().endFill();
    setButtonMode(true);
    setMouseChildren(false);
    addEventListener(MouseEvent::CLICK, this, &SevenItems::onClick);
}

void SevenItems::setValue(const Value& entry)
{
    // The whole entry is kept because a click sends it on; the mediator reads "days" from it to
    // find the tab and the page to ask for.
    m_entry = entry;
    m_days = entry["days"].toInt32();
    ui::showPicture(*m_state, "xs_state" + entry["taskstate"].toString(), kWidth, kHeight);
    // These pictures are numbered from 0, so day 1 uses "xs_btn0". Only the picture changes here,
    // not whether it is visible.
    ui::showPicture(*m_selected, "xs_btn" + std::to_string(m_days - 1), kWidth, kHeight);
}

void SevenItems::setCurrentTask(bool on)
{
    m_selected->setVisible(on);
}

void SevenItems::onClick(MouseEvent&)
{
    // The event is dispatched on the list, where the mediator listens, so one listener serves all
    // the tabs.
    ui::FixListEvent pressed(ui::FixListEvent::SET_CLICK, m_entry);
    m_list.dispatchEvent(pressed);
}

// ---- SevenDaysRewardFrame ----

SevenDaysRewardFrame::SevenDaysRewardFrame(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
    , m_pictures(pictures)
{
    ui::GDI::drawAlert_Smaller(graphics(), 0, 0, kWidth, kHeight);
    ui::addPicture(*this, "xszl_bg", 10, 14);
    ui::addPicture(*this, "xszl_title", 380, 8);
    btn_close = ui::DastroComponent::createButton(
        this, {.x = kWidth - 52, .y = 6, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_close->setName("btn_close");

    fix = std::make_shared<ui::FixedList>(1, 7, 0, SevenItems::kHeight);
    fix->build([](ui::FixedList& owner) { return std::make_shared<SevenItems>(owner); });
    fix->setName("fix");
    fix->setX(14);
    fix->setY(16);
    addChild(fix);

    txt_open = ui::addLabel(*this, "--", kRowX, 48, 16, 0xFFE08A, "txt_open");
    for (size_t r = 0; r < 3; ++r) {
        const double y = kRowY + kRowStep * double(r);
        txt_desc[r] = ui::DastroComponent::addMultiLineTextField(this,
            {.x = kRowX,
                .y = y,
                .width = 206,
                .height = 60,
                .size = 14,
                .color = 0xFFFFFF,
                .type = TextFieldType::Dynamic});
        txt_desc[r]->setName("txt_desc" + std::to_string(r));
        txt_desc[r]->setMouseEnabled(false);
        icon[r] = iconAt(*this, 452, y);
        txt_reward[r]
            = ui::addLabel(*this, "--", 518, y + 20, 14, 0xFFFFFF, "txt_reward" + std::to_string(r));
    }
    ui::addLabel(*this, "每日奖励", kRowX, kDayY - 22, 16, 0xFFE08A);
    for (size_t k = 0; k < 2; ++k) {
        const double x = kRowX + 190 * double(k);
        dayIcon[k] = iconAt(*this, x, kDayY);
        dayName[k]
            = ui::addLabel(*this, "--", x + 66, kDayY + 8, 14, 0xFFFFFF, "dayName" + std::to_string(k));
        dayCount[k]
            = ui::addLabel(*this, "--", x + 66, kDayY + 32, 14, 0xFFE08A, "dayCount" + std::to_string(k));
    }
    for (size_t b = 0; b < 4; ++b) {
        // The first three buttons sit 16 below the top of their rows, at 94, 164 and 234; the
        // fourth sits beside the day reward at 316.
        const double y = b < 3 ? kRowY + kRowStep * double(b) + 16 : kDayY + 16;
        btn_get[b] = ui::DastroComponent::createButton(this,
            {.x = kButtonX,
                .y = y,
                .width = 69,
                .height = 25,
                .skin = "zhuanjia",
                .label = "领取",
                .size = 14});
        btn_get[b]->setName("btn_get" + std::to_string(b));
        m_claimTokens.push_back(btn_get[b]->addEventListener<MouseEvent>(
            MouseEvent::CLICK, [this, b](MouseEvent&) { onClaim(b); }));
    }
    // Starts the frame with every claim button disabled and no task id, until a page is drawn.
    clear();
}

// The tabs are left as they are; only setValue changes their data.
void SevenDaysRewardFrame::clear()
{
    m_day = 0;
    txt_open->setText("--");
    for (size_t r = 0; r < 3; ++r) {
        txt_desc[r]->setHtmlText("");
        txt_reward[r]->setText("--");
        forget(*icon[r]);
    }
    for (size_t k = 0; k < 2; ++k) {
        dayName[k]->setText("--");
        dayCount[k]->setText("--");
        forget(*dayIcon[k]);
    }
    for (size_t b = 0; b < 4; ++b) {
        btn_get[b]->setLabel("领取");
        btn_get[b]->setEnable(false);
        // An id of 0 means there is nothing to claim, and onClaim stops on it.
        claimId[b] = 0;
        done[b] = false;
    }
}

// Sets a button from its task. No task gives a disabled button with id 0; an unfinished task keeps
// its id but stays disabled; a finished one is enabled, and its label tells whether the reward has
// been taken.
void SevenDaysRewardFrame::setButton(size_t button, const std::optional<SevenTask>& entry)
{
    ui::Button& claim = *btn_get[button];
    const bool done = entry && entry->taskStatus;
    const bool claimed = done && entry->rewardStatus;
    claim.setLabel(claimed ? kClaimed : "领取");
    // A claimed reward's button is drawn full but does nothing when pressed.
    claim.setEnable(done);
    // The local name hides the member, hence this->. The mediator reads the member later, when it
    // works out again whether the button is enabled.
    this->done[button] = done;
    claimId[button] = entry ? entry->taskId : 0;
}

void SevenDaysRewardFrame::setValue(const SevenDayPage& page)
{
    // Kept for the claims: onClaim sends this day along with the task id.
    m_day = page.currentDay;
    txt_open->setText("开启时间：创建角色第" + std::to_string(page.currentDay) + "天");
    for (size_t r = 0; r < 3; ++r) {
        // The two branches differ in type, so the result is a temporary optional, which the
        // reference keeps alive for this pass. A list shorter than three rows gives empty entries
        // here.
        const std::optional<SevenTask>& entry = r < page.list.size() ? page.list[r] : std::nullopt;
        setButton(r, entry);
        if (!entry) {
            txt_desc[r]->setHtmlText("");
            txt_reward[r]->setText("--");
            forget(*icon[r]);
            continue;
        }
        const std::string status = entry->taskStatus ? "(已完成)" : "(未完成)";
        // A description of up to nine characters gets a line break before its status; from ten on,
        // the status follows directly.
        txt_desc[r]->setHtmlText(entry->taskDesc + (characters(entry->taskDesc) <= 9 ? "<br>" : "")
            + "<font color='#ff0000'>" + status + "</font>");
        // The row shows the last of its items; a task without items shows none.
        txt_reward[r]->setText("--");
        forget(*icon[r]);
        for (const SevenItem& item : entry->rewardItems) {
            txt_reward[r]->setText(itemName(item.itemid) + "×" + std::to_string(item.itemnum));
            // loadIcon forgets the picture asked for by the item before, so with several items the
            // name and the icon both end on the last.
            loadIcon(m_pictures, item.itemid, icon[r]);
        }
    }
    // Entry 3 of the list is the day reward, after the three tasks. Its first two items fill the
    // two cells, and any further ones are not shown.
    const std::optional<SevenTask>& day = page.list.size() > 3 ? page.list[3] : std::nullopt;
    setButton(3, day);
    for (size_t k = 0; k < 2; ++k) {
        if (day && k < day->rewardItems.size()) {
            dayName[k]->setText(itemName(day->rewardItems[k].itemid));
            dayCount[k]->setText("×" + std::to_string(day->rewardItems[k].itemnum));
            loadIcon(m_pictures, day->rewardItems[k].itemid, dayIcon[k]);
        } else {
            dayName[k]->setText("--");
            dayCount[k]->setText("--");
            forget(*dayIcon[k]);
        }
    }
    // The tabs: which one shows selected does not change here.
    std::vector<bool> selected;
    // The flags are read before the list gets its new data and put back afterwards by row index,
    // so the list must not gain rows in between.
    for (const auto& row : fix->listElementArr)
        selected.push_back(static_cast<SevenItems&>(*row).selected());
    Value tabs = Value::array();
    for (const SevenDayTab& tab : page.taskStatus) {
        Value entry = Value::object();
        entry.set("days", tab.days);
        entry.set("taskstate", tab.taskstate);
        tabs.push(entry);
    }
    fix->setDataProvider(tabs);
    // The list can hold more rows than the page has days, so the page's own count is kept as the
    // limit for tab().
    m_tabs = page.taskStatus.size();
    for (size_t i = 0; i < fix->listElementArr.size(); ++i)
        static_cast<SevenItems&>(*fix->listElementArr[i]).setCurrentTask(selected[i]);
}

void SevenDaysRewardFrame::setBtn(size_t button)
{
    // Only the label changes. That is enough to stop further claims, since onClaim compares the
    // label, while the button stays enabled.
    if (button < btn_get.size())
        btn_get[button]->setLabel(kClaimed);
}

SevenItems* SevenDaysRewardFrame::tab(size_t index) const
{
    if (index >= m_tabs || index >= fix->listElementArr.size())
        return nullptr;
    // The cast holds because the function given to build creates nothing but SevenItems.
    return static_cast<SevenItems*>(fix->listElementArr[index].get());
}

void SevenDaysRewardFrame::onClaim(size_t button)
{
    // The label doubles as the record of a claimed reward, so setButton, setBtn and this check
    // must use the same kClaimed text.
    if (btn_get[button]->label() == kClaimed || claimId[button] == 0)
        return;
    SevenRewardEvents claim(claimId[button], m_day, button);
    dispatchEvent(claim);
}

} // namespace rewards
