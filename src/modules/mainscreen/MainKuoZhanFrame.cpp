/*
 * Lays out the shortcut bar from a list of entries chosen by platform and VIP setting. m_entries,
 * m_buttons and m_out run in parallel: one index means the same button in all three. Taking a
 * button out or putting it back only changes its flag and visibility, then layOut() places the
 * remaining ones anew. The activities and settings buttons stand outside that list at fixed
 * places.
 */
#include "modules/mainscreen/MainKuoZhanFrame.h"

#include "modules/mainscreen/names.h"
#include "ui/components/DastroComponent.h"
#include "ui/utils/DsUtils.h"

#include <cmath>

namespace mainscreen {

// List order is bar order. Terrace 0 with VIP gives 11 entries; terrace 1 without VIP gives 8,
// lacking "Glimra", "yaoqing" and "vip".
std::vector<BarButton> barButtonsFor(int terrace, bool showVip)
{
    std::vector<BarButton> list = {
        {kSevenDaysSkin, "sevenDaysRewardFacade", false},
        {"Message", "newsFacade", true},
        {"Shang_Cheng", "shopFacade", true},
    };
    if (terrace == 0)
        list.push_back({"Glimra", "glimraFacade", false});
    if (terrace == 0 || terrace == 2)
        list.push_back({"yaoqing", "zellyaoqingFacade", false});
    list.push_back({"liveness", "livenessFacade", false});
    list.push_back({"loginaward", "loginAwardFacade", false});
    list.push_back({"paihang", "paihangbang", true});
    if (showVip)
        list.push_back({"vip", "vipFacade", false});
    list.push_back({kOnlineSkin, "", false});
    list.push_back({"shouchong1", "shouchongFacade", false});
    return list;
}

// No value gives an empty text, and zero or less the claimable text. Otherwise milliseconds round
// up: 1500 becomes 2 and 1 becomes 1, so a running wait never shows as zero.
std::string onlineTimeText(std::optional<double> keptMs)
{
    if (!keptMs)
        return "";
    if (*keptMs <= 0)
        return "可领取";
    // Whole seconds still to wait, a started second counting as one.
    return ui::DsUtils::Int2String(static_cast<std::int64_t>(std::ceil(*keptMs / 1000)));
}

namespace {

// The skin also serves as the display name of the button.
std::shared_ptr<ui::Button> barButton(MainKuoZhanFrame& bar, std::string_view skin, double x, double y)
{
    auto button = ui::DastroComponent::createButton(&bar,
        {.x = x,
            .y = y,
            .width = MainKuoZhanFrame::kButtonWidth,
            .height = MainKuoZhanFrame::kButtonHeight,
            .skin = skin,
            .label = ""});
    button->setName(std::string(skin));
    return button;
}

} // namespace

MainKuoZhanFrame::MainKuoZhanFrame(int terrace, bool showVip)
    : Canvas(kQualifiedName)
    , tip(std::make_shared<ui::stageTip>())
    , m_entries(barButtonsFor(terrace, showVip))
{
    setName(std::string(names::bar));
    // All buttons start at the same spot; layOut() at the end of the constructor spreads them.
    for (const BarButton& entry : m_entries) {
        m_buttons.push_back(barButton(*this, entry.skin, kListX, kListY));
        if (entry.skin == kOnlineSkin)
            btn_online = m_buttons.back();
    }
    // Needs its full size before layOut() reads it by button index.
    m_out.assign(m_buttons.size(), false);

    btn_huodong = barButton(*this, kActivitiesButton.skin, 15, 80);
    activitySort = std::make_unique<ui::ControlSort>(ui::ControlSort::Controls {btn_huodong}, 0, "x", true);
    activitySort->x = 15;
    activitySort->y = 80;
    activitySort->update();
    btn_shezhi = barButton(*this, kSettingsButton.skin, 20, 574);

    onlineLabel = ui::DastroComponent::addTextField(
        this, {.text = "", .x = 0, .y = kLabelY, .width = 10, .size = 14, .color = 0x000000, .bold = true});
    onlineLabel->setName(std::string(names::onlineLabel));
    onlineLabel->setMouseEnabled(false);
    tip->setName(std::string(names::onlineTip));
    tip->setMouseFollow(false);
    // Comes last because it reads m_out and moves onlineLabel, which must both exist by then.
    layOut();
}

ui::Button* MainKuoZhanFrame::button(std::string_view skin) const
{
    // Finds a button even while it is taken out of the bar. The pointer is borrowed; the frame
    // keeps ownership.
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].skin == skin)
            return m_buttons[i].get();
    if (skin == kActivitiesButton.skin)
        return btn_huodong.get();
    if (skin == kSettingsButton.skin)
        return btn_shezhi.get();
    return nullptr;
}

void MainKuoZhanFrame::takeOut(std::string_view skin)
{
    setInBar(skin, false);
}

void MainKuoZhanFrame::putBack(std::string_view skin)
{
    setInBar(skin, true);
}

void MainKuoZhanFrame::setInBar(std::string_view skin, bool in)
{
    // An unknown skin, or one of the two fixed buttons, matches nothing here and changes no
    // button.
    for (size_t i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].skin != skin)
            continue;
        m_out[i] = !in;
        m_buttons[i]->setVisible(in);
    }
    layOut();
}

bool MainKuoZhanFrame::inBar(std::string_view skin) const
{
    // False means either taken out or not in the list at all, so the fixed buttons also give
    // false.
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].skin == skin)
            return !m_out[i];
    return false;
}

void MainKuoZhanFrame::layOut()
{
    ui::ControlSort::Controls present;
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (!m_out[i])
            present.push_back(m_buttons[i]);
    // The sorter is rebuilt from the buttons present, in entry order, so a removed button leaves
    // no gap and a returning one gets its old place among the others.
    ConList = std::make_unique<ui::ControlSort>(std::move(present), kSpacing, "x", false);
    ConList->x = kListX;
    ConList->y = kListY;
    ConList->update();
    // The label is no part of the sorter and has to be moved after its button by hand.
    if (btn_online)
        onlineLabel->setX(btn_online->x() + 5);
}

void MainKuoZhanFrame::setOnlineTime(std::optional<double> keptMs)
{
    onlineLabel->setText(onlineTimeText(keptMs));
    // btn_online is set by then, since barButtonsFor() adds the online entry for every terrace.
    onlineLabel->setX(btn_online->x() + 5);
}

void MainKuoZhanFrame::setOnlineShown(bool shown)
{
    // Hiding the button does not hide the label, which is a separate child of the bar.
    onlineLabel->setVisible(shown);
    if (shown)
        putBack(kOnlineSkin);
    else
        takeOut(kOnlineSkin);
}

} // namespace mainscreen
