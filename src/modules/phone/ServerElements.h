// A server of the server-list screen: the entry's name in white between its
// state picture and its recommended and busy marks, over the cell's
// background. A click announces the whole entry as "select" on the list.
// ServerElements is a grid cell; ServerElementsEx the wider recent row.
#pragma once

#include "platform/core/Value.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"

#include <memory>
#include <string_view>

namespace phone {

class ServerElements : public ui::IListElement {
public:
    static constexpr std::string_view SELECT = "select";
    static constexpr double kHeight = 48;

    explicit ServerElements(ui::FixedList& list)
        : ServerElements(list, "fuwuqi1", 290, "ServerElements")
    {
    }
    void setValue(const platform::Value& entry) override;
    const platform::Value& entry() const { return m_entry; }

protected:
    ServerElements(ui::FixedList& list, std::string_view background, double width, std::string kind);

private:
    void onClick(platform::display::MouseEvent& event);

    ui::FixedList& m_list;
    platform::Value m_entry;
    double m_width;
    std::shared_ptr<platform::display::TextField> m_name;
    std::shared_ptr<platform::display::Bitmap> m_state;
    std::shared_ptr<platform::display::Bitmap> m_recommended;
    std::shared_ptr<platform::display::Bitmap> m_busy;
};

} // namespace phone
