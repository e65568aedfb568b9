#include "modules/formations/FormationStrongFrame.h"

#include "data/ClientData.h"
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
constexpr double kBarStep = 36;

std::shared_ptr<TextField> label(Sprite& parent, const ui::DastroComponent::LabelOptions& options)
{
    auto field = ui::DastroComponent::addTextField(&parent, options);
    field->setMouseEnabled(false);
    return field;
}

std::shared_ptr<TextField> wrapped(Sprite& parent, double x, double y, double width, double height)
{
    auto field = ui::DastroComponent::addMultiLineTextField(&parent,
        {.x = x,
            .y = y,
            .width = width,
            .height = height,
            .size = 18,
            .color = kBlack,
            .type = TextFieldType::Dynamic});
    field->setMouseEnabled(false);
    return field;
}

} // namespace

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

void FormationStrongFlipPagBar::update()
{
    txt_showPage->setText("Lv " + std::to_string(_currentCount));
    setButtonEnable();
}

FormationStrongElement::FormationStrongElement(ui::FixedList& list)
    : IListElement("FormationStrongElement")
    , m_list(list)
{
    setButtonMode(true);
    setMouseChildren(false);
    ui::addPicture(*this, "qh_buttonUnselect");
    selectedBG = ui::addPicture(*this, "qh_buttonSelected");
    selectedBG->setVisible(false);
    txt_name = label(*this,
        {.x = 0,
            .y = 18,
            .width = 122,
            .size = 18,
            .color = kWhite,
            .bold = true,
            .autoSize = AutoSize::Center});
    txt_level = label(
        *this, {.x = 0, .y = 44, .width = 122, .size = 15, .color = kBlack, .autoSize = AutoSize::Center});
    addEventListener(ui::ListEvent::SELECTED, this, &FormationStrongElement::onSelected);
    addEventListener(ui::ListEvent::UNSELECTED, this, &FormationStrongElement::onUnselected);
}

void FormationStrongElement::onSelected(ui::ListEvent&)
{
    ui::ListEvent click(ui::ListEvent::LISTCLICK, this);
    m_list.dispatchEvent(click);
    selectedBG->setVisible(true);
}

void FormationStrongElement::onUnselected(ui::ListEvent&)
{
    selectedBG->setVisible(false);
}

void FormationStrongElement::setValue(const platform::Value& entry)
{
    data = {shell::readText(entry, "formationId"), shell::readInt(entry, "formationLevel")};
    const data::Formationsite* row = data::ClientData::shared().getFormationsiteByID(data.formationId);
    txt_name->setText(row ? std::string(row->name) : data.formationId);
    txt_level->setText("LV " + std::to_string(data.formationLevel));
}

void FormationStrongElement::showSelected()
{
    selectedBG->setVisible(true);
}

void FormationStrongElement::updateLevel(int32_t level)
{
    data.formationLevel = level;
    txt_level->setText("Lv " + std::to_string(level));
}

FormationStrongFrame::FormationStrongFrame(ui::BitmapDataLoader* loader)
    : Canvas(kQualifiedName)
    , m_loader(loader)
{
    setName("FormationStrongFrame");
    ui::addPicture(*this, "TongYongBg");
    ui::addPicture(*this, "zhenxingqianghuaBG", 0, 80);
    formationListScroll = std::make_shared<ui::ScrollSpriteContainer>(130, 450, 132, 0, 450);
    formationListScroll->setName("formationListScroll");
    formationListScroll->setX(24);
    formationListScroll->setY(100);
    addChild(formationListScroll);

    bmp_formationImg = std::make_shared<ui::MxBitmap>();
    bmp_formationImg->setSize(101, 144);
    bmp_formationImg->setX(218);
    bmp_formationImg->setY(130);
    addChild(bmp_formationImg);
    flipPageBar = ui::FlipPageBar::create<FormationStrongFlipPagBar>();
    flipPageBar->setName("flipPageBar");
    flipPageBar->setX(202);
    flipPageBar->setY(290);
    addChild(flipPageBar);

    txt_level = label(
        *this, {.x = 380, .y = 110, .width = 220, .size = 20, .color = kBlack, .autoSize = AutoSize::Center});
    proficiency = ui::BaseProcessBar::create<ui::ExpProcessBar>();
    proficiency->setX(400);
    proficiency->setY(146);
    addChild(proficiency);
    txt_desc = wrapped(*this, 380, 180, 230, 130);

    static constexpr std::array<std::string_view, 5> kNames = {"进攻", "防守", "速度", "技术", "力量"};
    for (size_t i = 0; i < bars.size(); ++i) {
        const double y = kBarsY + double(i) * kBarStep;
        label(*this,
            {.text = kNames[i], .x = kBarsX - 56, .y = y - 2, .size = 16, .color = kBlack, .bold = true});
        bars[i] = ui::BaseProcessBar::create<ui::AttributeProcessBar>();
        bars[i]->setX(kBarsX);
        bars[i]->setY(y);
        addChild(bars[i]);
    }

    label(*this, {.text = "消耗资金:", .x = 650, .y = 110, .size = 20, .color = kBlack});
    txt_money = label(*this, {.x = 750, .y = 110, .size = 20, .color = kBlack});
    label(*this, {.text = "消耗能量:", .x = 650, .y = 145, .size = 20, .color = kBlack});
    txt_energy = label(*this, {.x = 750, .y = 145, .size = 20, .color = kBlack});
    label(*this, {.text = "成功率:", .x = 650, .y = 180, .size = 20, .color = kBlack});
    txt_rate = label(*this, {.x = 750, .y = 180, .size = 20, .color = kBlack});
    txt_help = wrapped(*this, 650, 225, 270, 300);
    txt_help->setText(
        "每个阵型共99级，阵型级别越高，球队使用该阵型时获得的属性加成越大，您每使用该阵型进行一次比"
        "赛，熟练度就会提升1点，熟练度越高，升级需要的能量点数越低。");

    ui::addPicture(*this, "downBarBG", 0, 566);
    btn_fanhui = ui::DastroComponent::createButton(
        this, {.x = 12, .y = 580, .width = 49, .height = 47, .skin = "btn5", .label = ""});
    btn_fanhui->setName("btn_fanhui");
    btn_zhenxingqianghua = ui::DastroComponent::createButton(
        this, {.x = 770, .y = 566, .width = 156, .height = 68, .skin = "zhenrongUse", .label = ""});
    btn_zhenxingqianghua->setName("btn_zhenxingqianghua");
    label(*btn_zhenxingqianghua,
        {.text = "强化",
            .x = 0,
            .y = 20,
            .width = 156,
            .size = 24,
            .color = kWhite,
            .bold = true,
            .autoSize = AutoSize::Center});
}

void FormationStrongFrame::update(FormationStrongVO& state, int clubLevel)
{
    const data::Formationstreng* row = state.formationLevelData();
    txt_level->setText(std::to_string(state.formationLevel) + "级");
    if (state.formationProficiencyCurrent > state.formationProficiencyMax)
        state.formationProficiencyCurrent = state.formationProficiencyMax;
    proficiency->setProcessBar(state.formationProficiencyCurrent, state.formationProficiencyMax);
    updateLeveInfo(state);
    const int64_t energy = row ? row->useCoin3 : 0;
    const int64_t money = row ? row->useCoin2 : 0;
    txt_energy->setText(row ? std::to_string(energy) : "--");
    txt_energy->setTextColor(row && state.currentCoin3 < energy ? kRed : kBlack);
    txt_money->setText(row ? shell::StringUtil::moneyFormat(double(money)) + "€" : "--");
    txt_money->setTextColor(row && state.currentCoin2 < money ? kRed : kBlack);
    txt_rate->setText("100%");
    bmp_formationImg->setBitmapData(nullptr);
    if (row && m_loader && !row->logo.empty())
        m_loader->load(
            shell::GameConfig::resourcePath + "formations/" + std::string(row->logo), bmp_formationImg);
    btn_zhenxingqianghua->setEnable(row && clubLevel > state.formationLevel);
}

void FormationStrongFrame::updateLeveInfo(const FormationStrongVO& state)
{
    const data::Formationstreng* row = state.formationLevelData();
    const auto formation = data::ClientData::shared().getFormationVOByID(state.formationId);
    const double level = row ? double(row->formationLevel) : 0;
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
    list = std::move(made);
    formationListScroll->addContainer(list);
    formationListScroll->update(double(list ? list->length() : 0) * FormationStrongElement::kRowStep);
    if (dragToScroll)
        formationListScroll->setEvents();
}

} // namespace formations
