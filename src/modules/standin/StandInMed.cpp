/*
 * Puts the frame on display when the mediator is registered and takes it off when it is removed.
 * Whether the main screen's facade is started at registration picks the form, and the frame
 * remembers it for onRemove. The back button touches no display itself: it hands the navigator a
 * dispose step, then a step that may start the main screen.
 */
#include "modules/standin/StandInMed.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/Navigator.h"
#include "shell/root/Application.h"
#include "ui/kit/ModuleContext.h"

namespace standin {

using shell::Step;

StandInMed::StandInMed(ui::ModuleContext& context, std::string field, std::shared_ptr<StandInFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
    , m_field(std::move(field))
{
}

void StandInMed::onRegister()
{
    auto* app = shell::Application::interese();
    if (shell::FacadeCollection::mainInterFaceFacade().started()) {
        frame().showAs(StandInFrame::Form::PopUp);
        app->popupManager().addPopUp(framePtr(), {.removeOthers = false});
    } else {
        frame().showAs(StandInFrame::Form::Screen);
        app->mainFrame()->addChild(framePtr());
    }
    // Both branches above call showAs, which builds the frame; before that btn_back would still be
    // null.
    listen(*frame().btn_back, platform::display::MouseEvent::CLICK, &StandInMed::onBack);
    // No guide can lead through a module that is not built, and the
    // tutorial's veil would hide the way back: its overlay goes.
    shell::EventBus::dispatchEvent(shell::ActionCollection::new_Clear);
}

void StandInMed::onRemove()
{
    auto* app = shell::Application::interese();
    // Goes by the stored form, not by whether the main screen runs now, since that can have
    // changed since onRegister.
    if (frame().form() == StandInFrame::Form::PopUp)
        app->popupManager().removePopUp(&frame());
    else if (auto* parent = frame().parent())
        parent->removeChild(&frame());
}

void StandInMed::onBack(platform::display::MouseEvent&)
{
    // The second step captures nothing, so it does not need this mediator to outlive the dispose
    // step.
    m_context.navigator.go({Step::dispose(m_field), Step::then([] {
                                // Back to the main screen, unless this lay over it.
                                auto& main = shell::FacadeCollection::mainInterFaceFacade();
                                if (!main.started())
                                    shell::FacadeCollection::startFacade(main.id());
                            })});
}

} // namespace standin
