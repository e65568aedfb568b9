// The names of the club-management hub's nodes, as tests and the tutorial find them.
#pragma once

#include <string_view>

namespace manage::names {

inline constexpr std::string_view frame = "ManageFrame";
inline constexpr std::string_view carousel = "manageCards";
inline constexpr std::string_view backButton = "btn_manageBack";

} // namespace manage::names
