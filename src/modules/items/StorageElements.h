// A warehouse card: the item's picture with its count, its name, its
// description with the use level (green when the club has it, red when
// not), the use button "使用" (none for materials) and, for an item that
// expires, the time left counting down each second. The time counts to the
// entry's `expiresAt` (the loop clock's milliseconds, set when the list
// arrived), so drawing the entry again keeps its time. "使用" sends
// SHIYOUNG on the list with the card's use record; the count-down's end, or
// an entry already at its end, sends UPDATE on the list once.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/timers/CountDownTimer.h"

#include <memory>

namespace platform {
class Clock;
}
namespace ui {
class PictureKit;
}

namespace items {

class StorageElements : public ui::IListElement {
public:
    static constexpr double kWidth = 447;
    static constexpr double kHeight = 159;
    // Under this many milliseconds left an item counts as expired at once.
    static constexpr double kExpiredBelowMs = 500;

    StorageElements(ui::FixedList& list, ui::PictureKit& pictures, const platform::Clock& clock);
    ~StorageElements() override;

    // ENTRY is a warehouse entry ({itemUUid, baseId, itemNumber, reachTime,
    // expiresAt}); an item the table lacks shows an empty card.
    void setValue(const platform::Value& entry) override;
    // Counts down MS milliseconds on the time line.
    void upTime(double ms);

    // {itemID, type, baseId} of the entry shown.
    const platform::Value& useRecord() const { return m_use; }

    std::shared_ptr<ui::MxBitmap> icon;
    std::shared_ptr<platform::display::Sprite> digits;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_time;
    std::shared_ptr<platform::display::TextField> txt_desc;
    std::shared_ptr<ui::Button> btn_use;
    ui::CountDownTimer countDown;

private:
    void onUse(platform::display::MouseEvent& event);
    void sendUpdate();

    ui::FixedList& m_list;
    ui::PictureKit& m_pictures;
    const platform::Clock& m_clock;
    platform::Value m_use;
    platform::ListenerToken m_useEar;
};

} // namespace items
