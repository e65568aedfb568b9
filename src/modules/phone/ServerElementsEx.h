// The recent-server row: a server cell on the wider background.
#pragma once

#include "modules/phone/ServerElements.h"

namespace phone {

class ServerElementsEx : public ServerElements {
public:
    explicit ServerElementsEx(ui::FixedList& list)
        : ServerElements(list, "fuwuqi2", 590, "ServerElementsEx")
    {
    }
};

} // namespace phone
