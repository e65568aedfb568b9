/*
 * Starts the warehouse in a set order: the screen joins the main layer, the mediator is registered
 * and the first tab is selected last, when the mediator is already in place.
 */
#include "modules/items/StorageFacade.h"

#include "modules/items/StorageMed.h"
#include "platform/core/MainLoop.h"
#include "shell/root/Application.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"

namespace items {

StorageFacade::StorageFacade(ui::ModuleContext& context)
    : Facade("storageFacade")
    , m_context(context)
{
}

StorageFacade::~StorageFacade() = default;

void StorageFacade::onInit()
{
    m_frame = std::make_shared<CangKuFrame>(m_context.pictures, m_context.loop.clock());
    m_med = std::make_shared<StorageMed>(m_context, m_frame);
}

void StorageFacade::onStart()
{
    shell::Application::interese()->mainFrame()->addChild(m_frame);
    registerMediator(m_med);
    m_frame->navigator->setSelected(m_frame->tab(1));
}

void StorageFacade::dispose()
{
    // The screen is taken away only when disposeMediators returns true; otherwise it stays where
    // it is.
    if (disposeMediators())
        ui::removeFromParent(*m_frame);
}

} // namespace items
