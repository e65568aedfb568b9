// A container with its own vector drawing, button behaviour and dragging.
#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

#include <optional>

namespace platform::display {

class Sprite : public DisplayObjectContainer {
public:
    Sprite();

    Graphics& graphics() { return m_graphics; }
    const Graphics& graphics() const { return m_graphics; }
    Graphics* ownGraphics() override { return &m_graphics; }
    using DisplayObject::ownGraphics;
    // A button-mode sprite shows the hand cursor (when useHandCursor) and
    // takes focus on a press.
    bool buttonMode() const { return m_buttonMode; }
    void setButtonMode(bool on);
    bool useHandCursor() const { return m_useHandCursor; }
    void setUseHandCursor(bool on) { m_useHandCursor = on; }
    // Another sprite whose shape is this one's pointer area.
    const std::shared_ptr<Sprite>& hitArea() const { return m_hitArea; }
    void setHitArea(std::shared_ptr<Sprite> area) { m_hitArea = std::move(area); }
    // A rectangle of its own coordinates where the mouse wheel finds this
    // sprite even over nothing drawn (the gaps of a scroll window); clicks
    // and roll-overs there still reach whatever lies beneath.
    const std::optional<Rectangle>& wheelArea() const { return m_wheelArea; }
    void setWheelArea(std::optional<Rectangle> area) { m_wheelArea = area; }

    // Follows the pointer until stopDrag() or the button is released; the
    // position stays within bounds (parent coordinates) when given.
    void startDrag(bool lockCenter = false, std::optional<Rectangle> bounds = std::nullopt);
    void stopDrag();

    Rectangle contentBounds(bool withStrokes = true) const override;
    bool hitTestContent(Point local, bool shapeFlag) const override;

protected:
    explicit Sprite(std::string className);

private:
    Graphics m_graphics;
    bool m_buttonMode = false;
    bool m_useHandCursor = true;
    std::shared_ptr<Sprite> m_hitArea;
    std::optional<Rectangle> m_wheelArea;
};

} // namespace platform::display
