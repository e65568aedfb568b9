#include "modules/formations/StudyFrames.h"

#include "data/ClientData.h"
#include "shell/gateway/Reply.h"
#include "shell/language/StringUtil.h"
#include "shell/records/GameConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/components/Toolkit.h"
#include "ui/lists/ListEvent.h"
#include "ui/pictures/BitmapDataLoader.h"
#include "ui/pictures/CopyBitmapData.h"

#include <algorithm>
#include <cmath>

namespace formations {

using namespace platform::display;

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kBottomBarY = 446; // the bottom bar, in page coordinates
constexpr std::array<std::string_view, 5> kBarNames = {"进攻", "防守", "速度", "技术", "力量"};

std::shared_ptr<TextField> label(Sprite& parent, const ui::DastroComponent::LabelOptions& options)
{
    auto field = ui::DastroComponent::addTextField(&parent, options);
    field->setMouseEnabled(false);
    return field;
}

std::shared_ptr<TextField> wrapped(
    Sprite& parent, double x, double y, double width, double height, double size)
{
    auto field = ui::DastroComponent::addMultiLineTextField(&parent,
        {.x = x,
            .y = y,
            .width = width,
            .height = height,
            .size = size,
            .color = kBlack,
            .type = TextFieldType::Dynamic});
    field->setMouseEnabled(false);
    return field;
}

std::shared_ptr<ui::Button> button(
    Sprite& parent, std::string_view name, const ui::DastroComponent::ButtonOptions& options)
{
    auto made = ui::DastroComponent::createButton(&parent, options);
    made->setName(std::string(name));
    return made;
}

// The study button of a page: skin "zhenrongUse" with its caption laid over it.
std::shared_ptr<ui::Button> studyButton(Sprite& parent, std::shared_ptr<TextField>* caption)
{
    auto made = button(parent, "btn_zhenxingqianghua",
        {.x = 770, .y = kBottomBarY, .width = 156, .height = 68, .skin = "zhenrongUse", .label = ""});
    auto field = label(*made,
        {.text = "强化",
            .x = 0,
            .y = 20,
            .width = 156,
            .size = 24,
            .color = kWhite,
            .bold = true,
            .autoSize = AutoSize::Center});
    if (caption)
        *caption = field;
    return made;
}

std::shared_ptr<ui::ScrollSpriteContainer> listArea(Sprite& parent)
{
    auto area = std::make_shared<ui::ScrollSpriteContainer>(172, 380, 174, 0, 380);
    area->setName("formationListScroll");
    area->setX(30);
    area->setY(20);
    parent.addChild(area);
    return area;
}

void take(ui::ScrollSpriteContainer& area, std::shared_ptr<ui::FixedList>& into,
    std::shared_ptr<ui::FixedList> list)
{
    into = std::move(list);
    area.addContainer(into);
    area.update(double(into ? into->length() : 0) * tacticsStudyElement::kRowStep);
}

std::string levelOf(int32_t key, int32_t per)
{
    return std::to_string(key % per);
}

} // namespace

CurrentStacticsVO CurrentStacticsVO::of(const StudyRow& row)
{
    CurrentStacticsVO out;
    out.tacticsLeastId = row.tacticsLeastId;
    out.tacticsCurrentId = std::to_string(row.tacticsCurrentId);
    out.tacticsMaxId = row.tacticsMaxId;
    out.tacticsType = row.tacticsType;
    out.currentID = row.tacticsCurrentId;
    out.xuexijilv = row.xuexijilv;
    out.xuexi = row.xuexi;
    out.baodian = row.baodian;
    out.canxuexi = row.canxuexi;
    return out;
}

tacticsStudyElement::tacticsStudyElement(ui::FixedList& list)
    : IListElement("tacticsStudyElement")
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
            .size = 17,
            .color = kWhite,
            .bold = true,
            .autoSize = AutoSize::Center});
    txt_level = label(
        *this, {.x = 0, .y = 44, .width = 122, .size = 15, .color = kBlack, .autoSize = AutoSize::Center});
    addEventListener(ui::ListEvent::SELECTED, this, &tacticsStudyElement::onSelected);
    addEventListener(ui::ListEvent::UNSELECTED, this, &tacticsStudyElement::onUnselected);
}

void tacticsStudyElement::setValue(const platform::Value& row)
{
    _obj = StudyRow::from(row);
    auto& tables = data::ClientData::shared();
    const int32_t key = _obj.tacticsCurrentId;
    if (key >= 1000) {
        const data::Formationstrengkezhi* counter = tables.getKeZhi(std::to_string(key));
        const data::Kezhidesc* text
            = counter ? tables.getKeZhimiaoshu(std::to_string(counter->formationkezhiId)) : nullptr;
        txt_name->setText(text ? std::string(text->name) : "");
        if (_obj.xuexi && _obj.baodian && _obj.canxuexi)
            txt_level->setText("可学习");
        else if (_obj.xuexi)
            txt_level->setText("未学习");
        else
            txt_level->setText("Lv " + levelOf(key, 1000));
    } else {
        const data::Tactics* tactic = tables.getStudy(std::to_string(key));
        txt_name->setText(tactic ? std::string(tactic->name) : "");
        txt_level->setText(tactic ? "Lv " + std::to_string(tactic->level) : "");
    }
}

void tacticsStudyElement::onSelected(ui::ListEvent&)
{
    selectedBG->setVisible(true);
    ui::ListEvent click(ui::ListEvent::LISTCLICK, this);
    m_list.dispatchEvent(click);
}

void tacticsStudyElement::onUnselected(ui::ListEvent&)
{
    selectedBG->setVisible(false);
}

TacticsStudyFrame::TacticsStudyFrame()
    : TabContainer(kQualifiedName)
{
    setName("TacticsStudyFrame");
    ui::addPicture(*this, "tacticsStudyBG", 24, 0);
    formationListScroll = listArea(*this);

    animation = std::make_shared<ui::PlayBitmapData>();
    animation->setX(262);
    animation->setY(20);
    addChild(animation);
    flipPageBar = ui::FlipPageBar::create<FormationStrongFlipPagBar>();
    flipPageBar->setName("flipPageBar");
    flipPageBar->setX(244);
    flipPageBar->setY(172);
    addChild(flipPageBar);
    txt_desc = wrapped(*this, 222, 222, 350, 110, 16);
    for (size_t i = 0; i < bars.size(); ++i) {
        const double y = 30 + double(i) * 30;
        label(*this, {.text = kBarNames[i], .x = 372, .y = y - 2, .size = 16, .color = kBlack, .bold = true});
        bars[i] = ui::BaseProcessBar::create<ui::AttributeProcessBar>();
        bars[i]->setX(414);
        bars[i]->setY(y);
        addChild(bars[i]);
    }

    txt_name = label(*this, {.x = 610, .y = 16, .size = 22, .color = kBlack, .bold = true});
    label(*this, {.text = "等级:", .x = 610, .y = 50, .size = 18, .color = kBlack});
    txt_level = label(*this, {.x = 720, .y = 50, .size = 18, .color = kBlack});
    label(*this, {.text = "消耗能量:", .x = 610, .y = 78, .size = 18, .color = kBlack});
    txt_energy = label(*this, {.x = 720, .y = 78, .size = 18, .color = kBlack});
    label(*this, {.text = "消耗资金:", .x = 610, .y = 106, .size = 18, .color = kBlack});
    txt_money = label(*this, {.x = 720, .y = 106, .size = 18, .color = kBlack});
    label(*this, {.text = "成功几率:", .x = 610, .y = 134, .size = 18, .color = kBlack});
    txt_chance = label(*this, {.x = 720, .y = 134, .size = 18, .color = kBlack});

    stateSp = std::make_shared<Sprite>();
    stateSp->setName("stateSp");
    stateSp->setButtonMode(true);
    stateSp->setMouseChildren(false);
    stateSp->setX(610);
    stateSp->setY(168);
    stateBmp = ui::addPicture(*stateSp, "study_stateNO");
    stateBmp->setWidth(28);
    stateBmp->setHeight(28);
    label(*stateSp, {.text = "战术手册", .x = 34, .y = 4, .size = 16, .color = kBlack});
    addChild(stateSp);
    btn_cut = button(
        *this, "btn_cut", {.x = 720, .y = 166, .width = 30, .height = 30, .skin = "cut", .label = ""});
    txt_num = label(*this,
        {.x = 774,
            .y = 170,
            .width = 36,
            .size = 18,
            .color = kBlack,
            .bold = true,
            .autoSize = AutoSize::Center});
    btn_add = button(
        *this, "btn_add", {.x = 830, .y = 166, .width = 30, .height = 30, .skin = "add", .label = ""});
    wrapped(*this, 610, 214, 310, 220, 15)
        ->setText(
            "战术研究是影响比赛胜负的关键系统,每个战术都可研究60级,级别越高,对球队属性加成越大;尽可能提升您"
            "的所有战术等级,可以对您的球队在比赛中带来极大的帮助;使用战术手册可以增加研究成功几率");

    ui::addPicture(*this, "downBarBG", 0, kBottomBarY);
    btn_fanhui = button(*this, "btn_fanhui",
        {.x = 12, .y = kBottomBarY + 14, .width = 49, .height = 47, .skin = "btn5", .label = ""});
    btn_zhenxingqianghua = studyButton(*this, nullptr);
}

void TacticsStudyFrame::setValue(const CurrentStacticsVO& data)
{
    auto& tables = data::ClientData::shared();
    const data::Tactics* shown = tables.getStudy(data.tacticsCurrentId);
    const data::Tactics* top = tables.getStudy(std::to_string(data.tacticsMaxId));
    const data::Tactics* current = tables.getStudy(std::to_string(data.currentID));
    txt_name->setText(shown ? std::string(shown->name) : "");
    txt_level->setText(shown ? std::to_string(shown->level) : "");
    txt_desc->setText(shown ? std::string(shown->desc) : "");
    txt_energy->setText(shown && shown->needPower != 0 ? std::to_string(shown->needPower) : "--");
    txt_money->setText(costText(shown ? shown->needGold : 0, "€"));
    m_baseChance = shown ? shown->showprobability : 0;
    txt_chance->setText(m_baseChance != 0 ? std::to_string(m_baseChance) + "%" : "--");
    animation->setValue(shown ? ui::copyBitmapData(
                            ui::Toolkit::picture(std::string(shown->logo).substr(0, shown->logo.find('.'))),
                            kStripFrames, 95, 142)
                              : std::vector<ui::BitmapDataPtr> {});
    animation->startPlay(true, 40);
    // The study starts from the current level: at its top nothing more can be studied, whatever level is
    // shown.
    const bool open = current && top && current->level < top->level;
    btn_zhenxingqianghua->setEnable(open);
    stateSp->setMouseEnabled(open);
    stateSp->setAlpha(open ? 1 : 0.5);
    flipPageBar->setTotalCount(top ? top->level : 0);
    flipPageBar->setCurrentCount(shown ? shown->level : 0);
    const std::array<int32_t, 5> values = shown ? std::array<int32_t, 5> {shown->hitadd, shown->defendadd,
                                              shown->speedadd, shown->skilladd, shown->bodyadd}
                                                : std::array<int32_t, 5> {};
    for (size_t i = 0; i < bars.size(); ++i)
        bars[i]->setProcessBar(values[i], kBarFull);
}

void TacticsStudyFrame::setchenggonglv(int count)
{
    const int value = std::min(100, count * 5 + m_baseChance);
    txt_chance->setText(value != 0 ? std::to_string(value) + "%" : "--");
}

void TacticsStudyFrame::Bmpstate(bool on)
{
    ui::showPicture(*stateBmp, on ? "study_stateOK" : "study_stateNO", 28, 28);
}

void TacticsStudyFrame::showList(std::shared_ptr<ui::FixedList> list)
{
    take(*formationListScroll, fix, std::move(list));
}

void KeZhiBaseProcessBar::initView()
{
    makePieces("zhishuBG", "qh_zhishua", "qh_zhishub", "qh_zhishuc");
    text = ui::DastroComponent::addTextField(
        this, {.x = 50, .y = 0, .width = 60, .size = 14, .color = kWhite, .autoSize = AutoSize::Center});
}

XueXiState::XueXiState(ui::BitmapDataLoader*)
{
    qianghuaSP = std::make_shared<Sprite>();
    ui::addPicture(*qianghuaSP, "qianghuaBG");
    label(*qianghuaSP, {.text = "消耗资金:", .x = 20, .y = 30, .size = 18, .color = kBlack});
    txt_zijin = label(*qianghuaSP, {.x = 120, .y = 30, .size = 18, .color = kBlack});
    label(*qianghuaSP, {.text = "消耗能量:", .x = 20, .y = 64, .size = 18, .color = kBlack});
    txt_nengliangdian = label(*qianghuaSP, {.x = 120, .y = 64, .size = 18, .color = kBlack});
    label(*qianghuaSP, {.text = "成功率:", .x = 20, .y = 98, .size = 18, .color = kBlack});
    txt_rate = label(*qianghuaSP, {.text = "100%", .x = 120, .y = 98, .size = 18, .color = kBlack});
    addChild(qianghuaSP);

    xuexiSP = std::make_shared<Sprite>();
    ui::addPicture(*xuexiSP, "xuexiBG");
    bmp_img = std::make_shared<ui::MxBitmap>();
    bmp_img->setSize(86, 86);
    bmp_img->setX(16);
    bmp_img->setY(16);
    xuexiSP->addChild(bmp_img);
    txt_name = wrapped(*xuexiSP, 112, 18, 180, 50, 17);
    label(*xuexiSP, {.text = "学习几率:", .x = 112, .y = 72, .size = 16, .color = kBlack});
    txt_xuexilv = label(*xuexiSP, {.x = 200, .y = 72, .size = 16, .color = kBlack});
    txt_message = wrapped(*xuexiSP, 16, 112, 270, 160, 15);
    xuexiSP->setVisible(false);
    addChild(xuexiSP);
}

KeZhiFrame::KeZhiFrame(ui::BitmapDataLoader* loader)
    : TabContainer(kQualifiedName)
    , m_loader(loader)
{
    setName("KeZhiFrame");
    ui::addPicture(*this, "zhenxingKezhiBG", 24, 0);
    formationListScroll = listArea(*this);
    label(*this, {.text = "等级:", .x = 226, .y = 16, .size = 18, .color = kBlack});
    txt_level = label(*this, {.x = 280, .y = 16, .size = 18, .color = kBlack, .bold = true});
    txt_desc = wrapped(*this, 226, 44, 370, 56, 15);
    for (size_t i = 0; i < bars.size(); ++i) {
        const double y = 104 + double(i) * 26;
        label(*this, {.text = kBarNames[i], .x = 226, .y = y - 2, .size = 16, .color = kBlack, .bold = true});
        bars[i] = ui::BaseProcessBar::create<KeZhiBaseProcessBar>();
        bars[i]->setX(270);
        bars[i]->setY(y);
        addChild(bars[i]);
    }
    bmp_formationImg = std::make_shared<ui::MxBitmap>();
    bmp_formationImg->setSize(361, 203);
    bmp_formationImg->setX(226);
    bmp_formationImg->setY(236);
    addChild(bmp_formationImg);
    wrapped(*this, 610, 16, 320, 120, 14)
        ->setText(
            "每个阵型克制共99级，阵型克制级别越高，球队在遇到对手的对应阵型时，对其克制的效果越明显。对阵时对"
            "手的实际阵型等级等于对手的阵型等级减去阵型克制等级。");
    rightBar = std::make_shared<XueXiState>(loader);
    rightBar->setX(610);
    rightBar->setY(140);
    addChild(rightBar);
    ui::addPicture(*this, "downBarBG", 0, kBottomBarY);
    btn_fanhui = button(*this, "btn_fanhui",
        {.x = 12, .y = kBottomBarY + 14, .width = 49, .height = 47, .skin = "btn5", .label = ""});
    btn_zhenxingqianghua = studyButton(*this, &txt_button);
}

void KeZhiFrame::setValue(const CurrentStacticsVO& data)
{
    auto& tables = data::ClientData::shared();
    const data::Formationstrengkezhi* row = tables.getKeZhi(data.tacticsCurrentId);
    const data::Items* book
        = row && row->useCoin1 != 0 ? tables.getItemByID(std::to_string(row->useCoin1)) : nullptr;
    const data::Kezhidesc* text
        = row ? tables.getKeZhimiaoshu(std::to_string(row->formationkezhiId)) : nullptr;
    txt_level->setText(row ? std::to_string(row->formationkezhiLevel) : "");
    txt_desc->setText(text ? std::string(text->desc) : "");
    bmp_formationImg->setBitmapData(nullptr);
    if (text && m_loader)
        m_loader->load(shell::GameConfig::resourcePath + "UI/zhenxingkezhi/" + std::string(text->logo),
            bmp_formationImg);
    updateLeveInfo(row);
    rightBar->txt_nengliangdian->setText(row ? std::to_string(row->useCoin3) : "");
    rightBar->txt_xuexilv->setText(platform::numberToString(data.xuexijilv) + "%");
    rightBar->txt_zijin->setText(costText(row ? row->useCoin2 : 0, "€"));
    btn_zhenxingqianghua->setEnable(row && data.canxuexi && data.baodian);
    rightBar->xuexiSP->setVisible(data.xuexi);
    rightBar->qianghuaSP->setVisible(!data.xuexi);
    if (data.xuexi) {
        txt_button->setText("学习");
        txt_level->setText("未学习");
        rightBar->txt_message->setText(book ? std::string(book->itemDesc) : "");
        rightBar->txt_name->setText(book ? std::string(book->name) : "");
        rightBar->bmp_img->setBitmapData(nullptr);
        if (book && m_loader)
            m_loader->load(
                shell::GameConfig::resourcePath + "items/" + std::string(book->icon), rightBar->bmp_img);
    } else {
        txt_button->setText("强化");
    }
}

void KeZhiFrame::updateLeveInfo(const data::Formationstrengkezhi* row)
{
    const auto formation = row
        ? data::ClientData::shared().getFormationVOByID(std::to_string(row->formationkezhiId))
        : std::nullopt;
    const std::array<double, 5> rates = formation
        ? std::array<double, 5> {formation->hitadd, formation->defendadd, formation->speedadd,
            formation->skilladd, formation->bodyadd}
        : std::array<double, 5> {};
    for (size_t i = 0; i < bars.size(); ++i)
        bars[i]->setProcessByPercentage(rates[i]);
}

void KeZhiFrame::showList(std::shared_ptr<ui::FixedList> list)
{
    take(*formationListScroll, fix, std::move(list));
}

YanJiuFrame::YanJiuFrame(ui::BitmapDataLoader* loader)
    : Canvas(kQualifiedName)
{
    setName("YanJiuFrame");
    ui::addPicture(*this, "TongYongBg");
    tabs = std::make_shared<ui::TabNavigator>(-31, 36);
    tabs->setX(31);
    tabs->setY(84);
    addChild(tabs);
    studyPage = std::make_shared<TacticsStudyFrame>();
    keZhiPage = std::make_shared<KeZhiFrame>(loader);
    studyTab = std::make_shared<ui::Tab>("战术研究", studyPage, 132, 36, "tab1", 0x009900, 0xFFFFFF);
    keZhiTab = std::make_shared<ui::Tab>("阵型克制", keZhiPage, 132, 36, "tab1", 0x009900, 0xFFFFFF);
    tabs->addTab(studyTab, 0);
    tabs->addTab(keZhiTab, 0);
}

} // namespace formations
