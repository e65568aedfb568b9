/*
 * Brings the client up as a chain of callbacks. Reaching the stage applies the launch parameters
 * and requests two files; the arrival of GameConfig.xml then drives the rest, from the gateway and
 * the stage fit to "app_init" and the loading module. AlertSwf.xml only fills the animation list,
 * so it may come early, late or not at all. A configuration that fails to load or parse leads to
 * an error box whose button requests it again. Services, error box, hooks and gateway are
 * process-wide, while the watch over the gateways belongs to the root.
 */
#include "shell/root/Tovalo.h"

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/device/PageBridge.h"
#include "platform/display/Stage.h"
#include "platform/formats/XmlDocument.h"
#include "platform/net/HttpLoader.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/gateway/RestartPath.h"
#include "shell/gateway/SpendGuard.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/ScreenAdm.h"
#include "shell/root/StandInBoxes.h"

#include <random>

namespace shell {

namespace {

// A copy from the root constructed last, which lets static functions such as upDateAMF work
// without a root. It holds raw pointers, so the services must outlive every use through it.
Tovalo::Services s_services;
ErrorBox* s_errorBox = nullptr;
Tovalo::StartupHooks s_hooks;

// The root's own box while the toolkit has registered none.
StandInMessageBox& standInBox()
{
    static StandInMessageBox box;
    return box;
}

// Gateways replaced by upDateAMF: calls already sent on them still reach
// their own handlers, so they stay until the client stops.
std::vector<std::shared_ptr<AMFInterface>> s_retired;

} // namespace

ErrorBox& Tovalo::errorBox()
{
    return s_errorBox ? *s_errorBox : standInBox();
}

void Tovalo::dropGateways()
{
    AMF.reset();
    s_retired.clear();
}

Application* Tovalo::appliaction = nullptr;
std::shared_ptr<AMFInterface> Tovalo::AMF;
std::unique_ptr<SoundMaster> Tovalo::sound;
ObjectPool Tovalo::objPool;

const Tovalo::Services& Tovalo::services()
{
    return s_services;
}

void Tovalo::setErrorBox(ErrorBox* box)
{
    s_errorBox = box;
}

void Tovalo::setStartupHooks(StartupHooks hooks)
{
    s_hooks = std::move(hooks);
}

Tovalo::Tovalo(Services services, LaunchParameters parameters)
    : m_services(std::move(services))
    , m_parameters(std::move(parameters))
{
    setClassName("Tovalo");
    s_services = m_services;
    UserConfig::setLocalStore(m_services.store);
    // The root's error box hooks into every gateway it makes or is given.
    GatewayWatch::Hooks hooks;
    // The busy display is the gateway's while a call is out, whoever else holds it.
    static const char gatewayHolder = 0;
    // Only the address of gatewayHolder matters: it is the key under which the display is held,
    // and the release below must pass the same one.
    hooks.showLoading = [] { Application::holdLoading(&gatewayHolder); };
    hooks.closeLoading = [] { Application::releaseLoading(&gatewayHolder); };
    hooks.showErrorBox = [](const std::string& message, std::function<void()> onOk) {
        errorBox().show(message, std::move(onOk));
    };
    // Capturing this is sound because the hooks belong to m_watch, a member that goes when the
    // root goes.
    hooks.restart = [this] { restart(); };
    hooks.abandoned = [spend = m_services.spend] {
        if (spend)
            spend->releaseAll();
    };
    m_watch = std::make_unique<GatewayWatch>(*m_services.loop, std::move(hooks));
    m_addedToken = addEventListener(
        platform::Event::ADDED_TO_STAGE, [this](platform::Event& event) { onAddedToStage(event); });
}

Tovalo::~Tovalo()
{
    // The static gateway can outlive this root, so it is detached before m_watch is destroyed.
    if (AMF)
        m_watch->unwatch(*AMF);
    if (m_subscribedToLoadingOver)
        EventBus::removeEvent("LoadingOver", this, &Tovalo::onLoadingOver);
    // Another root may have taken the pointer since; only its current owner clears it.
    if (appliaction == this)
        appliaction = nullptr;
}

void Tovalo::onAddedToStage(platform::Event&)
{
    m_addedToken.reset(); // start-up runs once
    // Must come before requestFiles, which builds both addresses from UserConfig values that the
    // parameters supply.
    m_parameters.apply();
    showFlash();
    m_phase = Phase::Loading;
    requestFiles();
}

void Tovalo::showFlash()
{
    if (m_services.page)
        m_services.page->call("showFlash", {true}); // no page: ignored
}

// For example, "a/GameConfig.xml" with a draw of 0.25 becomes "a/GameConfig.xml?=0.25". The
// generator is seeded once, at the first call, and then shared.
std::string Tovalo::withRandom(const std::string& url)
{
    static std::mt19937_64 random {std::random_device {}()};
    std::uniform_real_distribution<double> unit(0, 1);
    return url + "?=" + platform::numberToString(unit(random));
}

void Tovalo::load(const std::string& url, void (Tovalo::*done)(const platform::net::HttpResult&))
{
    // The request holds no ownership: an answer that arrives after the root is gone is dropped.
    // This relies on the root being owned by a shared_ptr, as weak_from_this gives an empty
    // pointer otherwise.
    std::weak_ptr<platform::display::DisplayObject> self = weak_from_this();
    m_services.loader->load(platform::net::HttpRequest::get(withRandom(url)),
        [self, done](const platform::net::HttpResult& result) {
            if (auto root = std::static_pointer_cast<Tovalo>(self.lock()))
                (root.get()->*done)(result);
        });
}

void Tovalo::requestFiles()
{
    loadGameConfig();
    load(UserConfig::url.value_or("") + "AlertSwf.xml", &Tovalo::onAlertSwfLoaded);
}

void Tovalo::loadGameConfig()
{
    load(UserConfig::GameConfigUrl.value_or("") + "GameConfig.xml", &Tovalo::onGameConfigLoaded);
}

void Tovalo::onAlertSwfLoaded(const platform::net::HttpResult& result)
{
    if (!result.ok()) {
        platform::log::info("startup", "AlertSwf.xml: ", result.describe());
        return; // the animation list stays empty
    }
    onAlertSwf(result.body);
}

void Tovalo::onGameConfigLoaded(const platform::net::HttpResult& result)
{
    if (!result.ok())
        return showConfigFailure(result.describe());
    onGameConfig(result.body);
}

void Tovalo::showConfigFailure(const std::string& reason)
{
    // Without its configuration the client cannot go on; rather than a blank
    // stage, say so and offer to try again.
    platform::log::warn("startup", "GameConfig.xml: ", reason);
    m_phase = Phase::Failed;
    std::weak_ptr<platform::display::DisplayObject> self = weak_from_this();
    errorBox().show("无法读取游戏配置 GameConfig.xml，请点击确定重试。\n" + reason, [self] {
        auto root = std::static_pointer_cast<Tovalo>(self.lock());
        if (!root)
            return;
        // The plain box does not close itself on a press, so it is removed here before the retry.
        // Only GameConfig.xml is requested again, and a further failure comes back to this
        // function.
        root->popupManager().removeAllPopUp();
        root->m_phase = Phase::Loading;
        root->loadGameConfig();
    });
}

void Tovalo::onAlertSwf(const std::string& text)
{
    // The parsed document serves only as a check; the text itself is what gets stored. Malformed
    // text leaves swfXml as it was.
    auto doc = platform::XmlDocument::parse(text, "AlertSwf.xml");
    if (!doc) {
        platform::log::info("startup", doc.error());
        return;
    }
    // The animation list is read by the animation pop-ups as XML.
    GameConfig::swfXml = platform::Value::xml(text);
}

void Tovalo::onGameConfig(const std::string& text)
{
    auto doc = platform::XmlDocument::parse(text, "GameConfig.xml");
    if (!doc)
        return showConfigFailure(doc.error());
    // Has to run first: the gateway address, the download count, the stage fit and the choice of
    // modules below all read the fields it fills.
    GameConfig::parseConfigXML(doc->root());

    AMF = std::make_shared<AMFInterface>(
        std::make_unique<RemotingTransport>(*m_services.loader, GameConfig::amfURL));
    // Watched before "app_init" goes out, so calls made by its listeners are already covered.
    m_watch->watch(*AMF);
    m_phase = Phase::Configured;
    if (s_hooks.initTextStyles)
        s_hooks.initTextStyles();
    // Client 1 downloads one bitmap at a time, other clients up to five.
    if (s_hooks.createBitmapLoader)
        s_hooks.createBitmapLoader(GameConfig::client == 1 ? 1 : 5);

    fitStage();
    if (auto* stage = this->stage()) {
        stage->setQuality("low");
        m_resizeToken = stage->addEventListener(
            platform::Event::RESIZE, [this](platform::Event& event) { onStageResize(event); });
    }
    clipMainFrame();
    // Pointer and phase are set before the event, so "app_init" listeners already find a running
    // root.
    appliaction = this;
    m_phase = Phase::Running;
    EventBus::dispatchEvent("app_init");
    if (s_hooks.startFrameTimer)
        s_hooks.startFrameTimer();
    if (GameConfig::client == 1 && GameConfig::iosOrAnd == 2)
        FacadeCollection::guanggao().startup();
    // Channels 7 and 9 have their host start the loading module after its splash.
    if (GameConfig::terrace != 7 && GameConfig::terrace != 9)
        FacadeCollection::loadFacade().startup();
    EventBus::addEvent("LoadingOver", this, &Tovalo::onLoadingOver);
    // Tells the destructor that there is a subscription to remove; a root that never got its
    // configuration has none.
    m_subscribedToLoadingOver = true;
    platform::log::info("startup", "configured (client ", GameConfig::client, ", terrace ",
        GameConfig::terrace, "); the loading module takes over");
}

// Runs at start-up and again on each resize. Scale and position are set outright from the window's
// size, so repeated calls do not add up. Without a stage nothing changes.
void Tovalo::fitStage()
{
    auto* stage = this->stage();
    if (!stage)
        return;
    stage->setScaleMode(platform::display::ScaleMode::NoScale);
    stage->setAlign(platform::display::StageAlign::TopLeft);
    // On the desktop the phone's screen is the window.
    const ScreenFit fit
        = ScreenAdm::fit(GameConfig::client == 1, stage->windowWidth(), stage->windowHeight());
    setScaleX(fit.scale);
    setScaleY(fit.scale);
    setX(fit.x);
    setY(fit.y);
    txt().append("screen " + std::to_string(ScreenAdm::_NowScreenWidth) + "x"
        + std::to_string(ScreenAdm::_NowScreenHeight) + " scale " + platform::numberToString(fit.scale));
}

void Tovalo::onStageResize(platform::Event&)
{
    fitStage();
}

void Tovalo::onLoadingOver(BaseEvent&)
{
    drawBg();
    mobelDebugInfo().append("load Over");
    showFlash();
}

void Tovalo::upDateAMF(const std::string& url)
{
    // The cast gives null when no root is running yet; the gateway is then made without being
    // watched. A root must have been constructed before, since the loader is taken from
    // s_services.
    auto* root = dynamic_cast<Tovalo*>(appliaction);
    // Calls already sent on the old gateway still reach their own handlers
    // (and its errors still show the box), so it stays alive and watched.
    if (AMF)
        s_retired.push_back(AMF);
    AMF = std::make_shared<AMFInterface>(std::make_unique<RemotingTransport>(*s_services.loader, url));
    if (root)
        root->m_watch->watch(*AMF);
}

void Tovalo::restart(PageReload reload)
{
    // Only supplies the steps; their order is up to runRestartPath. The timeouts step makes the
    // watch forget its calls and then frees the spends they may have held. The reload needs both a
    // page and PageReload::Yes.
    RestartHooks hooks;
    hooks.removeAllPopUp = [this] { popupManager().removeAllPopUp(); };
    hooks.cancelTimeouts = [this] {
        m_watch->forgetCalls();
        if (m_services.spend)
            m_services.spend->releaseAll();
    };
    hooks.reloadPage = [this, reload] {
        if (m_services.page && reload == PageReload::Yes)
            m_services.page->call("location.reload", {true});
    };
    runRestartPath(hooks);
}

} // namespace shell
