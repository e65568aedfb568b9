/*
 * Draws a tile from two layers: a picture that ignores the pointer and, above it, an invisible
 * polygon that takes it. The polygon's over, out and down events all end in show(), which records
 * the look and swaps the bitmap. A press also leaves a listener on the stage, held in m_release
 * until the button comes up or rest() drops it.
 */
#include "modules/mainscreen/MainInterFaceButton.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "ui/components/Toolkit.h"

namespace mainscreen {

using namespace platform::display;

std::vector<Point> MainInterFaceButtonConfig::getButtonPointArray(std::string_view)
{
    // Starts at the top left and runs clockwise, y growing downwards; the closing edge from (15,
    // 61) back to (40, 12) is left to endFill().
    return {{40, 12}, {100, 12}, {125, 61}, {100, 115}, {40, 115}, {15, 61}};
}

MainInterFaceButton::MainInterFaceButton(std::string key)
    : m_key(std::move(key))
{
    setName(m_key);
    // Covers the tile itself only; its children can still be hit, which maskSprite depends on.
    setMouseEnabled(false);
    // File suffixes count from 1, the array from 0: "bisai_1" lands in m_pictures[0].
    for (int state = 0; state < 3; ++state)
        m_pictures[state] = ui::Toolkit::picture(m_key + "_" + std::to_string(state + 1));

    // The picture lies in a holder that is transparent to the pointer, so a
    // corner of it over a neighbour's hexagon never takes that neighbour's press.
    auto holder = std::make_shared<Sprite>();
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    m_picture = std::make_shared<Bitmap>(m_pictures[0]);
    holder->addChild(m_picture);
    addChild(holder);

    maskSprite = std::make_shared<Sprite>();
    maskSprite->setName(m_key + "_hit");
    const auto corners = MainInterFaceButtonConfig::getButtonPointArray(m_key);
    auto& g = maskSprite->graphics();
    // Alpha 0 keeps the shape unseen, yet it still counts for hit testing.
    g.beginFill(0x000000, 0);
    g.moveTo(corners.front().x, corners.front().y);
    for (size_t i = 1; i < corners.size(); ++i)
        g.lineTo(corners[i].x, corners[i].y);
    g.endFill();
    addChild(maskSprite);

    maskSprite->addEventListener(MouseEvent::MOUSE_OVER, this, &MainInterFaceButton::onOver);
    maskSprite->addEventListener(MouseEvent::MOUSE_OUT, this, &MainInterFaceButton::onOut);
    maskSprite->addEventListener(MouseEvent::MOUSE_DOWN, this, &MainInterFaceButton::onDown);
}

void MainInterFaceButton::setHitEnabled(bool enabled)
{
    maskSprite->setMouseEnabled(enabled);
}

bool MainInterFaceButton::hitEnabled() const
{
    return maskSprite->mouseEnabled();
}

void MainInterFaceButton::rest()
{
    m_release.reset();
    show(Look::Rest);
}

void MainInterFaceButton::show(Look look)
{
    m_look = look;
    // Look counts from 1, so Over (2) picks m_pictures[1], the "_2" picture.
    m_picture->setBitmapData(m_pictures[static_cast<int>(look) - 1]);
}

void MainInterFaceButton::onOver(platform::Event&)
{
    show(Look::Over);
}

void MainInterFaceButton::onOut(platform::Event&)
{
    show(Look::Rest);
}

void MainInterFaceButton::onDown(platform::Event&)
{
    show(Look::Pressed);
    // Off the stage there is nowhere to hear the release, so the pressed look stays until the next
    // over, out or rest().
    if (auto* where = stage()) {
        // Wherever the press ends, the tile goes back to rest once.
        m_release = where->addEventListener(MouseEvent::MOUSE_UP, [this](platform::Event&) {
            show(Look::Rest);
            m_release.reset();
        });
    }
}

} // namespace mainscreen
