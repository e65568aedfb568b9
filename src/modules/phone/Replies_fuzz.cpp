// The server list and the account service's answers come from outside:
// reading them, and what the entry flow does with them, must never crash,
// whatever the bytes. The first byte picks the reader.
#include "modules/phone/AccountPlatform.h"
#include "modules/phone/ChannelStatus.h"
#include "modules/phone/ServerList.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0: {
        auto list = phone::readServerList(text);
        if (!list)
            return 0;
        const auto grid = phone::gridEntries(*list, "local.tovalo.desktop", true);
        (void)phone::defaultServer(*list, "local.tovalo.desktop");
        (void)phone::newerClients(*list, "local.tovalo.desktop", "1.0.2");
        platform::Value stored = platform::Value::array();
        for (size_t i = 0; i < grid.size() && i < 64; ++i)
            stored = phone::rememberChoice(stored, grid[i], grid);
        break;
    }
    case 1:
        (void)phone::readAccountReply(text);
        break;
    default: {
        platform::Value status = platform::Value::object();
        status.set("code", "BvLoginFunction");
        status.set("level", std::string(text));
        (void)phone::readChannelStatus(status);
        break;
    }
    }
    return 0;
}
