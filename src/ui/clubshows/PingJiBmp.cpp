/*
 * Shows a grade picture with an optional small mark to its right, chosen by status: 1 and 3 each
 * have a mark, other values hide it.
 */
#include "ui/clubshows/PingJiBmp.h"

#include "ui/components/Toolkit.h"

#include <string>

namespace clubshows {

using namespace platform::display;

PingJiBmp::PingJiBmp()
    : Sprite("PingJiBmp")
{
    grade = std::make_shared<Bitmap>();
    addChild(grade);
    mark = std::make_shared<Bitmap>();
    mark->setY(5);
    addChild(mark);
}

void PingJiBmp::setValue(std::string_view file, int status)
{
    const size_t at = file.find("png");
    // Cuts one character before "png" to drop the dot: "a1.png" becomes "a1". A name without "png"
    // is used whole.
    const std::string name(at == std::string_view::npos ? file : file.substr(0, at > 0 ? at - 1 : 0));
    grade->setBitmapData(name.empty() ? nullptr : ui::Toolkit::picture(name));
    if (status == 1 || status == 3) {
        mark->setBitmapData(ui::Toolkit::picture(status == 1 ? "qiuduijian" : "qiuduijia"));
        mark->setX(grade->width());
        mark->setVisible(true);
    } else {
        mark->setBitmapData(nullptr);
        mark->setVisible(false);
    }
}

} // namespace clubshows
