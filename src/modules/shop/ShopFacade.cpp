/*
 * Builds the shop's frame and mediator as a pair sharing one context, registers that mediator on
 * start, and on dispose detaches the frame and dialog once the mediators are gone.
 */
#include "modules/shop/ShopFacade.h"

#include "modules/shop/ShopMediator.h"
#include "shell/root/Application.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"

namespace shop {

ShopFacade::ShopFacade(ui::ModuleContext& context)
    : Facade("shopFacade")
    , m_context(context)
{
}

ShopFacade::~ShopFacade() = default;

void ShopFacade::onInit()
{
    m_frame = std::make_shared<ShopFrame>(m_context.pictures);
    m_med = std::make_shared<ShopMediator>(m_context, m_frame);
}

void ShopFacade::onStart()
{
    registerMediator(m_med);
}

void ShopFacade::dispose()
{
    // A false result ends here, leaving the display untouched.
    if (!disposeMediators())
        return;
    ui::removeFromParent(*m_frame);
    if (m_frame->dialog->parent())
        shell::Application::interese()->popupManager().removePopUp(m_frame->dialog.get());
}

} // namespace shop
