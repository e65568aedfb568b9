// The base of the toolkit's widgets: a container with its own drawing area
// (width x height) and three hooks: build the children, apply properties,
// redraw. Asking for a redraw performs it at once, through the layout
// service; a redraw asked for from inside the redraw is dropped.
//
// Built in two steps, so the subclass's createChildren() runs:
//   auto button = UIComponent::create<Button>(166, 53);
#pragma once

#include "platform/display/Sprite.h"

#include <memory>
#include <utility>

namespace ui {

class UIComponent : public platform::display::Sprite {
public:
    // Constructs, then init(): the way every component is made.
    template <class T, class... Args> static std::shared_ptr<T> create(Args&&... args)
    {
        auto component = std::make_shared<T>(std::forward<Args>(args)...);
        component->init();
        return component;
    }

    UIComponent(int width, int height);
    ~UIComponent() override;

    // Runs createChildren() and waits for the first arrival on the stage,
    // which redraws. A second call does nothing.
    void init();
    bool initialized() const { return m_initialized; }

    void invalidateProperties();
    void validateProperties();
    void invalidateDisplayList();
    void validateDisplayList();

    // The drawing area, not the measured size of the children. Setting a
    // new value redraws at once; the same value does nothing.
    using Sprite::setHeight;
    using Sprite::setWidth;
    void setWidth(int width);
    void setHeight(int height);
    int getWidth() const { return m_width; }
    int getHeight() const { return m_height; }

protected:
    virtual void createChildren() { }
    virtual void commitProperties() { }
    virtual void updateDisplayList() { }

    int m_width;
    int m_height;

private:
    void onFirstAddedToStage(platform::Event& event);

    bool m_initialized = false;
    bool m_propertiesPending = false;
    bool m_displayPending = false;
};

} // namespace ui
