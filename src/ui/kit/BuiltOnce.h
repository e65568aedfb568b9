// A frame that draws its controls once, the first time it is needed, and
// is reused for every later opening: build() runs the subclass's onBuild()
// on the first call only (C++ does not dispatch to a subclass from a base
// constructor, so the drawing cannot run there).
//
//   class LoginFrame : public ui::BuiltOnce<platform::display::Sprite> {
//   protected:
//       void onBuild() override;   // the fields and buttons
//   };
//   frame->build();                // when the screen is first shown
#pragma once

#include "platform/display/Sprite.h"

#include <utility>

namespace ui {

template <class Base = platform::display::Sprite> class BuiltOnce : public Base {
public:
    template <class... Args>
    explicit BuiltOnce(Args&&... args)
        : Base(std::forward<Args>(args)...)
    {
    }

    bool built() const { return m_built; }
    void build()
    {
        if (m_built)
            return;
        m_built = true;
        onBuild();
    }

protected:
    virtual void onBuild() = 0;

private:
    bool m_built = false;
};

} // namespace ui
