// The base of the floating panels shown next to the pointer. Turned on, a
// tip shows at the pointer (12 px off on the web, at the finger on phones)
// and, on the web, follows every move until turned off. It stays inside
// the 960 x 640 design area at the right and bottom edges.
//
// The pointer is taken in the coordinates of the tip's parent, so a tip on
// a scaled and letterboxed phone screen stands at the finger.
#pragma once

#include "platform/core/Value.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"

#include <memory>

namespace ui {

class Tip : public platform::display::Sprite {
public:
    static constexpr double kWebOffset = 12;

    Tip();
    ~Tip() override;

    void setMouseFollow(bool on);
    bool mouseFollow() const { return m_follow; }
    // Shows DATA; empty in the base.
    virtual void setValue(const platform::Value& data);

protected:
    explicit Tip(std::string className);

private:
    void place();
    void onStageMove(platform::display::MouseEvent& event);
    void stopFollowing();

    bool m_follow = false;
    std::weak_ptr<platform::display::DisplayObject> m_followStage;
};

} // namespace ui
