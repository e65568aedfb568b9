/*
 * Builds the strengthening screen from pieces that other pages can reuse, and redraws it from a
 * state record. The constructor creates the nodes once; update then changes only their contents
 * and hands the bars and description to updateLeveInfo, which can also run alone. A selected row
 * lights itself and passes the selection to its list as a LISTCLICK, while showRows puts a new
 * list on show and refits the scroll height. Both update methods tolerate a level or formation
 * that the tables don't know.
 */
#include "modules/formations/FormationStrongFrame.h"

#include "data/ClientData.h"
#include "modules/formations/detail/Labels.h"
#include "shell/gateway/Reply.h"
#include "shell/language/StringUtil.h"
#include "shell/records/GameConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/lists/ListEvent.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace formations {

using namespace platform::display;

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000;
constexpr double kBarsX = 470;
constexpr double kBarsY = 330;
// The bars run down from kBarsY: the fifth sits at 330 + 4 * 36 = 474, and its label 2 higher, at
// 472.
constexpr double kBarStep = 36;

} // namespace

using detail::label;
using detail::wrapped;

// TAIL is left off for a cost of 0. With "€" as TAIL, 1234567 gives "1,234,567€".
std::string costText(int64_t cost, std::string_view tail)
{
    if (cost == 0)
        return "--";
    return shell::StringUtil::moneyFormat(double(cost)) + std::string(tail);
}

void FormationStrongFlipPagBar::initView()
{
    btn_previousPage = ui::DastroComponent::createButton(
        this, {.x = 0, .y = 0, .width = 29, .height = 40, .skin = "qhprepage", .label = ""});
    btn_previousPage->setName("previousPage");
    txt_showPage = ui::DastroComponent::addTextField(this,
        {.x = 31,
            .y = 9,
            .width = 70,
            .size = 16,
            .color = kBlack,
            .bold = true,
            .autoSize = AutoSize::Center});
    btn_nextPage = ui::DastroComponent::createButton(
        this, {.x = 103, .y = 0, .width = 29, .height = 40, .skin = "qhnextPage", .label = ""});
    btn_nextPage->setName("nextPage");
    btn_previousPage->addEventListener(
        MouseEvent::CLICK, this, &FormationStrongFlipPagBar::previousPageHandler);
    btn_nextPage->addEventListener(MouseEvent::CLICK, this, &FormationStrongFlipPagBar::nextPageHandler);
}

// The page number is itself the level, so page 3 reads "Lv 3". The buttons are refreshed on each
// redraw so that they follow the new page.
void FormationStrongFlipPagBar::update()
{
    txt_showPage->setText("Lv " + std::to_string(_currentCount));
    setButtonEnable();
}

// The row keeps a plain reference to its list, so the list must outlive it. The selected picture
// is added over the unselected one and under the texts; selection only toggles its visibility, so
// keep this order.
LevelRow::LevelRow(std::string className, ui::FixedList& list, double nameSize)
    : IListElement(std::move(className))
    , m_list(list)
{
    setButtonMode(true);
    // Makes the row itself the mouse target, not the texts or pictures inside it.
    setMouseChildren(false);
    ui::addPicture(*this, "qh_buttonUnselect");
    selectedBG = ui::addPicture(*this, "qh_buttonSelected");
    selectedBG->setVisible(false);
    txt_name = label(*this,
        {.x = 0,
            .y = 18,
            .width = 122,
            .size = nameSize,
            .color = kWhite,
            .bold = true,
            .autoSize = AutoSize::Center});
    txt_level = label(
        *this, {.x = 0, .y = 44, .width = 122, .size = 15, .color = kBlack, .autoSize = AutoSize::Center});
    addEventListener(ui::ListEvent::SELECTED, this, &LevelRow::onSelected);
    addEventListener(ui::ListEvent::UNSELECTED, this, &LevelRow::onUnselected);
}

// Lights the row before telling the list, so a LISTCLICK listener finds it already lit. The event
// lives on the stack and is gone once dispatch returns, so a listener mustn't keep a pointer to
// it.
void LevelRow::onSelected(ui::ListEvent&)
{
    selectedBG->setVisible(true);
    ui::ListEvent click(ui::ListEvent::LISTCLICK, this);
    m_list.dispatchEvent(click);
}

void LevelRow::onUnselected(ui::ListEvent&)
{
    selectedBG->setVisible(false);
}

std::shared_ptr<FormationStrongFlipPagBar> addLevelPager(Sprite& parent, double x, double y)
{
    auto pager = ui::FlipPageBar::create<FormationStrongFlipPagBar>();
    pager->setName("flipPageBar");
    pager->setX(x);
    pager->setY(y);
    parent.addChild(pager);
    return pager;
}

std::shared_ptr<ui::ScrollSpriteContainer> addListArea(
    Sprite& parent, double width, double height, double x, double y)
{
    auto area = std::make_shared<ui::ScrollSpriteContainer>(width, height, width + 2, 0, height);
    area->setName("formationListScroll");
    area->setX(x);
    area->setY(y);
    parent.addChild(area);
    return area;
}

// INTO drops its hold on the former list before the area receives the new one.
void showRows(ui::ScrollSpriteContainer& area, std::shared_ptr<ui::FixedList>& into,
    std::shared_ptr<ui::FixedList> list)
{
    into = std::move(list);
    area.addContainer(into);
    // The scroll height follows the row count: 5 rows give 5 * 88 = 440, and a null list gives 0.
    area.update(double(into ? into->length() : 0) * LevelRow::kRowStep);
}

void addBonusLabel(Sprite& parent, size_t bar, double x, double y)
{
    // This order must match the rates in updateLeveInfo, or a bar shows another attribute's value.
    // An index of 5 or more makes at() throw.
    static constexpr std::array<std::string_view, 5> kNames = {"进攻", "防守", "速度", "技术", "力量"};
    label(parent, {.text = kNames.at(bar), .x = x, .y = y, .size = 16, .color = kBlack, .bold = true});
}

BottomBar addBottomBar(Sprite& parent, double y)
{
    BottomBar bar;
    ui::addPicture(parent, "downBarBG", 0, y);
    bar.back = ui::DastroComponent::createButton(
        &parent, {.x = 12, .y = y + 14, .width = 49, .height = 47, .skin = "btn5", .label = ""});
    bar.back->setName("btn_fanhui");
    bar.study = ui::DastroComponent::createButton(
        &parent, {.x = 770, .y = y, .width = 156, .height = 68, .skin = "zhenrongUse", .label = ""});
    bar.study->setName("btn_zhenxingqianghua");
    // The caption is a child of the button, so its position counts from the button's corner and it
    // moves along with it.
    bar.caption = label(*bar.study,
        {.text = "强化",
            .x = 0,
            .y = 20,
            .width = 156,
            .size = 24,
            .color = kWhite,
            .bold = true,
            .autoSize = AutoSize::Center});
    return bar;
}

FormationStrongElement::FormationStrongElement(ui::FixedList& list)
    : LevelRow("FormationStrongElement", list, 18)
{
}

// Keeps the entry in data for later use. An id with no table row shows as the name itself, so the
// row is never left unnamed for want of a record.
void FormationStrongElement::setValue(const platform::Value& entry)
{
    data = {shell::readText(entry, "formationId"), shell::readInt(entry, "formationLevel")};
    const data::Formationsite* row = data::ClientData::shared().getFormationsiteByID(data.formationId);
    txt_name->setText(row ? std::string(row->name) : data.formationId);
    txt_level->setText("LV " + std::to_string(data.formationLevel));
}

// Only lights the row. Unlike onSelected it sends no LISTCLICK, so no listener reacts as if the
// user had picked it.
void FormationStrongElement::showSelected()
{
    selectedBG->setVisible(true);
}

// Changes the stored entry along with the text, so data and the display agree without rebuilding
// the list.
void FormationStrongElement::updateLevel(int32_t level)
{
    data.formationLevel = level;
    txt_level->setText("Lv " + std::to_string(level));
}

// The loader is not owned and may be null, in which case update skips the picture; otherwise it
// must outlive the screen.
FormationStrongFrame::FormationStrongFrame(ui::BitmapDataLoader* loader)
    : Canvas(kQualifiedName)
    , m_loader(loader)
{
    setName("FormationStrongFrame");
    ui::addPicture(*this, "TongYongBg");
    ui::addPicture(*this, "zhenxingqianghuaBG", 0, 80);
    formationListScroll = addListArea(*this, 130, 450, 24, 100);

    bmp_formationImg = std::make_shared<ui::MxBitmap>();
    bmp_formationImg->setSize(101, 144);
    bmp_formationImg->setX(218);
    bmp_formationImg->setY(130);
    addChild(bmp_formationImg);
    flipPageBar = addLevelPager(*this, 202, 290);

    txt_level = label(
        *this, {.x = 380, .y = 110, .width = 220, .size = 20, .color = kBlack, .autoSize = AutoSize::Center});
    proficiency = ui::BaseProcessBar::create<ui::ExpProcessBar>();
    proficiency->setX(400);
    proficiency->setY(146);
    addChild(proficiency);
    txt_desc = wrapped(*this, 380, 180, 230, 130, 18);
    // Fills all five slots of bars, which updateLeveInfo dereferences without a check.
    addBonusBars<ui::AttributeProcessBar>(*this, bars, kBarsX - 56, kBarsX, kBarsY, kBarStep);

    label(*this, {.text = "消耗资金:", .x = 650, .y = 110, .size = 20, .color = kBlack});
    txt_money = label(*this, {.x = 750, .y = 110, .size = 20, .color = kBlack});
    label(*this, {.text = "消耗能量:", .x = 650, .y = 145, .size = 20, .color = kBlack});
    txt_energy = label(*this, {.x = 750, .y = 145, .size = 20, .color = kBlack});
    label(*this, {.text = "成功率:", .x = 650, .y = 180, .size = 20, .color = kBlack});
    txt_rate = label(*this, {.x = 750, .y = 180, .size = 20, .color = kBlack});
    txt_help = wrapped(*this, 650, 225, 270, 300, 18);
    txt_help->setText(
        "每个阵型共99级，阵型级别越高，球队使用该阵型时获得的属性加成越大，您每使用该阵型进行一次比"
        "赛，熟练度就会提升1点，熟练度越高，升级需要的能量点数越低。");

    const BottomBar bottom = addBottomBar(*this, 566);
    btn_fanhui = bottom.back;
    btn_zhenxingqianghua = bottom.study;
}

// Everything that depends on the table tests row first, as a level without a record gives null.
void FormationStrongFrame::update(FormationStrongVO& state, int clubLevel)
{
    const data::Formationstreng* row = state.formationLevelData();
    txt_level->setText(std::to_string(state.formationLevel) + "级");
    // Lowers the caller's own record, not a copy, before the bar is drawn: 120 of 100 becomes 100
    // of 100 and stays so after the call.
    if (state.formationProficiencyCurrent > state.formationProficiencyMax)
        state.formationProficiencyCurrent = state.formationProficiencyMax;
    proficiency->setProcessBar(state.formationProficiencyCurrent, state.formationProficiencyMax);
    updateLeveInfo(state);
    const int64_t energy = row ? row->useCoin3 : 0;
    const int64_t money = row ? row->useCoin2 : 0;
    txt_energy->setText(row ? std::to_string(energy) : "--");
    // Red means strictly too little: with a cost of 500, holding 499 turns it red and holding 500
    // keeps it black. Without a row the "--" stays black.
    txt_energy->setTextColor(row && state.currentCoin3 < energy ? kRed : kBlack);
    txt_money->setText(row ? shell::StringUtil::moneyFormat(double(money)) + "€" : "--");
    txt_money->setTextColor(row && state.currentCoin2 < money ? kRed : kBlack);
    txt_rate->setText("100%");
    // Cleared first, so the former formation's picture doesn't remain when there is no row, loader
    // or logo to load from.
    bmp_formationImg->setBitmapData(nullptr);
    if (row && m_loader && !row->logo.empty())
        m_loader->load(
            shell::GameConfig::resourcePath + "formations/" + std::string(row->logo), bmp_formationImg);
    // The club must be strictly above the formation's present level: a level 10 club can
    // strengthen from 9 to 10 but no further.
    btn_zhenxingqianghua->setEnable(row && clubLevel > state.formationLevel);
}

void FormationStrongFrame::updateLeveInfo(const FormationStrongVO& state)
{
    const data::Formationstreng* row = state.formationLevelData();
    const auto formation = data::ClientData::shared().getFormationVOByID(state.formationId);
    // The level comes from the table row, not from STATE, so a missing row makes it 0 and empties
    // the bars whatever the rates are.
    const double level = row ? double(row->formationLevel) : 0;
    // The order is attack, defence, speed, technique, strength, as in the labels. An unknown
    // formation gives five zeros.
    const std::array<double, 5> rates = formation
        ? std::array<double, 5> {formation->hitadd, formation->defendadd, formation->speedadd,
            formation->skilladd, formation->bodyadd}
        : std::array<double, 5> {};
    for (size_t i = 0; i < bars.size(); ++i)
        bars[i]->setProcessByPercentage(rates[i] * level);
    txt_desc->setText(row ? std::string(row->desc) : "");
}

void FormationStrongFrame::showList(std::shared_ptr<ui::FixedList> made, bool dragToScroll)
{
    // The member list takes over MADE here, so the screen shares ownership of the rows for as long
    // as they are on show.
    showRows(*formationListScroll, list, std::move(made));
    if (dragToScroll)
        formationListScroll->setEvents();
}

} // namespace formations
