/*
 * Places a tip at the pointer and, where GameConfig::client is 0, moves it along by listening to
 * the stage. setMouseFollow shows and subscribes or hides and unsubscribes. The tip must be on a
 * stage before it is switched on, or it is neither placed nor subscribed.
 */
#include "ui/tips/Tip.h"

#include "platform/display/Stage.h"
#include "shell/records/GameConfig.h"
#include "shell/root/ScreenAdm.h"

namespace ui {

using platform::display::MouseEvent;

Tip::Tip()
    : Tip("Tip")
{
}

Tip::Tip(std::string className)
    : Sprite(std::move(className))
{
    setVisible(false);
    setMouseEnabled(false);
    setMouseChildren(false);
}

Tip::~Tip()
{
    stopFollowing();
}

void Tip::setValue(const platform::Value&)
{
}

void Tip::setMouseFollow(bool on)
{
    if (on == m_follow)
        return;
    m_follow = on;
    setVisible(on);
    if (!on) {
        stopFollowing();
        return;
    }
    place();
    if (shell::GameConfig::client == 0) {
        if (auto* stage = this->stage()) {
            // Held weakly, as the stage may go before the tip; stopFollowing then has nothing to
            // remove.
            m_followStage = stage->weak_from_this();
            stage->addEventListener(MouseEvent::MOUSE_MOVE, this, &Tip::onStageMove);
        }
    }
}

void Tip::stopFollowing()
{
    auto stage = m_followStage.lock();
    m_followStage.reset();
    if (stage)
        stage->removeEventListener(MouseEvent::MOUSE_MOVE, this, &Tip::onStageMove);
}

void Tip::onStageMove(MouseEvent&)
{
    place();
}

void Tip::place()
{
    const auto* stage = this->stage();
    if (!stage)
        return;
    platform::display::Point at = stage->pointerPosition();
    if (const auto* holder = parent())
        at = holder->globalToLocal(at);
    if (shell::GameConfig::client == 0) {
        at.x += kWebOffset;
        at.y += kWebOffset;
    }
    const double w = width();
    const double h = height();
    // At the right or bottom edge the tip is pulled back to end exactly at the design size,
    // measured in its parent's coordinates.
    if (at.x + w > shell::ScreenAdm::kDesignWidth)
        at.x = shell::ScreenAdm::kDesignWidth - w;
    if (at.y + h > shell::ScreenAdm::kDesignHeight)
        at.y = shell::ScreenAdm::kDesignHeight - h;
    setX(at.x);
    setY(at.y);
}

} // namespace ui
