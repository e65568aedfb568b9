/*
 * Builds the stadium's frame and then its mediator on that same frame, so both work on one screen;
 * a start registers the mediator, and dispose takes the mediators down.
 */
#include "modules/stadium/StadiumFacade.h"

#include "modules/stadium/StadiumMed.h"
#include "ui/kit/ModuleContext.h"

namespace stadium {

StadiumFacade::StadiumFacade(ui::ModuleContext& context)
    : Facade("stadiumFacade")
    , m_context(context)
{
}

StadiumFacade::~StadiumFacade() = default;

void StadiumFacade::onInit()
{
    m_frame = std::make_shared<StadiumFrame>(m_context.pictures.source());
    m_med = std::make_shared<StadiumMed>(m_context, m_frame);
}

void StadiumFacade::onStart()
{
    registerMediator(m_med);
}

void StadiumFacade::dispose()
{
    disposeMediators();
}

} // namespace stadium
