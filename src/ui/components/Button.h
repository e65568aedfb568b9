// A label over a skin picture that follows the pointer: over, out, press
// (which plays "mouseclick" first), release. Callers give the skin right
// after making the button and before its label; setting the label draws.
//
//   auto ok = UIComponent::create<Button>(166, 53);
//   ok->setSkin(std::make_shared<ButtonSkin>(ok.get(), "tanChuKuang"));
//   ok->setLabel("确定");
//   ok->addEventListener(MouseEvent::CLICK, this, &Box::onOk);
#pragma once

#include "platform/core/Value.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "ui/components/Skins.h"
#include "ui/components/UIComponent.h"

#include <memory>
#include <string>

namespace ui {

class Button : public UIComponent {
public:
    static constexpr int kDefaultWidth = 65;
    static constexpr int kDefaultHeight = 21;

    explicit Button(int width = kDefaultWidth, int height = kDefaultHeight);
    ~Button() override;

    const std::shared_ptr<ISkin>& skin() const { return m_skin; }
    // Puts a display skin under the label; does not draw.
    void setSkin(std::shared_ptr<ISkin> skin);

    std::string label() const;
    // Sets the text and lays the button out at once (the first drawing).
    void setLabel(std::string_view text);

    bool enable() const { return mouseEnabled(); }
    // Off: no pointer input at all, drawn at opacity 0.4.
    void setEnable(bool on);

    // The label, public so the factory can colour it.
    std::shared_ptr<platform::display::TextField> _text;
    // Whatever the button stands for, parked by its caller.
    platform::Value data;

protected:
    void createChildren() override;
    void updateDisplayList() override;
    void updateSkin();

private:
    void onOver(platform::display::MouseEvent& event);
    void onOut(platform::display::MouseEvent& event);
    void onDown(platform::display::MouseEvent& event);
    void onUp(platform::display::MouseEvent& event);
    void pointerState(std::string_view state);

    std::shared_ptr<ISkin> m_skin;
};

// The arrow a mouse wheel presses on a paged widget: NEXT for a turn towards
// the player, PREVIOUS for one away; null when that arrow is off or missing,
// so the wheel goes on to the containers above.
Button* wheelArrow(const platform::display::MouseEvent& wheel, Button* previous, Button* next);

} // namespace ui
