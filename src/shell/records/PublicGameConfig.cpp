/*
 * Reads the host's presets from JSON text into static fields, returning nullopt on success and a
 * reason on failure. Both refusals come before the first assignment, so a rejected text leaves the
 * presets as they were.
 */
#include "shell/records/PublicGameConfig.h"

#include "platform/formats/Json.h"

namespace shell {

std::optional<std::string> PublicGameConfig::readSettings(std::string_view json)
{
    const auto parsed = platform::parseJson(json);
    if (!parsed)
        return parsed.error();
    const platform::Value& settings = *parsed;
    if (!settings.isObject())
        return std::string("the settings are not a JSON object");
    auto text = [&](std::string_view key, std::optional<std::string>& field) {
        // A missing or non-text member keeps the field's earlier value; an empty text counts as
        // set.
        if (settings[key].isString())
            field = settings[key].asString();
    };
    text("gateway", gateway);
    text("serverid", serverid);
    text("openid", openid);
    text("url", url);
    text("GameConfigUrl", GameConfigUrl);
    text("os", os);
    if (settings["sessionKey"].isString())
        sessionKey = platform::Secret(settings["sessionKey"].asString());
    return std::nullopt;
}

} // namespace shell
