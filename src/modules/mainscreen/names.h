// The names of the main screen's nodes and pictures, as tests and the
// tutorial find them. A tile is named by its skin key, its hexagon by the
// key followed by "_hit".
#pragma once

#include <string_view>

namespace mainscreen::names {

inline constexpr std::string_view frame = "MainInterfaceFrame";
inline constexpr std::string_view bar = "MainKuoZhanFrame";
inline constexpr std::string_view backdrop = "mainInterFaceBG";
inline constexpr std::string_view iosBackdrop = "mainInterFaceYDBG";
inline constexpr std::string_view versionLabel = "txt_version";

// Bus events of the channel host.
inline constexpr std::string_view mainShow = "mainShow";
inline constexpr std::string_view mainClose = "mainClose";

} // namespace mainscreen::names
