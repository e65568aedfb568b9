/*
 * Draws one guide step and animates it. setValue stores the hole, rebuilds the veil and places the
 * arrow; a step with an arrow also starts the pulse, which redraws the outline from the stored
 * hole on each frame. Leaving the stage stops the pulse, and the next step with an arrow starts it
 * again.
 */
#include "modules/tutorial/newUserFrame.h"

#include "modules/tutorial/names.h"
#include "ui/components/DastroComponent.h"

#include <algorithm>

namespace tutorial {

newUserFrame::newUserFrame()
    : veil(std::make_shared<platform::display::Sprite>())
    , outline(std::make_shared<platform::display::Shape>())
    , arrow(std::make_shared<ui::MxBitmap>())
{
    setName(std::string(names::overlay));
    veil->setName(std::string(names::veil));
    outline->setName(std::string(names::outline));
    arrow->setName(std::string(names::arrow));
    arrow->setSize(kArrowSize, kArrowSize);
    arrow->setVisible(false);
    addChild(veil);
    addChild(outline);
    addChild(arrow);
    btn_Step = ui::DastroComponent::createButton(this,
        {.x = 850,
            .y = 590,
            .width = 105,
            .height = 40,
            .skin = "btn7",
            .label = "跳过",
            .size = 16,
            .color = 0});
    btn_Step->setName(std::string(names::skipButton));
    addEventListener(platform::Event::REMOVED_FROM_STAGE, this, &newUserFrame::onRemovedFromStage);
}

void newUserFrame::setValue(const GuideStep* step)
{
    if (!step)
        return;
    // Taken out and put back at index 0, so the veil stays beneath the outline, arrow and button.
    if (veil->parent())
        removeChild(veil.get());
    auto& g = veil->graphics();
    g.clear();
    m_rect = step->rect;
    if (step->dims()) {
        // Clamping each far edge to at least the near one keeps the sizes from going negative. A
        // hole of 250,583,147,49 gives top 583, bottom 632, left 250 and right 397, so the strip
        // below it is 8 high.
        const StepRect& r = *m_rect;
        const double top = std::clamp(r.y, 0.0, kStageHeight);
        const double bottom = std::clamp(r.y + r.height, top, kStageHeight);
        const double left = std::clamp(r.x, 0.0, kStageWidth);
        const double right = std::clamp(r.x + r.width, left, kStageWidth);
        g.beginFill(kVeilColor, kVeilAlpha);
        g.drawRect(0, 0, kStageWidth, top);
        g.drawRect(0, top, left, bottom - top);
        g.drawRect(right, top, kStageWidth - right, bottom - top);
        g.drawRect(0, bottom, kStageWidth, kStageHeight - bottom);
        g.endFill();
    }
    addChildAt(veil, 0);
    if (step->showsArrow()) {
        arrow->setX(step->arrow->x);
        arrow->setY(step->arrow->y);
        arrow->setVisible(true);
        m_counter = 0;
        m_rising = true;
        startPulse();
    } else {
        arrow->setVisible(false);
    }
}

void newUserFrame::startPulse()
{
    // A second frame listener would advance the pulse twice per frame.
    if (m_pulsing)
        return;
    m_pulsing = true;
    m_frames = addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { pulse(); });
}

void newUserFrame::pulse()
{
    auto& g = outline->graphics();
    g.clear();
    // The counter runs between -1 and 6: at 6 the next frame turns down, at -1 it turns up. The
    // arrow moves by the same steps, so it doesn't drift.
    if (m_counter > 5)
        m_rising = false;
    else if (m_counter < 0)
        m_rising = true;
    arrow->setY(arrow->y() + (m_rising ? -1 : 1));
    m_counter += m_rising ? 1 : -1;
    if (!m_rect)
        return;
    // The counter's low point of -1 would be a negative line width.
    g.lineStyle(std::max(m_counter, 0), kOutlineColor);
    g.drawRect(m_rect->x, m_rect->y, m_rect->width, m_rect->height);
}

void newUserFrame::onRemovedFromStage(platform::Event& event)
{
    // Events whose target is a child must not stop the pulse.
    if (event.target() != this)
        return;
    outline->graphics().clear();
    m_frames.reset();
    m_pulsing = false;
}

} // namespace tutorial
