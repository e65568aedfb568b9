/*
 * Fills a bitmap with a player's head or flag, either from a picture in the library or from a
 * loose file handed to the kit to load, depending on the client number in GameConfig.
 */
#include "ui/clubshows/PlayerPictures.h"

#include "shell/records/GameConfig.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"

#include <string>

namespace clubshows {

namespace {

bool onPhone()
{
    return shell::GameConfig::client == 1;
}

} // namespace

void showPlayerHead(ui::PictureKit& pictures, const std::shared_ptr<ui::MxBitmap>& head, std::string_view pic,
    double width, double height)
{
    // A phone still loads any head other than "default.png" as a loose file.
    if (onPhone() && pic == "default.png")
        ui::showPicture(*head, "defaultImg", width, height);
    else
        pictures.loadLoose("playerImg/" + std::string(pic), head);
}

void showPlayerFlag(ui::PictureKit& pictures, const std::shared_ptr<ui::MxBitmap>& flag,
    std::string_view nationalityicon, double width, double height)
{
    // With no "." in the name, find gives npos and substr keeps it whole, so "cn" and "cn.png"
    // pick the same picture.
    if (onPhone())
        ui::showPicture(*flag, nationalityicon.substr(0, nationalityicon.find('.')), width, height);
    else
        pictures.loadLoose("guoqi/" + std::string(nationalityicon), flag);
}

} // namespace clubshows
