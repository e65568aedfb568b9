// A previous button, "current / total" in a page box, and a next button.
// A press on an arrow moves the page by one, redraws, and sends the new
// page in a bubbling FlipPageEvent. Disabled arrows keep the page in range;
// the handlers themselves do not check it.
//
//   auto bar = FlipPageBar::create<FlipPageBar>();
//   bar->setTotalCount(pages); bar->setCurrentCount(1);
//   bar->addEventListener(FlipPageEvent::FLIP_PAGE_EVENT, this, &RankMed::onPage);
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

    const std::shared_ptr<Button>& previousButton() const { return btn_previousPage; }
    const std::shared_ptr<Button>& nextButton() const { return btn_nextPage; }
    const std::shared_ptr<platform::display::TextField>& pageText() const { return txt_showPage; }

protected:
    void announce();

    std::shared_ptr<Button> btn_previousPage;
    std::shared_ptr<platform::display::Bitmap> bmp_textBG;
    std::shared_ptr<platform::display::TextField> txt_showPage;
    std::shared_ptr<Button> btn_nextPage;
    int _currentCount = 0;
    int _pageCount = 0;
};

} // namespace ui
