#include "shell/records/LaunchParameters.h"

#include "shell/records/GameConfig.h"
#include "shell/records/PublicGameConfig.h"
#include "shell/records/UserConfig.h"

namespace shell {

LaunchParameters LaunchParameters::fromArguments(const std::vector<std::string>& arguments)
{
    LaunchParameters parameters;
    for (const auto& argument : arguments) {
        if (argument.rfind("--", 0) != 0)
            continue;
        const size_t equals = argument.find('=');
        if (equals == std::string::npos)
            parameters.set(argument.substr(2), "");
        else
            parameters.set(argument.substr(2, equals - 2), argument.substr(equals + 1));
    }
    return parameters;
}

std::optional<std::string> LaunchParameters::get(std::string_view name) const
{
    const auto it = m_values.find(name);
    if (it == m_values.end())
        return std::nullopt;
    return it->second;
}

std::string fontForOperatingSystem(const std::optional<std::string>& os)
{
    return os && *os == "WinXP" ? "STZhongsong" : "Microsoft JhengHei";
}

namespace {

// A preset wins when it is set; an unset or empty result becomes "".
std::string presetOr(const std::optional<std::string>& preset, const std::optional<std::string>& parameter)
{
    const std::optional<std::string>& chosen = preset ? preset : parameter;
    return chosen.value_or("");
}

} // namespace

void LaunchParameters::apply() const
{
    if (!PublicGameConfig::sessionKey) {
        if (auto key = get("sessionKey"))
            PublicGameConfig::sessionKey = platform::Secret(*key);
    }
    GameConfig::serverId = get("serverId");
    UserConfig::openid = presetOr(PublicGameConfig::openid, get("openid"));
    UserConfig::url = presetOr(PublicGameConfig::url, get("cdnpath"));
    UserConfig::FontName = fontForOperatingSystem(PublicGameConfig::os ? PublicGameConfig::os : get("os"));

    if (PublicGameConfig::GameConfigUrl && !PublicGameConfig::GameConfigUrl->empty()) {
        UserConfig::GameConfigUrl = *PublicGameConfig::GameConfigUrl;
    } else if (auto configPath = get("Configpath"); configPath && !configPath->empty()) {
        UserConfig::GameConfigUrl = *configPath;
    } else {
        UserConfig::GameConfigUrl = UserConfig::url;
    }

    if (auto version = get("v"))
        GameConfig::version = *version;
}

} // namespace shell
