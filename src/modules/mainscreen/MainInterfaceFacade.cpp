/*
 * Builds both frames and their mediators in onInit, then registers the mediators in onStart and
 * removes them in dispose. The frames outlive each showing, so state left in them carries over to
 * the next start.
 */
#include "modules/mainscreen/MainInterfaceFacade.h"

#include "modules/mainscreen/MainInterfaceMed.h"
#include "modules/mainscreen/MainKuoZhanMed.h"
#include "modules/mainscreen/names.h"
#include "shell/framework/EventBus.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "ui/kit/ModuleContext.h"

namespace mainscreen {

MainInterfaceFacade::MainInterfaceFacade(ui::ModuleContext& context)
    : Facade("mainInterfaceFacade")
    , m_context(context)
{
}

MainInterfaceFacade::~MainInterfaceFacade()
{
    // Withdraws the calls only while they are still this facade's own; another provider set since
    // then stays in place.
    if (&m_context.calls.mainScreen() == &m_calls)
        m_context.calls.provide<shell::calls::MainScreen>(nullptr);
}

void MainInterfaceFacade::onInit()
{
    using shell::GameConfig;
    m_frame = std::make_shared<MainInterfaceFrame>();
    m_frame->build(GameConfig::client, GameConfig::iosOrAnd, GameConfig::version);
    m_bar = std::make_shared<MainKuoZhanFrame>(GameConfig::terrace, shell::UserConfig::ShowVip);
    m_med = std::make_shared<MainInterfaceMed>(m_context, m_frame);
    m_barMed = std::make_shared<MainKuoZhanMed>(m_context, m_bar);
}

void MainInterfaceFacade::onStart()
{
    shell::EventBus::dispatchEvent(names::mainShow);
    registerMediator(m_med);
    registerMediator(m_barMed);
}

void MainInterfaceFacade::dispose()
{
    Facade::dispose();
    // Without onInit there are no mediators to remove, and no "mainClose" goes out.
    if (!initialized())
        return;
    removeMediator(MainInterfaceMed::kName);
    removeMediator(MainKuoZhanMed::kName);
    shell::EventBus::dispatchEvent(names::mainClose);
}

void MainInterfaceFacade::Calls::paihang()
{
    // Before the first start there is no bar mediator, and the call does nothing.
    if (m_facade.m_barMed)
        m_facade.m_barMed->paihang();
}

} // namespace mainscreen
