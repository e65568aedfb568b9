/*
 * Drives the signing screen from its arrival on the main layer to the way out. Each list question
 * takes the next number from m_listRequest, and onOffers draws an answer only while its number is
 * still the newest. List answers also hang on m_showing, which is cancelled when the screen enters
 * or leaves the stage; signing answers do not, so they carry their own row and offer. The paid
 * refresh and signings go through the context's spend guard, whose busy callback switches the
 * button that asked. Refusals end in alerts that may lead on to another module.
 */
#include "modules/signing/SignMed.h"

#include "modules/signing/SignElements.h"
#include "modules/signing/SignTexts.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/BaseEvent.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/framework/SignEvent.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "shell/root/Tovalo.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"

namespace signing {

using platform::Value;
using platform::display::MouseEvent;
using shell::SignEvent;
using shell::Step;
using ui::AlertManager;

namespace {

// Sends MissionArrow as it stands; the change from 1 to 5 belongs to onAddedToStage.
void missionCue()
{
    if (shell::UserConfig::twoTaskResult())
        shell::EventBus::dispatchEvent(shell::NewUserEvents::new_Mission, shell::UserConfig::MissionArrow);
}

} // namespace

// The pop-up is made here, not on first use, because onRegister already listens to its close
// button.
SignMed::SignMed(ui::ModuleContext& context, std::shared_ptr<SignFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
    , m_info(std::make_shared<PlayersMessageFrame>(context.pictures))
{
}

void SignMed::onRegister()
{
    SignFrame& screen = frame();
    // creat comes first: onAddedToStage dereferences the buttons and needs the children in place.
    screen.creat();
    // Attached before addChild, so the stage event that call can raise finds its handler.
    listen(screen, platform::Event::ADDED_TO_STAGE, &SignMed::onAddedToStage);
    listen(screen, platform::Event::REMOVED_FROM_STAGE, &SignMed::onRemovedFromStage);
    listen(screen, SignEvent::UPDATE, &SignMed::onCountDownEnd);
    listen(*m_info->btn_clear, MouseEvent::CLICK, &SignMed::onInfoClose);
    shell::Application::interese()->mainFrame()->addChild(framePtr());
    m_context.calls.titleBar().changStatus("球员签约");
    // Asked after addChild because onAddedToStage cancels m_showing, and an earlier question could
    // lose its answer there.
    ask(ListForm::Open);
}

void SignMed::onRemove()
{
    m_showing.cancelAll();
    frame().stopTime();
    if (m_info->parent())
        shell::Application::interese()->popupManager().removePopUp(m_info.get());
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
    // Repeats the clean-up of onRemovedFromStage for a frame that had no parent to be removed
    // from.
    m_listEars.clear();
    frame().dropList();
}

void SignMed::onAddedToStage(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    SignFrame& screen = frame();
    listen(*screen.btn_back, MouseEvent::CLICK, &SignMed::onBack);
    listen(*screen.btn_refresh, MouseEvent::CLICK, &SignMed::onRefresh);
    listen(*screen.btn_duihuan, MouseEvent::CLICK, &SignMed::onExchange);
    // Nothing of an earlier visit (perhaps another club's) until this one's offers come.
    m_showing.cancelAll();
    // With no price, refreshButton keeps btn_refresh disabled and onRefresh returns at once, until
    // a listed answer names one.
    m_refreshGold.reset();
    screen.emptyFigures();
    refreshButton();
    // The row listeners below sit on the list itself, so they can be added only after newList and
    // must be renewed with it.
    screen.newList();
    m_listEars.clear();
    m_listEars.push_back(
        screen.fix->addEventListener(SignEvent::FUNDCLICK, [this](platform::Event& e) { onSign(e); }));
    m_listEars.push_back(
        screen.fix->addEventListener(SignEvent::YBCLICK, [this](platform::Event& e) { onSign(e); }));
    m_listEars.push_back(screen.fix->addEventListener(
        SignEvent::PLAYERS_MESSAGE, [this](platform::Event& e) { onPlayerInfo(e); }));

    // playerResult goes first and is used up here, so its cue comes once; the mission cue is then
    // skipped for this showing.
    if (shell::UserConfig::playerResult()) {
        shell::UserConfig::set_playerResult(false);
        shell::EventBus::dispatchEvent(shell::ActionCollection::new_qianyue);
    } else if (shell::UserConfig::twoTaskResult()) {
        // An arrow of 1 is stored as 5 before it is sent, so missionCue sends 5 on the way back
        // too; other values stay.
        if (shell::UserConfig::MissionArrow == 1)
            shell::UserConfig::MissionArrow = 5;
        shell::EventBus::dispatchEvent(shell::NewUserEvents::new_Mission, shell::UserConfig::MissionArrow);
    }
}

void SignMed::onRemovedFromStage(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    m_listEars.clear();
    frame().dropList();
    m_showing.cancelAll();
}

// If this takes number 4 and a paid refresh then takes 5, answer 4 is not drawn, whichever arrives
// first.
void SignMed::ask(ListForm form)
{
    const std::uint64_t request = ++m_listRequest;
    requestOffers(m_context.gateway, form,
        callbacks().wrap(m_showing.wrap([this, request](OfferList list) { onOffers(request, list); })));
}

void SignMed::onOffers(std::uint64_t request, const OfferList& list)
{
    SignFrame& screen = frame();
    // Tested before the request number, so a shortage of gold is told even when a newer question
    // has been sent.
    if (list.result == ListResult::NoGold)
        return offerRecharge("您的金币不足，不能完成本次刷新。充值可以获得金币", "提示");
    // The rows, price and count-down of the last good list stay as they are.
    if (list.result != ListResult::Listed)
        return;
    // A paid refresh's own answer tells it worked, also when a newer list is on its way.
    if (list.form == ListForm::Paid) {
        ui::PromptText::show("刷新成功");
        m_context.calls.titleBar().update();
    }
    if (request != m_listRequest)
        return; // a newer list is on its way: it is the one drawn
    screen.txt_free->setText(freeRefreshText(list.freeRefreshNum));
    // Set before refreshButton, which reads it to decide whether the button works.
    m_refreshGold = list.refreshGold;
    refreshButton();
    if (list.teamInfo)
        screen.setValue(*list.teamInfo);
    screen.showOffers(list.offers);
    // The end of this count-down raises UPDATE, which asks for the next list, so lists go on
    // renewing while the screen is shown.
    screen.upTime(list.nextRefreshTime);
}

void SignMed::onCountDownEnd(platform::Event&)
{
    // onRemovedFromStage does not stop the count-down, so it can end off the stage; no question is
    // sent then.
    if (frame().stage())
        ask(ListForm::CountDown);
}

void SignMed::refreshButton()
{
    auto& button = *frame().btn_refresh;
    // Both tests are needed: a list that arrives during a paid refresh brings a price but must not
    // enable the button yet.
    button.setEnable(m_refreshGold.has_value() && !m_context.spend.busy(&button));
}

void SignMed::onRefresh(MouseEvent&)
{
    if (!m_refreshGold)
        return;
    // Tied to m_showing, so a confirmation given after the screen has left sends nothing.
    AlertManager::showCancelAndConfimAlert(refreshQuestion(*m_refreshGold), "球员签约",
        callbacks().wrap(m_showing.wrap([this] { sendPaidRefresh(); })));
}

void SignMed::sendPaidRefresh()
{
    const std::uint64_t request = ++m_listRequest;
    auto button = frame().btn_refresh;
    requestPaidRefresh(m_context.spend, button.get(),
        callbacks().wrap(m_showing.wrap([this, request](OfferList list) { onOffers(request, list); })),
        [this, weak = std::weak_ptr<SignFrame>(framePtr())](bool) {
            if (weak.lock())
                refreshButton();
        });
}

void SignMed::onSign(platform::Event& event)
{
    // Both price buttons end here; the event itself tells the row and the way of paying, and one
    // of another type is ignored.
    auto* asked = dynamic_cast<OfferEvent*>(&event);
    if (!asked)
        return;
    auto row = asked->row.lock();
    if (!row)
        return;
    // Kept with the question, since the row may show another offer when the answer comes; onSigned
    // compares the two before stamping.
    const Value offer = asked->obj();
    // Weak, so a pending signing does not keep a dropped row or its button alive.
    std::weak_ptr<SignElements> weakRow = row;
    std::weak_ptr<ui::Button> button
        = std::static_pointer_cast<ui::Button>(row->priceButton(asked->payWith).shared_from_this());
    // Not wrapped in m_showing: leaving the stage does not cancel the answer to a signing.
    requestSign(m_context.spend, button.lock().get(), offer["playerId"], asked->payWith,
        callbacks().wrap([this, weakRow, offer](Signing signing) { onSigned(signing, weakRow, offer); }),
        [button](bool busy) {
            if (auto shown = button.lock())
                shown->setEnable(!busy);
        });
}

void SignMed::onSigned(const Signing& signing, const std::weak_ptr<SignElements>& row, const Value& offer)
{
    switch (signing.result) {
    case SignResult::Signed:
        m_context.calls.sharePrompt().offer(shell::calls::ShareCaller::Signing, signing.body);
        // The stamp goes to the row that asked, while it still shows that offer.
        if (auto shown = row.lock(); shown && shown->offer().sameAs(offer))
            shown->showStamp(true);
        if (signing.teamInfo)
            frame().setValue(*signing.teamInfo);
        AlertManager::showGifAlert("sign");
        if (shell::Tovalo::sound)
            shell::Tovalo::sound->start("signplayernature");
        m_context.calls.titleBar().update();
        return;
    case SignResult::NoMoney: {
        // Dereferenced unchecked here and below: each result handled this way must have an entry
        // in signNotice.
        const auto notice = signNotice(signing.result);
        AlertManager::showCancelAndConfimAlert(notice->text, notice->title, callbacks().wrap([this] {
            m_context.navigator.go({Step::dispose("signFacade"), Step::startFacade("shopFacade")});
        }),
            nullptr, std::string(notice->okLabel));
        return;
    }
    case SignResult::NoGold: {
        const auto notice = signNotice(signing.result);
        return offerRecharge(notice->text, notice->title);
    }
    case SignResult::SquadFull: {
        const auto notice = signNotice(signing.result);
        AlertManager::showCancelAndConfimAlert(notice->text, notice->title, callbacks().wrap([this] {
            m_context.navigator.go({Step::dispose("signFacade"), Step::startup("playersFacade")});
        }),
            nullptr, std::string(notice->okLabel));
        return;
    }
    case SignResult::AlreadySigned:
    case SignResult::DataError:
    case SignResult::NoMoneySigning:
    case SignResult::NoGoldSigning:
    case SignResult::Unknown: {
        const auto notice = signNotice(signing.result);
        return AlertManager::showAlertMessage(notice->text, notice->title);
    }
    case SignResult::Other:
        return;
    }
}

// Serves both a list answer and a signing refused for lack of gold; the button label is fixed
// here, not taken from the notice.
void SignMed::offerRecharge(std::string_view text, std::string_view title)
{
    AlertManager::showCancelAndConfimAlert(text, title, callbacks().wrap([this] {
        m_context.calls.rechargeGate().openFor(shell::calls::RechargeCaller::SigningShortage);
    }),
        nullptr, std::string("前往充值"));
}

void SignMed::onPlayerInfo(platform::Event& event)
{
    // The cast relies on this handler being attached to PLAYERS_MESSAGE alone, whose events must
    // be SignEvents.
    const auto& asked = static_cast<SignEvent&>(event);
    shell::Application::interese()->popupManager().addPopUp(
        m_info, {.modal = true, .removeOthers = false, .centre = false, .x = 0, .y = 0});
    m_info->setValue(asked.obj());
}

void SignMed::onInfoClose(MouseEvent&)
{
    shell::Application::interese()->popupManager().removePopUp(m_info.get());
}

void SignMed::onExchange(MouseEvent&)
{
    dispatchAction(shell::ActionCollection::KAPIAN_DUIHUAN);
}

void SignMed::onBack(MouseEvent&)
{
    // Sent before the navigation, whose first step disposes this module.
    missionCue();
    m_context.navigator.go({Step::dispose("signFacade"), Step::startFacade("mainInterFaceFacade")});
}

} // namespace signing
