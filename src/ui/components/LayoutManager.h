// The root's layout service: components hand themselves here when they ask
// to be validated, and it validates them at once (no queue, no waiting for
// the next frame).
#pragma once

namespace ui {

class UIComponent;

class LayoutManager {
public:
    // The one service of the run.
    static LayoutManager& shared();

    void invalidateProperties(UIComponent& component);
    void invalidateDisplayList(UIComponent& component);
};

} // namespace ui
