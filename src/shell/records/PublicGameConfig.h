// Presets a host that embeds the client may fill before start-up. Every
// field starts unset; within the client only the session key is written.
#pragma once

#include "platform/core/Secret.h"

#include <optional>
#include <string>
#include <string_view>

namespace shell {

struct PublicGameConfig {
    static inline std::optional<std::string> gateway;
    static inline std::optional<std::string> serverid;
    static inline std::optional<std::string> openid;
    static inline std::optional<std::string> url;
    static inline std::optional<std::string> GameConfigUrl;
    static inline std::optional<std::string> os;
    static inline std::optional<platform::Secret> sessionKey;

    // Fills the presets from a JSON object (the desktop's settings file):
    // "gateway", "serverid", "openid", "url", "GameConfigUrl", "os" and
    // "sessionKey", each a text; other members are ignored. Returns why
    // not when the text is no such object.
    static std::optional<std::string> readSettings(std::string_view json);

    static void reset()
    {
        gateway.reset();
        serverid.reset();
        openid.reset();
        url.reset();
        GameConfigUrl.reset();
        os.reset();
        sessionKey.reset();
    }
};

} // namespace shell
