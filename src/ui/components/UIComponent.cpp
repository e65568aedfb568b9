/*
 * Each request for a commit or redraw raises a pending flag and hands the component to the shared
 * layout service, which comes back through the matching validate method to run the subclass's
 * hook. The flag drops only after the hook returns, so a request made inside it ends at the flag.
 * Size setters feed the same redraw path.
 */
#include "ui/components/UIComponent.h"

#include "ui/components/LayoutManager.h"

namespace ui {

UIComponent::UIComponent(int width, int height)
    : m_width(width)
    , m_height(height)
{
}

UIComponent::~UIComponent() = default;

void UIComponent::init()
{
    if (m_initialized)
        return;
    // Set before the build, so an init() reached from inside createChildren() returns at once.
    m_initialized = true;
    createChildren();
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &UIComponent::onFirstAddedToStage);
}

void UIComponent::onFirstAddedToStage(platform::Event& event)
{
    // An event aimed at another object leaves the listener in place.
    if (event.target() != this)
        return;
    removeEventListener(platform::Event::ADDED_TO_STAGE, this, &UIComponent::onFirstAddedToStage);
    invalidateDisplayList();
}

void UIComponent::invalidateProperties()
{
    if (m_propertiesPending)
        return;
    m_propertiesPending = true;
    LayoutManager::shared().invalidateProperties(*this);
}

void UIComponent::validateProperties()
{
    if (!m_propertiesPending)
        return;
    commitProperties();
    m_propertiesPending = false;
}

void UIComponent::invalidateDisplayList()
{
    if (m_displayPending)
        return;
    m_displayPending = true;
    LayoutManager::shared().invalidateDisplayList(*this);
}

void UIComponent::validateDisplayList()
{
    if (!m_displayPending)
        return;
    updateDisplayList();
    m_displayPending = false;
}

void UIComponent::setWidth(int width)
{
    if (width == m_width)
        return;
    m_width = width;
    invalidateDisplayList();
}

void UIComponent::setHeight(int height)
{
    if (height == m_height)
        return;
    m_height = height;
    invalidateDisplayList();
}

} // namespace ui
