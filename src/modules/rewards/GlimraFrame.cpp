/*
 * Builds the membership pop-up and switches what it shows. The constructors lay out every panel
 * and button once and fill the gift texts and icons from table rows; a missing row leaves its
 * place blank. Afterwards only visibility and the newcomer header change, through showPanel,
 * setMember and setbmp. The tab column reports a click by its index, which is also the panel
 * number, so the order of the tabs and the numbers in showPanel must stay in step.
 */
#include "modules/rewards/GlimraFrame.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"
#include "ui/lists/ObjEvent.h"

namespace rewards {

using namespace platform::display;

namespace {

// The panels' common corner; the tab column starts at the same height. With a panel picture of 483
// by 303 the panel ends at x 643 and y 373, inside the 665 wide frame and above the buttons at y
// 400.
constexpr double kPanelX = 160;
constexpr double kPanelY = 70;

// Returns null for an id the table lacks, so callers test the result before reading it.
const data::Glimra* row(std::string_view id)
{
    const data::Glimra* found = data::ClientData::shared().getGlimra(id);
    if (!found)
        platform::log::debug(
            "rewards", "membership gift ", id, " is not in the table; its place stays empty");
    return found;
}

std::string written(std::string_view name, int count)
{
    return std::string(name) + "×" + std::to_string(count);
}

// The icon starts without a picture; the caller loads one into it later, if the gift's row exists.
std::shared_ptr<ui::MxBitmap> iconAt(Sprite& parent, double x, double y, double size)
{
    auto icon = std::make_shared<ui::MxBitmap>();
    icon->setSize(size, size);
    icon->setX(x);
    icon->setY(y);
    parent.addChild(icon);
    return icon;
}

// The skin's name doubles as the button's display name; a caller that wants another sets it
// afterwards, as the frame does for btn_close.
std::shared_ptr<ui::Button> skinned(
    Sprite& parent, std::string_view skin, double x, double y, int width, int height)
{
    auto button = ui::DastroComponent::createButton(
        &parent, {.x = x, .y = y, .width = width, .height = height, .skin = skin, .label = ""});
    button->setName(std::string(skin));
    return button;
}

} // namespace

// A count of -1 marks an empty slot, and only -1: a count of 0 would still be written. With counts
// 2, -1, 5 and the rest -1, the line is the first name with "×2", a comma, then the third name
// with "×5".
std::string glimraLine(const data::Glimra& row)
{
    std::vector<std::string> items;
    if (row.rewardCount1 != -1)
        items.push_back(written(row.rewardName1, row.rewardCount1));
    if (row.rewardCount2 != -1)
        items.push_back(written(row.rewardName2, row.rewardCount2));
    if (row.rewardNum3 != -1)
        items.push_back(written(row.rewardName3, row.rewardNum3));
    if (row.rewardNum4 != -1)
        items.push_back(written(row.rewardName4, row.rewardNum4));
    // The fifth and sixth names are numbers in the row, so they are turned into text first.
    if (row.rewardNum5 != -1)
        items.push_back(written(std::to_string(row.rewardName5), row.rewardNum5));
    if (row.rewardNum6 != -1)
        items.push_back(written(std::to_string(row.rewardName6), row.rewardNum6));
    std::string out;
    for (size_t i = 0; i < items.size(); ++i)
        out += (i ? "," : "") + items[i];
    return out;
}

// ---- TabselectList ----

TabselectList::TabselectList()
    : Sprite("TabselectList")
{
}

// The place in m_tabs is the index reported on a click, so the order of pushes matters. Each push
// lays out the whole column again: the third tab sits at twice the tab height plus 6.
void TabselectList::push(std::shared_ptr<ui::TabBtn> tab)
{
    m_tabs.push_back(tab);
    addChild(tab);
    for (size_t i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->setY((ui::TabBtn::kHeight + 3) * double(i));
    tab->addEventListener(MouseEvent::CLICK, this, &TabselectList::onClick);
}

// An index past the end releases every tab and leaves m_selected at -1.
void TabselectList::selectIndex(size_t index)
{
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        if (i == index)
            m_tabs[i]->btnDwon();
        else
            m_tabs[i]->btnUp();
    }
    m_selected = index < m_tabs.size() ? int(index) : -1;
}

void TabselectList::onClick(MouseEvent& event)
{
    // currentTarget is the tab the listener was added to, even when the press landed on something
    // inside it.
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        if (event.currentTarget() != m_tabs[i].get())
            continue;
        // Selects before raising the event, so a listener that reads selected() already sees the
        // new tab. A press on the selected tab raises it again.
        selectIndex(i);
        ui::ObjEvent chosen(SELECT_CLICK, double(i));
        dispatchEvent(chosen);
        return;
    }
}

// ---- MeiRiLiBao ----

MeiRiLiBao::MeiRiLiBao(ui::PictureKit& pictures, const std::string& background)
    : Sprite("meiri")
{
    // The background goes in first so that the texts, icon and buttons added later are drawn over
    // it.
    if (!background.empty())
        ui::showPicture(*ui::addPicture(*this, background), background, 483, 303);
    for (size_t level = 0; level < lines.size(); ++level) {
        lines[level] = ui::addLabel(
            *this, "", 70, 12 + 26 * double(level), 14, 0xFFFFFF, "level" + std::to_string(level + 1));
        if (const data::Glimra* gift = row(std::to_string(level + 1)))
            lines[level]->setText(glimraLine(*gift));
    }
    yearIcon = iconAt(*this, 20, 226, 66);
    yearText = ui::addLabel(*this, "", 96, 250, 14, 0xFFE08A, "yearText");
    if (const data::Glimra* gift = row("10")) {
        pictures.loadLoose("glimraItems/" + std::string(gift->rewardImg1), yearIcon);
        yearText->setText(written(gift->rewardName1, gift->rewardCount1));
    }
    // Both buttons share one place; setBmp shows exactly one, so it runs only once both exist.
    btn_KTnianfei = skinned(*this, "Vkkaitongnianfei", 330, 240, 130, 44);
    btn_nianfei = skinned(*this, "Vkxufeinianfei", 330, 240, 130, 44);
    setBmp(false);
}

void MeiRiLiBao::setBmp(bool isYearly)
{
    btn_nianfei->setVisible(isYearly);
    btn_KTnianfei->setVisible(!isYearly);
}

// ---- XinShouLiBao ----

XinShouLiBao::XinShouLiBao(ui::PictureKit& pictures, const std::string& background)
    : Sprite("xinshou")
    , m_pictures(pictures)
{
    if (!background.empty())
        ui::showPicture(*ui::addPicture(*this, background), background, 483, 303);
    header = std::make_shared<Bitmap>();
    header->setName("header");
    addChild(header);
    // Row "9" holds the newcomer gift. The four columns stand 116 apart, at x 20, 136, 252 and
    // 368.
    const data::Glimra* gift = row("9");
    for (size_t k = 0; k < 4; ++k) {
        const double x = 20 + 116 * double(k);
        icons[k] = iconAt(*this, x, 110, 91);
        names[k] = ui::addLabel(*this, "", x, 210, 14, 0xFFFFFF, "name" + std::to_string(k + 1));
        counts[k] = ui::addLabel(*this, "", x, 234, 14, 0xFFE08A, "count" + std::to_string(k + 1));
    }
    if (gift) {
        const std::array<std::string_view, 4> images
            = {gift->rewardImg1, gift->rewardImg2, gift->rewardImg3, gift->rewardImg4};
        const std::array<std::string_view, 4> labels
            = {gift->rewardName1, gift->rewardName2, gift->rewardName3, gift->rewardName4};
        // The counts lie in differently named fields, two rewardCount and two rewardNum; their
        // order here must match the images and labels, as one k reads all three arrays.
        const std::array<int, 4> amounts
            = {gift->rewardCount1, gift->rewardCount2, gift->rewardNum3, gift->rewardNum4};
        for (size_t k = 0; k < 4; ++k) {
            pictures.loadLoose("glimraItems/" + std::string(images[k]), icons[k]);
            names[k]->setText(std::string(labels[k]));
            counts[k]->setText("×" + std::to_string(amounts[k]));
        }
    }
    setbmp(false);
}

// Called again with each state shown, hence the kept m_pictures, which must outlive the panel.
// m_header remembers the name of the picture last asked for.
void XinShouLiBao::setbmp(bool isMember)
{
    m_header = m_pictures.setName(isMember ? "20113" : "20114");
    ui::showPicture(*header, m_header, 483, 90);
}

// ---- GlimraFrame ----

GlimraFrame::GlimraFrame(ui::PictureKit& pictures)
    : Sprite("GlimraFrame")
{
    auto backdrop = std::make_shared<Bitmap>();
    backdrop->setName("backdrop");
    ui::showPicture(*backdrop, pictures.setName("2011"), kWidth, kHeight);
    addChild(backdrop);
    btn_close = skinned(*this, "Vkclose", kWidth - 52, 8, 43, 36);
    btn_close->setName("btn_close");

    tabList = std::make_shared<TabselectList>();
    tabList->setName("tabList");
    tabList->setX(14);
    tabList->setY(kPanelY);
    tabList->push(std::make_shared<ui::TabBtn>("新手礼包", "xinshou"));
    tabList->push(std::make_shared<ui::TabBtn>("每日礼包", "meiri"));
    tabList->push(std::make_shared<ui::TabBtn>("Glimra加成", "vkjiacheng"));
    addChild(tabList);

    xinshou = std::make_shared<XinShouLiBao>(pictures, pictures.setName("20110"));
    meiri = std::make_shared<MeiRiLiBao>(pictures, pictures.setName("20111"));
    const std::string bonus = pictures.setName("20112");
    jiacheng = std::make_shared<Bitmap>();
    jiacheng->setName("jiacheng");
    ui::showPicture(*jiacheng, bonus, 483, 303);
    for (DisplayObject* panel : {static_cast<DisplayObject*>(xinshou.get()),
             static_cast<DisplayObject*>(meiri.get()), static_cast<DisplayObject*>(jiacheng.get())}) {
        panel->setX(kPanelX);
        panel->setY(kPanelY);
    }
    addChild(xinshou);
    addChild(meiri);
    addChild(jiacheng);

    // These two lie on the same spot; setMember leaves one of them visible.
    btn_KTVk = skinned(*this, "Vkkaitong", 170, 400, 130, 44);
    btn_xufeiVk = skinned(*this, "Vkxufei", 170, 400, 130, 44);
    btn_get = ui::DastroComponent::createButton(this,
        {.x = 460, .y = 400, .width = 120, .height = 44, .skin = "btn1", .label = "领取礼包", .size = 18});
    btn_get->setName("btn_get");
    // Both calls reach into the panels and buttons, so they come last. The tab column has no
    // selection yet; the mediator makes it when the pop-up is shown.
    setMember(false, false);
    showPanel(1);
}

// The bonus panel has nothing to claim, so the claim button goes away with index 2.
void GlimraFrame::showPanel(size_t index)
{
    xinshou->setVisible(index == 0);
    meiri->setVisible(index == 1);
    jiacheng->setVisible(index == 2);
    btn_get->setVisible(index != 2);
}

// The yearly flag is passed on by itself, independent of member, and affects only the daily
// panel's buttons.
void GlimraFrame::setMember(bool member, bool yearly)
{
    btn_xufeiVk->setVisible(member);
    btn_KTVk->setVisible(!member);
    meiri->setBmp(yearly);
}

} // namespace rewards
