#include "modules/standin/StandInFacade.h"

#include "modules/standin/StandInMed.h"
#include "shell/framework/Navigator.h"
#include "ui/kit/ModuleContext.h"

namespace standin {

StandInFacade::StandInFacade(ui::ModuleContext& context, std::string field, std::string moduleName)
    : Facade(std::move(moduleName))
    , m_context(context)
    , m_field(std::move(field))
{
}

StandInFacade::~StandInFacade()
{
    if (&m_context.calls.matchRoad() == &m_matchRoad)
        m_context.calls.provide<shell::calls::MatchRoad>(nullptr);
}

void StandInFacade::onInit()
{
    m_frame = std::make_shared<StandInFrame>(id());
    m_med = std::make_shared<StandInMed>(m_context, m_field, m_frame);
}

void StandInFacade::onStart()
{
    registerMediator(m_med);
}

void StandInFacade::dispose()
{
    disposeMediators();
}

void StandInFacade::MatchRoad::mainToBattle(const std::string&, const std::string&, const std::string&)
{
    // On the next turn, so that the main screen the tap leaves is gone first
    // and the placeholder takes its place.
    m_facade.m_context.navigator.go({shell::Step::startup(m_facade.m_field)});
}

} // namespace standin
