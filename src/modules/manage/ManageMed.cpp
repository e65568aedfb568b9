/*
 * Puts the hub on the main layer when registered and turns its card and back clicks into
 * navigation. Arriving on the stage sets the caption, attaches the click listeners and resets the
 * carousel; leaving the stage drops those listeners. Both ways out give the navigator the same
 * pair of steps, first closing the hub, then starting the next module.
 */
#include "modules/manage/ManageMed.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/language/LanguageRunner.h"
#include "shell/root/Application.h"
#include "ui/kit/ModuleContext.h"

namespace manage {

using platform::display::MouseEvent;
using shell::Step;

ManageMed::ManageMed(ui::ModuleContext& context, std::shared_ptr<ManageFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void ManageMed::onRegister()
{
    // The stage listeners go on before addChild: adding the view to a layer on the stage raises
    // ADDED_TO_STAGE, and a listener attached later would miss it.
    listen(frame(), platform::Event::ADDED_TO_STAGE, &ManageMed::onAddedToStage);
    listen(frame(), platform::Event::REMOVED_FROM_STAGE, &ManageMed::onRemovedFromStage);
    shell::Application::interese()->mainFrame()->addChild(framePtr());
}

void ManageMed::onRemove()
{
    m_shown.clear();
    // Only the hub's own view: whatever else stands on the main layer is another module's.
    if (auto* holder = frame().parent())
        holder->removeChild(&frame());
}

void ManageMed::onAddedToStage(platform::Event& event)
{
    // Only the hub's own arrival counts, not an event whose target is some other object.
    if (event.target() != &frame())
        return;
    m_context.calls.titleBar().changStatus(shell::LanguageRunner::getLanguageText("qiu_dui_guanli"));
    ManageFrame& hub = frame();
    m_shown.clear();
    m_shown.push_back(hub.carousel->addEventListener<ui::selectMatchEvent>(
        ui::selectMatchEvent::SELECT_CLICK, [this](ui::selectMatchEvent& chosen) { select_click(chosen); }));
    m_shown.push_back(hub.btn_back->addEventListener<MouseEvent>(
        MouseEvent::CLICK, [this](MouseEvent& click) { onBack(click); }));
    hub.carousel->setInit();
}

void ManageMed::onRemovedFromStage(platform::Event& event)
{
    if (event.target() == &frame())
        m_shown.clear();
}

void ManageMed::select_click(ui::selectMatchEvent& event)
{
    const std::string key = event._obj.toString();
    for (const ManageCard& card : frame().cards()) {
        // A card that opens nothing is skipped even when its key matches, so a press on lingjiang
        // runs through the loop without effect.
        if (card.key != key || !card.opens)
            continue;
        m_context.navigator.go({Step::closerFacade("manageFacade"), Step::startFacade(*card.opens)});
        return;
    }
}

void ManageMed::onBack(MouseEvent&)
{
    m_context.navigator.go({Step::closerFacade("manageFacade"), Step::startFacade("mainInterFaceFacade")});
}

} // namespace manage
