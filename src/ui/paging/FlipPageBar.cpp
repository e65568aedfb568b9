/*
 * Keeps a current page and a page count, shows both, and moves the page on arrow clicks and wheel
 * turns. Setting either number redraws the text and switches the arrows, without an event. The
 * arrow handlers set the new page and then announce it, and the wheel goes through the same
 * handlers. initView() must have run before a number is set, since update() uses the text field
 * and buttons directly.
 */
#include "ui/paging/FlipPageBar.h"

#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/components/Toolkit.h"
#include "ui/paging/FlipPageEvent.h"

#include <string>

namespace ui {

using platform::display::MouseEvent;

FlipPageBar::FlipPageBar()
    : Sprite("FlipPageBar")
{
    // The arrows do not exist yet at this point, which is why onWheel checks for a null arrow.
    addEventListener(MouseEvent::MOUSE_WHEEL, this, &FlipPageBar::onWheel);
}

FlipPageBar::~FlipPageBar()
{
    // The listeners hold this bar's address, and the area or a button may outlive the bar.
    stopWheelOverArea();
    if (btn_previousPage)
        btn_previousPage->removeEventListener(MouseEvent::CLICK, this, &FlipPageBar::previousPageHandler);
    if (btn_nextPage)
        btn_nextPage->removeEventListener(MouseEvent::CLICK, this, &FlipPageBar::nextPageHandler);
}

void FlipPageBar::initView()
{
    btn_previousPage = DastroComponent::createButton(
        this, {.x = -7, .y = 0, .width = 29, .height = 40, .skin = "prev", .label = ""});
    btn_previousPage->setName("previousPage");
    bmp_textBG = std::make_shared<platform::display::Bitmap>(Toolkit::picture("StoragePage"));
    bmp_textBG->setX(53);
    bmp_textBG->setY(2);
    addChild(bmp_textBG);
    txt_showPage = DastroComponent::addTextField(
        this, {.x = 53, .y = 5, .width = 132, .size = 20, .color = 0xFFFFFF, .autoSize = AutoSize::Center});
    btn_nextPage = DastroComponent::createButton(
        this, {.x = 188, .y = 0, .width = 29, .height = 40, .skin = "next", .label = ""});
    btn_nextPage->setName("nextPage");
    btn_previousPage->addEventListener(MouseEvent::CLICK, this, &FlipPageBar::previousPageHandler);
    btn_nextPage->addEventListener(MouseEvent::CLICK, this, &FlipPageBar::nextPageHandler);
}

void FlipPageBar::setCurrentCount(int page)
{
    _currentCount = page;
    update();
}

void FlipPageBar::setTotalCount(int count)
{
    _pageCount = count;
    update();
}

void FlipPageBar::update()
{
    ui::putText(*txt_showPage, std::to_string(_currentCount) + " / " + std::to_string(_pageCount));
    setButtonEnable();
}

void FlipPageBar::setButtonEnable()
{
    // On 1 of 5 only next is enabled; on 0 of 0 or 1 of 1 neither is.
    btn_nextPage->setEnable(_currentCount < _pageCount);
    btn_previousPage->setEnable(_currentCount > 1);
}

void FlipPageBar::previousPageHandler(MouseEvent&)
{
    // The page is stored and redrawn before the event goes out, so a listener that asks the bar
    // already gets the new page.
    setCurrentCount(_currentCount - 1);
    announce();
}

void FlipPageBar::nextPageHandler(MouseEvent&)
{
    setCurrentCount(_currentCount + 1);
    announce();
}

void FlipPageBar::turnPagesWithWheelOver(const std::shared_ptr<platform::display::DisplayObject>& area)
{
    // The former area is let go first, so a null AREA simply ends the extra listening.
    stopWheelOverArea();
    m_wheelArea = area;
    // The constructor already listens on the bar itself; stopWheelOverArea makes the same
    // exception, so that listener is kept.
    if (area && area.get() != this)
        area->addEventListener(MouseEvent::MOUSE_WHEEL, this, &FlipPageBar::onWheel);
}

void FlipPageBar::stopWheelOverArea()
{
    if (auto area = m_wheelArea.lock(); area && area.get() != this)
        area->removeEventListener(MouseEvent::MOUSE_WHEEL, this, &FlipPageBar::onWheel);
    m_wheelArea.reset();
}

void FlipPageBar::onWheel(MouseEvent& event)
{
    // Heard once only, whether the wheel was over the bar or the area.
    if (event.isPropagationStopped())
        return;
    // Only the sign counts: -3 turns one page forward, not three. A delta of 0 selects the
    // previous arrow here but is refused on the next line.
    const auto& arrow = event.delta() < 0 ? btn_nextPage : btn_previousPage;
    if (event.delta() == 0 || !arrow || !arrow->enable())
        return;
    // Marks the event as used: if the bar lies inside the area, the area's listener sees the mark
    // and does not turn a second page.
    event.stopPropagation();
    if (arrow == btn_nextPage)
        nextPageHandler(event);
    else
        previousPageHandler(event);
}

void FlipPageBar::announce()
{
    FlipPageEvent event(FlipPageEvent::FLIP_PAGE_EVENT, _currentCount);
    dispatchEvent(event);
}

} // namespace ui
