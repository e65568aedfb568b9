// The names of the tutorial overlay's nodes, as tests find them.
#pragma once

#include <string_view>

namespace tutorial::names {

inline constexpr std::string_view overlay = "newUserFrame";
inline constexpr std::string_view veil = "newUserVeil";
inline constexpr std::string_view outline = "newUserOutline";
inline constexpr std::string_view arrow = "newUserArrow";
inline constexpr std::string_view skipButton = "btn_Step";

} // namespace tutorial::names
