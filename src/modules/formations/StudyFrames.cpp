/*
 * Builds the two pages of the study screen and fills them from the client's data tables. The
 * constructors create and place the controls; setValue then takes the keys in a CurrentStacticsVO,
 * looks up their table rows and writes texts, bars, pictures and button states. Rows of both lists
 * look up their own names and levels in the same tables. A key without a table row is drawn as
 * blanks, dashes or zeros. On the tactics page setValue also stores the base chance that
 * setchenggonglv builds on, so it has to run first.
 */
#include "modules/formations/StudyFrames.h"

#include "data/ClientData.h"
#include "modules/formations/detail/Labels.h"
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

using detail::label;
using detail::wrapped;

std::shared_ptr<ui::Button> button(
    Sprite& parent, std::string_view name, const ui::DastroComponent::ButtonOptions& options)
{
    auto made = ui::DastroComponent::createButton(&parent, options);
    made->setName(std::string(name));
    return made;
}

// The list area of both pages.
std::shared_ptr<ui::ScrollSpriteContainer> listArea(Sprite& parent)
{
    return addListArea(parent, 172, 380, 30, 20);
}

// The level part of a key that holds study and level together: 3012 with PER 1000 gives "12".
std::string levelOf(int32_t key, int32_t per)
{
    return std::to_string(key % per);
}

} // namespace

// Shown and current level start out the same, one as text and one as a number: key 305 gives "305"
// and 305. Paging later rewrites the text and leaves the number.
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
    : LevelRow("tacticsStudyElement", list, 17)
{
}

// The parsed row stays in _obj because a click handler reads the chosen study from there. The key
// picks the kind of row: 305 is looked up as a tactic, 3012 as a counter.
void tacticsStudyElement::setValue(const platform::Value& row)
{
    _obj = StudyRow::from(row);
    auto& tables = data::ClientData::shared();
    const int32_t key = _obj.tacticsCurrentId;
    if (key >= 1000) {
        // Two lookups are needed: the key finds the counter's level row, and that row's
        // formationkezhiId finds the name. If either fails the name is left empty.
        const data::Formationstrengkezhi* counter = tables.getKeZhi(std::to_string(key));
        const data::Kezhidesc* text
            = counter ? tables.getKeZhimiaoshu(std::to_string(counter->formationkezhiId)) : nullptr;
        txt_name->setText(text ? std::string(text->name) : "");
        // Test the three flags together before xuexi alone, or a counter that can be learned now
        // would read as merely not learned. Without xuexi the level comes from the key, so 2015
        // reads "Lv 15".
        if (_obj.xuexi && _obj.baodian && _obj.canxuexi)
            txt_level->setText("可学习");
        else if (_obj.xuexi)
            txt_level->setText("未学习");
        else
            txt_level->setText("Lv " + levelOf(key, 1000));
    } else {
        // For a tactic both name and level come from the table row, so an unknown key leaves both
        // texts empty.
        const data::Tactics* tactic = tables.getStudy(std::to_string(key));
        txt_name->setText(tactic ? std::string(tactic->name) : "");
        txt_level->setText(tactic ? "Lv " + std::to_string(tactic->level) : "");
    }
}

// Creates all the controls with fixed captions; the value fields stay empty until setValue or the
// mediator writes them.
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
    flipPageBar = addLevelPager(*this, 244, 172);
    txt_desc = wrapped(*this, 222, 222, 350, 110, 16);
    addBonusBars<ui::AttributeProcessBar>(*this, bars, 372, 414, 30, 30);

    txt_name = label(*this, {.x = 610, .y = 16, .size = 22, .color = kBlack, .bold = true});
    label(*this, {.text = "等级:", .x = 610, .y = 50, .size = 18, .color = kBlack});
    txt_level = label(*this, {.x = 720, .y = 50, .size = 18, .color = kBlack});
    label(*this, {.text = "消耗能量:", .x = 610, .y = 78, .size = 18, .color = kBlack});
    txt_energy = label(*this, {.x = 720, .y = 78, .size = 18, .color = kBlack});
    label(*this, {.text = "消耗资金:", .x = 610, .y = 106, .size = 18, .color = kBlack});
    txt_money = label(*this, {.x = 720, .y = 106, .size = 18, .color = kBlack});
    label(*this, {.text = "成功几率:", .x = 610, .y = 134, .size = 18, .color = kBlack});
    txt_chance = label(*this, {.x = 720, .y = 134, .size = 18, .color = kBlack});

    // Picture and caption share one sprite with its mouse children off, so a click on either one
    // arrives as a click on stateSp, where the mediator listens.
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
    // Centred auto-sizing keeps the count in the middle between the two buttons when it grows from
    // one digit to two.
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

    // The bar's controls are kept as members so that the mediator can listen to them and switch
    // the study button.
    const BottomBar bottom = addBottomBar(*this, kBottomBarY);
    btn_fanhui = bottom.back;
    btn_zhenxingqianghua = bottom.study;
}

// Works with three levels of one tactic. With level 12 shown, 5 current and 60 at the top, texts,
// bars and animation are those of level 12, while the study button is on because 5 is below 60.
void TacticsStudyFrame::setValue(const CurrentStacticsVO& data)
{
    auto& tables = data::ClientData::shared();
    const data::Tactics* shown = tables.getStudy(data.tacticsCurrentId);
    const data::Tactics* top = tables.getStudy(std::to_string(data.tacticsMaxId));
    const data::Tactics* current = tables.getStudy(std::to_string(data.currentID));
    txt_name->setText(shown ? std::string(shown->name) : "");
    txt_level->setText(shown ? std::to_string(shown->level) : "");
    txt_desc->setText(shown ? std::string(shown->desc) : "");
    // A cost of zero and a missing row both read "--".
    txt_energy->setText(shown && shown->needPower != 0 ? std::to_string(shown->needPower) : "--");
    txt_money->setText(costText(shown ? shown->needGold : 0, "€"));
    // Kept without manuals, as the starting point for setchenggonglv; the text written next shows
    // this bare value, so a chosen count has to be applied again afterwards.
    m_baseChance = shown ? shown->showprobability : 0;
    txt_chance->setText(m_baseChance != 0 ? std::to_string(m_baseChance) + "%" : "--");
    // The picture's name is the logo up to its first dot, so "a.png" gives "a"; without a dot,
    // find returns npos and substr keeps the whole name. With no row the animation gets an empty
    // set of frames.
    animation->setValue(shown ? ui::copyBitmapData(
                            ui::Toolkit::picture(std::string(shown->logo).substr(0, shown->logo.find('.'))),
                            kStripFrames, 95, 142)
                              : std::vector<ui::BitmapDataPtr> {});
    animation->startPlay(true, 40);
    // The study starts from the current level: at its top nothing more can be studied, whatever level is
    // shown.
    const bool open = current && top && current->level < top->level;
    // OPEN is false as well when the current or the top row is missing. The manual toggle then
    // fades to half and takes no clicks, in step with the button.
    btn_zhenxingqianghua->setEnable(open);
    stateSp->setMouseEnabled(open);
    stateSp->setAlpha(open ? 1 : 0.5);
    // One page a level: the top row's level is the page count and the shown level is the page.
    flipPageBar->setTotalCount(top ? top->level : 0);
    flipPageBar->setCurrentCount(shown ? shown->level : 0);
    // The order decides which bar gets which bonus, since slot i goes to bars[i].
    const std::array<int32_t, 5> values = shown ? std::array<int32_t, 5> {shown->hitadd, shown->defendadd,
                                              shown->speedadd, shown->skilladd, shown->bodyadd}
                                                : std::array<int32_t, 5> {};
    for (size_t i = 0; i < bars.size(); ++i)
        bars[i]->setProcessBar(values[i], kBarFull);
}

// Base 40 with 3 manuals gives 55%; base 80 with 5 would be 105 and is cut to 100%. Zero reads
// "--". The base is the one the last setValue stored.
void TacticsStudyFrame::setchenggonglv(int count)
{
    const int value = std::min(100, count * 5 + m_baseChance);
    txt_chance->setText(value != 0 ? std::to_string(value) + "%" : "--");
}

// Passes the same 28 by 28 that the constructor sets, so the toggle keeps its size when its
// picture changes.
void TacticsStudyFrame::Bmpstate(bool on)
{
    ui::showPicture(*stateBmp, on ? "study_stateOK" : "study_stateNO", 28, 28);
}

// The mediators pass null to empty the page at the start of a visit, and a filled list once the
// reply is in.
void TacticsStudyFrame::showList(std::shared_ptr<ui::FixedList> list)
{
    showRows(*formationListScroll, fix, std::move(list));
}

// The text is created after the bar's pieces so that it lies over them.
void KeZhiBaseProcessBar::initView()
{
    makePieces("zhishuBG", "qh_zhishua", "qh_zhishub", "qh_zhishuc");
    text = ui::DastroComponent::addTextField(
        this, {.x = 50, .y = 0, .width = 60, .size = 14, .color = kWhite, .autoSize = AutoSize::Center});
}

// Builds both views at once on the same spot, so just one of them may be visible. The
// strengthening view is on at first; KeZhiFrame::setValue switches between them.
XueXiState::XueXiState(ui::BitmapDataLoader*)
{
    qianghuaSP = std::make_shared<Sprite>();
    ui::addPicture(*qianghuaSP, "qianghuaBG");
    label(*qianghuaSP, {.text = "消耗资金:", .x = 20, .y = 30, .size = 18, .color = kBlack});
    txt_zijin = label(*qianghuaSP, {.x = 120, .y = 30, .size = 18, .color = kBlack});
    label(*qianghuaSP, {.text = "消耗能量:", .x = 20, .y = 64, .size = 18, .color = kBlack});
    txt_nengliangdian = label(*qianghuaSP, {.x = 120, .y = 64, .size = 18, .color = kBlack});
    label(*qianghuaSP, {.text = "成功率:", .x = 20, .y = 98, .size = 18, .color = kBlack});
    // KeZhiFrame::setValue fills in the two costs above but leaves this rate as it is.
    txt_rate = label(*qianghuaSP, {.text = "100%", .x = 120, .y = 98, .size = 18, .color = kBlack});
    addChild(qianghuaSP);

    xuexiSP = std::make_shared<Sprite>();
    ui::addPicture(*xuexiSP, "xuexiBG");
    // Holds no picture until a counter still to be learned is shown with its book.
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

// The loader is held as a plain pointer and not owned, so it has to outlive the page. It may be
// null: setValue then skips loading the pictures.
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
    addBonusBars<KeZhiBaseProcessBar>(*this, bars, 226, 270, 104, 26);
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
    const BottomBar bottom = addBottomBar(*this, kBottomBarY);
    btn_fanhui = bottom.back;
    btn_zhenxingqianghua = bottom.study;
    // Unlike the tactics page, this one keeps the button's caption, because setValue switches it
    // between learning and strengthening.
    txt_button = bottom.caption;
}

// Draws the counter whose level row has the shown key. From that row come the costs, the book to
// learn it with and, through formationkezhiId, the description and logo.
void KeZhiFrame::setValue(const CurrentStacticsVO& data)
{
    auto& tables = data::ClientData::shared();
    // A useCoin1 of 0 means no book, so the item table isn't asked.
    const data::Formationstrengkezhi* row = tables.getKeZhi(data.tacticsCurrentId);
    const data::Items* book
        = row && row->useCoin1 != 0 ? tables.getItemByID(std::to_string(row->useCoin1)) : nullptr;
    const data::Kezhidesc* text
        = row ? tables.getKeZhimiaoshu(std::to_string(row->formationkezhiId)) : nullptr;
    txt_level->setText(row ? std::to_string(row->formationkezhiLevel) : "");
    txt_desc->setText(text ? std::string(text->desc) : "");
    // Cleared before loading, or the previous counter's picture would stay while the new one
    // loads, or for good when there is none.
    bmp_formationImg->setBitmapData(nullptr);
    if (text && m_loader)
        m_loader->load(shell::GameConfig::resourcePath + "UI/zhenxingkezhi/" + std::string(text->logo),
            bmp_formationImg);
    updateLeveInfo(row);
    rightBar->txt_nengliangdian->setText(row ? std::to_string(row->useCoin3) : "");
    // The learning chance comes with the server's row, not from the tables: 35 reads "35%".
    rightBar->txt_xuexilv->setText(platform::numberToString(data.xuexijilv) + "%");
    rightBar->txt_zijin->setText(costText(row ? row->useCoin2 : 0, "€"));
    // The same condition serves both views: a known level row plus both flags from the server.
    btn_zhenxingqianghua->setEnable(row && data.canxuexi && data.baodian);
    rightBar->xuexiSP->setVisible(data.xuexi);
    rightBar->qianghuaSP->setVisible(!data.xuexi);
    // Has to come after the general part, since it replaces the level written there with the words
    // for not learned.
    if (data.xuexi) {
        txt_button->setText("学习");
        txt_level->setText("未学习");
        rightBar->txt_message->setText(book ? std::string(book->itemDesc) : "");
        rightBar->txt_name->setText(book ? std::string(book->name) : "");
        // The same clearing as for the formation picture, here for the book's icon.
        rightBar->bmp_img->setBitmapData(nullptr);
        if (book && m_loader)
            m_loader->load(
                shell::GameConfig::resourcePath + "items/" + std::string(book->icon), rightBar->bmp_img);
    } else {
        txt_button->setText("强化");
    }
}

// Looks the bonuses up by formationkezhiId alone, so level rows that share it draw the same bars.
// A null row or an unknown formation sets the five bars to zero.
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
    showRows(*formationListScroll, fix, std::move(list));
}

// The pages are created before the tabs because a Tab takes its page when it is constructed. They
// are kept as members too, so that code outside can reach them without going through the
// navigator.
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
