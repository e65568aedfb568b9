/*
 * Runs two linked screens: a row of scouts to send, and a pop-up grid of reward cards to turn.
 * Pressing a scout makes QiuTanMed dispatch QIUTAN_FANPAI with that scout; WuPingMed hears it,
 * sends the scout and opens the grid with the cards it gets back. Closing the grid dispatches
 * QIUTAN_UPDATA, on which QiuTanMed asks for the scouts again. The mediators know each other only
 * through these two actions. The facade builds the frames and mediators in onInit and registers
 * the mediators in onStart, so onInit has to come first.
 */
#include "modules/signing/QiuTan.h"

#include "data/ClientData.h"
#include "modules/signing/SignTexts.h"
#include "modules/signing/names.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/Reply.h"
#include "shell/root/Application.h"
#include "ui/boxes/PromptText.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"
#include "ui/kit/PictureKit.h"
#include "ui/lists/ListEvent.h"

#include <ctime>

namespace signing {

using namespace platform::display;
using platform::Value;
using platform::display::MouseEvent;
using shell::Step;

namespace {

constexpr const char* kArea = "scouts";
constexpr double kScoutStep = 180;
constexpr double kCardStep = 120;

// Gives month and day in the machine's local time. tm_mon counts from 0, so 31 January, stored as
// 0 and 31, comes back as {1, 31}.
std::pair<int, int> machineDate()
{
    const std::time_t now = std::time(nullptr);
    std::tm local {};
    localtime_r(&now, &local);
    return {local.tm_mon + 1, local.tm_mday};
}

} // namespace

QiuTanItems::QiuTanItems(ui::FixedList& list)
    : IListElement("QiuTanItems")
    , m_list(list)
{
    setName(std::string(names::scoutCard));
    auto background = std::make_shared<Bitmap>();
    ui::showPicture(*background, "qiutanBG", kWidth, kHeight);
    addChild(background);
    picture = std::make_shared<Bitmap>();
    picture->setX(28);
    picture->setY(44);
    addChild(picture);
    txt_name = ui::addLabel(*this, "", 16, 12, 20, 0xFFFFFF, "txt_name");
    ui::addLabel(*this, "当前次数：", 16, 174, 16, 0xC8D8F0);
    txt_uses = ui::addLabel(*this, "", 96, 174, 16, 0xFFE38A, "txt_uses");
    ui::addLabel(*this, "需要花费：", 16, 202, 16, 0xC8D8F0);
    txt_cost = ui::addLabel(*this, "", 16, 226, 16, 0xFFE38A, "txt_cost");
    txt_message = ui::DastroComponent::addMultiLineTextField(this,
        {.x = 16,
            .y = 260,
            .width = kWidth - 32,
            .height = 130,
            .size = 14,
            .color = 0xFFFFFF,
            .type = ui::FieldType::Dynamic});
    txt_message->setMouseEnabled(false);
    m_press = addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) {
        // Until setValue has run there is no scout to send, so the press is dropped.
        if (m_scout.isUndefined())
            return;
        ui::FixListEvent out(ui::FixListEvent::SET_CLICK, m_scout);
        m_list.dispatchEvent(out);
    });
}

void QiuTanItems::setValue(const Value& scout)
{
    // Kept whole, because a press passes this same value on through QiuTanMed to WuPingMed, which
    // reads the scout's id and use count from it.
    m_scout = scout;
    txt_name->setText(shell::readText(scout, "qiutanname"));
    txt_uses->setText(scoutUses(scout));
    txt_cost->setText(scoutCost(scout));
    txt_message->setText(shell::readText(scout, "message"));
    // The picture name is built from the type: a type of "2" looks up "qtItem2".
    ui::showPicture(*picture, "qtItem" + shell::readText(scout, "type"), 120, 120);
}

QiuTanFrame::QiuTanFrame()
    : Canvas(kQualifiedName)
{
    fix = std::make_shared<ui::FixedList>(double(kScouts), 1, kScoutStep, 0);
    fix->build([](ui::FixedList& owner) { return std::make_shared<QiuTanItems>(owner); });
    fix->setName(std::string(names::scoutCards));
    fix->setX(34);
    fix->setY(120);
    addChild(fix);
    ui::addPicture(*this, "downBarBG", 26, 554);
    btn_back = ui::DastroComponent::createButton(
        this, {.x = 38, .y = 556, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName(std::string(names::scoutBack));
}

std::vector<QiuTanItems*> QiuTanFrame::cards() const
{
    std::vector<QiuTanItems*> out;
    // Bounded by both sizes, so a list length greater than the element array cannot lead past its
    // end.
    const int count = std::min(fix->length(), int(fix->listElementArr.size()));
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<QiuTanItems*>(fix->listElementArr[size_t(i)].get()));
    return out;
}

WuPinItems::WuPinItems(ui::FixedList& list, ui::PictureKit& pictures)
    : IListElement("WuPinItems")
    , m_list(list)
    , m_pictures(pictures)
{
    back = std::make_shared<Bitmap>();
    ui::showPicture(*back, "wupinBG", kSize, kSize);
    addChild(back);
    icon = std::make_shared<ui::MxBitmap>();
    icon->setSize(80, 80);
    icon->setX((kSize - 80) / 2);
    icon->setY((kSize - 80) / 2);
    addChild(icon);
    // A fully transparent square on top of the card takes the clicks, so the whole card can be
    // pressed even while its icon is hidden.
    pressArea = std::make_shared<Sprite>();
    pressArea->graphics().beginFill(0x000000, 0);
    pressArea->graphics().drawRect(0, 0, kSize, kSize);
    pressArea->graphics().endFill();
    addChild(pressArea);
    m_press = pressArea->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) {
        // Only a face-down card can be turned; a press on an open one sends nothing.
        if (!m_faceDown)
            return;
        ui::FixListEvent out(ui::FixListEvent::SET_CLICK, m_card);
        m_list.dispatchEvent(out);
    });
}

void WuPinItems::setValue(const Value& card)
{
    m_card = card;
    // A true itemstate means the card is still face down: icon hidden and back fully opaque. Once
    // turned, the icon shows over a half-transparent back.
    m_faceDown = shell::readBool(card, "itemstate");
    icon->setVisible(!m_faceDown);
    back->setAlpha(m_faceDown ? 1 : 0.5);
    const std::string itemid = shell::readText(card, "itemid");
    // Both "-1" and an empty id stand for no item. The icon is cleared because the tile may still
    // hold one from the cards shown before.
    if (itemid == "-1" || itemid.empty()) {
        icon->setBitmapData(nullptr);
        return;
    }
    const data::Items* item = data::ClientData::shared().getItemByID(itemid);
    if (!item) {
        platform::log::debug(kArea, "reward item ", itemid, " is not in the item table; no icon");
        icon->setBitmapData(nullptr);
        return;
    }
    // Cleared before loading, so the previous item's icon does not stay up while the new one is
    // fetched.
    icon->setBitmapData(nullptr);
    m_pictures.loadLoose("items/" + std::string(item->icon), icon);
}

WuPinFrame::WuPinFrame(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
{
    auto dialog = std::make_shared<Shape>();
    ui::GDI::drawAlert_Smaller(dialog->graphics(), 0, 0, kWidth, kHeight);
    addChild(dialog);
    auto background = std::make_shared<Bitmap>();
    // The size leaves a 10 px margin at the sides and the bottom: starting at y = 46 with a height
    // of kHeight - 56, it ends at kHeight - 10.
    ui::showPicture(*background, "qiutanitemBG", kWidth - 20, kHeight - 56);
    background->setX(10);
    background->setY(46);
    addChild(background);
    ui::addPicture(*this, "qiutantitle", (kWidth - 160) / 2, 6);
    btn_clear = ui::DastroComponent::createButton(
        this, {.x = kWidth - 50, .y = 4, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_clear->setName(std::string(names::rewardClose));
    fix = std::make_shared<ui::FixedList>(3, 3, kCardStep, kCardStep);
    fix->build([&pictures](ui::FixedList& owner) { return std::make_shared<WuPinItems>(owner, pictures); });
    fix->setName(std::string(names::rewardGrid));
    fix->setX(22);
    fix->setY(64);
    addChild(fix);
    ui::addLabel(*this, "翻牌次数", 396, 64, 16, 0xC8D8F0);
    txt_num = ui::addLabel(*this, "", 470, 64, 16, 0xFFE38A, names::flips);
    ui::addLabel(*this, "获得奖励", 396, 110, 16, 0xC8D8F0);
    for (size_t i = 0; i < txt_log.size(); ++i)
        txt_log[i]
            = ui::addLabel(*this, "", 390, 140 + double(i) * 30, 13, 0xFFFFFF, "txt_" + std::to_string(i));
}

void WuPinFrame::fill(const RewardCards& cards)
{
    std::vector<Value> shown;
    // Entries that are not objects are skipped and take no cell, so later cards move up: if the
    // third entry is missing, the fourth card appears in the third cell. Cards past kRewardCards
    // are left out.
    for (const Value& card : cards.itemlist.elements()) {
        if (shown.size() == kRewardCards)
            break;
        if (card.isObject())
            shown.push_back(card);
    }
    fix->setDataProvider(Value::array(shown));
    txt_num->setText(std::to_string(cards.currtnum) + "/" + std::to_string(cards.maxnum));
}

void WuPinFrame::emptyLog()
{
    for (const auto& line : txt_log)
        line->setText("");
}

// Writes to the first empty line, so the log fills from top to bottom. With no empty line left it
// returns false and the text is dropped; older lines are not pushed out.
bool WuPinFrame::log(const std::string& line)
{
    for (const auto& field : txt_log)
        if (field->text().empty()) {
            field->setText(line);
            return true;
        }
    return false;
}

std::vector<WuPinItems*> WuPinFrame::cards() const
{
    std::vector<WuPinItems*> out;
    const int count = std::min(fix->length(), int(fix->listElementArr.size()));
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<WuPinItems*>(fix->listElementArr[size_t(i)].get()));
    return out;
}

QiuTanMed::QiuTanMed(ui::ModuleContext& context, std::shared_ptr<QiuTanFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
    addInterest(shell::ActionCollection::QIUTAN_UPDATA);
}

void QiuTanMed::onRegister()
{
    // The stage listeners are set before the frame is added below, so that the event raised by
    // adding it is heard and starts the first request.
    listen(frame(), platform::Event::ADDED_TO_STAGE, &QiuTanMed::onAddedToStage);
    listen(frame(), platform::Event::REMOVED_FROM_STAGE, &QiuTanMed::onRemovedFromStage);
    shell::Application::interese()->mainFrame()->addChild(framePtr());
}

void QiuTanMed::onRemove()
{
    m_showing.cancelAll();
    m_pressEar = {};
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
}

void QiuTanMed::handleAction(shell::Action& action)
{
    // Off the stage the action is ignored. Nothing is lost, because coming back to the stage asks
    // for the scouts anyway.
    if (action.type() == shell::ActionCollection::QIUTAN_UPDATA && frame().stage())
        ask();
}

void QiuTanMed::onAddedToStage(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    // Nothing of an earlier visit can be pressed until this one's scouts come.
    frame().fix->setDataProvider(Value::array());
    // The press listener is held as a token instead of through listen, so that onRemovedFromStage
    // can drop it alone and each visit sets it anew.
    m_pressEar = frame().fix->addEventListener(
        ui::FixListEvent::SET_CLICK, [this](platform::Event& e) { onPress(e); });
    listen(*frame().btn_back, MouseEvent::CLICK, &QiuTanMed::onBack);
    ask();
}

void QiuTanMed::onRemovedFromStage(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    m_pressEar = {};
    m_showing.cancelAll();
}

void QiuTanMed::ask()
{
    // Numbers the requests so that only the latest answer is shown. If requests 4 and 5 are both
    // out, the answer to 4 is ignored even when it arrives last. Descriptions are requested only
    // while none are held.
    const std::uint64_t request = ++m_request;
    requestScouts(m_context.gateway, m_descriptions.length() == 0,
        callbacks().wrap(m_showing.wrap([this, request](ScoutList list) {
            if (request == m_request)
                onScouts(list);
        })));
}

void QiuTanMed::onScouts(const ScoutList& list)
{
    if (!list.shown)
        return;
    // The first descriptions received are kept for all later refreshes, since ask stops requesting
    // them once this list is filled.
    if (m_descriptions.length() == 0)
        m_descriptions = list.messageList;
    std::vector<Value> scouts;
    // i follows the position in the received list, even past entries that are skipped, because
    // descriptions are matched by that position. With entry 0 unusable, entry 1 becomes the first
    // card but still takes description 1.
    for (size_t i = 0; i < list.qiutanList.length() && scouts.size() < kScouts; ++i) {
        const Value& scout = list.qiutanList[i];
        if (!scout.isObject())
            continue;
        // Descriptions go by position: the one at the scout's place, when it is of its kind.
        const Value& description = m_descriptions[i];
        // When the types differ the message is removed, so a scout never appears with the text of
        // another kind.
        if (description.isObject() && shell::readText(description, "type") == shell::readText(scout, "type"))
            scout.set("message", shell::readText(description, "str"));
        else
            scout.remove("message");
        scouts.push_back(scout);
    }
    frame().fix->setDataProvider(Value::array(scouts));
}

void QiuTanMed::onPress(platform::Event& event)
{
    // The cast relies on QiuTanItems sending SET_CLICK as a FixListEvent; its _obj is the scout
    // that was pressed.
    dispatchAction(shell::ActionCollection::QIUTAN_FANPAI, static_cast<ui::FixListEvent&>(event)._obj);
}

void QiuTanMed::onBack(MouseEvent&)
{
    // The frame leaves the stage first, which drops the press listener and pending answers through
    // onRemovedFromStage, before the navigator closes this facade and starts the next.
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
    m_context.navigator.go({Step::closerFacade("qiuTanFacade"), Step::startFacade("manageFacade")});
}

WuPingMed::WuPingMed(ui::ModuleContext& context, std::shared_ptr<WuPinFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
    , m_calendar(machineDate)
{
    addInterest(shell::ActionCollection::QIUTAN_FANPAI);
}

void WuPingMed::onRegister()
{
    listen(frame(), platform::Event::ADDED_TO_STAGE, &WuPingMed::onShown);
    listen(*frame().btn_clear, MouseEvent::CLICK, &WuPingMed::onClose);
    listen(*frame().fix, ui::FixListEvent::SET_CLICK, &WuPingMed::onTurn);
}

void WuPingMed::onRemove()
{
    m_opening.cancelAll();
    if (frame().parent())
        shell::Application::interese()->popupManager().removePopUp(&frame());
}

void WuPingMed::handleAction(shell::Action& action)
{
    if (action.type() == shell::ActionCollection::QIUTAN_FANPAI)
        send(action.body());
}

void WuPingMed::send(const Value& scout)
{
    // Remembered for the whole opening, because each later claim in onTurn has to name the scout
    // along with the card.
    m_qiutanid = scout["qiutanid"];
    // A scout without a use limit is paid from the club's funds.
    const bool funded = shell::readInt(scout, "itemnum") == -1;
    // Not tied to m_opening: the pop-up is not up yet, and onShown cancels that scope just as it
    // opens.
    requestSendScout(m_context.spend, scout.identity(), m_qiutanid,
        callbacks().wrap([this, funded](RewardCards cards) { onOpened(cards, funded); }));
}

void WuPingMed::onOpened(const RewardCards& cards, bool funded)
{
    if (!cards.shown)
        return ui::PromptText::show("道具不足");
    // Only a scout paid from the funds changes what the title bar shows, so the others skip the
    // refresh.
    if (funded)
        m_context.calls.titleBar().update();
    // Must come before the counts are set. Adding the pop-up triggers onShown, which sets both
    // counts to 0 and empties the log; counts stored earlier would be wiped and no card could be
    // claimed.
    shell::Application::interese()->popupManager().addPopUp(framePtr());
    frame().fill(cards);
    m_flips = cards.currtnum;
    m_limit = cards.maxnum;
}

void WuPingMed::onShown(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    // Claims still out from an earlier opening are cancelled, so their answers cannot refill the
    // grid or write to the new log.
    m_opening.cancelAll();
    m_flips = 0;
    m_limit = 0;
    frame().emptyLog();
}

void WuPingMed::onTurn(platform::Event& event)
{
    const Value card = static_cast<ui::FixListEvent&>(event)._obj;
    // With a limit of 3, presses at counts 0, 1 and 2 send a claim and a fourth press sends none.
    if (m_flips < m_limit) {
        const int rewardid = shell::readInt(card, "rewardid");
        requestClaim(m_context.gateway, card["rewardid"], m_qiutanid,
            callbacks().wrap(
                m_opening.wrap([this, rewardid](RewardCards cards) { onClaimed(cards, rewardid); })));
    }
    // Counted at the press and not at the answer, so quick presses cannot send more claims than
    // the limit allows. The answer then replaces this count in onClaimed.
    ++m_flips;
}

void WuPingMed::onClaimed(const RewardCards& cards, int rewardid)
{
    if (!cards.shown)
        return;
    // The card this claim turned; an id outside the list logs nothing.
    const Value& won = rewardid >= 1 && size_t(rewardid) <= cards.itemlist.length()
        ? cards.itemlist[size_t(rewardid - 1)]
        : Value::undefined();
    // Reward ids count from 1, so id 1 is itemlist[0]. The lookup uses the received list and not
    // the grid cells, which can differ when fill skips an entry.
    if (won.isObject()) {
        const data::Items* item = data::ClientData::shared().getItemByID(shell::readText(won, "itemid"));
        if (item) {
            // The date is read when the answer arrives, so the log line carries the day of the
            // claim's answer and not of the opening.
            const auto [month, day] = m_calendar();
            frame().log(scoutLog(month, day, item->name, shell::readInt(won, "itemnum")));
        } else {
            platform::log::debug(kArea, "reward item ", shell::readText(won, "itemid"),
                " is not in the item table; not logged");
        }
    }
    // The card turns over here, when the grid is filled again from the answer; the press itself
    // changes no tile.
    frame().fill(cards);
    m_flips = cards.currtnum;
    m_limit = cards.maxnum;
}

void WuPingMed::onClose(MouseEvent&)
{
    shell::Application::interese()->popupManager().removePopUp(&frame());
    // Makes QiuTanMed fetch the scouts again, so the uses shown on their cards reflect the one
    // just spent.
    dispatchAction(shell::ActionCollection::QIUTAN_UPDATA);
}

QiuTanFacade::QiuTanFacade(ui::ModuleContext& context)
    : Facade("qiuTanFacade")
    , m_context(context)
{
}

QiuTanFacade::~QiuTanFacade() = default;

void QiuTanFacade::onInit()
{
    // Each frame is made before its mediator, which takes shared ownership of it.
    m_frame = std::make_shared<QiuTanFrame>();
    m_med = std::make_shared<QiuTanMed>(m_context, m_frame);
    m_rewardFrame = std::make_shared<WuPinFrame>(m_context.pictures);
    m_rewardMed = std::make_shared<WuPingMed>(m_context, m_rewardFrame);
}

void QiuTanFacade::onStart()
{
    // Registering this mediator puts the scout frame on screen through its onRegister. The reward
    // frame stays off until onOpened adds it as a pop-up.
    registerMediator(m_med);
    registerMediator(m_rewardMed);
}

void QiuTanFacade::dispose()
{
    // The frame and mediator pointers are not reset here, so those objects remain with the facade
    // after this call.
    disposeMediators();
}

} // namespace signing
