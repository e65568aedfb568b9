/*
 * Turns each invalidate request into a direct validate call, so the component's work is finished
 * before the request returns.
 */
#include "ui/components/LayoutManager.h"

#include "ui/components/UIComponent.h"

namespace ui {

LayoutManager& LayoutManager::shared()
{
    static LayoutManager manager;
    return manager;
}

void LayoutManager::invalidateProperties(UIComponent& component)
{
    component.validateProperties();
}

void LayoutManager::invalidateDisplayList(UIComponent& component)
{
    component.validateDisplayList();
}

} // namespace ui
