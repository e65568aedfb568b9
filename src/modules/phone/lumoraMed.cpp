/*
 * Drives the entry screen from bus events, the LumoraMain action and the frame's own clicks, and
 * keeps the chosen server in the PhoneEntry it shares with the rest of the module. A sign-in click
 * passes useChosenServer first and then splits by edition; a way that succeeds ends in signIn and
 * onSignInReply, or hands over to the account screen. The gateway is set before signIn runs,
 * because the sign-in travels over it. When another screen follows, the frame only leaves its
 * parent, so the same frame can be shown again later. Replies and timers come back through
 * callbacks().wrap.
 */
#include "modules/phone/lumoraMed.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "shell/root/Tovalo.h"
#include "ui/boxes/AlertManager.h"
#include "ui/kit/ModuleContext.h"

namespace phone {

using platform::Value;
using platform::display::MouseEvent;
namespace ActionCollection = shell::ActionCollection;
using shell::GameConfig;

namespace {

constexpr const char* kArea = "phone";
constexpr const char* kMusic = "login_music";

// Terraces 3 and 8 sign in with publisher accounts; other values go to channelLogin, which has its
// own list of accepted terraces.
bool isPublisherAccountEdition()
{
    return GameConfig::terrace == 3 || GameConfig::terrace == 8;
}

} // namespace

// The entry is held by reference and must outlive this mediator. Interest in the action is
// declared here, while the bus and stage listeners wait for onRegister.
lumoraMed::lumoraMed(PhoneEntry& entry, std::shared_ptr<LumoraMain> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_entry(entry)
{
    addInterest(ActionCollection::LumoraMain);
    // The entry's creation is the client's start: the first start ping.
    m_entry.account.startPing(m_entry.createdAt, m_entry.stores.deviceUdid());
}

void lumoraMed::onRegister()
{
    listenBus("LumoraBegin", &lumoraMed::onBegin);
    listenBus("LumoraShow", &lumoraMed::onShow);
    listenBus("LumoraLoadOver", &lumoraMed::onLoadOver);
    listenBus("AneDis", &lumoraMed::onStatus);
    // The frame has to reach the stage after this line, since onAddedToStage is what builds it and
    // wires its buttons.
    listen(frame(), platform::Event::ADDED_TO_STAGE, &lumoraMed::onAddedToStage);
}

void lumoraMed::onRemove()
{
    // Clears the time-out of a channel login still waited for, so it does not outlast the
    // registration.
    endChannelWait();
    takeOff();
}

void lumoraMed::handleAction(shell::Action& action)
{
    if (action.type() != ActionCollection::LumoraMain)
        return;
    // A body that is an object becomes the chosen server. Anything else keeps the earlier choice,
    // which is how a return without choosing leaves the server as it was.
    if (action.body().isObject())
        m_entry.chosen = action.body();
    frame().showServer(serverName(m_entry.chosen));
    showOnMainLayer();
}

void lumoraMed::showOnMainLayer()
{
    // A frame that already has a parent is left alone, so repeated shows do not add it to the
    // stage again.
    if (auto* app = shell::Application::interese(); app && !frame().parent())
        app->mainFrame()->addChild(framePtr());
}

void lumoraMed::takeOff()
{
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
}

void lumoraMed::onBegin(shell::BaseEvent&)
{
    // This is a second start ping beside the constructor's, so one start of the client with
    // "LumoraBegin" posts two.
    m_entry.account.startPing(m_entry.createdAt, m_entry.stores.deviceUdid());
}

void lumoraMed::onLoadOver(shell::BaseEvent&)
{
    m_entry.account.loadingPing(m_entry.createdAt);
}

void lumoraMed::onShow(shell::BaseEvent&)
{
    // The screen appears at once with the server known so far; the list's reply may change the
    // label later.
    frame().showServer(serverName(m_entry.chosen));
    showOnMainLayer();
    // Each show takes a new number and a reply with an older one is dropped. After two shows
    // m_fetch is 2, so the reply that captured 1 no longer reaches setV.
    const uint64_t fetch = ++m_fetch;
    m_entry.fetchServerList(callbacks().wrap([this, fetch](platform::Parsed<ServerList> list) {
        if (fetch != m_fetch || !list)
            return; // the default server and the update check wait for a list
        setV(*list);
    }));
}

void lumoraMed::setV(const ServerList& list)
{
    // Without a default for this client's id the earlier choice stays, which may still be no
    // server at all.
    if (auto chosen = defaultServer(list, GameConfig::id))
        m_entry.chosen = *chosen;
    frame().showServer(serverName(m_entry.chosen));
    checkClient(list);
}

void lumoraMed::checkClient(const ServerList& list)
{
    for (const ClientEntry& client : newerClients(list, GameConfig::id, GameConfig::version)) {
        m_entry.downloadUrl = client.url;
        if (client.update) {
            // The callback holds its own copy of the list, since the reference is gone by the time
            // the player answers and checkClient needs the list again.
            ui::AlertManager::showAlertMessage("客户端需要更新", kTitle, callbacks().wrap([this, list] {
                openDownload();
                checkClient(list); // the box never lets the player past
                shell::EventBus::dispatchEvent("KillApp");
            }));
        } else {
            // An optional update: only the confirming answer has a callback, so declining leaves
            // the client running.
            ui::AlertManager::showCancelAndConfimAlert("客户端需要更新", kTitle, callbacks().wrap([this] {
                openDownload();
                shell::EventBus::dispatchEvent("KillApp");
            }),
                nullptr, std::string("是"), std::string("否"));
        }
    }
}

void lumoraMed::openDownload()
{
    // The address comes out of the fetched list, so it is checked before the device is asked to
    // open it.
    const std::string& url = m_entry.downloadUrl;
    if (!isWebAddress(url)) {
        platform::log::warn(kArea, "the client's download address is not an http(s) address; not opened");
        return;
    }
    if (m_entry.context.device)
        m_entry.context.device->openUrl(url);
}

void lumoraMed::onAddedToStage(platform::Event&)
{
    LumoraMain& screen = frame();
    // The frame is built before the buttons are dereferenced below, and goes live only once their
    // handlers are in place.
    screen.build();
    shell::EventBus::dispatchEvent("checkUpdate");
    auto& sound = shell::Tovalo::sound;
    // Music that is already playing is left to run on, so coming back from another screen does not
    // restart it.
    if (sound && sound->nowSound() != kMusic) {
        sound->stopAllSounds();
        sound->playOnly(kMusic, 9999);
    }
    listen(*screen.btn_Server, MouseEvent::CLICK, &lumoraMed::onServerClick);
    listen(*screen.btn_Login, MouseEvent::CLICK, &lumoraMed::onLoginClick);
    listen(*screen.btn_Guest, MouseEvent::CLICK, &lumoraMed::onGuestClick);
    screen.setLive(true);
}

void lumoraMed::onServerClick(MouseEvent&)
{
    // The choice made on the other screen comes back as the body of the LumoraMain action, in
    // handleAction.
    dispatchAction(ActionCollection::LumoraSelect);
    takeOff();
}

bool lumoraMed::useChosenServer()
{
    if (!m_entry.chosen.isObject()) {
        ui::AlertManager::showAlertMessage(kNoServer, kTitle);
        return false;
    }
    // Applied before the edition's way is taken, so the sign-in that follows runs with the chosen
    // server's switches.
    applyServerSwitches(m_entry.chosen);
    return true;
}

void lumoraMed::onLoginClick(MouseEvent&)
{
    if (!useChosenServer())
        return;
    if (isPublisherAccountEdition())
        return accountLogin();
    channelLogin();
}

// Differs from onLoginClick only on the publisher-account editions, where it registers a guest for
// the device; elsewhere both buttons start the same channel login.
void lumoraMed::onGuestClick(MouseEvent&)
{
    if (!useChosenServer())
        return;
    if (isPublisherAccountEdition())
        return zhuce();
    channelLogin();
}

void lumoraMed::accountLogin()
{
    const std::string gateway = m_entry.chosenGateway();
    if (gateway.empty())
        return ui::AlertManager::showAlertMessage(kNoServer, kTitle);
    shell::Tovalo::upDateAMF(gateway);
    dispatchAction(ActionCollection::LumoraLogin);
    takeOff();
}

void lumoraMed::zhuce()
{
    const std::string gateway = m_entry.chosenGateway();
    if (gateway.empty())
        return ui::AlertManager::showAlertMessage(kNoServer, kTitle);
    // Stays up until the reply: onQuickRegistration closes it on the ways that end there, and
    // after Done onSignInReply does.
    ui::AlertManager::showLoading();
    shell::Tovalo::upDateAMF(gateway);
    const std::string device = m_entry.stores.deviceUdid();
    platform::log::debug(kArea, "mac:", device);
    m_entry.account.quickRegister(m_entry.createdAt, device,
        callbacks().wrap([this](AccountAnswer answer) { onQuickRegistration(std::move(answer)); }));
}

void lumoraMed::onQuickRegistration(AccountAnswer answer)
{
    platform::log::debug(kArea, "请求注册php结束:");
    switch (answer.outcome) {
    case Outcome::Done: {
        // A device's guest plays on the server of its first quick
        // registration, whatever server is chosen later.
        const std::string remembered = m_entry.stores.rememberedGateway();
        // Nothing remembered means a first registration, and the gateway set in zhuce stands. With
        // server 1 remembered and server 10 chosen, the sign-in goes to server 1.
        if (remembered.empty())
            m_entry.stores.setRememberedGateway(m_entry.chosenGateway());
        else
            shell::Tovalo::upDateAMF(remembered);
        ui::AlertManager::showLoading();
        m_entry.signIn(PublisherSignIn::guest(answer.name, std::move(answer.password)),
            callbacks().wrap([this](PublisherSignInResult result) { onSignInReply(result); }));
        return;
    }
    case Outcome::Other:
        // The device's account needs its password: the sign-in screen, with its name.
        m_entry.stores.setLastAccountName(answer.name);
        ui::AlertManager::closeLoading();
        // An account with a password plays on the chosen server, not on the guest's remembered
        // one.
        shell::Tovalo::upDateAMF(m_entry.chosenGateway());
        dispatchAction(ActionCollection::LumoraLogin);
        takeOff();
        return;
    case Outcome::Failed:
        ui::AlertManager::closeLoading();
        ui::AlertManager::showAlertMessage(registrationFailureText(answer.code), kTitle);
        return;
    case Outcome::NoAnswer:
        ui::AlertManager::closeLoading();
        ui::AlertManager::showAlertMessage(kNoAnswer, kTitle);
        return;
    }
}

void lumoraMed::channelLogin()
{
    const int terrace = GameConfig::terrace;
    // Terraces 9, 10 and 11 need the gateway set before the channel is asked. For 4, 5 and 7 it is
    // set in onChannelRegistration, so a missing gateway shows up only there. Other values, such
    // as 6, end here without a box.
    const bool switchesFirst = terrace == 9 || terrace == 10 || terrace == 11;
    if (!switchesFirst && terrace != 4 && terrace != 5 && terrace != 7)
        return;
    if (switchesFirst) {
        const std::string gateway = m_entry.chosenGateway();
        if (gateway.empty())
            return ui::AlertManager::showAlertMessage(kNoServer, kTitle);
        shell::Tovalo::upDateAMF(gateway);
    }
    ui::AlertManager::showLoading();
    // A second click replaces the earlier wait, so two time-outs do not run side by side.
    endChannelWait();
    m_channelPending = true;
    m_channelTimeout = m_entry.context.loop.setTimeout(callbacks().wrap([this] {
        // The timer has fired, so its id is forgotten before endChannelWait could try to clear it.
        m_channelTimeout.reset();
        if (!m_channelPending)
            return;
        m_channelPending = false;
        platform::log::info(kArea, "the channel's login never answered");
        ui::AlertManager::closeLoading();
        ui::AlertManager::showAlertMessage(kNoAnswer, kTitle);
    }),
        kChannelLoginTimeoutMs);
    // Comes last because onStatus drops what arrives while m_channelPending is false, and an
    // answer may come during the dispatch itself.
    shell::EventBus::dispatchEvent("loginPelago");
}

void lumoraMed::endChannelWait()
{
    m_channelPending = false;
    if (m_channelTimeout)
        m_entry.context.loop.clearTimeout(*m_channelTimeout);
    m_channelTimeout.reset();
}

void lumoraMed::onStatus(shell::BaseEvent& event)
{
    // Only a login this flow started and still waits for counts.
    if (!m_channelPending)
        return;
    // A status that is not a login leaves the wait and its time-out running.
    std::optional<ChannelLogin> login = readChannelStatus(event.data());
    if (!login)
        return;
    endChannelWait();
    if (!login->success) {
        ui::AlertManager::closeLoading();
        ui::AlertManager::showAlertMessage(login->failureText, kTitle);
        return;
    }
    // Kept in members because the sign-in needs them only after the registration's reply.
    m_channelUid = login->uid;
    m_channelToken = login->token;
    m_entry.account.registerChannel(m_entry.createdAt, login->backinfo, login->uid,
        callbacks().wrap([this](AccountAnswer answer) { onChannelRegistration(std::move(answer)); }));
}

void lumoraMed::onChannelRegistration(AccountAnswer answer)
{
    platform::log::debug(kArea, "请求第三方注册php结束:");
    ui::AlertManager::closeLoading();
    if (answer.outcome == Outcome::NoAnswer)
        return ui::AlertManager::showAlertMessage(kNoAnswer, kTitle);
    if (answer.outcome != Outcome::Done)
        return ui::AlertManager::showAlertMessage(registrationFailureText(answer.code), kTitle);
    const std::string gateway = m_entry.chosenGateway();
    if (gateway.empty())
        return ui::AlertManager::showAlertMessage(kNoServer, kTitle);
    // Overwrites what was remembered at each channel sign-in, while a guest's first server is
    // kept.
    m_entry.stores.setRememberedGateway(gateway);
    shell::Tovalo::upDateAMF(gateway);
    std::optional<platform::Secret> token;
    if (sendsToken(GameConfig::terrace))
        token = m_channelToken;
    m_entry.signIn(PublisherSignIn::channel(answer.name, std::move(answer.password), GameConfig::terrace,
                       m_channelUid, std::move(token)),
        callbacks().wrap([this](PublisherSignInResult result) { onSignInReply(result); }));
    ui::AlertManager::showLoading();
}

void lumoraMed::onSignInReply(PublisherSignInResult result)
{
    ui::AlertManager::closeLoading();
    // When the hand-off fails the entry screen stays, ready for another try.
    if (m_entry.handOff(result))
        takeOff();
}

} // namespace phone
