// The client's root: an Application that holds the process-wide services
// as statics, reads the launch parameters, loads "GameConfig.xml" and
// "AlertSwf.xml", creates the gateway, fits the stage, announces "app_init"
// and starts the loading module.
//
//   auto root = std::make_shared<Tovalo>(services, LaunchParameters::fromArguments(args));
//   stage->addChild(root); // start-up runs once the root is on the stage
#pragma once

#include "shell/framework/EventBus.h"
#include "shell/gateway/GatewayWatch.h"
#include "shell/records/LaunchParameters.h"
#include "shell/root/Application.h"
#include "shell/root/ObjectPool.h"
#include "shell/root/SoundMaster.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class LocalStore;
class MainLoop;
class PageBridge;
class SoundMixer;
namespace net {
class HttpLoader;
struct HttpResult;
} // namespace net
} // namespace platform

namespace shell {

class SpendGuard;

class Tovalo : public Application {
public:
    // What the root runs on; all must outlive it.
    struct Services {
        platform::MainLoop* loop = nullptr;
        platform::net::HttpLoader* loader = nullptr;
        platform::PageBridge* page = nullptr;
        platform::LocalStore* store = nullptr;
        std::shared_ptr<platform::SoundMixer> mixer;
        // Freed by a time-out, a lost call and the restart path.
        SpendGuard* spend = nullptr;
    };

    Tovalo(Services services, LaunchParameters parameters);
    ~Tovalo() override;

    // The root, once start-up has fitted the stage.
    static Application* appliaction;
    // The game-server gateway; replaced by upDateAMF.
    static std::shared_ptr<AMFInterface> AMF;
    // The sound player, made by the loading module once the main library is in.
    static std::unique_ptr<SoundMaster> sound;
    static ObjectPool objPool;
    // The running root's services (loop, loader, page, store, mixer).
    static const Services& services();

    // The bus (EventBus), reached through the root as the modules do.
    template <class Owner, class Class>
    static void addEvent(std::string_view name, Owner* owner, void (Class::*handler)(BaseEvent&))
    {
        EventBus::addEvent(name, owner, handler);
    }
    template <class Owner, class Class>
    static void removeEvent(std::string_view name, Owner* owner, void (Class::*handler)(BaseEvent&))
    {
        EventBus::removeEvent(name, owner, handler);
    }
    static void dispatchEvent(std::string_view name, platform::Value data = nullptr)
    {
        EventBus::dispatchEvent(name, std::move(data));
    }
    using Application::dispatchEvent;

    // Replaces the gateway, watched as the first one was.
    static void upDateAMF(const std::string& url);

    // URL followed by "?=" and a fresh random number between 0 and 1, so
    // that no cache answers.
    static std::string withRandom(const std::string& url);

    // What the toolkit registers: the error box (the plain message box).
    static void setErrorBox(ErrorBox* box);
    // The registered error box, else the root's plain stand-in.
    static ErrorBox& errorBox();
    // Drops the gateway and those it replaced, with their calls still out:
    // the client is stopping, and they hold the HTTP loader's loads.
    static void dropGateways();

    // Start-up hooks the toolkit and the pictures register (text styles,
    // bitmap loader, frame timer), run at their place in the sequence.
    struct StartupHooks {
        std::function<void()> initTextStyles;
        std::function<void(int parallelDownloads)> createBitmapLoader;
        std::function<void()> startFrameTimer;
    };
    static void setStartupHooks(StartupHooks hooks);

    // Where start-up stands, for tests and the headless run.
    enum class Phase { Constructed, Loading, Configured, Running, Failed };
    Phase phase() const { return m_phase; }

    // Runs the restart path (the error box's button, the settings module,
    // which leaves the embedding page as it is).
    enum class PageReload { Yes, No };
    void restart(PageReload reload = PageReload::Yes);

private:
    void onAddedToStage(platform::Event& event);
    // Loads URL (with "?=" and a random number) and hands the result to
    // DONE while the root lives.
    void load(const std::string& url, void (Tovalo::*done)(const platform::net::HttpResult&));
    void requestFiles();
    void loadGameConfig();
    void onGameConfigLoaded(const platform::net::HttpResult& result);
    void onAlertSwfLoaded(const platform::net::HttpResult& result);
    void onGameConfig(const std::string& text);
    void onAlertSwf(const std::string& text);
    void showConfigFailure(const std::string& reason);
    void fitStage();
    void onStageResize(platform::Event& event);
    void onLoadingOver(BaseEvent& event);
    void showFlash();

    Services m_services;
    LaunchParameters m_parameters;
    Phase m_phase = Phase::Constructed;
    std::unique_ptr<GatewayWatch> m_watch;
    platform::ListenerToken m_addedToken;
    platform::ListenerToken m_resizeToken;
    bool m_subscribedToLoadingOver = false;
};

} // namespace shell
