// The names of the account module's nodes, as tests and the tutorial find them.
#pragma once

#include <string_view>

namespace account::names {

// Loading screen.
inline constexpr std::string_view loadBar = "loadBarFill";
// The string is what a lookup matches, so renaming the constant alone changes nothing for a node,
// while editing the string does.
inline constexpr std::string_view loadPercent = "loadPercent";
inline constexpr std::string_view loadCounter = "loadCounter";
inline constexpr std::string_view refreshLink = "refreshLink";

// Sign-in screen.
inline constexpr std::string_view loginName = "txt_name";
inline constexpr std::string_view loginPassword = "txt_password";
inline constexpr std::string_view loginButton = "btn_login";
inline constexpr std::string_view registerButton = "btn_register";
inline constexpr std::string_view changePasswordButton = "btn_changePassword";
// The constant and its string share no word here; a search for the node name in other sources has
// to use btn_changeId.
inline constexpr std::string_view dropButton = "btn_changeId";
inline constexpr std::string_view dropList = "nameList";
inline constexpr std::string_view dropRow = "CodeElements";

// Registration screen.
inline constexpr std::string_view regName = "reg_name";
// Differs from the sign-in screen's txt_name and txt_password, so a lookup by name cannot mix up
// the fields of the two screens.
inline constexpr std::string_view regPassword = "reg_password";
inline constexpr std::string_view regRepeat = "reg_repassword";
// Each hint's string is its field's string plus "Hint": reg_name gives reg_nameHint, and
// reg_repassword gives reg_repasswordHint.
inline constexpr std::string_view regNameHint = "reg_nameHint";
inline constexpr std::string_view regPasswordHint = "reg_passwordHint";
inline constexpr std::string_view regRepeatHint = "reg_repasswordHint";
inline constexpr std::string_view regBack = "btn_regBack";
inline constexpr std::string_view regSubmit = "btn_regSubmit";

// Club-creation wizard.
inline constexpr std::string_view badgeCarousel = "badgeCarousel";
inline constexpr std::string_view jerseyCarousel = "jerseyCarousel";
inline constexpr std::string_view starCarousel = "starCarousel";
// There is one left and one right name beside three carousel names, so the arrow name alone does
// not tell which carousel is meant.
inline constexpr std::string_view leftArrow = "leftBtn";
inline constexpr std::string_view rightArrow = "rightBtn";
inline constexpr std::string_view forwardButton = "btn_forward";
inline constexpr std::string_view prompt = "txt_prompt";
inline constexpr std::string_view clubName = "txt_clubName";
inline constexpr std::string_view starName = "txt_starName";
inline constexpr std::string_view radar = "rodaUi";

} // namespace account::names
