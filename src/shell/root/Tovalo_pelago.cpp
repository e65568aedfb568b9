#include "shell/root/Tovalo_pelago.h"

#include "platform/core/MainLoop.h"
#include "platform/display/BitmapData.h"
#include "shell/framework/FacadeCollection.h"

namespace shell {

Tovalo_pelago::Tovalo_pelago(
    Tovalo::Services services, LaunchParameters parameters, std::unique_ptr<Facade> host)
    : m_services(std::move(services))
    , m_parameters(std::move(parameters))
    , m_host(host ? std::move(host) : std::make_unique<StandInChannelHost>(*m_services.loop))
{
    setClassName("Tovalo_pelago");
    m_added
        = addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { onAddedToStage(); });
}

Tovalo_pelago::~Tovalo_pelago()
{
    if (m_host)
        m_host->dispose();
}

void Tovalo_pelago::onAddedToStage()
{
    m_added.reset();
    // The root's start-up runs inside addChild (this entry is on the stage
    // already); the host subscribes to "app_init" right after, before the
    // configuration can have arrived.
    m_root = std::make_shared<Tovalo>(m_services, m_parameters);
    addChild(m_root);
    m_host->startup();
}

StandInChannelHost::StandInChannelHost(platform::MainLoop& loop)
    : Facade("pelago")
    , m_loop(loop)
{
}

StandInChannelHost::~StandInChannelHost()
{
    dispose();
}

void StandInChannelHost::onStart()
{
    if (!m_listening) {
        EventBus::addEvent("app_init", this, &StandInChannelHost::onAppInit);
        m_listening = true;
    }
}

void StandInChannelHost::onAppInit(BaseEvent&)
{
    Application* app = Application::interese();
    if (!m_splash) {
        m_splash = std::make_shared<platform::display::Sprite>();
        m_splash->setName("pelagoSplash");
    }
    const auto& lookup = Application::pictureLookup();
    auto& g = m_splash->graphics();
    g.clear();
    if (const auto picture = lookup ? lookup("icon/960x640.jpg") : nullptr)
        g.beginBitmapFill(picture, {}, false, true);
    else
        g.beginFill(0x1E2A36);
    g.drawRect(0, 0, 960, 640);
    g.endFill();
    app->titleFrame()->addChild(m_splash);
    m_loop.clearTimeout(m_timeout);
    m_timeout = m_loop.setTimeout(
        [this] {
            m_timeout = 0;
            FacadeCollection::loadFacade().startup();
            if (m_splash && m_splash->parent())
                m_splash->parent()->removeChild(m_splash.get());
        },
        kSplashMs);
}

void StandInChannelHost::dispose()
{
    Facade::dispose();
    if (m_listening) {
        EventBus::removeEvent("app_init", this, &StandInChannelHost::onAppInit);
        m_listening = false;
    }
    m_loop.clearTimeout(m_timeout);
    m_timeout = 0;
}

} // namespace shell
