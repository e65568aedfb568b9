// The names of the rankings family's nodes, as tests and the tutorial find them.
#pragma once

#include <string_view>

namespace rankings::names {

inline constexpr std::string_view frame = "PaiHangBangFrame";
inline constexpr std::string_view list = "fix";
inline constexpr std::string_view pageBar = "filp";
inline constexpr std::string_view firstPage = "btn_ShouYe";
inline constexpr std::string_view lastPage = "btn_WeiYe";
inline constexpr std::string_view back = "btn_Back";
inline constexpr std::string_view backdrop = "bitMap";
inline constexpr std::string_view medal = "bit";

} // namespace rankings::names
