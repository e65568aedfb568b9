/*
 * Builds a message line from three pictures and a label, and runs the layer that stacks such lines
 * and fades them out. setValue() adds a line to the deque and the display list together, and
 * onFrame() takes a spent one out of both. A weak pointer local to this file lets show() reach the
 * layer without owning it.
 */
#include "ui/boxes/PromptText.h"

#include "platform/display/Stage.h"
#include "ui/components/Toolkit.h"

namespace ui {
namespace {

std::shared_ptr<platform::display::Bitmap> piece(std::string_view name)
{
    auto bitmap = std::make_shared<platform::display::Bitmap>(Toolkit::picture(name));
    bitmap->setName(std::string(name));
    return bitmap;
}

} // namespace

PromptTextWithBG::PromptTextWithBG(std::string_view text)
{
    setClassName("PromptTextWithBG");
    head = piece("alert_A");
    middle = piece("alert_B");
    tail = piece("alert_C");
    middle->setX(kTextX);
    label = std::make_shared<platform::display::TextField>();
    platform::display::TextFormat format;
    format.size = 22;
    format.color = kColor;
    label->setDefaultTextFormat(format);
    label->setSelectable(false);
    label->setX(kTextX);
    label->setY(20);
    label->setWidth(100);
    label->setHeight(30);
    label->setText(std::string(text) + " ");
    const double textWidth = label->textWidth();
    if (textWidth > middle->width()) {
        // The label needs a gutter on both sides of the text; the band takes the bare text width.
        label->setWidth(textWidth + 2 * platform::display::TextField::kGutter);
        middle->setWidth(textWidth);
    }
    // Placed after the stretch: an unstretched 120 px middle puts the tail at 78 + 120 = 198.
    tail->setX(kTextX + middle->width());
    addChild(head);
    addChild(middle);
    addChild(tail);
    addChild(label);
}

namespace {

std::weak_ptr<PromptText>& sharedLine()
{
    static std::weak_ptr<PromptText> line;
    return line;
}

} // namespace

PromptText* PromptText::shared()
{
    // The lock ends with this statement, so the caller gets a plain pointer and no share in the
    // layer's lifetime.
    return sharedLine().lock().get();
}

void PromptText::show(std::string_view text)
{
    if (auto* line = shared())
        line->setValue(text);
}

void PromptText::setShared(const std::shared_ptr<PromptText>& line)
{
    sharedLine() = line;
}

PromptText::PromptText(const platform::Clock& clock)
    : m_clock(clock)
    , m_lastFadeMs(clock.nowMs())
{
    setClassName("PromptText");
    setName("_PrompText");
    setMouseEnabled(false);
    setMouseChildren(false);
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &PromptText::onAddedToStage);
    addEventListener(platform::Event::ENTER_FRAME, this, &PromptText::onFrame);
}

void PromptText::onAddedToStage(platform::Event& event)
{
    // The stage size is read once; until then lines are centred on 960 x 640.
    if (event.target() != this || m_placed || !stage())
        return;
    m_placed = true;
    m_stageWidth = stage()->designWidth();
    m_stageHeight = stage()->designHeight();
}

void PromptText::setValue(std::string_view text)
{
    // Earlier lines move before the new one joins the deque. With 70 px lines on a 640 px stage
    // the new line stands at 285 and the one before it at 215.
    for (const auto& line : m_lines)
        line->setY(line->y() - line->height());
    auto line = std::make_shared<PromptTextWithBG>(text);
    line->setX((m_stageWidth - line->width()) / 2);
    line->setY((m_stageHeight - line->height()) / 2);
    line->setAlpha(1);
    addChild(line);
    m_lines.push_back(std::move(line));
}

void PromptText::onFrame(platform::Event& event)
{
    if (event.target() != this)
        return;
    const auto now = m_clock.nowMs();
    if (now - m_lastFadeMs <= kFadeIntervalMs)
        return;
    // Restarting from now, not from the due time, makes a long stall cost one step instead of
    // several. The time is shared by the whole layer, so a new line's first step may come sooner
    // than 100 ms.
    m_lastFadeMs = now;
    if (m_lines.empty()) {
        removeChildren();
        return;
    }
    for (auto it = m_lines.begin(); it != m_lines.end();) {
        auto& line = *it;
        // Twenty steps of 0.05 land a hair above 0 in binary: that is 0.
        line->setAlpha(line->alpha() - kFadeStep);
        if (line->alpha() <= 1e-9) {
            // Taken off the display list first, because erase() invalidates the reference held in
            // line.
            removeChild(line.get());
            it = m_lines.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace ui
