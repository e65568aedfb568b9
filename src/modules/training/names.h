// The names of the special-training pop-up's nodes, as tests find them.
#pragma once

#include <string_view>

namespace training::names {

inline constexpr std::string_view popup = "QiuYuanQiangHuaFrame";
inline constexpr std::string_view close = "btn_qhClose";

// The training page.
inline constexpr std::string_view trainingPage = "QiangHuaFrame";
inline constexpr std::string_view train = "btn_qianghua";
inline constexpr std::string_view playerName = "txt_name";
inline constexpr std::string_view level = "txt_level";
inline constexpr std::string_view chance = "txt_jilv";
inline constexpr std::string_view composite = "txt_complexscore";

// The inheritance page.
inline constexpr std::string_view inheritancePage = "ChuanChengFrame";
inline constexpr std::string_view addStone = "btn_jiaru";
inline constexpr std::string_view confirm = "btn_queding";
inline constexpr std::string_view removeStone = "btn_quxiao";
inline constexpr std::string_view nameBox = "nameBox";
inline constexpr std::string_view candidates = "fix";

} // namespace training::names
