// The pictures behind a button's label. A skin is told the pointer state
// and shows, on each update(), the library picture for it at the picture's
// own size: "btnSkin_" + key + "_up" / "_down" (/ "_over" for the Ex skin),
// or "tabBtn_" + key + "_selected" / "_up" for a tab button. A picture the
// library lacks shows nothing; the button keeps working.
#pragma once

#include "platform/display/Bitmap.h"

#include <string>
#include <string_view>

namespace ui {

class UIComponent;
class TabButton;

namespace SkinState {
inline constexpr std::string_view mouseOver = "mouseOver";
inline constexpr std::string_view mouseOut = "mouseOut";
inline constexpr std::string_view mouseDown = "mouseDown";
inline constexpr std::string_view mouseUp = "mouseUp";
} // namespace SkinState

class ISkin {
public:
    virtual ~ISkin() = default;
    virtual void update(int width, int height) = 0;
    virtual UIComponent* componnet() const = 0;
    virtual const std::string& state() const = 0;
    virtual void setState(std::string_view state) = 0;
};

// A skin that shows nothing; the base of the picture skins.
class BitmapSkin : public platform::display::Bitmap, public ISkin {
public:
    explicit BitmapSkin(UIComponent* component);

    void update(int width, int height) override;
    UIComponent* componnet() const override { return m_component; }
    const std::string& state() const override { return m_state; }
    void setState(std::string_view state) override { m_state = state; }

    // The library name last asked for; empty before the first update.
    const std::string& shownPicture() const { return m_shownPicture; }

protected:
    void show(std::string name);

private:
    UIComponent* m_component; // the owner, which outlives its skin
    std::string m_state;
    std::string m_shownPicture;
};

class ButtonSkin : public BitmapSkin {
public:
    ButtonSkin(UIComponent* component, std::string key);
    void update(int width, int height) override;

protected:
    const std::string& key() const { return m_key; }

private:
    std::string m_key;
};

class ButtonSkinEx : public ButtonSkin {
public:
    using ButtonSkin::ButtonSkin;
    void update(int width, int height) override;
};

class TabButtonSkin : public BitmapSkin {
public:
    TabButtonSkin(TabButton* button, std::string key);
    void update(int width, int height) override;

private:
    TabButton* m_button;
    std::string m_key;
};

} // namespace ui
