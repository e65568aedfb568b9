/*
 * Builds the tactics screen and its mediator once around the same frame, registers that mediator
 * on start, and on dispose takes the frame off its parent only when disposeMediators returns true.
 */
#include "modules/tactics/TacticsFacade.h"

#include "modules/tactics/TacticsMed.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"

namespace tactics {

TacticsFacade::TacticsFacade(ui::ModuleContext& context)
    : Facade("tacticsFacade")
    , m_context(context)
{
}

TacticsFacade::~TacticsFacade() = default;

void TacticsFacade::onInit()
{
    m_frame = std::make_shared<TacticsFrame>(m_context.pictures.bitmapLoader());
    m_med = std::make_shared<TacticsMed>(m_context, m_frame);
}

void TacticsFacade::onStart()
{
    registerMediator(m_med);
}

void TacticsFacade::dispose()
{
    if (disposeMediators())
        ui::removeFromParent(*m_frame);
}

} // namespace tactics
