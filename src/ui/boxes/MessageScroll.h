// The clipped area a long message reads in: a 490 x 125 window over one
// content container, with a thin bar at (462, 4) and the wheel or a drag
// to move it.
// FIXME: the shared scroll container takes this place once it exists.
#pragma once

#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <memory>

namespace ui {

class MessageScroll : public platform::display::Sprite {
public:
    MessageScroll(int viewWidth, int viewHeight, int barX, int barY, int barHeight);

    // Replaces the scrolled content and goes back to its top.
    void addContainer(std::shared_ptr<platform::display::DisplayObject> content);
    double scrollPosition() const { return m_position; }
    void scrollTo(double position);

private:
    void onWheel(platform::display::MouseEvent& event);
    void drawBar();

    int m_viewWidth, m_viewHeight, m_barX, m_barY, m_barHeight;
    double m_position = 0;
    std::shared_ptr<platform::display::Sprite> m_view;
    std::shared_ptr<platform::display::DisplayObject> m_content;
    std::shared_ptr<platform::display::Shape> m_bar;
};

} // namespace ui
