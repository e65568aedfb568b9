// The market's event, raised by a row on its owning list (not bubbling)
// with the row's listing or storage entry as `_obj`: a buy-hall row's
// "购买" (GOUMAI), a press on a storage row (SELECT_GOODS) and an own
// listing's "取消" (CLEAR_XIAOSHOU).
#pragma once

#include "ui/lists/ObjEvent.h"

#include <string_view>

namespace market {

class JiShouEvent : public ui::ObjEvent {
public:
    static constexpr std::string_view GOUMAI = "gouMai";
    static constexpr std::string_view SELECT_GOODS = "selectGoods";
    static constexpr std::string_view CLEAR_XIAOSHOU = "clearXiaoShou";

    using ObjEvent::ObjEvent;
};

} // namespace market
