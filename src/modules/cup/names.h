// The names of the daily-cup family's nodes, as tests and the tutorial find them.
#pragma once

#include <string_view>

namespace cup::names {

// Each view points at a string literal, so it stays valid for the whole run, and inline keeps one
// definition however many files include this.
inline constexpr std::string_view signUpFrame = "BeiSaiBaoMingFrame";
inline constexpr std::string_view bracketFrame = "BeiSaiSaiChengFrame";
inline constexpr std::string_view signUp = "btn_baoming";
inline constexpr std::string_view signUpBack = "btn_back";
inline constexpr std::string_view weekRewards = "btn_jiangli";
// Differs from weekRewards only by the trailing 2, so a mix-up still compiles and finds the other
// button.
inline constexpr std::string_view cupRewards = "btn_jiangli2";
inline constexpr std::string_view weekAlert = "JiFenJiangLiAlert";
inline constexpr std::string_view cupAlert = "BeiSaiJiangLiAlert";
inline constexpr std::string_view alertClose = "btn_close";
inline constexpr std::string_view bracketBack = "btn_saichengBack";
inline constexpr std::string_view lastEight = "btn_baqiang";
inline constexpr std::string_view sixtyFour = "btn_liushisi";

} // namespace cup::names
