// The pop-up layer: adds and removes pop-ups, optionally clears the others,
// centres them in the 960 x 640 design area, and keeps one nearly
// transparent veil just below the newest modal pop-up, so nothing beneath
// it can be clicked.
//
//   popups.addPopUp(box);                                   // modal, alone, centred
//   popups.addPopUp(alert, {.removeOthers = false});        // stacked over the current one
//   popups.addPopUp(screen, {.centre = false});             // full screen at (0, 0)
//   popups.addPopUp(anim, {.modal = false, .removeOthers = false, .centre = false, .x = 300, .y = 120});
#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Shape.h"

#include <memory>
#include <string_view>
#include <vector>

namespace shell {

// An animation pop-up tells its kind, so the manager can announce the end
// of a task or strengthening animation.
class AnimationPopUp {
public:
    virtual ~AnimationPopUp() = default;
    virtual std::string_view animationKind() const = 0;
};

struct PopUpOptions {
    bool modal = true;
    bool removeOthers = true;
    bool centre = true;
    int x = 0; // design pixels, used when not centred
    int y = 0;
};

class PopupManager {
public:
    explicit PopupManager(std::shared_ptr<platform::display::DisplayObjectContainer> layer);

    void addPopUp(const std::shared_ptr<platform::display::DisplayObject>& target, PopUpOptions options = {});
    void removePopUp(platform::display::DisplayObject* target);
    void removeAllPopUp();

    // The managed layer; the title bar listens on it.
    const std::shared_ptr<platform::display::DisplayObjectContainer>& popUpLayer() const { return m_layer; }
    const std::shared_ptr<platform::display::Shape>& veil() const { return m_veil; }

private:
    struct Entry {
        std::weak_ptr<platform::display::DisplayObject> popUp;
        bool modal;
    };

    void placeVeil();
    void centre(platform::display::DisplayObject& target);

    std::shared_ptr<platform::display::DisplayObjectContainer> m_layer;
    std::shared_ptr<platform::display::Shape> m_veil;
    std::vector<Entry> m_entries; // newest first
};

} // namespace shell
