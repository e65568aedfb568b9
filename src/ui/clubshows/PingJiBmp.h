// A grade badge: the grade picture and, to its right 5 px lower, the rise
// ("qiuduijia", status 3) or fall ("qiuduijian", status 1) mark. Any other
// status clears the mark, so a badge reused for the next club never keeps
// the last one's.
#pragma once

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

#include <memory>
#include <string_view>

namespace clubshows {

class PingJiBmp : public platform::display::Sprite {
public:
    PingJiBmp();

    // FILE names the grade picture ("A.png" is the picture "A").
    void setValue(std::string_view file, int status);

    std::shared_ptr<platform::display::Bitmap> grade;
    std::shared_ptr<platform::display::Bitmap> mark;
};

} // namespace clubshows
