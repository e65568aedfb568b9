/*
 * Turns bus events, SDK callbacks and device events into SDK calls, posted statuses and a single
 * exit. The constructor subscribes to all of them but the focus events, which wait for the first
 * app_init. A login runs from onLogin to the SDK, back through onSdk and, if signed in, through
 * confirmLogin before anything is posted. The ways out meet in leave: m_leaving marks that an exit
 * has begun, m_left that it was carried out. Callbacks that may outlive the mediator hold m_alive
 * weakly and do nothing once it has expired.
 */
#include "modules/channel/PelagoMed.h"

#include "modules/channel/ChannelReport.h"
#include "modules/channel/names.h"
#include "modules/channel/requests.h"
#include "platform/core/Log.h"
#include "platform/device/ChannelSdk.h"
#include "platform/device/Device.h"
#include "platform/device/StatusEvent.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "shell/root/IntentNativeUtil.h"
#include "shell/root/SoundMaster.h"
#include "shell/root/Tovalo.h"
#include "ui/boxes/AlertManager.h"
#include "ui/kit/ModuleContext.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace channel {

using platform::Value;
using shell::GameConfig;

namespace {

constexpr const char* kArea = "channel";
constexpr const char* kTitle = "提示";
constexpr const char* kAskExit = "是否要退出游戏";
constexpr const char* kNotConnected = "网络未连接，请连接后再试";
constexpr std::string_view kPushHome = "pushhome";
constexpr size_t kTracks = 9;

// Without a sound master this does nothing, so a focus change before the sound exists is harmless.
void setAllVolume(double volume)
{
    if (shell::Tovalo::sound)
        shell::Tovalo::sound->setAllVolume(std::vector<double>(kTracks, volume));
}

} // namespace

PelagoMed::PelagoMed(
    ui::ModuleContext& context, platform::ChannelSdk& sdk, std::shared_ptr<PelagoFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
    , m_sdk(sdk)
{
    // For the whole run: the host hears these from its creation to the exit.
    auto hear = [this](std::string_view name, void (PelagoMed::*method)(shell::BaseEvent&)) {
        // The method pointer is copied into the listener, because hear's own parameters are gone
        // by the time an event arrives.
        m_tokens.push_back(shell::EventBus::addEvent(
            name, [this, method](shell::BaseEvent& event) { (this->*method)(event); }));
    };
    hear(names::appInit, &PelagoMed::onAppInit);
    hear(names::login, &PelagoMed::onLogin);
    hear(names::buy, &PelagoMed::onBuy);
    hear(names::mainShow, &PelagoMed::onMainShow);
    hear(names::mainClose, &PelagoMed::onMainClose);
    hear(names::checkUpdate, &PelagoMed::onCheckUpdate);
    hear(names::killApp, &PelagoMed::onKillApp);
    m_sdkToken = m_sdk.addEventListener<platform::ChannelSdkEvent>(
        platform::ChannelSdkEvent::CALLBACK, [this](platform::ChannelSdkEvent& event) { onSdk(event); });
    m_deviceToken = shell::IntentNativeUtil::getInten().addEventListener<platform::StatusEvent>(
        platform::StatusEvent::STATUS, [this](platform::StatusEvent& event) { onDeviceStatus(event); });
    m_stageTokens.push_back(m_context.stage.addEventListener<platform::display::KeyboardEvent>(
        platform::display::KeyboardEvent::KEY_DOWN,
        [this](platform::display::KeyboardEvent& event) { onKey(event); }));
}

// The two timeouts capture this without looking at m_alive, so they have to be cleared here. The
// server and alert callbacks need no such step: their weak pointer expires with m_alive.
PelagoMed::~PelagoMed()
{
    *m_alive = false;
    m_context.loop.clearTimeout(m_splashTimeout);
    m_context.loop.clearTimeout(m_exitTimeout);
    if (m_monitor)
        m_monitor->stop();
}

// May run more than once: the focus listeners and the SDK setup are guarded by flags, and the
// splash timeout is restarted, so a repeated app_init leaves one pending endSplash, 3000 ms after
// the last event.
void PelagoMed::onAppInit(shell::BaseEvent&)
{
    if (!m_focusHeard) {
        m_focusHeard = true;
        m_stageTokens.push_back(m_context.stage.addEventListener(
            platform::Event::DEACTIVATE, [this](platform::Event&) { onFocus(false); }));
        m_stageTokens.push_back(m_context.stage.addEventListener(
            platform::Event::ACTIVATE, [this](platform::Event&) { onFocus(true); }));
    }
    initSdk();
    GameConfig::mac = shell::IntentNativeUtil::getInten().getMac();
    GameConfig::wifi = shell::IntentNativeUtil::getInten().getWifi() == "wifi";

    if (auto* app = shell::Application::interese())
        app->titleFrame()->addChild(framePtr());
    if (auto* loader = m_context.pictures.bitmapLoader())
        loader->load(shell::UserConfig::url.value_or("") + std::string(kSplashFile), frame().picture());
    m_context.loop.clearTimeout(m_splashTimeout);
    m_splashTimeout = m_context.loop.setTimeout(
        [this] {
            m_splashTimeout = 0;
            endSplash();
        },
        kSplashMs);
}

// m_sdkReady records that the setup calls were made, not that the SDK has answered them. Log level
// and orientation are sent ahead of initSDK.
void PelagoMed::initSdk()
{
    if (m_sdkReady)
        return;
    m_sdkReady = true;
    m_sdk.call("setLogLevel", {kSdkLogLevel});
    m_sdk.call("setOrientation", {"landscape"});
    m_sdk.call("initSDK",
        {false, kSdkLogLevel, GameConfig::channelDeveloperId, GameConfig::channelGameId,
            GameConfig::channelServerId, std::string(kGameTitle), true, true});
}

void PelagoMed::endSplash()
{
    shell::FacadeCollection::loadFacade().startup();
    // The splash goes with its picture: one still on its way would
    // otherwise come to cover the title bar for the rest of the run.
    frame().picture()->setBitmapData(nullptr);
    // The frame has no parent if there was no application to add it to in onAppInit, or if it was
    // removed already.
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
}

// Nothing waits here: the SDK's answer arrives later as a "Login" callback in onSdk.
void PelagoMed::onLogin(shell::BaseEvent&)
{
    m_sdk.call("login", {false, "", Value::null()});
}

void PelagoMed::onSdk(platform::ChannelSdkEvent& event)
{
    const ChannelReport report = reportOf(event.callbackType(), event.code(), event.message());
    if (report.confirmLogin)
        return confirmLogin();
    post(report.status);
}

// A null session id is sent to the game server as empty text. Whatever comes back other than
// Confirmed is turned into empty fields, which loginStatus reports as "-1:", so the entry flow
// gets an answer either way.
void PelagoMed::confirmLogin()
{
    const Value sid = m_sdk.call("getSid");
    std::weak_ptr<bool> alive = m_alive;
    requestChannelSession(m_context.gateway, sid.isNullish() ? std::string() : sid.toString(),
        [this, alive](ChannelSession session) {
            if (alive.expired())
                return;
            post(loginStatus(
                session.result == ChannelSessionResult::Confirmed ? session.fields.reveal() : std::string()));
        });
}

void PelagoMed::post(const Value& status)
{
    shell::EventBus::dispatchEvent(names::status, status);
}

// Data: [price, pay id, gold amount, "金币", the game server's id].
void PelagoMed::onBuy(shell::BaseEvent& event)
{
    const Value& order = event.data();
    // A dropped order gets no status either, as the SDK never hears of it. Longer arrays pass, and
    // their extra elements are ignored.
    if (!order.isArray() || order.length() < 5) {
        platform::log::info(kArea, "a purchase without its five elements was not handed to the channel");
        return;
    }
    // Elements 2 and 3 are joined into one text, so "60" and "金币" go out as "60金币"; the price and
    // the game server's id are passed on as they came.
    m_sdk.call("pay",
        {true, order[size_t(0)], GameConfig::channelServerId, "0",
            order[size_t(2)].toString() + order[size_t(3)].toString(), "99", order[size_t(4)]});
}

// The button is created at the first show and reused afterwards; m_floatCreated also tells
// destroyFloatButton whether there is one to take down.
void PelagoMed::onMainShow(shell::BaseEvent&)
{
    if (!m_floatCreated) {
        m_sdk.call("createFloatButton");
        m_floatCreated = true;
    }
    m_sdk.call("showFloatButton", {kFloatX, kFloatY, true});
}

void PelagoMed::onMainClose(shell::BaseEvent&)
{
    m_sdk.call("showFloatButton", {kFloatX, kFloatY, false});
}

void PelagoMed::onKey(platform::display::KeyboardEvent& event)
{
    if (event.keyCode() != platform::display::Keyboard::BACK)
        return;
    // The default action is stopped before m_leaving is checked, so the back key stays held back
    // while an exit is already waiting.
    event.preventDefault();
    if (!m_leaving)
        askBeforeLeaving();
}

void PelagoMed::askBeforeLeaving()
{
    std::weak_ptr<bool> alive = m_alive;
    ui::AlertManager::showCancelAndConfimAlert(
        kAskExit, kTitle,
        [this, alive] {
            if (!alive.expired())
                exitSequence();
        },
        {}, std::string("是"), std::string("否"));
}

void PelagoMed::onDeviceStatus(platform::StatusEvent& event)
{
    if (event.code() == kPushHome)
        exitSequence();
}

// The sign-out's answer and the timeout race to call leave, and m_left lets the first one win.
// Even an answer that came before the timeout was set would be harmless, since the timeout would
// then find m_left true.
void PelagoMed::exitSequence()
{
    if (m_leaving)
        return;
    m_leaving = true;
    std::weak_ptr<bool> alive = m_alive;
    requestSignOut(m_context.gateway, [this, alive] {
        if (!alive.expired())
            leave(true);
    });
    m_exitTimeout = m_context.loop.setTimeout(
        [this] {
            m_exitTimeout = 0;
            leave(true);
        },
        kExitWaitMs);
}

// Setting m_leaving keeps a later back key or "pushhome" from starting a sign-out. If one is
// already waiting, leave clears its timeout and its answer finds m_left set.
void PelagoMed::onKillApp(shell::BaseEvent&)
{
    m_leaving = true;
    leave(false);
}

// The order matters: the floating button goes while the SDK is still up, then the SDK is closed,
// and the process exit comes last.
void PelagoMed::leave(bool signOut)
{
    if (m_left)
        return;
    m_left = true;
    m_context.loop.clearTimeout(m_exitTimeout);
    m_exitTimeout = 0;
    destroyFloatButton();
    if (signOut)
        m_sdk.call("exitSDK");
    if (m_context.device)
        m_context.device->exit(0);
}

void PelagoMed::destroyFloatButton()
{
    if (!m_floatCreated)
        return;
    m_floatCreated = false;
    m_sdk.call("destroyFloatButton");
}

void PelagoMed::onFocus(bool active)
{
    // The player's switch keeps its value; only the tracks go quiet.
    if (!active)
        setAllVolume(0);
    else
        setAllVolume(shell::UserConfig::shengyin == 0 ? 0 : 1);
}

void PelagoMed::onCheckUpdate(shell::BaseEvent&)
{
    testReach();
}

// Pressing OK in the box calls this again, so the player is asked again until a test finds the
// network.
void PelagoMed::testReach()
{
    // A test replaces the one before, which would otherwise keep polling.
    if (m_monitor)
        m_monitor->stop();
    m_monitorToken.reset();
    m_monitor = std::make_shared<platform::ReachabilityMonitor>(
        m_context.loop, platform::httpProbe(m_context.loader), GameConfig::reachTestUrl);
    platform::ReachabilityMonitor* monitor = m_monitor.get();
    std::weak_ptr<bool> alive = m_alive;
    m_monitorToken = m_monitor->addEventListener<platform::StatusEvent>(
        platform::StatusEvent::STATUS, [this, monitor, alive](platform::StatusEvent&) {
            // The checks must stay in this order: m_monitor may be read only while the mediator
            // lives, and the raw monitor pointer only once it is known to be the current one.
            if (alive.expired() || monitor != m_monitor.get() || monitor->available())
                return;
            ui::AlertManager::showAlertMessage(kNotConnected, kTitle, [this, alive] {
                if (!alive.expired())
                    testReach();
            });
        });
    // Started after the listener is attached, so the first status cannot be missed.
    m_monitor->start();
}

} // namespace channel
