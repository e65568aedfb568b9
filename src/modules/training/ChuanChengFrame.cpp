/*
 * Builds and fills the page on which one player hands training over to another: two cards, a stone
 * slot, a partner picker and three buttons. The constructor creates the display objects once and
 * ends in clear(); later calls only change their texts, pictures and enabled states. setValue()
 * draws both cards from one set of figures, while showPartner() redraws the partner's side alone.
 * A row of the drop-down reports a pick as an event on its list, and the page itself attaches no
 * listener to that list or to its buttons.
 */
#include "modules/training/ChuanChengFrame.h"

#include "data/ClientData.h"
#include "modules/training/TrainingParts.h"
#include "modules/training/TrainingTexts.h"
#include "modules/training/names.h"
#include "platform/core/Log.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PlayerQuality.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/Edition.h"
#include "ui/kit/PictureKit.h"
#include "ui/lists/ListEvent.h"

namespace training {

using namespace platform::display;
using platform::Value;

namespace {

constexpr uint32_t kCaption = 0x4A3415;
constexpr uint32_t kFigure = 0x1F1A10;
constexpr std::array<std::string_view, 5> kAttrLabels = {"进攻", "防守", "速度", "技术", "力量"};
constexpr double kGiverX = 30;
constexpr double kPartnerX = 430;
constexpr double kCardY = 20;
// Used both to build the drop-down list and to cap the candidates handed to it, so the two stay in
// step. With 45 candidates the last five are left out without a message.
constexpr size_t kMaxRows = 40;

// Looks the player up in the edition that is current at the time of the call. The result can be
// null and callers must test it. An empty id means nobody is chosen, so that miss is not logged.
const data::Playernature* rowOf(const std::string& playerid)
{
    const data::Edition edition = ui::currentEdition();
    const data::Playernature* row = data::ClientData::shared().getPlayerNatureByID(playerid, edition);
    if (!row && !playerid.empty())
        platform::log::debug("training", "no catalogue row for player ", playerid);
    return row;
}

// Adds one card's parts to the parent and returns pointers to those that change later; the
// attribute captions never change and are not kept. Both cards share this layout and differ only
// in x. The background is added before the head so that the head lies on top.
ChuanChengFrame::Card makeCard(Sprite& parent, double x)
{
    ChuanChengFrame::Card card;
    card.background = std::make_shared<Bitmap>();
    card.background->setX(x);
    card.background->setY(kCardY + 40);
    parent.addChild(card.background);
    card.head = std::make_shared<ui::MxBitmap>();
    card.head->setSize(84, 103);
    // The head is 84 x 103 and drawCard() shows the background at 90 x 109, so an offset of 3
    // leaves an even rim: 3 + 84 + 3 = 90 and 3 + 103 + 3 = 109.
    card.head->setX(x + 3);
    card.head->setY(kCardY + 43);
    parent.addChild(card.head);
    card.name = ui::addLabel(parent, "", x, kCardY, 18, kFigure);
    card.level = ui::addLabel(parent, "", x + 100, kCardY + 40, 18, 0x007A1E);
    for (size_t i = 0; i < kAttrLabels.size(); ++i) {
        // Rows are 26 px apart from y 180 (20 + 160), so the fifth one stands at 284.
        const double y = kCardY + 160 + 26 * double(i);
        ui::addLabel(parent, kAttrLabels[i], x, y, 15, kCaption);
        card.values[i] = htmlField(parent, "", x + 44, y - 2, 150, 24, 15);
    }
    return card;
}

} // namespace

// The child order matters: the highlight covers the background but stays under the name. The row
// handles its own mouse events and needs the list only to send the pick through it.
QHplayerItems::QHplayerItems(ui::FixedList& list)
    : IListElement("QHplayerItems")
    , m_list(list)
{
    ui::addPicture(*this, "QHitemsBG");
    m_highlight = ui::addPicture(*this, "itemsSet");
    m_highlight->setVisible(false);
    m_name = ui::addLabel(*this, "", 8, 3, 15, 0xFFFFFF);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &QHplayerItems::onDown);
    addEventListener(MouseEvent::MOUSE_UP, this, &QHplayerItems::onUp);
    addEventListener(MouseEvent::ROLL_OUT, this, &QHplayerItems::onOut);
}

void QHplayerItems::setValue(const Value& entry)
{
    m_entry = entry;
    // Drops any press and highlight left from the entry shown before, so a refilled row starts
    // unlit.
    spClear();
    const data::Playernature* row = rowOf(entry["playerid"].toString());
    const std::string name = row ? std::string(row->name) : "";
    m_name->setText(name);
    // Only an object can take a named field, so a value of another kind is left alone. For an id
    // without a catalogue row the stored name is empty.
    if (entry.isObject())
        entry.set("name", name);
}

void QHplayerItems::spClear()
{
    m_pressed = false;
    m_highlight->setVisible(false);
}

bool QHplayerItems::lit() const
{
    return m_highlight->visible();
}

void QHplayerItems::onDown(MouseEvent&)
{
    m_pressed = true;
    m_highlight->setVisible(true);
}

// A release counts only if the press began on this row and the pointer has not left since, because
// onOut() clears the press. The highlight stays lit after a pick until spClear() runs.
void QHplayerItems::onUp(MouseEvent&)
{
    if (!m_pressed)
        return;
    // Cleared before the event goes out, so a listener that reaches back into this row finds no
    // press pending.
    m_pressed = false;
    ui::FixListEvent picked(ui::FixListEvent::SET_CLICK, m_entry);
    m_list.dispatchEvent(picked);
}

void QHplayerItems::onOut(MouseEvent&)
{
    spClear();
}

ChuanChengFrame::ChuanChengFrame(ui::PictureKit& pictures)
    : TabContainer(kQualifiedName)
    , m_pictures(pictures)
{
    setName(std::string(names::inheritancePage));
    ui::addPicture(*this, "chuanchengBG");
    giverCard = makeCard(*this, kGiverX);
    partnerCard = makeCard(*this, kPartnerX);

    stone = std::make_shared<ui::MxBitmap>();
    stone->setSize(60, 60);
    stone->setX(320);
    stone->setY(90);
    addChild(stone);
    btn_add = ui::DastroComponent::createButton(this,
        {.x = 316, .y = 160, .width = 69, .height = 25, .skin = "zhuanjia", .label = "加入", .size = 14});
    btn_add->setName(std::string(names::addStone));

    txt_jilv = ui::addLabel(*this, "", 250, 300, 16, kFigure, "txt_chance");
    txt_cost = ui::addLabel(*this, "", 250, 326, 16, kFigure, "txt_cost");
    auto help = htmlField(*this, "txt_help", 30, 352, 380, 60, 13);
    help->setText("添加传承石可保证100%的成功率。传承成功，所选取的被传承球员+6，传承球员+"
                  "0。传承失败，扣除资金，其它的不变。");
    btn_confirm = ui::DastroComponent::createButton(
        this, {.x = 440, .y = 360, .width = 110, .height = 44, .skin = "btn2", .label = "确定", .size = 18});
    btn_confirm->setName(std::string(names::confirm));
    btn_cancel = ui::DastroComponent::createButton(
        this, {.x = 570, .y = 360, .width = 110, .height = 44, .skin = "btn2", .label = "取消", .size = 18});
    btn_cancel->setName(std::string(names::removeStone));

    // The partner's name box and its drop-down, over everything else.
    nameBox = std::make_shared<Sprite>();
    nameBox->setName(std::string(names::nameBox));
    nameBox->setX(kPartnerX + 100);
    nameBox->setY(kCardY + 100);
    ui::addPicture(*nameBox, "QHnameBG");
    ui::addPicture(*nameBox, "scroll_down_1", 150, 4);
    txt_partner = ui::addLabel(*nameBox, "", 6, 4, 15, 0xFFFFFF, "txt_partner");
    addChild(nameBox);
    dropDown = std::make_shared<Sprite>();
    dropDown->setX(kPartnerX + 100);
    dropDown->setY(kCardY + 130);
    dropDown->setVisible(false);
    fix = ui::FixedList::create<QHplayerItems>(1, double(kMaxRows), 0, kRowPitch);
    fix->setName(std::string(names::candidates));
    dropDown->addChild(fix);
    addChild(dropDown);
    // Has to stay last: clear() dereferences the cards, labels, buttons, name box and list created
    // above.
    clear();
}

void ChuanChengFrame::clear()
{
    for (Card* card : {&giverCard, &partnerCard}) {
        card->name->setText("");
        card->level->setText("");
        ui::showPicture(*card->background, "");
        card->head->setBitmapData(nullptr);
        for (const auto& value : card->values)
            value->setText("");
    }
    txt_partner->setText("");
    txt_jilv->setText("");
    txt_cost->setText("");
    setStone(false);
    closeDropDown();
    fix->clear();
    for (const auto& button : {btn_add, btn_confirm, btn_cancel})
        button->setEnable(false);
    // Both flags are needed: the first covers the box itself, the second the pictures and label
    // inside it. setValue() turns both on again.
    nameBox->setMouseEnabled(false);
    nameBox->setMouseChildren(false);
}

// Wraps each id in an object under "playerid", the field QHplayerItems::setValue() reads. The new
// array replaces the earlier rows, and an empty vector hands over an empty one.
void ChuanChengFrame::setCandidates(const std::vector<std::string>& candidates)
{
    Value items = Value::array();
    for (size_t i = 0; i < candidates.size() && i < kMaxRows; ++i) {
        Value entry = Value::object();
        entry.set("playerid", candidates[i]);
        items.push(entry);
    }
    fix->setDataProvider(items);
}

// A null "trained" draws the bare catalogue attributes and no level; otherwise the level and the
// added points appear as well. An id without a row gives an empty name, no background or head, and
// zero base attributes.
void ChuanChengFrame::drawCard(Card& card, const std::string& playerid, const InheritanceFigures* trained)
{
    const data::Playernature* row = rowOf(playerid);
    card.name->setText(row ? std::string(row->name) : "");
    card.name->setTextColor(row ? shell::PlayerQuality::getPlayerNameColor(row->worth) : kFigure);
    ui::showPicture(*card.background, row ? shell::PlayerQuality::getPlayerBgName(row->worth) : "", 90, 109);
    // A load starts only when there is a row, so without this reset an unknown player would keep
    // the previous face.
    card.head->setBitmapData(nullptr);
    if (row)
        m_pictures.loadLoose("playerImg/" + std::string(row->pic), card.head);
    // The order must match kAttrLabels and trained->added, since all three are read by the same
    // index.
    const Attributes base
        = row ? Attributes {row->hit, row->defend, row->speed, row->skill, row->body} : Attributes {};
    card.level->setText(trained ? levelText(trained->qhlevel) : "");
    card.level->setTextColor(trained && isTop(trained->qhlevel) ? 0xFF0000 : 0x007A1E);
    for (size_t i = 0; i < base.size(); ++i)
        card.values[i]->setHtmlText(trained ? attributeHtml(base[i], trained->added[i], true, " ")
                                            : attributeHtml(base[i], 0, false));
}

// The figures belong to one of the two players: type 1 gives them to the partner's card, any other
// type to the giver's, and the other card is drawn untrained. The stone, the candidates and the
// drop-down are not touched, so they keep their state across a redraw.
void ChuanChengFrame::setValue(
    const std::string& giver, const std::string& partner, const InheritanceFigures& figures)
{
    // Without a partner there is nothing to confirm, though cancel and the name box are still
    // enabled.
    btn_confirm->setEnable(!partner.empty());
    btn_cancel->setEnable(true);
    btn_add->setEnable(figures.baoshi);
    nameBox->setMouseEnabled(true);
    nameBox->setMouseChildren(true);
    txt_jilv->setText("成功率：" + std::to_string(figures.jilv) + "%");
    txt_cost->setText("本次传承消耗资金：" + std::to_string(figures.coin2count));
    const bool partnerTrained = figures.type == 1;
    drawCard(giverCard, giver, partnerTrained ? nullptr : &figures);
    drawCard(partnerCard, partner, partnerTrained ? &figures : nullptr);
    const data::Playernature* row = rowOf(partner);
    txt_partner->setText(row ? std::string(row->name) : "");
}

// Passing null leaves the partner's card without level or added points. The giver's card, chance
// and cost stay as the last setValue() wrote them. An empty id blanks the partner and turns
// confirm off.
void ChuanChengFrame::showPartner(const std::string& partner)
{
    closeDropDown();
    drawCard(partnerCard, partner, nullptr);
    const data::Playernature* row = rowOf(partner);
    txt_partner->setText(row ? std::string(row->name) : "");
    btn_confirm->setEnable(!partner.empty());
}

void ChuanChengFrame::openDropDown()
{
    dropDown->setVisible(true);
}

void ChuanChengFrame::closeDropDown()
{
    dropDown->setVisible(false);
}

// The picture is dropped in both cases and loaded again only when the stone goes in, so an empty
// slot holds no bitmap.
void ChuanChengFrame::setStone(bool in)
{
    stone->setBitmapData(nullptr);
    stone->setVisible(in);
    if (in)
        m_pictures.loadLoose("items/cck.png", stone);
}

} // namespace training
