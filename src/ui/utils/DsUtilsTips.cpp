/*
 * Connects tips to display objects through listener tokens kept in maps by object address, all in
 * one process-wide state. Wiring an object again first erases its old tokens, so its handlers are
 * not doubled. On the web the handlers run straight from the hover events; on phones a press
 * shows, and a release starts a timer on the main loop that hides later. The list and marker forms
 * each share one hide handler and one timer, while the default handlers work on the single current
 * tip.
 */
#include "ui/utils/DsUtilsTips.h"

#include "platform/display/Stage.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "shell/root/Tovalo.h"
#include "ui/tips/ShouTipShape.h"

#include <map>

namespace ui {

using platform::ListenerToken;
using platform::TimeoutId;
using platform::display::DisplayObject;
using platform::display::MouseEvent;

namespace {

using Wiring = std::map<const DisplayObject*, std::vector<ListenerToken>>;

// A form's hide handler and its pending delayed call.
struct DelayedHide {
    // Shared by all objects of the form: the latest wiring call replaces it for those wired
    // earlier too.
    DsUtilsTips::TipHandler handler;
    // 0 means that no call is waiting.
    TimeoutId pending = 0;
};

struct TipState {
    // Weak, so wiring does not keep a tip alive; once it is gone the default handlers do nothing.
    std::weak_ptr<Tip> current;
    TimeoutId defaultHidePending = 0;
    DelayedHide list;
    DelayedHide markers;
    Wiring displays;
    Wiring rows;
    Wiring markerWiring;
    platform::MainLoop* loop = nullptr;
};

TipState& state()
{
    static TipState tips;
    return tips;
}

bool phone()
{
    return shell::GameConfig::client != 0;
}

platform::MainLoop* loop()
{
    auto& tips = state();
    // Can be null, so callers test the result before they schedule or clear.
    return tips.loop ? tips.loop : shell::Tovalo::services().loop;
}

void cancel(TimeoutId& pending)
{
    if (pending != 0) {
        if (auto* mainLoop = loop())
            mainLoop->clearTimeout(pending);
        // Forgetting the id makes a second cancel do nothing.
        pending = 0;
    }
}

// Where "anywhere" is heard: the stage the target or the root stands on,
// or the root itself before either is shown.
platform::EventDispatcher& stageOf(const DisplayObject& target)
{
    if (auto* stage = target.stage())
        return *stage;
    auto* app = shell::Application::interese();
    if (auto* stage = app->stage())
        return *stage;
    return *app;
}

template <class Handler>
ListenerToken listen(platform::EventDispatcher& on, std::string_view type, Handler handler)
{
    // The handler is copied into the listener, because the caller's argument may end long before
    // the event comes.
    return on.addEventListener<MouseEvent>(type, [handler](MouseEvent& event) { handler(&event); });
}

DsUtilsTips::TipHandler orDefault(DsUtilsTips::TipHandler handler, void (*fallback)(MouseEvent*))
{
    return handler ? std::move(handler) : DsUtilsTips::TipHandler(fallback);
}

// The list and marker forms: hover on the web, press then a delayed hide
// after any release on phones.
void wireEach(Wiring& wiring, DelayedHide& hide, DisplayObject& object, bool on,
    const DsUtilsTips::TipHandler& show, const DsUtilsTips::TipHandler& hideHandler)
{
    // Stored before the test of `on`: unwiring with an empty handler also empties the shared one,
    // and a delayed call still waiting then finds nothing to run.
    hide.handler = hideHandler;
    wiring.erase(&object);
    if (!on)
        return;
    auto& tokens = wiring[&object];
    if (!phone()) {
        tokens.push_back(listen(object, MouseEvent::MOUSE_OVER, show));
        tokens.push_back(listen(object, MouseEvent::MOUSE_OUT, hideHandler));
        return;
    }
    tokens.push_back(listen(object, MouseEvent::MOUSE_DOWN, show));
    tokens.push_back(listen(stageOf(object), MouseEvent::MOUSE_UP, [&hide](MouseEvent*) {
        // A release reaches the stage listener of each wired object in turn. With four rows, three
        // timers are set and cancelled again and the fourth stays, so the handler runs once.
        cancel(hide.pending);
        auto* mainLoop = loop();
        if (!mainLoop)
            return;
        // The reference to `hide` outlives the timer because it points into the static state.
        hide.pending = mainLoop->setTimeout(
            [&hide] {
                // Cleared first, so that nothing later tries to cancel a timer that has already
                // fired.
                hide.pending = 0;
                if (hide.handler)
                    hide.handler(nullptr);
            },
            DsUtilsTips::kPhoneHideDelayMs);
    }));
}

} // namespace

void DsUtilsTips::setDisplayTipEvent(platform::display::InteractiveObject* target, bool on,
    std::shared_ptr<Tip> tip, TipHandler show, TipHandler hide)
{
    auto& tips = state();
    if (!target)
        return;
    // Done for both directions, so the old listeners are gone before new ones are added.
    tips.displays.erase(target);
    if (!on) {
        tips.current.reset();
        return;
    }
    // The caller must hold the tip until it is shown, when the tip layer takes a share in it.
    tips.current = tip;
    show = orDefault(std::move(show), &DsUtilsTips::defaultShow);
    hide = orDefault(std::move(hide), &DsUtilsTips::defaultHide);
    auto& tokens = tips.displays[target];
    if (phone()) {
        tokens.push_back(listen(*target, MouseEvent::MOUSE_DOWN, show));
        tokens.push_back(listen(*target, MouseEvent::MOUSE_UP, hide));
    } else {
        tokens.push_back(listen(*target, MouseEvent::MOUSE_OVER, show));
        // Any object the pointer leaves ends the hover.
        tokens.push_back(listen(stageOf(*target), MouseEvent::MOUSE_OUT, hide));
    }
}

void DsUtilsTips::setFixedListTipEvent(FixedList& list, bool on, TipHandler show, TipHandler hide)
{
    auto& tips = state();
    // The smaller of the two counts keeps the index inside the row array.
    const int count = std::min(list.length(), int(list.listElementArr.size()));
    for (int i = 0; i < count; ++i)
        wireEach(tips.rows, tips.list, *list.listElementArr[size_t(i)], on, show, hide);
}

void DsUtilsTips::setArrayTipEvent(const Markers& markers, bool on, TipHandler show, TipHandler hide)
{
    auto& tips = state();
    for (const auto& marker : markers) {
        if (marker)
            wireEach(tips.markerWiring, tips.markers, *marker, on, show, hide);
    }
}

void DsUtilsTips::defaultShow(MouseEvent* event)
{
    auto& tips = state();
    // A press during the wait after a release must stop that hide, or the tip would vanish under
    // the finger.
    cancel(tips.defaultHidePending);
    auto tip = tips.current.lock();
    if (!tip)
        return;
    // A tip that already has a parent stays where it is.
    if (!tip->parent())
        shell::Application::interese()->tipLayer()->addChild(tip);
    tip->setMouseFollow(true);
    if (event) {
        // Other targets carry no tip data, so the tip keeps what it showed last.
        if (auto* hotSpot = dynamic_cast<ShouTipShape*>(event->target()))
            tip->setValue(hotSpot->_obj);
    }
}

void DsUtilsTips::defaultHide(MouseEvent*)
{
    auto& tips = state();
    if (!phone()) {
        if (auto tip = tips.current.lock())
            tip->setMouseFollow(false);
        return;
    }
    cancel(tips.defaultHidePending);
    auto* mainLoop = loop();
    if (!mainLoop)
        return;
    tips.defaultHidePending = mainLoop->setTimeout(
        [] {
            // The state is read when the timer fires, so the hide acts on the tip that is current
            // then.
            auto& later = state();
            later.defaultHidePending = 0;
            if (auto tip = later.current.lock())
                tip->setMouseFollow(false);
        },
        kPhoneHideDelayMs);
}

Tip* DsUtilsTips::currentTip()
{
    // The temporary share ends here, so the pointer is good only as long as someone else holds the
    // tip.
    return state().current.lock().get();
}

void DsUtilsTips::setMainLoop(platform::MainLoop* mainLoop)
{
    state().loop = mainLoop;
}

void DsUtilsTips::reset()
{
    auto& tips = state();
    // The timers are cancelled on the loop in use, which reset leaves as it is.
    cancel(tips.defaultHidePending);
    cancel(tips.list.pending);
    cancel(tips.markers.pending);
    tips.current.reset();
    tips.list.handler = nullptr;
    tips.markers.handler = nullptr;
    tips.displays.clear();
    tips.rows.clear();
    tips.markerWiring.clear();
}

} // namespace ui
