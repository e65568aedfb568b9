/*
 * The picture is painted straight onto the sprite's own graphics and the label sits above it as a
 * child, so switching looks repaints only the background.
 */
#include "ui/components/BtnBmpXT.h"

#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"

namespace ui {

BtnBmpXT::BtnBmpXT(std::string_view text, double x, double y, int width, int height, std::string upPicture,
    std::string downPicture, double fontSize)
    : m_width(width)
    , m_height(height)
    , m_up(std::move(upPicture))
    , m_down(std::move(downPicture))
{
    setClassName("BtnBmpXT");
    setX(x);
    setY(y);
    setButtonMode(true);
    label = DastroComponent::addTextField(this,
        {.text = text,
            .x = 0,
            .y = 5,
            .width = double(width),
            .size = fontSize,
            .color = 0xFFFFFF,
            .autoSize = AutoSize::Center});
    btnUp();
}

void BtnBmpXT::btnUp()
{
    draw(m_up);
}

void BtnBmpXT::btnDwon()
{
    draw(m_down);
}

void BtnBmpXT::draw(const std::string& picture)
{
    // Without this clear each switch would stack another picture on the earlier ones and the
    // drawing would keep growing.
    graphics().clear();
    GDI::drawBitmap(graphics(), 0, 0, m_width, m_height, Toolkit::picture(picture));
}

} // namespace ui
