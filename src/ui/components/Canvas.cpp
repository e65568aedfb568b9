/*
 * Turns a display object's stage events into tutorial steps on the bus. The constructor stores the
 * qualified name and registers both listeners, so a subclass needs only to pass its name.
 */
#include "ui/components/Canvas.h"

#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"

namespace ui {

std::string_view classPart(std::string_view qualifiedName)
{
    // The last "::" counts: "ui.Alert::messageAlert" gives "messageAlert".
    const auto at = qualifiedName.rfind("::");
    return at == std::string_view::npos ? qualifiedName : qualifiedName.substr(at + 2);
}

Canvas::Canvas(std::string_view qualifiedName)
    : m_qualifiedName(qualifiedName)
{
    setClassName(std::string(classPart(qualifiedName)));
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &Canvas::onAddedToStage);
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &Canvas::onRemovedFromStage);
}

Canvas::~Canvas() = default;

void Canvas::onAddedToStage(platform::Event& event)
{
    // Only an event aimed at this object counts, so one coming from a nested canvas is not
    // announced under the outer name.
    if (event.target() == this)
        shell::EventBus::dispatchEvent(shell::ActionCollection::new_Step, m_qualifiedName);
}

void Canvas::onRemovedFromStage(platform::Event& event)
{
    if (event.target() == this)
        shell::EventBus::dispatchEvent(shell::ActionCollection::new_Step, m_qualifiedName + "_Close");
}

} // namespace ui
