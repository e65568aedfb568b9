// The names of the rewards family's nodes, as tests find them.
#pragma once

#include <string_view>

namespace rewards::names {

// Liveness.
inline constexpr std::string_view liveness = "LivenessFrame";
inline constexpr std::string_view livenessClose = "btn_close";
inline constexpr std::string_view livenessClaim = "btn_get";
inline constexpr std::string_view livenessTasks = "fix";

} // namespace rewards::names
