// The named launch parameters (sessionKey, serverId, openid, cdnpath, os,
// Configpath, v) and what start-up makes of them together with the host's
// presets. On the desktop they come from the command line as --name=value.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

class LaunchParameters {
public:
    // Reads "--name=value" arguments; "--name" alone is present and empty.
    // Arguments that are not of that form are left for the caller.
    static LaunchParameters fromArguments(const std::vector<std::string>& arguments);

    void set(std::string name, std::string value) { m_values[std::move(name)] = std::move(value); }
    std::optional<std::string> get(std::string_view name) const;

    // Steps 3 to 9 of start-up: session key, server id, open id, resource
    // base, font, configuration base and version, into PublicGameConfig,
    // GameConfig and UserConfig.
    void apply() const;

private:
    std::map<std::string, std::string, std::less<>> m_values;
};

// The font the text styles use for the host's operating system.
std::string fontForOperatingSystem(const std::optional<std::string>& os);

} // namespace shell
