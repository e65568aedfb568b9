/*
 * Builds the hub's view and the mediator that drives it in onInit; onStart registers that same
 * mediator again at each start, and dispose takes it out.
 */
#include "modules/manage/ManageFacade.h"

#include "modules/manage/ManageMed.h"
#include "ui/kit/ModuleContext.h"

namespace manage {

ManageFacade::ManageFacade(ui::ModuleContext& context)
    : Facade("manageFacade")
    , m_context(context)
{
}

ManageFacade::~ManageFacade() = default;

void ManageFacade::onInit()
{
    m_frame = std::make_shared<ManageFrame>(m_context.pictures);
    m_med = std::make_shared<ManageMed>(m_context, m_frame);
}

void ManageFacade::onStart()
{
    registerMediator(m_med);
}

void ManageFacade::dispose()
{
    disposeMediators();
}

} // namespace manage
