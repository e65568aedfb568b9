// A catalogue player's head and flag as each edition shows them: the web
// fetches the loose files under "playerImg/" and "guoqi/"; phones show the
// library's "defaultImg" for a head of "default.png" and the library flag
// named by the flag file up to its first ".".
//
//   clubshows::showPlayerHead(m_pictures, head, row->pic, 84, 96);
//   clubshows::showPlayerFlag(m_pictures, flag, row->nationalityicon, 32, 24);
#pragma once

#include "ui/pictures/MxBitmap.h"

#include <memory>
#include <string_view>

namespace ui {
class PictureKit;
}

namespace clubshows {

// WIDTH x HEIGHT is the size a library picture is stretched to; a fetched
// file takes the bitmap's own size.
void showPlayerHead(ui::PictureKit& pictures, const std::shared_ptr<ui::MxBitmap>& head, std::string_view pic,
    double width, double height);
void showPlayerFlag(ui::PictureKit& pictures, const std::shared_ptr<ui::MxBitmap>& flag,
    std::string_view nationalityicon, double width, double height);

} // namespace clubshows
