// A formation row: the formation's short name and "lv." with its level, on
// a plain or a lit background. Filling the row of formation 1 lights it and
// sends "setState" on the list; a press sends "clickLineup" with the entry.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"

#include <memory>

namespace clubshows {

class LineupShowElements : public ui::IListElement {
public:
    static constexpr double kWidth = 140;
    static constexpr double kHeight = 80;

    explicit LineupShowElements(ui::FixedList& list);
    ~LineupShowElements() override;

    // ENTRY is {formationId, formationLevel}.
    void setValue(const platform::Value& entry) override;
    // True shows the plain look, false the lit one.
    void setState(bool plain);
    bool lit() const { return m_lit; }
    const platform::Value& entry() const { return m_entry; }

    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_level;

private:
    void onPress(platform::Event& event);

    ui::FixedList& m_list;
    platform::Value m_entry;
    std::shared_ptr<platform::display::Bitmap> m_back;
    bool m_lit = false;
    platform::ListenerToken m_press;
};

} // namespace clubshows
