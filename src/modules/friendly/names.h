// The names of the friendly-match family's nodes, as tests and the tutorial find them.
#pragma once

#include <string_view>

namespace friendly::names {

inline constexpr std::string_view selectFrame = "SelectMatchFrame";
inline constexpr std::string_view selectCards = "seleBtn";
inline constexpr std::string_view selectBack = "btn_selectBack";
inline constexpr std::string_view listFrame = "TeamListFrame";
inline constexpr std::string_view listBack = "btn_Back";
inline constexpr std::string_view replayFrame = "MatchIngFrame";
inline constexpr std::string_view resultFrame = "MatchResultTabFrame";

} // namespace friendly::names
