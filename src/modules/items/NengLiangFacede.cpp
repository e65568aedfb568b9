/*
 * Builds the energy pop-up and its mediator around one shared frame; a start only registers the
 * mediator, whose onRegister puts the frame on show, and dispose works through the mediators
 * alone.
 */
#include "modules/items/NengLiangFacede.h"

#include "modules/items/NengLiangMed.h"
#include "ui/kit/ModuleContext.h"

namespace items {

NengLiangFacede::NengLiangFacede(ui::ModuleContext& context)
    : Facade("nengLiangFacade")
    , m_context(context)
{
}

NengLiangFacede::~NengLiangFacede() = default;

void NengLiangFacede::onInit()
{
    m_frame = std::make_shared<NengLiangFrame>(m_context.pictures);
    m_med = std::make_shared<NengLiangMed>(m_context, m_frame);
}

void NengLiangFacede::onStart()
{
    registerMediator(m_med);
}

void NengLiangFacede::dispose()
{
    disposeMediators();
}

} // namespace items
