// A previous button, "current / total" in a page box, and a next button.
// A press on an arrow moves the page by one, redraws, and sends the new
// page in a bubbling FlipPageEvent. Disabled arrows keep the page in range;
// the handlers themselves do not check it. The mouse wheel over the bar, or
// over the list it pages, turns the page as the arrows would: towards the
// player is the next page.
//
//   auto bar = FlipPageBar::create<FlipPageBar>();
//   bar->setTotalCount(pages); bar->setCurrentCount(1);
//   bar->addEventListener(FlipPageEvent::FLIP_PAGE_EVENT, this, &RankMed::onPage);
//   bar->turnPagesWithWheelOver(list);
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"

#include <memory>

namespace ui {

class FlipPageBar : public platform::display::Sprite {
public:
    // Constructs, then builds through initView(), which subclasses may replace.
    template <class T = FlipPageBar, class... Args> static std::shared_ptr<T> create(Args&&... args)
    {
        auto bar = std::make_shared<T>(std::forward<Args>(args)...);
        bar->initView();
        return bar;
    }

    FlipPageBar();
    ~FlipPageBar() override;

    int currentCount() const { return _currentCount; }
    void setCurrentCount(int page);
    int totalCount() const { return _pageCount; }
    void setTotalCount(int count);

    virtual void initView();
    virtual void previousPageHandler(platform::display::MouseEvent& click);
    virtual void nextPageHandler(platform::display::MouseEvent& click);
    virtual void setButtonEnable();
    virtual void update();

    // The wheel over AREA (held weakly) turns the pages too; a later call
    // replaces it.
    void turnPagesWithWheelOver(const std::shared_ptr<platform::display::DisplayObject>& area);

    const std::shared_ptr<Button>& previousButton() const { return btn_previousPage; }
    const std::shared_ptr<Button>& nextButton() const { return btn_nextPage; }
    const std::shared_ptr<platform::display::TextField>& pageText() const { return txt_showPage; }

protected:
    void announce();
    // Through the arrows' handlers, so a bar that replaces them pages alike;
    // a disabled arrow leaves the wheel to the containers above.
    void onWheel(platform::display::MouseEvent& event);
    void stopWheelOverArea();

    std::shared_ptr<Button> btn_previousPage;
    std::shared_ptr<platform::display::Bitmap> bmp_textBG;
    std::shared_ptr<platform::display::TextField> txt_showPage;
    std::shared_ptr<Button> btn_nextPage;
    int _currentCount = 0;
    int _pageCount = 0;
    std::weak_ptr<platform::display::DisplayObject> m_wheelArea;
};

} // namespace ui
