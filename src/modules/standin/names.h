// The names of a placeholder screen's nodes, as tests find them.
#pragma once

#include <string_view>

namespace standin::names {

inline constexpr std::string_view frame = "StandInFrame";
inline constexpr std::string_view notOpen = "txt_notOpen";
inline constexpr std::string_view moduleId = "txt_moduleId";
inline constexpr std::string_view back = "btn_standInBack";

} // namespace standin::names
