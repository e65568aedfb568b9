/*
 * Builds the card table for an edition and lays out the hub from it: each card becomes a carousel
 * face that carries the card's key, and a later choice is matched to its card by that key. The
 * view only draws; the clicks are handled by the mediator.
 */
#include "modules/manage/ManageFrame.h"

#include "modules/manage/names.h"
#include "shell/records/GameConfig.h"
#include "ui/carousel/KaPianFrame.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"

namespace manage {

std::vector<ManageCard> cardsFor(int client)
{
    std::vector<ManageCard> cards = {
        {"qiudui", 20100, "userFrame"},
        {"zhenrong", 20102, "playersFacade"},
        {"caizheng", 20101, "sponsorFacade"},
    };
    // Client 0 gets jiaoyi as its fourth card, so the filler below is skipped; for client 1 the
    // list still has three cards there, and lingjiang, which opens nothing, makes it four.
    if (client == 0)
        cards.push_back({"jiaoyi", 20104, "jishouFacade"});
    // The page of four is never left half empty.
    if (cards.size() < 4)
        cards.push_back({"lingjiang", 20103, std::nullopt});
    return cards;
}

ManageFrame::ManageFrame(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
    , m_cards(cardsFor(shell::GameConfig::client))
{
    setName(std::string(names::frame));
    ui::addPicture(*this, "TongYongBg");
    auto panel = std::make_shared<platform::display::Shape>();
    ui::GDI::drawBitmap(panel->graphics(), 16, 130, 924, 388, pictures.setPicture(207));
    addChild(panel);
    ui::addPicture(*this, "downBarBG", 26, 554);
    btn_back = ui::DastroComponent::createButton(
        this, {.x = 38, .y = 556, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName(std::string(names::backButton));

    // One face per card, in card order; m_cards is already filled, as members are initialized
    // before the constructor's body runs.
    std::vector<std::shared_ptr<ui::KaPianFrame>> faces;
    for (const ManageCard& card : m_cards)
        faces.push_back(
            std::make_shared<ui::KaPianFrame>(pictures.setPicture(card.pictureSet), std::string(card.key)));
    carousel = std::make_shared<ui::selectBTN>();
    carousel->setName(std::string(names::carousel));
    carousel->setX(40);
    carousel->setY(155);
    carousel->setValue(faces, 0, 322, 503, 355, 808, 340);
    addChild(carousel);
}

} // namespace manage
