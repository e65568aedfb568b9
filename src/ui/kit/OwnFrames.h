// A module's own screens on the main layer. Where a module
// "empties the main layer" to show one of its screens, or on dispose, it
// takes away only these: another family's view on the layer stays.
//
//   frames.showOnly(m_resultFrame);   // the result replaces the list or the detail
#pragma once

#include "platform/display/DisplayObject.h"
#include "platform/display/DisplayObjectContainer.h"
#include "ui/components/ScreenParts.h"

#include <memory>
#include <vector>

namespace ui {

class OwnFrames {
public:
    void add(std::shared_ptr<platform::display::DisplayObject> frame)
    {
        m_frames.push_back(std::move(frame));
    }

    // Takes every own screen off the layer it stands on.
    void removeAll()
    {
        for (const auto& frame : m_frames)
            removeFromParent(*frame);
    }
    // The own screens go; FRAME comes onto LAYER.
    void showOnly(platform::display::DisplayObjectContainer& layer,
        const std::shared_ptr<platform::display::DisplayObject>& frame)
    {
        removeAll();
        layer.addChild(frame);
    }

private:
    std::vector<std::shared_ptr<platform::display::DisplayObject>> m_frames;
};

} // namespace ui
