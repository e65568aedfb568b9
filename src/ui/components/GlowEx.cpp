/*
 * Drives the glow from the target's own frame events; each pulse steps the blur and sets a new
 * filter list.
 */
#include "ui/components/GlowEx.h"

namespace ui {

GlowEx::GlowEx(uint32_t color)
    : m_color(color)
{
}

void GlowEx::startGlow(const std::shared_ptr<platform::display::DisplayObject>& target)
{
    // Drops an earlier subscription first; blur and step are kept, so a restarted glow continues
    // from where it stood.
    stop();
    if (!target)
        return;
    m_target = target;
    m_frames = target->addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { pulse(); });
}

void GlowEx::stop()
{
    m_frames.reset();
    m_target.reset();
}

void GlowEx::pulse()
{
    auto target = m_target.lock();
    if (!target)
        return;
    m_blur += m_step;
    if (m_blur >= 20)
        m_step = -1;
    else if (m_blur <= 1)
        m_step = 1;
    platform::display::GlowFilter glow;
    glow.color = m_color;
    glow.alpha = 1;
    glow.blurX = m_blur;
    glow.blurY = m_blur;
    target->setFilters({glow});
}

} // namespace ui
