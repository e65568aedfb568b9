// The names of the phone entry's nodes, as tests and the tutorial find them.
#pragma once

#include <string_view>

namespace phone::names {

// Entry screen.
inline constexpr std::string_view entryScreen = "LumoraMain";
inline constexpr std::string_view serverButton = "btn_Server";
inline constexpr std::string_view loginButton = "btn_Login";
inline constexpr std::string_view guestButton = "btn_Guest";

// Server-list screen.
inline constexpr std::string_view selectScreen = "LumoraSelect";
inline constexpr std::string_view grid = "fix_list";
inline constexpr std::string_view recent = "fix_zuijin";
inline constexpr std::string_view serverCell = "ServerElements";
inline constexpr std::string_view recentCell = "ServerElementsEx";
inline constexpr std::string_view serverCellName = "txt_serverName";
inline constexpr std::string_view pageBar = "serverPages";
inline constexpr std::string_view listNotice = "txt_listNotice";
inline constexpr std::string_view retryButton = "btn_retryList";
inline constexpr std::string_view backButton = "btn_backToEntry";

// Publisher-account sign-in and register screens.
inline constexpr std::string_view loginScreen = "LumoraLogin";
inline constexpr std::string_view registerScreen = "LumoraRegiest";
inline constexpr std::string_view name = "txt_name";
inline constexpr std::string_view password = "txt_pass";
inline constexpr std::string_view repeat = "txt_pass2";
inline constexpr std::string_view okButton = "btn_ok";
inline constexpr std::string_view cancelButton = "btn_no";
inline constexpr std::string_view registerButton = "btn_reg";

// Side-bar pictures.
inline constexpr std::string_view sideBars = "GuangGaoFrame";
inline constexpr std::string_view leftBar = "guanggaoLeft";
inline constexpr std::string_view rightBar = "guanggaoRight";

} // namespace phone::names
