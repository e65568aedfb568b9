#include "app/ClientWiring.h"

#include "app/Families.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Stage.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/root/Application.h"
#include "shell/root/IntentNativeUtil.h"
#include "shell/root/Tovalo.h"
#include "shell/root/Tovalo_pelago.h"
#include "ui/boxes/AlertInputTxt.h"
#include "ui/boxes/ToolkitStartup.h"
#include "ui/pictures/PicData.h"
#include "ui/timers/EnterFrameTimer.h"

namespace app {

using shell::FacadeCollection;
using shell::Tovalo;

ClientWiring::ClientWiring(ClientPlatform platform)
    : m_platform(std::move(platform))
    , m_tweens(m_platform.loop)
    , m_spend(m_gateway)
    , m_navigator(m_platform.loop)
    , m_pictures(m_platform.loop, m_platform.loader, Tovalo::objPool)
    , m_context {m_platform.loop, m_platform.loader, m_gateway, m_spend, m_navigator, m_calls, m_pictures,
          m_tweens, m_platform.page, m_platform.store, m_platform.stage, m_platform.mixer, m_platform.device}
{
    // 0. The device extension is looked for on this platform's extensions.
    shell::IntentNativeUtil::setExtensions(m_platform.extensions);
    shell::IntentNativeUtil::forget();
    // 1. The registry hears of the title bar's help through the families'
    //    calls, which stand at their defaults until a family provides them.
    FacadeCollection::setFamilyCalls(&m_calls);
    // A spending control takes no tap meant for the control under it before.
    m_spend.setStrayTap([&stage = m_platform.stage] { return stage.clickIsStray(); });
    // 2. The families, before anything uses the registry.
    if (!installFamilies(m_context))
        platform::log::warn("startup", "a screen family came too late for the registry");
    // 3. What the root runs at its place in the start-up: the text styles,
    //    the picture services once the edition is known, the frame timer.
    auto hooks = ui::toolkitStartupHooks(m_platform.stage, m_platform.loop.clock());
    hooks.createBitmapLoader = [this](int) {
        m_pictures.create();
        // The declaration box fetches its background through it.
        ui::AlertInputTxt::setBitmapLoader(m_pictures.bitmapLoader());
    };
    Tovalo::setStartupHooks(std::move(hooks));
}

ClientWiring::~ClientWiring()
{
    stopRoot();
    // The modules hold the context: they go before what it names.
    FacadeCollection::clear();
    Tovalo::sound.reset();
    ui::DSData::pics.data.reset();
    ui::EnterFrameTimer::shutdown();
    ui::AlertInputTxt::setBitmapLoader(nullptr);
    m_pictures.destroy();
    Tovalo::setStartupHooks({});
    Tovalo::setErrorBox(nullptr);
    shell::Application::setBusyIndicator(nullptr);
    FacadeCollection::setErrorBox(nullptr);
    FacadeCollection::setFamilyCalls(nullptr);
    shell::IntentNativeUtil::forget();
    shell::IntentNativeUtil::setExtensions(nullptr);
}

void ClientWiring::startRoot(shell::LaunchParameters parameters)
{
    if (m_root)
        return;
    Tovalo::Services services;
    services.loop = &m_platform.loop;
    services.loader = &m_platform.loader;
    services.page = &m_platform.page;
    services.store = &m_platform.store;
    services.mixer = m_platform.mixer;
    services.spend = &m_spend;
    if (m_platform.channelSdk) {
        auto entry = std::make_shared<shell::Tovalo_pelago>(
            services, std::move(parameters), makeChannelHost(m_context, *m_platform.channelSdk));
        m_root = entry->root();
        m_entry = entry;
    } else {
        m_root = std::make_shared<Tovalo>(services, std::move(parameters));
        m_entry = m_root;
    }
    // 4. The toolkit's boxes, busy indicator and floating line, before the
    //    root is on the stage; the registry's retry box is the same box.
    ui::installToolkit(*m_root, m_platform.loop.clock());
    FacadeCollection::setErrorBox(&Tovalo::errorBox());
    // 5. On the stage, the root's own start-up runs.
    m_platform.stage.addChild(m_entry);
}

void ClientWiring::stopRoot()
{
    if (!m_root)
        return;
    m_platform.stage.removeChild(m_entry.get());
    m_entry.reset(); // the channel host goes with its entry
    m_root.reset();
    // The gateway holds the HTTP loader's calls; it must not outlive them.
    Tovalo::dropGateways();
}

} // namespace app
