/*
 * Root of the display tree, standing between the window and the objects on it. Window positions
 * are converted to stage coordinates before they reach m_pointer, while keys and text go to the
 * focused object, with keys falling back to the stage. Listeners may remove objects or move the
 * focus, so the code holds shared pointers across dispatches and checks the stage again before
 * running default actions. Layout changes and damage are recorded here and invalidate the tree.
 */
#include "platform/display/Stage.h"

#include "platform/display/FocusEvent.h"
#include "platform/display/HitTest.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextEvent.h"
#include "platform/display/detail/FrameListeners.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::display {

namespace {

// The Tab stops in tree order; a hidden node hides its whole subtree (a
// page under another, a closed list), so nothing in it takes the focus.
void collectTabStops(const std::shared_ptr<DisplayObject>& node, std::vector<InteractiveObject*>& out)
{
    // Visibility is tested before the node itself is added, and a parent goes in ahead of its
    // children.
    if (!node->visible())
        return;
    if (auto* interactive = dynamic_cast<InteractiveObject*>(node.get());
        interactive && interactive->tabEnabled())
        out.push_back(interactive);
    if (node->kind() == DisplayObject::Kind::Container)
        for (const auto& child : static_cast<DisplayObjectContainer&>(*node).children())
            collectTabStops(child, out);
}

// Excluding zero and negative sizes keeps the divisions in stageToWindow() valid.
bool sane(int v)
{
    return v > 0 && v <= 100000;
}

} // namespace

// The window starts at the design size, which gives a scale of 1 until setWindowSize() is called.
Stage::Stage(int designWidth, int designHeight)
    : DisplayObjectContainer(Kind::Container, "Stage")
    , m_designWidth(sane(designWidth) ? designWidth : 960)
    , m_designHeight(sane(designHeight) ? designHeight : 640)
    , m_windowWidth(m_designWidth)
    , m_windowHeight(m_designHeight)
    , m_pointer(*this)
{
    DisplayObject::setStageRecursive(this);
}

Stage::~Stage()
{
    // Children outlive no stage: clear their back pointers first.
    for (const auto& child : children())
        child->setStageRecursive(nullptr);
}

void Stage::setScaleMode(ScaleMode mode)
{
    m_scaleMode = mode;
    layoutWindow();
}

void Stage::setAlign(StageAlign align)
{
    m_align = align;
    layoutWindow();
}

// Without scaling the stage is as large as the window; otherwise content keeps seeing the design
// size.
int Stage::stageWidth() const
{
    return m_scaleMode == ScaleMode::NoScale ? m_windowWidth : m_designWidth;
}

int Stage::stageHeight() const
{
    return m_scaleMode == ScaleMode::NoScale ? m_windowHeight : m_designHeight;
}

void Stage::setWindowSize(int width, int height, double pixelScale)
{
    // A bad size leaves everything as it was, the pixel scale included, and sends no event. A bad
    // pixel scale alone becomes 1.
    if (!sane(width) || !sane(height))
        return;
    m_windowWidth = width;
    m_windowHeight = height;
    m_pixelScale = std::isfinite(pixelScale) && pixelScale > 0 && pixelScale <= 8 ? pixelScale : 1;
    layoutWindow();
    // Sent after the new layout is in place, so listeners read the new sizes.
    Event resize(Event::RESIZE);
    dispatchEvent(resize);
}

void Stage::layoutWindow()
{
    m_layoutChanged = true;
    invalidate();
}

Matrix Stage::stageToWindow() const
{
    if (m_scaleMode == ScaleMode::NoScale)
        return {};
    // The smaller ratio fits the whole design in. A 960x640 design in a 1920x1080 window gets
    // min(2, 1.6875) = 1.6875 and is 1620 wide, leaving 150 at each side when centred.
    const double scale
        = std::min(double(m_windowWidth) / m_designWidth, double(m_windowHeight) / m_designHeight);
    if (m_align == StageAlign::TopLeft)
        return Matrix::scaling(scale, scale);
    return {scale, 0, 0, scale, (m_windowWidth - m_designWidth * scale) / 2,
        (m_windowHeight - m_designHeight * scale) / 2};
}

Matrix Stage::stageToDevice() const
{
    // The pixel scale comes last so that it also scales the margins: 150 becomes 300 at a pixel
    // scale of 2.
    return stageToWindow().concat(Matrix::scaling(m_pixelScale, m_pixelScale));
}

// In the 1920x1080 example above, window point (960, 540) gives ((960 - 150) / 1.6875, 540 /
// 1.6875) = (480, 320). Points in the margins land outside visibleRect().
Point Stage::windowToStage(double windowX, double windowY) const
{
    return stageToWindow().inverted().transformPoint({windowX, windowY});
}

Rectangle Stage::visibleRect() const
{
    return {0, 0, double(stageWidth()), double(stageHeight())};
}

void Stage::setBackgroundColor(uint32_t rgb)
{
    // Drops the top byte, so 0xFF336699 is stored as 0x336699.
    m_backgroundColor = rgb & 0xFFFFFF;
    layoutWindow();
}

// A rate out of range, or NaN, is ignored and the old one stays.
void Stage::setFrameRate(double fps)
{
    if (std::isfinite(fps) && fps >= 0.01 && fps <= 1000)
        m_frameRate = fps;
}

void Stage::setDoubleClickIntervalMs(int64_t ms)
{
    if (ms >= 0 && ms <= 10000)
        m_doubleClickMs = ms;
}

void Stage::tickFrame()
{
    // Fixed before anyone hears it: objects that start listening during
    // the tick hear the next one.
    const auto listening = detail::FrameListeners::listening();
    Event stageEvent(Event::ENTER_FRAME);
    EventDispatcher::dispatchEvent(stageEvent);
    // A broadcast, as in Flash: straight to each listener's object, with no
    // capture or bubble phase. An object on another stage hears that
    // stage's tick instead.
    for (const auto& weak : listening) {
        // An earlier listener may have destroyed this object. The stage was served above, and an
        // object on no stage still hears the tick.
        auto object = weak.lock();
        if (!object || object.get() == this || (object->stage() && object->stage() != this))
            continue;
        // A fresh event for each object, so nothing one listener does to its event carries over to
        // the next.
        Event event(Event::ENTER_FRAME);
        object->EventDispatcher::dispatchEvent(event);
    }
}

InteractiveObject* Stage::focus() const
{
    auto held = m_focus.lock();
    // An object taken off this stage counts as unfocused at once, though m_focus is not cleared
    // here.
    if (!held || held->stage() != this)
        return nullptr;
    return dynamic_cast<InteractiveObject*>(held.get());
}

void Stage::setFocus(InteractiveObject* object)
{
    if (object == this)
        object = nullptr;
    // Shared pointers keep both objects alive while the handlers below run.
    auto old
        = focus() ? std::dynamic_pointer_cast<InteractiveObject>(focus()->weak_from_this().lock()) : nullptr;
    if (old.get() == object)
        return;
    auto next
        = object ? std::dynamic_pointer_cast<InteractiveObject>(object->weak_from_this().lock()) : nullptr;
    // An object that is not on this stage clears the focus instead of taking it.
    if (next && next->stage() != this)
        next = nullptr;
    // Stored before anyone is told, so handlers of the focus loss already see the new focus().
    m_focus = next ? std::weak_ptr<DisplayObject>(next) : std::weak_ptr<DisplayObject>();
    if (old) {
        old->focusChanged(false);
        FocusEvent out(FocusEvent::FOCUS_OUT, next.get());
        old->dispatchEvent(out);
    }
    // The handlers above may have moved the focus again or removed next; it must not then be told
    // that it gained it.
    if (next && focus() == next.get()) {
        next->focusChanged(true);
        FocusEvent in(FocusEvent::FOCUS_IN, old.get());
        next->dispatchEvent(in);
    }
}

void Stage::pointerMove(double windowX, double windowY, int64_t)
{
    m_pointer.move(windowToStage(windowX, windowY));
}

void Stage::pointerDown(double windowX, double windowY, int64_t timeMs)
{
    m_pointer.down(windowToStage(windowX, windowY), timeMs);
}

void Stage::pointerUp(double windowX, double windowY, int64_t timeMs)
{
    m_pointer.up(windowToStage(windowX, windowY), timeMs);
}

void Stage::pointerWheel(double windowX, double windowY, int delta, int64_t)
{
    m_pointer.wheel(windowToStage(windowX, windowY), delta);
}

void Stage::pointerLeave()
{
    m_pointer.leave();
}

void Stage::dispatchKey(
    std::string_view type, uint32_t keyCode, uint32_t charCode, bool shift, bool ctrl, bool alt)
{
    InteractiveObject* target = focus();
    // Keeps the receiver alive through its listeners. Without a focused object the stage itself
    // receives the key.
    auto held = target ? target->weak_from_this().lock() : weak_from_this().lock();
    KeyboardEvent event(type, keyCode, charCode);
    event.shiftKey = shift;
    event.ctrlKey = ctrl;
    event.altKey = alt;
    // A stage not owned by a shared pointer has nothing to lock and is dispatched to directly.
    if (!held) {
        dispatchEvent(event);
        return;
    }
    held->dispatchEvent(event);
    if (type != KeyboardEvent::KEY_DOWN || event.isDefaultPrevented())
        return;
    // A listener may have taken the target off the stage, in which case its default is skipped.
    if (target && target->stage() == this)
        target->keyDownDefault(event);
    // Tab works without a focused object too, and runs after the target's own default. Shift
    // reverses the direction.
    if (keyCode == Keyboard::TAB && !ctrl && !alt)
        moveFocusByTab(shift);
}

void Stage::keyDown(uint32_t keyCode, uint32_t charCode, bool shift, bool ctrl, bool alt)
{
    dispatchKey(KeyboardEvent::KEY_DOWN, keyCode, charCode, shift, ctrl, alt);
}

void Stage::keyUp(uint32_t keyCode, uint32_t charCode, bool shift, bool ctrl, bool alt)
{
    dispatchKey(KeyboardEvent::KEY_UP, keyCode, charCode, shift, ctrl, alt);
}

void Stage::textInput(const std::string& utf8)
{
    InteractiveObject* target = focus();
    if (!target || utf8.empty())
        return;
    // Keeps target valid for the check and call after the dispatch.
    auto held = target->weak_from_this().lock();
    TextEvent event(TextEvent::TEXT_INPUT, utf8);
    target->dispatchEvent(event);
    if (!event.isDefaultPrevented() && target->stage() == this)
        target->textInputDefault(utf8);
}

// Goes straight to the focused object with no event, so listeners cannot prevent it.
void Stage::textComposition(const std::string& utf8, int cursor)
{
    if (InteractiveObject* target = focus())
        target->compositionChanged(utf8, cursor);
}

void Stage::moveFocusByTab(bool backwards)
{
    std::vector<InteractiveObject*> order;
    // Starts at the children, so the stage itself is not a stop.
    for (const auto& child : children())
        collectTabStops(child, order);
    if (order.empty())
        return;
    // Explicit tab indices first, in their order; then the rest in tree order.
    std::stable_sort(order.begin(), order.end(), [](InteractiveObject* a, InteractiveObject* b) {
        // A negative index means unset and sorts last. Indices -1, 2, -1, 1 become 1, 2, -1, -1,
        // the stable sort keeping the two unset ones in tree order.
        const int ia = a->tabIndex() < 0 ? 0x7FFFFFFF : a->tabIndex();
        const int ib = b->tabIndex() < 0 ? 0x7FFFFFFF : b->tabIndex();
        return ia < ib;
    });
    auto it = std::find(order.begin(), order.end(), focus());
    size_t index;
    // With no current stop, Tab enters at the first and Shift+Tab at the last. Going back adds
    // size - 1 rather than subtracting 1, which would wrap the unsigned index: from 0 of 3, (0 +
    // 2) % 3 = 2.
    if (it == order.end())
        index = backwards ? order.size() - 1 : 0;
    else if (backwards)
        index = (size_t(it - order.begin()) + order.size() - 1) % order.size();
    else
        index = (size_t(it - order.begin()) + 1) % order.size();
    setFocus(order[index]);
}

// Falls back to the stage, so a point outside the visible area or over nothing still has a target.
InteractiveObject* Stage::hitTarget(Point stagePoint, PickFor purpose)
{
    if (!stagePoint.isFinite())
        return this;
    const Rectangle visible = visibleRect();
    if (!(stagePoint.x >= visible.left() && stagePoint.x < visible.right() && stagePoint.y >= visible.top()
            && stagePoint.y < visible.bottom()))
        return this;
    const auto& kids = children();
    // Last child first, since later children lie on top.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const Pick hit = pickAt(**it, stagePoint, stagePoint, purpose);
        if (hit.kind == Pick::Kind::Target)
            return hit.target;
        // Ends the search with the stage as target; siblings further down are not tried.
        if (hit.kind == Pick::Kind::PassThrough)
            return this;
    }
    return this;
}

bool Stage::wantsHandCursor() const
{
    // The nearest button-mode sprite decides, even when it declines the hand and one further out
    // would show it.
    for (DisplayObject* node = m_pointer.overTarget(); node; node = node->parent()) {
        if (auto* sprite = dynamic_cast<Sprite*>(node); sprite && sprite->buttonMode())
            return sprite->useHandCursor();
    }
    return false;
}

void Stage::startDrag(Sprite& sprite, bool lockCenter, std::optional<Rectangle> bounds)
{
    m_pointer.startDrag(sprite, lockCenter, bounds);
}

void Stage::stopDrag()
{
    m_pointer.stopDrag();
}

// Null returns to the stage's own in-memory clipboard. A clipboard passed in is held by plain
// pointer and must stay alive while set.
void Stage::setClipboard(Clipboard* clipboard)
{
    m_clipboard = clipboard ? clipboard : &m_memoryClipboard;
}

void Stage::addDamage(const Rectangle& deviceRect)
{
    // Empty or non-finite rectangles are not stored, but the subtree is invalidated either way.
    if (!deviceRect.isEmpty() && deviceRect.isFinite())
        m_damage.push_back(deviceRect);
    invalidateSubtree();
}

std::vector<Rectangle> Stage::takeDamage()
{
    // Leaves the list empty, so each rectangle is handed out once.
    return std::exchange(m_damage, {});
}

} // namespace platform::display
