// The base of every module screen and pop-up box the tutorial follows: each
// time it enters the stage it announces its qualified class name
// ("pkg.path::Class") on the bus as "new_Step", and each time it leaves,
// that name followed by "_Close".
//
//   class messageAlert : public Alert {
//   public:
//       static constexpr std::string_view kQualifiedName = "ui.Alert::messageAlert";
//       messageAlert() : Alert(kQualifiedName) { }
//   };
#pragma once

#include "platform/display/Sprite.h"

#include <string>
#include <string_view>

namespace ui {

class Canvas : public platform::display::Sprite {
public:
    ~Canvas() override;

    const std::string& qualifiedClassName() const { return m_qualifiedName; }
    // The screen's own one-time building; the base never calls it.
    virtual void onInit() { }

protected:
    // Also names the display object after the class (the part after "::").
    explicit Canvas(std::string_view qualifiedName);

private:
    void onAddedToStage(platform::Event& event);
    void onRemovedFromStage(platform::Event& event);

    std::string m_qualifiedName;
};

// The part after "::" of a qualified class name (all of it without one).
std::string_view classPart(std::string_view qualifiedName);

} // namespace ui
