// The names of the phone entry's nodes, as tests and the tutorial find them.
#pragma once

#include <string_view>

namespace phone::names {

// Entry screen.
inline constexpr std::string_view entryScreen = "LumoraMain";
// Its label shows the chosen server's name, or 服务器 while there is none, so the tests read the
// label to learn the choice.
inline constexpr std::string_view serverButton = "btn_Server";
inline constexpr std::string_view loginButton = "btn_Login";
// On the channel editions it starts the same login as btn_Login.
inline constexpr std::string_view guestButton = "btn_Guest";

// Server-list screen.
inline constexpr std::string_view selectScreen = "LumoraSelect";
inline constexpr std::string_view grid = "fix_list";
inline constexpr std::string_view recent = "fix_zuijin";
// Shared by the cells of a page, so one server's cell is found by this name together with its
// text.
inline constexpr std::string_view serverCell = "ServerElements";
// Kept apart from the grid's cells because one server can stand in both places at once.
inline constexpr std::string_view recentCell = "ServerElementsEx";
inline constexpr std::string_view serverCellName = "txt_serverName";
inline constexpr std::string_view pageBar = "serverPages";
// Visible when the list could not be had, and hidden again once a retry has filled the grid.
inline constexpr std::string_view listNotice = "txt_listNotice";
inline constexpr std::string_view retryButton = "btn_retryList";
inline constexpr std::string_view backButton = "btn_backToEntry";

// Publisher-account sign-in and register screens.
inline constexpr std::string_view loginScreen = "LumoraLogin";
inline constexpr std::string_view registerScreen = "LumoraRegiest";
// The sign-in and register screens both use these field and button names, so wait for the wanted
// screen before looking one up.
inline constexpr std::string_view name = "txt_name";
inline constexpr std::string_view password = "txt_pass";
inline constexpr std::string_view repeat = "txt_pass2";
inline constexpr std::string_view okButton = "btn_ok";
inline constexpr std::string_view cancelButton = "btn_no";
inline constexpr std::string_view registerButton = "btn_reg";

// Side-bar pictures.
inline constexpr std::string_view sideBars = "GuangGaoFrame";
// Both bars are there from the start, but show only in a window wide enough to leave bands.
inline constexpr std::string_view leftBar = "guanggaoLeft";
inline constexpr std::string_view rightBar = "guanggaoRight";

// The settings pop-up.
inline constexpr std::string_view settingsSystem = "SheZhi_system_frame";
inline constexpr std::string_view settingsLogin = "SheZhi_login_frame";
inline constexpr std::string_view settingsRegister = "SheZhi_reg_frame";
inline constexpr std::string_view settingsClose = "btn_shezhiClose";
inline constexpr std::string_view settingsSwitch = "btn_qiehuan";
inline constexpr std::string_view settingsBind = "btn_bangding";
inline constexpr std::string_view settingsSound = "btn_shengyin";
inline constexpr std::string_view settingsKefu = "btn_kefu";
inline constexpr std::string_view settingsForum = "btn_luntan";
// The pop-up's fields have names of their own, so a search cannot hit txt_name or txt_pass of the
// sign-in screens instead.
inline constexpr std::string_view settingsUser = "txt_shezhiUser";
inline constexpr std::string_view settingsPassword = "txt_shezhiPass";
inline constexpr std::string_view settingsRepeat = "txt_shezhiPass2";
inline constexpr std::string_view settingsOk = "btn_shezhiOk";
inline constexpr std::string_view settingsRegisterButton = "btn_shezhiReg";
inline constexpr std::string_view settingsCancel = "btn_shezhiCancel";

} // namespace phone::names
