// One hexagonal tile of the main screen. It shows the picture of its skin
// key in three states (KEY_1 at rest, KEY_2 with the pointer over it, KEY_3
// while pressed) and reacts only inside its hexagon, `maskSprite`: the tile
// and its picture take no pointer input, so a press on a picture corner
// reaches whatever lies below. Clicks on the hexagon bubble to the tile,
// where the main screen listens.
//
//   auto tile = std::make_shared<MainInterFaceButton>("bisai");
//   tile->addEventListener(MouseEvent::CLICK, ...);
#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Point.h"
#include "platform/display/Sprite.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace mainscreen {

struct MainInterFaceButtonConfig {
    // The hit polygon of the tile of KEY, in the tile's own coordinates,
    // traced in order; every key has the same hexagon.
    static std::vector<platform::display::Point> getButtonPointArray(std::string_view key);
};

class MainInterFaceButton : public platform::display::Sprite {
public:
    enum class Look { Rest = 1, Over = 2, Pressed = 3 };

    explicit MainInterFaceButton(std::string key);

    const std::string& key() const { return m_key; }
    Look look() const { return m_look; }
    // Back to the rest picture, a press in progress forgotten.
    void rest();
    // Whether the hexagon takes the pointer.
    void setHitEnabled(bool enabled);
    bool hitEnabled() const;

    std::shared_ptr<platform::display::Sprite> maskSprite;

private:
    void show(Look look);
    void onOver(platform::Event& event);
    void onOut(platform::Event& event);
    void onDown(platform::Event& event);

    std::string m_key;
    Look m_look = Look::Rest;
    std::shared_ptr<platform::display::Bitmap> m_picture;
    std::array<std::shared_ptr<platform::display::BitmapData>, 3> m_pictures;
    platform::ListenerToken m_release; // the stage's release after a press
};

} // namespace mainscreen
