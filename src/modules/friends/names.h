// The names tests look up in the friends family's screens.
#pragma once

#include <string_view>

namespace friends::names {

inline constexpr std::string_view drawer = "FriendFrame";
inline constexpr std::string_view pullTab = "btn_FriendShow";
inline constexpr std::string_view addFriend = "btn_addFriend";
// Differs from addFriend only by the trailing 2, so a prefix match would take one for the other.
inline constexpr std::string_view shake = "btn_addFriend2";
inline constexpr std::string_view byLevel = "btn_dengji";
inline constexpr std::string_view byReputation = "btn_shengwang";
inline constexpr std::string_view pageBar = "filp";

inline constexpr std::string_view search = "mohuAddFriendFrame";
inline constexpr std::string_view searchName = "txt_name";
inline constexpr std::string_view searchButton = "btn_SouSuo";
// Differs from addFriend, "btn_addFriend", only in the capital A, so a lookup that ignored case
// could not tell the two apart.
inline constexpr std::string_view searchAdd = "btn_AddFriend";
inline constexpr std::string_view searchClose = "btn_QuXiao";

inline constexpr std::string_view recommend = "TuiJianFrame";
inline constexpr std::string_view recommendAdd = "btn_Add";
inline constexpr std::string_view recommendBack = "btn_Cannel";

inline constexpr std::string_view invite = "YaoQingFrame";
// Has no underscore after "btn", unlike the other button names here; the text must stay exactly as
// the screen spells it.
inline constexpr std::string_view inviteButton = "btnyaoqing";
inline constexpr std::string_view inviteClose = "btn_close";

} // namespace friends::names
