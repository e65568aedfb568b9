// The names of the training family's nodes, as tests find them.
#pragma once

#include <string_view>

namespace training::names {

// Gathers node names as compile-time constants, grouped by page or pop-up, so the code that names
// a node and the code that looks it up share one spelling. Names are unique neither here nor on
// the stage, so a lookup has to start from the right page.
inline constexpr std::string_view popup = "QiuYuanQiangHuaFrame";
inline constexpr std::string_view close = "btn_qhClose";

// The training page.
inline constexpr std::string_view trainingPage = "QiangHuaFrame";
inline constexpr std::string_view train = "btn_qianghua";
// The position grid's cells give their labels this name and the next one too, so one page can hold
// many such nodes.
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

// The position-training pop-up.
inline constexpr std::string_view positionPopup = "WeiZhiXunLianFrame";
inline constexpr std::string_view positionGrid = "wzGrid";
inline constexpr std::string_view positionTrain = "btn_xunlian";
inline constexpr std::string_view positionClose = "btn_wzClose";

// The honor hall.
inline constexpr std::string_view honorFrame = "HonorFrame";
// Same text as `candidates` above; only the page searched tells the two apart.
inline constexpr std::string_view honorCards = "fix";
inline constexpr std::string_view honorPage = "txt_page";
inline constexpr std::string_view honorPrev = "btn_prev";
inline constexpr std::string_view honorNext = "btn_next";
inline constexpr std::string_view honorBack = "btn_back";

} // namespace training::names
