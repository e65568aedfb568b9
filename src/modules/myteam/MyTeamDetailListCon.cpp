/*
 * Adds the bottom bar and its two buttons to the squad page the base class provides, and fills
 * that page with one row type. The constructor makes no rows; they appear with the first
 * showSquad.
 */
#include "modules/myteam/MyTeamDetailListCon.h"

#include "modules/myteam/MyTeamPlayerElements.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"

namespace myteam {

MyTeamDetailListCon::MyTeamDetailListCon(ui::BitmapDataLoader* loader)
    : SquadPage(kQualifiedName, "MyTeamDetailListCon", loader, 0)
{
    // The bar lies over the foot of the view.
    ui::addPicture(*this, "downBarBG", -4, 444);
    btn_back = ui::DastroComponent::createButton(
        this, {.x = 8, .y = 446, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName("btn_back");
    btn_TiaoZhan = ui::DastroComponent::createButton(this,
        {.x = 690, .y = 456, .width = 188, .height = 55, .skin = "btn6", .label = "签约新球员", .size = 22});
    btn_TiaoZhan->setName("btn_TiaoZhan");
}

void MyTeamDetailListCon::showSquad(const platform::Value& entries)
{
    // The template argument picks the row class, whose setValue reads the single entries.
    showRows<MyTeamPlayerElements>(entries, "myteam");
}

} // namespace myteam
