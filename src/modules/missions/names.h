// The names of the missions' nodes, as tests and the tutorial find them.
#pragma once

#include <string_view>

namespace missions::names {

// The strip.
inline constexpr std::string_view strip = "MissionFrame";
inline constexpr std::string_view row = "MissionElements";

// The detail pop-up.
inline constexpr std::string_view detail = "MissionDetailAlert";
inline constexpr std::string_view detailTitle = "txt_taskName";
inline constexpr std::string_view detailDesc = "txt_taskDesc";
inline constexpr std::string_view detailProgress = "txt_taskProgress";
inline constexpr std::string_view reward = "MissionPkgElements";
inline constexpr std::string_view goButton = "btn_go";
inline constexpr std::string_view claimButton = "btn_get";
inline constexpr std::string_view cancelButton = "btn_cancel";
inline constexpr std::string_view arrow = "missionArrow";

} // namespace missions::names
