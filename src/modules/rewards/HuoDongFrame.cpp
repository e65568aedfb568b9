/*
 * Builds the activities dialog and fills it with the server's answers; it sends no request itself
 * and reports a pressed claim only as a bus event. Data comes in on two paths: a category's
 * activities go to HuoDongTabFrame::setValue, which sorts them and chooses the first, and one
 * activity's detail goes to showDetail, which hands it down to the pane, its tier rows and their
 * item cells. A tier row measures itself once filled, and the pane places the next row by that
 * height. All four category pages exist from construction, though two get a tab only on demand.
 */
#include "modules/rewards/HuoDongFrame.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "platform/display/Shape.h"
#include "shell/framework/EventBus.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"

#include <algorithm>
#include <utility>

namespace rewards {

using namespace platform::display;
using platform::Value;

namespace {

constexpr uint32_t kText = 0xFFFFFF;
// Reward items sit in cells of 204 by 90, so a row of two spans 408, and the 71-high icon leaves
// 19 free beneath it.
constexpr double kCellAcross = 204;
constexpr double kCellDown = 90;

// Adds a named text field that ignores the mouse. The height of 20 is only a start: callers set
// their own or call fitHeight once the text is in.
std::shared_ptr<TextField> multiLine(
    Sprite& parent, std::string_view name, double x, double y, double width, double size)
{
    auto field = ui::DastroComponent::addMultiLineTextField(&parent,
        {.x = x,
            .y = y,
            .width = width,
            .height = 20,
            .size = size,
            .color = kText,
            .type = TextFieldType::Dynamic});
    field->setName(std::string(name));
    field->setMouseEnabled(false);
    return field;
}

// Grows FIELD to its text's height plus 10.
void fitHeight(TextField& field)
{
    field.setHeight(field.textHeight() + 10);
}

const char* tabLabel(ActivityTab tab)
{
    switch (tab) {
    case ActivityTab::XianShi:
        return "限时活动";
    case ActivityTab::YongJiu:
        return "永久活动";
    case ActivityTab::KaiFu:
        return "开服活动";
    case ActivityTab::BuChang:
        return "补偿活动";
    }
    return "";
}

const char* tabName(ActivityTab tab)
{
    switch (tab) {
    case ActivityTab::XianShi:
        return "XianShiFrame";
    case ActivityTab::YongJiu:
        return "YongJiuFrame";
    case ActivityTab::KaiFu:
        return "KaiFuFrame";
    case ActivityTab::BuChang:
        return "BuChangFrame";
    }
    return "";
}

} // namespace

// A stable sort would not match this loop. With A = 2, B = 2, C = 1 the first pass swaps C to the
// front and sends A to the back, giving C, B, A, where a stable sort gives C, A, B.
void sortByPaixu(std::vector<ActivityEntry>& entries)
{
    for (size_t i = 0; i < entries.size(); ++i)
        for (size_t j = i + 1; j < entries.size(); ++j)
            if (entries[i].paixu_id > entries[j].paixu_id)
                std::swap(entries[i], entries[j]);
}

// ---- JiangLiItem ----

JiangLiItem::JiangLiItem(ui::FixedList& list, ui::PictureKit* pictures)
    : IListElement("JiangLiItem")
    , m_pictures(pictures)
{
    (void)list;
    icon = std::make_shared<ui::MxBitmap>();
    icon->setSize(71, 71);
    addChild(icon);
    txt_name = ui::addLabel(*this, "", 80, 14, 14, kText, "txt_name");
    txt_num = ui::addLabel(*this, "", 80, 40, 14, 0xFFE08A, "txt_num");
    setMouseEnabled(false);
    setMouseChildren(false);
}

void JiangLiItem::setValue(const Value& data)
{
    const std::string itemId = data["itemId"].toString();
    txt_num->setText("x" + data["itemNum"].toString());
    // Cleared before the lookup, so a cell that held another item does not keep its icon when the
    // new one is not in the table or there is no picture kit.
    icon->setBitmapData(nullptr);
    const data::Items* row = data::ClientData::shared().getItemByID(itemId);
    if (!row) {
        platform::log::debug(
            "rewards", "activity reward item ", itemId, " is not in the item table; no name or icon");
        txt_name->setText("");
        return;
    }
    txt_name->setText(std::string(row->name));
    if (m_pictures)
        m_pictures->loadLoose("items/" + std::string(row->icon), icon);
}

// ---- HuoDongSanCengJiangLiElements ----

HuoDongSanCengJiangLiElements::HuoDongSanCengJiangLiElements(ui::PictureKit* pictures, size_t index)
    : Sprite("HuoDongSanCengJiangLiElements")
    , m_pictures(pictures)
    , m_index(index)
{
    ui::addPicture(*this, "huodongjiangli", 0, 0);
    txt_condition = multiLine(*this, "txt_condition", 10, 34, 340, 16);
    btn_get = ui::DastroComponent::createButton(this,
        {.x = 350, .y = 34, .width = 124, .height = 45, .skin = "btn1", .label = "领取奖励", .size = 16});
    btn_get->setName("btn_get");
    btn_get->addEventListener(MouseEvent::CLICK, this, &HuoDongSanCengJiangLiElements::onClaim);
}

// Works from top to bottom, because each position follows from the one above: the text sets the
// condition's height, that sets the grid's top, and the grid's rows set m_height.
void HuoDongSanCengJiangLiElements::setValue(const RewardTier& tier)
{
    jiangLiId = tier.jiangLiId;
    btn_get->setEnable(tier.getReward);
    txt_condition->setText(tier.lingqutiaojian);
    fitHeight(*txt_condition);
    // Rounds up to whole rows of two: 3 items give (3 + 1) / 2 = 2, 4 items also give 2, and none
    // gives 0.
    const size_t rows = (tier.itemList.size() + 1) / 2;
    const double gridY = txt_condition->y() + txt_condition->height() + 10;
    if (grid)
        removeChild(grid.get());
    grid.reset();
    // The row reaches at least 10 below the button, 34 + 45 + 10 = 89. With a text height of 20
    // the field is 30 high and gridY is 34 + 30 + 10 = 74: a tier without items ends at 89, one
    // with 3 items at 74 + 2 * 90 = 254.
    double bottom = std::max(gridY, btn_get->y() + 45 + 10);
    if (!tier.itemList.empty()) {
        grid = std::make_shared<ui::FixedList>(2, double(rows), kCellAcross, kCellDown);
        grid->build(
            [this](ui::FixedList& owner) { return std::make_shared<JiangLiItem>(owner, m_pictures); });
        grid->setName("grid");
        grid->setX(10);
        grid->setY(gridY);
        Value items = Value::array();
        for (const RewardItem& item : tier.itemList) {
            Value cell = Value::object();
            cell.set("itemId", item.itemId);
            cell.set("itemNum", item.itemNum);
            items.push(cell);
        }
        grid->setDataProvider(items);
        addChild(grid);
        bottom = std::max(bottom, gridY + double(rows) * kCellDown);
    }
    m_height = bottom;
    // The faint blue box behind the tier, down to the row's bottom.
    graphics().clear();
    graphics().lineStyle(1, 0x6FA8DC, 0.6);
    graphics().beginFill(0x3D85C6, 0.15);
    graphics().drawRect(0, 28, 480, m_height - 28);
    graphics().endFill();
}

// The button goes off before the event is sent, so a second press cannot repeat the claim while
// the first is handled. The payload holds neither the button nor the activity; the listener has to
// find the button by "row".
void HuoDongSanCengJiangLiElements::onClaim(MouseEvent&)
{
    btn_get->setEnable(false);
    Value payload = Value::object();
    payload.set("id", jiangLiId);
    payload.set("row", double(m_index));
    shell::EventBus::dispatchEvent("getReward", payload);
}

// ---- HuoDongSanCengFrame ----

HuoDongSanCengFrame::HuoDongSanCengFrame(ui::PictureKit* pictures)
    : Sprite("HuoDongSanCengFrame")
    , m_pictures(pictures)
{
    ui::addPicture(*this, "huodongshijian", 0, 0);
    txt_time = multiLine(*this, "txt_time", 0, 30, 450, 14);
    txt_time->setHeight(41);
    ui::addPicture(*this, "huodongneirong", 0, 76);
    txt_desc = multiLine(*this, "txt_desc", 0, 106, 450, 14);
}

void HuoDongSanCengFrame::setValue(const ActivityDetail& detail)
{
    txt_time->setText(detail.huodongTime);
    txt_desc->setText(detail.huodongDesc);
    fitHeight(*txt_desc);
    for (auto& tier : tiers)
        removeChild(tier.get());
    tiers.clear();
    double y = kFirstTier;
    for (size_t i = 0; i < detail.huodongRewardList.size(); ++i) {
        auto row = std::make_shared<HuoDongSanCengJiangLiElements>(m_pictures, i);
        // Filled before it is placed, as rowHeight() is 0 until setValue has run. Rows of 89 and
        // 254 start at 212 and 301, and a third would start at 555.
        row->setValue(detail.huodongRewardList[i]);
        row->setY(y);
        y += row->rowHeight();
        addChild(row);
        tiers.push_back(row);
    }
}

// ---- HuoDongTabFrame ----

HuoDongTabFrame::HuoDongTabFrame(ActivityTab tab, ui::PictureKit* pictures)
    : Sprite(tabName(tab))
    , m_tab(tab)
{
    selectTab = std::make_shared<ui::selectTabList>();
    selectTab->setName("selectTab");
    sp = std::make_shared<Sprite>();
    sp->setName("sp");
    huoDongSanCeng = std::make_shared<HuoDongSanCengFrame>(pictures);
    scorll = std::make_shared<ui::ScrollSpriteContainer>(490, 375, 480, 0, 375);
    scorll->setName("scorll");
    scorll->setX(200);
    scorll->addContainer(huoDongSanCeng);
    addChild(scorll);
    // Only this tab gives its entry list a scroll area. In the others entryScroll stays null,
    // which setValue has to check.
    if (tab == ActivityTab::XianShi) {
        entryScroll = std::make_shared<ui::ScrollSpriteContainer>(170, 340, 160, 0, 340);
        entryScroll->setName("entryScroll");
        entryScroll->setX(10);
        entryScroll->addContainer(selectTab);
        addChild(entryScroll);
    } else {
        selectTab->setX(10);
        addChild(selectTab);
    }
}

void HuoDongTabFrame::clearEntries()
{
    selectTab->clearFill();
    m_entries.clear();
}

// Takes LIST by value and sorts that copy. An empty list clears the tab and chooses nothing.
void HuoDongTabFrame::setValue(std::vector<ActivityEntry> list)
{
    clearEntries();
    if (list.empty())
        return;
    sortByPaixu(list);
    m_entries = std::move(list);
    for (const ActivityEntry& entry : m_entries)
        selectTab->push(entry.huodong_name, sp, 5, entry.huodong_id);
    // Chosen only after m_entries is set and every entry is in, so whoever reacts to the choice
    // finds the full list.
    selectTab->selectIndex(0);
    if (entryScroll) {
        entryScroll->addContainer(selectTab);
        // Nine entries or more scroll: the area moves left for its bar.
        const double height = double(m_entries.size()) * (ui::TabBtn::kHeight + 5) - 5;
        entryScroll->setX(height > 340 ? 0 : 10);
    }
}

void HuoDongTabFrame::showDetail(const ActivityDetail& detail)
{
    huoDongSanCeng->setValue(detail);
    // Has to follow setValue, which has just written the server's time into the same field.
    if (m_tab == ActivityTab::YongJiu)
        huoDongSanCeng->txt_time->setText("永久");
    scorll->addContainer(huoDongSanCeng);
}

// ---- HuoDongFrame ----

HuoDongFrame::HuoDongFrame(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
{
    ui::GDI::drawAlert_Biger(graphics(), 0, 0, kWidth, kHeight);
    ui::addPicture(*this, "huodongjiemian", 10, 46);
    ui::addPicture(*this, "huodong", 300, 8);
    btn_close = ui::DastroComponent::createButton(
        this, {.x = kWidth - 52, .y = 6, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_close->setName("btn_close");
    // The index is cast to ActivityTab, so the four named pointers below and tabFrame() rely on
    // the enumerators running from 0 to 3 in the order XianShi, YongJiu, KaiFu, BuChang.
    for (size_t i = 0; i < m_tabs.size(); ++i)
        m_tabs[i] = std::make_shared<HuoDongTabFrame>(ActivityTab(i), &pictures);
    xianshihuodong = m_tabs[0];
    yongjiuhuodong = m_tabs[1];
    kaifuhuodong = m_tabs[2];
    buchanghuodong = m_tabs[3];
    selectTabBtn = std::make_shared<ui::selectTabList>();
    selectTabBtn->setName("selectTabBtn");
    selectTabBtn->setX(20);
    selectTabBtn->setY(56);
    // Only these two pages get a tab now; the other two can already be filled through tabFrame()
    // before their tabs appear.
    selectTabBtn->pushHeng(tabLabel(ActivityTab::XianShi), xianshihuodong, 0);
    selectTabBtn->pushHeng(tabLabel(ActivityTab::YongJiu), yongjiuhuodong, 0);
    addChild(selectTabBtn);
    selectTabBtn->selectIndex(0);
}

// The flag lets this be called again and again: the frame is reused, and without it each call
// would push one more tab.
void HuoDongFrame::showKaiFu()
{
    if (kaifuBoo)
        return;
    kaifuBoo = true;
    selectTabBtn->pushHeng(tabLabel(ActivityTab::KaiFu), kaifuhuodong, 0);
}

void HuoDongFrame::showBuchang()
{
    if (buchangBoo)
        return;
    buchangBoo = true;
    selectTabBtn->pushHeng(tabLabel(ActivityTab::BuChang), buchanghuodong, 0);
}

} // namespace rewards
