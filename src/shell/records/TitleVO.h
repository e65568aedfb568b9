// The club summary the title bar keeps in UserConfig::userDate.
#pragma once

#include "platform/core/Value.h"

#include <string>

namespace shell {

struct TitleVO {
    int level = 0;
    std::string yuanbao; // premium currency
    int bdYuanbao = 0; // bound premium currency
    std::string fund; // money
    int vip = 0;
    int NLdian = 0; // energy points
    bool glimra = false; // premium membership active

    // Reply: { level: int, coin: string, bindCoin: int, coin2: string, vip: int, coin3: int, giftVip: bool }
    static TitleVO fromReplyBody(const platform::Value& body);
};

} // namespace shell
