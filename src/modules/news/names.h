// The names of the news and mail family's nodes, as tests and the tutorial find them.
#pragma once

#include <string_view>

namespace news::names {

inline constexpr std::string_view newsFrame = "NewsFrame";
inline constexpr std::string_view newsBack = "btn_back";
inline constexpr std::string_view matchTab = "比赛消息";
inline constexpr std::string_view systemTab = "系统消息";
inline constexpr std::string_view mailFrame = "XinWenFrame";
inline constexpr std::string_view mailClose = "btn_clear";

} // namespace news::names
