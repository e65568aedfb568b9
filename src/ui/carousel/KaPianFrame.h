// One large pressable menu card: a face ("selectMatchBtn0", pressed
// "selectMatchBtn1") with the card's picture drawn over it. A click on the
// card sends selectMatchEvent "selectClick" with the card's id.
//
// The picture layer lets the pointer through to the face, so a tap on the
// picture chooses the card as a tap on its rim does.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/components/Toolkit.h"

#include <memory>
#include <string>

namespace ui {

class KaPianFrame : public platform::display::Sprite {
public:
    KaPianFrame(BitmapDataRef picture, std::string id);
    ~KaPianFrame() override;

    std::string _id;

    const std::shared_ptr<platform::display::Sprite>& face() const { return m_face; }
    const std::shared_ptr<platform::display::Sprite>& pictureLayer() const { return m_picture; }
    bool pressed() const { return m_pressedLook->visible(); }

private:
    void onDown(platform::display::MouseEvent& event);
    void onUp(platform::display::MouseEvent& event);
    void onClick(platform::display::MouseEvent& event);
    void showPressed(bool pressed);

    std::shared_ptr<platform::display::Sprite> m_face;
    std::shared_ptr<platform::display::Bitmap> m_normalLook;
    std::shared_ptr<platform::display::Bitmap> m_pressedLook;
    std::shared_ptr<platform::display::Sprite> m_picture;
};

} // namespace ui
