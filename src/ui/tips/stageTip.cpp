/*
 * Fills a text field with HTML, measures the laid-out text, then shrinks the field and redraws the
 * panel to fit it.
 */
#include "ui/tips/stageTip.h"

#include "ui/components/DastroComponent.h"

namespace ui {

stageTip::stageTip()
    : Tip("stageTip")
{
    m_field = DastroComponent::addMultiLineTextField(
        this, {.x = 0, .y = 0, .width = 200, .height = 640, .size = 24, .color = 0xFFFFFF});
}

void stageTip::setValue(const platform::Value& data)
{
    // Widened before measuring; otherwise the text would wrap at the narrow width left by the call
    // before.
    m_field->setWidth(kWrapWidth);
    m_field->setHtmlText(data["description"].toString());
    platform::display::TextFormat size;
    size.size = kTextSize;
    // Applied after the HTML, so that it overrides the sizes given there.
    m_field->setTextFormat(size);
    const double w = m_field->textWidth();
    const double h = m_field->textHeight();
    m_field->setHeight(h + 10);
    m_field->setWidth(w + 10);
    drawBackground(w, h);
}

void stageTip::drawBackground(double w, double h)
{
    auto& g = graphics();
    // Without this, the panels of earlier calls would stay under the new one.
    g.clear();
    g.beginFill(0x211000, 0.9);
    g.drawRoundRect(0, 0, w + 10, h + 3, 10, 10);
    g.endFill();
    g.lineStyle(0, 0xFFFFFF, 0.8);
    g.beginFill(0x211000, 0.9);
    g.drawRoundRect(1, 1, w + 8, h, 10, 10);
    g.endFill();
}

} // namespace ui
