// The one scrolling widget: a clipped window over one content object
// (usually a FixedList) with a ScrollSpriteBar beside it. The web edition
// scrolls by the bar; phones drag the content itself (the handle moves by
// 0.7 x the finger's travel x S / content height), and rows of a list that
// lie off the screen are detached while dragging and when content is set.
// On every edition the mouse wheel anywhere over the window (or the bar)
// scrolls it; a wheel it cannot use goes on to the containers above.
//
//   auto scroll = std::make_shared<ScrollSpriteContainer>(700, 415, 705, 0, 415);
//   scroll->addContainer(list);
#pragma once

#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/ScrollSpriteBar.h"

#include <memory>

namespace ui {

class ScrollSpriteContainer : public platform::display::Sprite {
public:
    // Rows whose stage y lies above this are detached while culling.
    static constexpr double kCullAbove = -70;
    static constexpr double kDragFactor = 0.7;

    ScrollSpriteContainer(double windowWidth, double windowHeight, double barX, double barY, int barHeight);
    ~ScrollSpriteContainer() override;

    // Replaces the content and scrolls back to the top; the content on show
    // given again stays attached and scrolls back to the top.
    void addContainer(std::shared_ptr<platform::display::DisplayObject> content);
    // Redraws the bar (-1 measures the content holder); the drag keeps the
    // height measured by addContainer.
    void update(double contentHeight = -1);
    // Content dragging on every edition; the bar's own input goes away.
    void setEvents();
    // The bar only; the content keeps scrolling.
    void setVisible(bool visible = false);
    void setMask(double width, double height);
    void removeListener() { }

    // The bar, public as screens reach for it.
    std::shared_ptr<ScrollSpriteBar> scrollSpriteBar;

    const std::shared_ptr<platform::display::Sprite>& contentHolder() const { return m_holder; }
    const std::shared_ptr<platform::display::DisplayObject>& content() const { return m_content; }
    bool dragging() const { return m_dragging; }
    // Detaches the list's rows that lie off the screen and re-attaches the rest.
    void cullRows();

private:
    void onAddedToStage(platform::Event& event);
    void onPress(platform::display::MouseEvent& event);
    void onFrame(platform::Event& event);
    void onRelease(platform::display::MouseEvent& event);
    void onWheel(platform::display::MouseEvent& event);
    void listenForDrags();
    void endDrag();
    int pointerY() const;

    std::shared_ptr<platform::display::Sprite> m_clip;
    std::shared_ptr<platform::display::Sprite> m_holder;
    std::shared_ptr<platform::display::DisplayObject> m_content;
    std::weak_ptr<FixedList> m_list;
    double m_contentHeight = 0;
    bool m_dragsOn = false;
    bool m_dragging = false;
    double m_startHandleY = 0;
    int m_startPointerY = 0;
    std::weak_ptr<platform::display::DisplayObject> m_dragStage;
};

} // namespace ui
