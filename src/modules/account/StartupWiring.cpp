/*
 * Hands the shell the hooks and pointers it needs from the layers above. The constructor fills the
 * account context with what exists already; the picture entries follow when the bitmap-loader hook
 * runs. The hooks keep references to the loop, stage and loader, which must outlive this object.
 */
#include "modules/account/StartupWiring.h"

#include "modules/account/AccountContext.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Stage.h"
#include "shell/root/Application.h"
#include "shell/root/Tovalo.h"
#include "ui/boxes/AlertManager.h"
#include "ui/components/DastroStyle.h"
#include "ui/pictures/PictureServices.h"
#include "ui/timers/EnterFrameTimer.h"

namespace account {

StartupWiring::StartupWiring(platform::MainLoop& loop, platform::display::Stage& stage,
    platform::net::HttpLoader& loader, platform::PageBridge* page)
    : m_tweens(loop)
{
    if (!installAccountModules())
        platform::log::warn("startup", "the account modules came too late for the registry");
    ui::AlertManager::install();
    AccountContext context;
    context.page = page;
    context.tweens = &m_tweens;
    AccountContext::set(context);

    shell::Tovalo::StartupHooks hooks;
    hooks.initTextStyles = [] { ui::DastroStyle::init(); };
    hooks.createBitmapLoader = [this, &loop, &loader](int) {
        // The picture services read the edition themselves.
        auto post = [&loop](std::function<void()> call) { loop.post(std::move(call)); };
        m_pictures = std::make_unique<ui::PictureServices>(loader, post, shell::Tovalo::objPool);
        m_source = std::make_unique<ui::NetPictureSource>(loader, post);
        // Changes the installed context in place, so the page and tweens set by the constructor
        // stay.
        AccountContext& current = AccountContext::get();
        current.source = m_source.get();
        current.pictures = &m_pictures->collection();
        current.bitmapLoader = &m_pictures->bitmapLoader();
    };
    hooks.startFrameTimer = [&stage, &loop] { ui::EnterFrameTimer::init(stage, loop.clock()); };
    shell::Tovalo::setStartupHooks(std::move(hooks));
}

StartupWiring::~StartupWiring()
{
    // The hooks go first, because one of them holds this object.
    shell::Tovalo::setStartupHooks({});
    shell::Tovalo::setErrorBox(nullptr);
    shell::Application::setBusyIndicator(nullptr);
    ui::EnterFrameTimer::shutdown();
    // The context holds bare pointers to the tweens and picture services, so it is emptied before
    // they are destroyed.
    AccountContext::set({});
    m_pictures.reset();
    m_source.reset();
}

} // namespace account
