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

// The shortcut bar's online reward: a bar button is named by its skin key.
inline constexpr std::string_view onlineLabel = "txt_online";
inline constexpr std::string_view onlineTip = "onlineTip";
inline constexpr std::string_view onlinePopup = "OnLineFrame";
inline constexpr std::string_view onlineNow = "onlineNow";
inline constexpr std::string_view onlineNext = "onlineNext";
inline constexpr std::string_view onlineNextEmpty = "txt_onlineNextEmpty";
inline constexpr std::string_view claimButton = "btn_lingqu";
inline constexpr std::string_view popupClose = "btn_clear";

// Bus events of the channel host.
inline constexpr std::string_view mainShow = "mainShow";
inline constexpr std::string_view mainClose = "mainClose";

} // namespace mainscreen::names
