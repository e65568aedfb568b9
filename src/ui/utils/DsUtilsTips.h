// The tip wiring of DsUtils: ties tips to what they explain, the way each
// edition needs. On the web a tip shows while the pointer hovers and hides
// when it leaves; on phones a press shows it and it hides 3 s after the
// finger is lifted (a new press within those 3 s keeps it up).
//
//   DsUtilsTips::setDisplayTipEvent(hotSpot, true, tip);      // default handlers
//   DsUtilsTips::setFixedListTipEvent(list, true, show, hide);
//   ...
//   DsUtilsTips::setDisplayTipEvent(hotSpot, false, nullptr);  // when the screen leaves
//
// The default handlers share one current tip: the last wiring call sets
// it and any unwiring call clears it.
#pragma once

#include "platform/core/MainLoop.h"
#include "platform/display/MouseEvent.h"
#include "ui/lists/FixedList.h"
#include "ui/tips/Tip.h"

#include <functional>
#include <memory>
#include <vector>

namespace ui {

class DsUtilsTips {
public:
    static constexpr std::int64_t kPhoneHideDelayMs = 3000;

    // Receives the pointer event; list and marker hide handlers on phones
    // are called with none.
    using TipHandler = std::function<void(platform::display::MouseEvent* event)>;
    using Markers = std::vector<std::shared_ptr<platform::display::DisplayObject>>;

    static void setDisplayTipEvent(platform::display::InteractiveObject* target, bool on,
        std::shared_ptr<Tip> tip, TipHandler show = {}, TipHandler hide = {});
    // Only the rows holding data now (the first `length`) are wired.
    static void setFixedListTipEvent(FixedList& list, bool on, TipHandler show, TipHandler hide);
    // The player markers of the tactics pitch.
    static void setArrayTipEvent(const Markers& markers, bool on, TipHandler show, TipHandler hide);

    static void defaultShow(platform::display::MouseEvent* event);
    static void defaultHide(platform::display::MouseEvent* event);

    static Tip* currentTip();
    // The loop the delayed hides run on; null falls back to the root's.
    static void setMainLoop(platform::MainLoop* loop);
    // Drops every wiring and pending hide (tests, restart).
    static void reset();
};

} // namespace ui
