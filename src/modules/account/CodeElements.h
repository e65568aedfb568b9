// One row of the remembered-accounts drop list: the account name over a
// line picture. A press lights it; the release that follows chooses it,
// unless the pointer moved 10 px or more (the list was being dragged).
#pragma once

#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"

#include <memory>

namespace account {

class CodeElements : public ui::IListElement {
public:
    static constexpr double kWidth = 244;
    static constexpr double kHeight = 62;

    // LIST is where the choice is announced (LoginEvent::ChangId).
    explicit CodeElements(ui::FixedList& list);
    void setValue(const platform::Value& entry) override;
    const platform::Value& entry() const { return m_entry; }

private:
    void onDown(platform::display::MouseEvent& event);
    void onStageUp(platform::display::MouseEvent& event);

    ui::FixedList& m_list;
    platform::Value m_entry;
    std::shared_ptr<platform::display::TextField> m_name;
    std::shared_ptr<platform::display::Bitmap> m_select;
    platform::ListenerToken m_upToken;
    double m_downX = 0;
    double m_downY = 0;
};

} // namespace account
