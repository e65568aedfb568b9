// The names of the channel host's nodes and the bus events it hears and
// sends, as tests find them.
#pragma once

#include <string_view>

namespace channel::names {

inline constexpr std::string_view frame = "PelagoFrame";
inline constexpr std::string_view splash = "pelagoSplash";

inline constexpr std::string_view appInit = "app_init";
inline constexpr std::string_view login = "loginPelago";
inline constexpr std::string_view buy = "PelagoBuy";
inline constexpr std::string_view mainShow = "mainShow";
inline constexpr std::string_view mainClose = "mainClose";
inline constexpr std::string_view checkUpdate = "checkUpdate";
inline constexpr std::string_view killApp = "KillApp";
inline constexpr std::string_view status = "AneDis";

} // namespace channel::names
