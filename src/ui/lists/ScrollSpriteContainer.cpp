/*
 * Scrolls a content object by moving the holder it sits in, inside a clipping sprite that stays
 * still. Drags and the wheel both go through the bar, which sets the holder's y. addContainer
 * sizes the bar, returns to the top and records the height that drags use. A press on the holder
 * starts a drag, each frame turns the pointer's travel into a handle position, and a release on
 * the stage ends it. cullRows attaches or detaches a FixedList's rows and does nothing for other
 * content.
 */
#include "ui/lists/ScrollSpriteContainer.h"

#include "platform/display/Stage.h"
#include "shell/records/GameConfig.h"
#include "shell/root/ScreenAdm.h"

#include <cmath>

namespace ui {

using platform::display::MouseEvent;
using platform::display::Sprite;

ScrollSpriteContainer::ScrollSpriteContainer(
    double windowWidth, double windowHeight, double barX, double barY, int barHeight)
    : Sprite("ScrollSpriteContainer")
    , m_clip(std::make_shared<Sprite>())
    , m_holder(std::make_shared<Sprite>())
{
    m_clip->setName("scrollClip");
    m_holder->setName("scrollContent");
    setMask(windowWidth, windowHeight);
    addChild(m_clip);
    m_clip->addChild(m_holder);
    // The bar records the holder's present y as the top, so the holder has to be unscrolled here.
    scrollSpriteBar = std::make_shared<ScrollSpriteBar>(m_holder.get(), barHeight);
    scrollSpriteBar->setX(barX);
    scrollSpriteBar->setY(barY);
    addChild(scrollSpriteBar);
    m_dragsOn = shell::GameConfig::client == 1;
    addEventListener(platform::Event::ADDED_TO_STAGE, this, &ScrollSpriteContainer::onAddedToStage);
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &ScrollSpriteContainer::onWheel);
}

ScrollSpriteContainer::~ScrollSpriteContainer()
{
    endDrag();
}

void ScrollSpriteContainer::onAddedToStage(platform::Event& event)
{
    if (event.target() == this && m_dragsOn)
        listenForDrags();
}

void ScrollSpriteContainer::listenForDrags()
{
    // Keyed by owner and method, so arriving again does not add a second.
    m_holder->addEventListener(MouseEvent::MOUSE_DOWN, this, &ScrollSpriteContainer::onPress);
}

void ScrollSpriteContainer::addContainer(std::shared_ptr<platform::display::DisplayObject> content)
{
    // The content on show given again stays where it is: only the bar and
    // the scroll start afresh.
    const bool same = content && content == m_content && m_content->parent() == m_holder.get();
    // Old content that has since moved to another parent is left there.
    if (!same && m_content && m_content->parent() == m_holder.get())
        m_holder->removeChild(m_content.get());
    m_content = std::move(content);
    m_list = std::dynamic_pointer_cast<FixedList>(m_content);
    if (!m_content)
        return;
    if (!same)
        m_holder->addChild(m_content);
    scrollSpriteBar->update(m_content->height());
    // 0 is clamped to 20, the handle's top, which puts the holder back at its start. It follows
    // update(), which sets the limits for the new content.
    scrollSpriteBar->setY(0);
    // Taken before cullRows, as detached rows may no longer count towards the height.
    m_contentHeight = m_content->height();
    if (shell::GameConfig::client == 1)
        cullRows();
}

void ScrollSpriteContainer::update(double contentHeight)
{
    scrollSpriteBar->update(contentHeight);
}

void ScrollSpriteContainer::setEvents()
{
    // The flag also makes wheel turns cull rows. The press listener is added at once, as the
    // container may already be on the stage.
    m_dragsOn = true;
    listenForDrags();
    scrollSpriteBar->removeEvents();
}

void ScrollSpriteContainer::setVisible(bool visible)
{
    scrollSpriteBar->setVisible(visible);
}

void ScrollSpriteContainer::setMask(double width, double height)
{
    const platform::display::Rectangle window {0, 0, width, height};
    m_clip->setScrollRect(window);
    // The wheel finds the window between and below the rows too.
    setWheelArea(window);
}

// Measured in the container, which stays put while the holder scrolls, so the content's own
// movement does not enter the travel.
int ScrollSpriteContainer::pointerY() const
{
    const auto* stage = this->stage();
    return stage ? int(std::trunc(globalToLocal(stage->pointerPosition()).y)) : 0;
}

void ScrollSpriteContainer::onPress(MouseEvent& event)
{
    // The rows below already had the press; nothing above gets it.
    event.stopImmediatePropagation();
    auto* stage = this->stage();
    if (!stage)
        return;
    // Clears a drag still open before new start values are taken.
    endDrag();
    m_dragging = true;
    m_startHandleY = scrollSpriteBar->getY();
    m_startPointerY = pointerY();
    m_dragStage = stage->weak_from_this();
    addEventListener(platform::Event::ENTER_FRAME, this, &ScrollSpriteContainer::onFrame);
    stage->addEventListener(MouseEvent::MOUSE_UP, this, &ScrollSpriteContainer::onRelease);
}

void ScrollSpriteContainer::onFrame(platform::Event&)
{
    // Judges the rows where the last frame left them; onRelease culls once more for the final
    // place.
    cullRows();
    const int S = scrollSpriteBar->scrollHeight();
    if (!(m_contentHeight > S))
        return;
    const int travel = int(std::trunc(-double(pointerY() - m_startPointerY)));
    // A finger 100 px up, with S = 415 and a height of 1000, gives 29.05, so the handle goes down
    // 29 px; over its range of 218 that lifts the content about 78 px. Counting from the press
    // keeps rounding from adding up.
    const int moved = int(std::trunc(travel / m_contentHeight * S * kDragFactor));
    scrollSpriteBar->setY(m_startHandleY + moved);
}

void ScrollSpriteContainer::onRelease(MouseEvent& event)
{
    event.stopImmediatePropagation();
    endDrag();
    cullRows();
}

void ScrollSpriteContainer::onWheel(MouseEvent& event)
{
    // A drag places the content from the finger on every frame.
    if (m_dragging || !scrollSpriteBar->scrollLines(event.delta()))
        return;
    event.stopPropagation();
    if (m_dragsOn)
        cullRows();
}

void ScrollSpriteContainer::endDrag()
{
    m_dragging = false;
    removeEventListener(platform::Event::ENTER_FRAME, this, &ScrollSpriteContainer::onFrame);
    auto stage = m_dragStage.lock();
    m_dragStage.reset();
    if (stage)
        stage->removeEventListener(MouseEvent::MOUSE_UP, this, &ScrollSpriteContainer::onRelease);
}

void ScrollSpriteContainer::cullRows()
{
    auto list = m_list.lock();
    if (!list)
        return;
    // The device screen's short side; an unfitted screen counts as the design height.
    const double screenHeight = shell::ScreenAdm::_NowScreenHeight > 0 ? shell::ScreenAdm::_NowScreenHeight
                                                                       : shell::ScreenAdm::kDesignHeight;
    // Rows past length() hold no data and must stay detached, so they are not visited.
    const int count = std::min(list->length(), int(list->listElementArr.size()));
    for (int i = 0; i < count; ++i) {
        const auto& row = list->listElementArr[size_t(i)];
        // Through the list, so a detached row is judged where it would stand.
        const double stageY = list->localToGlobal({row->x(), row->y()}).y;
        const bool attached = row->parent() == list.get();
        // The limits themselves still count as visible: on a 640 px screen, row tops from -70 to
        // 640 stay attached.
        if (stageY < kCullAbove || stageY > screenHeight) {
            if (attached)
                list->removeChild(row.get());
        } else if (!attached) {
            // Appends, so after scrolling back the child order can differ from listElementArr; the
            // row keeps its own x and y.
            list->addChild(row);
        }
    }
}

} // namespace ui
