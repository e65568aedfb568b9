// Display utilities of the toolkit. For now the count-down clock text;
// the tip wiring and strip cutting join it here.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

class DsUtils {
public:
    // SECONDS as hours:minutes:seconds, each at least two digits, the hours
    // not capped (360000 gives "100:00:00"). Negative counts show as zero.
    static std::string Int2String(std::int64_t seconds);
};

} // namespace ui
