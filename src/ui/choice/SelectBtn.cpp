/*
 * Shows any number of items through three slots that are moved round and refilled. An arrow press
 * first ends a running slide, then announces itself, then computes where the slots go, moves the
 * one that would fall off the strip to the other end with a new item, and slides all three.
 * m_sliding counts the slides still running and m_targets holds their ends, so that finishSlide()
 * can complete them early.
 */
#include "ui/choice/SelectBtn.h"

#include "platform/core/TweenEngine.h"
#include "ui/choice/SelectEvent.h"
#include "ui/components/DastroComponent.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace ui {

using namespace platform::display;

SelectBtn::SelectBtn(platform::TweenEngine* tweens, BitmapDataLoader* loader)
    : m_tweens(tweens)
    , m_loader(loader)
{
}

// The second modulo brings negative indexes back into range: with 15 items, -1 gives -1 + 15 = 14
// and 15 gives 0. An empty list gives 0, which show() must not use as an index.
int SelectBtn::wrap(int index) const
{
    const int n = int(m_items.size());
    return n == 0 ? 0 : ((index % n) + n) % n;
}

void SelectBtn::SetValue(std::vector<Item> items, double width, double height, double arrowY)
{
    removeChildren();
    m_items = std::move(items);
    m_width = width;
    m_height = height;
    m_sliding = 0;
    m_strip = std::make_shared<Sprite>();
    m_strip->setX(kStripX);
    addChild(m_strip);
    for (int i = 0; i < 3; ++i) {
        auto& slot = m_slots[size_t(i)];
        slot.view = std::make_shared<Sprite>();
        slot.view->setX(i * width);
        slot.item = wrap(i);
        m_strip->addChild(slot.view);
        show(slot);
    }
    m_mask = std::make_shared<Shape>();
    m_mask->graphics().beginFill(0xFFFFFF);
    m_mask->graphics().drawRect(0, 0, width, height);
    m_mask->graphics().endFill();
    // The mask stands at the strip's own x and is one item wide, so only the slot at x 0 shows.
    m_mask->setX(kStripX);
    addChild(m_mask);
    m_strip->setMask(m_mask);

    leftBtn = DastroComponent::createButton(
        this, {.x = 0, .y = arrowY, .width = 29, .height = 40, .skin = "leftBtn", .label = ""});
    leftBtn->setName(std::string(kLeftArrow));
    rightBtn = DastroComponent::createButton(this,
        {.x = width + kStripX, .y = arrowY, .width = 30, .height = 39, .skin = "rightBtn", .label = ""});
    rightBtn->setName(std::string(kRightArrow));
    leftBtn->addEventListener(MouseEvent::MOUSE_DOWN, this, &SelectBtn::onLeft);
    rightBtn->addEventListener(MouseEvent::MOUSE_DOWN, this, &SelectBtn::onRight);
}

void SelectBtn::show(Slot& slot)
{
    if (slot.picture)
        slot.view->removeChild(slot.picture.get());
    slot.picture = std::make_shared<MxBitmap>();
    if (m_items.empty())
        return;
    const auto& item = m_items[size_t(slot.item)];
    slot.picture->setSize(item.width, item.height);
    slot.picture->setX(item.x);
    slot.picture->setY(item.y);
    slot.view->addChild(slot.picture);
    if (m_loader)
        m_loader->load(item.str, slot.picture);
}

int SelectBtn::selectIndex() const
{
    for (const auto& slot : m_slots)
        if (slot.view && slot.view->x() >= 0 && slot.view->x() < 100)
            return slot.item;
    return 0;
}

void SelectBtn::addFill()
{
    for (int i = 0; i < 3; ++i) {
        m_slots[size_t(i)].item = wrap(i);
        show(m_slots[size_t(i)]);
    }
}

void SelectBtn::onLeft(MouseEvent&)
{
    // Ending the old slide first puts a slot at x 0 again, so a listener that reads selectIndex()
    // gets the item about to leave.
    finishSlide();
    SelectEvent pressed(SelectEvent::PREV_CLICK, 1);
    dispatchEvent(pressed);
    bringPrevious();
}

void SelectBtn::onRight(MouseEvent&)
{
    finishSlide();
    SelectEvent pressed(SelectEvent::NEXT_CLICK, 2);
    dispatchEvent(pressed);
    bringNext();
}

void SelectBtn::bringNext()
{
    std::array<double, 3> target;
    for (size_t i = 0; i < 3; ++i)
        target[i] = m_slots[i].view->x() - m_width;
    for (size_t i = 0; i < 3; ++i) {
        // At width 200, slots at -200, 0 and 200 get targets -400, -200 and 0. The first is past
        // -200, so it takes target 200, starts from 400 and gets the item after the third slot's.
        // From the opening places 0, 200 and 400 no slot has to move round.
        if (target[i] < -m_width) {
            const size_t before = (i + 2) % 3;
            target[i] = target[before] + m_width;
            m_slots[i].view->setX(target[i] + m_width);
            m_slots[i].item = wrap(m_slots[before].item + 1);
        }
    }
    for (auto& slot : m_slots)
        show(slot);
    slideTo(target);
}

void SelectBtn::bringPrevious()
{
    std::array<double, 3> target;
    for (size_t i = 0; i < 3; ++i)
        target[i] = m_slots[i].view->x() + m_width;
    for (size_t i = 0; i < 3; ++i) {
        // The mirror case: from 0, 200 and 400 the third slot would reach 600, so it starts at
        // -200, slides to 0 and gets the item before the first slot's.
        if (target[i] > 2 * m_width) {
            const size_t after = (i + 1) % 3;
            target[i] = target[after] - m_width;
            m_slots[i].view->setX(target[i] - m_width);
            m_slots[i].item = wrap(m_slots[after].item - 1);
        }
    }
    for (auto& slot : m_slots)
        show(slot);
    slideTo(target);
}

void SelectBtn::finishSlide()
{
    if (m_sliding == 0)
        return;
    for (size_t i = 0; i < 3; ++i) {
        if (m_tweens)
            m_tweens->killTweensOf(m_slots[i].view.get());
        m_slots[i].view->setX(m_targets[i]);
    }
    // Set by hand because the killed slides no longer count it down.
    m_sliding = 0;
    if (onSliding)
        onSliding(false);
}

void SelectBtn::slideTo(const std::array<double, 3>& targets)
{
    auto* tweens = m_tweens;
    if (!tweens) {
        for (size_t i = 0; i < 3; ++i)
            m_slots[i].view->setX(targets[i]);
        // Without a tween engine the jump is complete here, so onSliding is not called and
        // m_sliding stays 0.
        return;
    }
    if (onSliding)
        onSliding(true);
    m_targets = targets;
    m_sliding = 3;
    // The completion may run after the carousel is gone, so it checks this weak pointer before
    // touching any member. Only the last of the three completions reports the end.
    std::weak_ptr<DisplayObject> self = weak_from_this();
    for (size_t i = 0; i < 3; ++i) {
        tweens->to(m_slots[i].view, kSlideMs)
            .prop(&Sprite::x, &Sprite::setX, targets[i])
            .onComplete([this, self] {
                if (!self.lock())
                    return;
                if (--m_sliding == 0 && onSliding)
                    onSliding(false);
            });
    }
}

} // namespace ui
