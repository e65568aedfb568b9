/*
 * Shows part of a taller content object through a fixed window and draws a bar for the position.
 * Moves go through scrollTo, which clamps the position, shifts the view's scroll rectangle and
 * redraws the bar. Content height is read at that moment, so content that grows later needs
 * another scrollTo before range and bar fit it.
 */
#include "ui/boxes/MessageScroll.h"

#include <algorithm>

namespace ui {

MessageScroll::MessageScroll(int viewWidth, int viewHeight, int barX, int barY, int barHeight)
    : m_viewWidth(viewWidth)
    , m_viewHeight(viewHeight)
    , m_barX(barX)
    , m_barY(barY)
    , m_barHeight(barHeight)
{
    setClassName("ScrollSpriteContainer");
    m_view = std::make_shared<platform::display::Sprite>();
    // A transparent fill so the wheel over empty parts of the view counts.
    m_view->graphics().beginFill(0, 0);
    m_view->graphics().drawRect(0, 0, viewWidth, viewHeight);
    m_view->graphics().endFill();
    m_view->setScrollRect(platform::display::Rectangle {0, 0, double(viewWidth), double(viewHeight)});
    addChild(m_view);
    m_bar = std::make_shared<platform::display::Shape>();
    addChild(m_bar);
    addEventListener(platform::display::MouseEvent::MOUSE_WHEEL, this, &MessageScroll::onWheel);
}

// Null content empties the view and, through scrollTo(0), clears the bar.
void MessageScroll::addContainer(std::shared_ptr<platform::display::DisplayObject> content)
{
    if (m_content)
        m_view->removeChild(m_content.get());
    m_content = std::move(content);
    if (m_content)
        m_view->addChild(m_content);
    scrollTo(0);
}

void MessageScroll::scrollTo(double position)
{
    const double contentHeight = m_content ? m_content->height() : 0;
    // Content shorter than the view would give a negative upper bound, which std::clamp does not
    // allow with a lower bound of 0.
    const double most = std::max(0.0, contentHeight - m_viewHeight);
    m_position = std::clamp(position, 0.0, most);
    m_view->setScrollRect(
        platform::display::Rectangle {0, m_position, double(m_viewWidth), double(m_viewHeight)});
    drawBar();
}

void MessageScroll::onWheel(platform::display::MouseEvent& event)
{
    // A positive delta moves towards the top: delta 3 at position 100 gives 40.
    scrollTo(m_position - event.delta() * 20);
}

void MessageScroll::drawBar()
{
    auto& g = m_bar->graphics();
    g.clear();
    const double contentHeight = m_content ? m_content->height() : 0;
    // Past this point contentHeight - m_viewHeight is above zero, as the division for top needs.
    if (contentHeight <= m_viewHeight)
        return;
    g.beginFill(0x3C4360, 0.25);
    g.drawRoundRect(m_barX, m_barY, 6, m_barHeight, 6);
    g.endFill();
    // With a bar of 120, a view of 125 and content of 500, the thumb is 30 high and travels 90; at
    // the furthest position, 375, its foot meets the bar's end. The floor of 16 keeps it visible
    // for very long content.
    const double thumb = std::max(16.0, m_barHeight * m_viewHeight / contentHeight);
    const double travel = m_barHeight - thumb;
    const double top = m_barY + travel * m_position / (contentHeight - m_viewHeight);
    g.beginFill(0x3C4360, 0.8);
    g.drawRoundRect(m_barX, top, 6, thumb, 6);
    g.endFill();
}

} // namespace ui
