/*
 * Runs a page's build step once, then announces it, so UI_INIT listeners find onInit() finished.
 */
#include "ui/components/TabContainer.h"

#include "ui/components/Canvas.h"
#include "ui/components/UIEvent.h"

namespace ui {

TabContainer::TabContainer(std::string_view qualifiedName)
    : m_qualifiedName(qualifiedName)
{
    setClassName(std::string(classPart(qualifiedName)));
}

void TabContainer::init()
{
    if (m_done)
        return;
    // Set before onInit(), so an init() call from inside it returns instead of building again.
    m_done = true;
    onInit();
    UIEvent event(UIEvent::UI_INIT);
    dispatchEvent(event);
}

} // namespace ui
