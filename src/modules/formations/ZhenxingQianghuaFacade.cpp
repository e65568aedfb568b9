/*
 * Builds one screen and its mediator in onInit, and each start only registers that mediator;
 * nothing here adds the screen to the main frame, although dispose removes it from its parent.
 */
#include "modules/formations/ZhenxingQianghuaFacade.h"

#include "modules/formations/FormationStrongMed.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"

namespace formations {

ZhenxingQianghuaFacade::ZhenxingQianghuaFacade(ui::ModuleContext& context)
    : Facade("zhengxingQianghuaFacade")
    , m_context(context)
{
}

ZhenxingQianghuaFacade::~ZhenxingQianghuaFacade() = default;

void ZhenxingQianghuaFacade::onInit()
{
    m_frame = std::make_shared<FormationStrongFrame>(m_context.pictures.bitmapLoader());
    m_med = std::make_shared<FormationStrongMed>(m_context, m_frame);
}

void ZhenxingQianghuaFacade::onStart()
{
    registerMediator(m_med);
}

void ZhenxingQianghuaFacade::dispose()
{
    if (disposeMediators())
        ui::removeFromParent(*m_frame);
}

} // namespace formations
