/*
 * Builds the whole page in the constructor; later only the sheet's values change, through
 * setValue. The sheet comes before the edit button because the button is placed from the sheet's
 * declaration field. Clicks are not handled here: the page's mediator listens to the public
 * buttons.
 */
#include "modules/myteam/MyTeamDetailFrameCon.h"

#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"

namespace myteam {

MyTeamDetailFrameCon::MyTeamDetailFrameCon(ui::BitmapDataLoader* loader)
    : TabContainer(kQualifiedName)
{
    setName("MyTeamDetailFrameCon");
    ui::addPicture(*this, "teamDetailFrame");
    sheet
        = std::make_shared<clubshows::ClubInfoSheet>(loader, clubshows::ClubInfoSheet::Powers::WithBuff, 14);
    addChild(sheet);
    // Shares the sheet's own field, so text set here shows on the sheet. With the field at x 100
    // and 300 wide, the edit button starts at 404.
    txt_message = sheet->txt_message;
    // The pen lies over the button: a press on it reaches the button.
    btn_xiugai = ui::DastroComponent::createButton(this,
        {.x = txt_message->x() + txt_message->width() + 4,
            .y = txt_message->y() + 14,
            .width = 28,
            .height = 28,
            .skin = "xiugai",
            .label = ""});
    btn_xiugai->setName("btn_xiugai");
    ui::addPicture(*btn_xiugai, "qiuduibianji");
    ui::addPicture(*this, "downBarBG", -4, 444);
    btn_back = ui::DastroComponent::createButton(
        this, {.x = 8, .y = 446, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName("btn_back");
    btn_TiaoZhan = ui::DastroComponent::createButton(this,
        {.x = 690, .y = 456, .width = 188, .height = 55, .skin = "btn6", .label = "挑   战", .size = 22});
    btn_TiaoZhan->setName("btn_TiaoZhan");
}

} // namespace myteam
