/*
 * Lays out one squad row and fills it from two sources. The constructor creates the fields, some
 * through the base class's helpers, and setValue then joins the server's entry with the catalogue
 * player of the same id: name and attributes come from the catalogue, stamina, positions and form
 * from the entry.
 */
#include "modules/myteam/MyTeamPlayerElements.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PlayerQuality.h"
#include "ui/clubshows/ShowTexts.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/Edition.h"
#include "ui/pictures/BitmapDataLoader.h"

#include <string_view>

namespace myteam {

using namespace platform::display;
using platform::Value;
using shell::readInt;

namespace {

constexpr double kHeadX = 14;
constexpr double kHeadY = 14;
constexpr double kValuesY = 92;
constexpr double kValueStep = 110;
// The highest position id of a line-up mark (15: the bench).
constexpr int kLastPlace = 15;

} // namespace

MyTeamPlayerElements::MyTeamPlayerElements(ui::FixedList& list, ui::BitmapDataLoader* loader)
    : SquadRow("MyTeamPlayerElements", "PlayerElementsBmp", loader)
{
    (void)list; // a row reports nothing
    addHead();
    lineupMark = std::make_shared<ui::MxBitmap>();
    lineupMark->setSize(40, 24);
    lineupMark->setX(kHeadX);
    // Rests the mark on the head's foot: 14 + 96 - 24 = 86, so its lower edge is at 110. The
    // form's y, 14 + 96 - 32 = 78, follows the same rule for a 32-point picture.
    lineupMark->setY(kHeadY + 96 - 24);
    addChild(lineupMark);
    form = std::make_shared<Bitmap>();
    form->setX(kHeadX + 86 - 32);
    form->setY(kHeadY + 96 - 32);
    addChild(form);
    addName(200);
    addPlace();
    addFigures(kValueStep);
    // Stamina takes the column after the last attribute: five values put it 5 * 110 = 550 to the
    // right of kNameX. It reads values, so addFigures has to run first.
    const double staminaX = kNameX + double(values.size()) * kValueStep;
    ui::addLabel(*this, "体能", staminaX, kValuesY, 16, 0xC8D8F0);
    txt_physical = text("txt_physical", staminaX + 38, kValuesY, 0xFFE38A, true);
}

void MyTeamPlayerElements::setValue(const Value& row)
{
    const data::Playernature* player
        = data::ClientData::shared().getPlayerNatureByID(row["playerid"].toString(), ui::currentEdition());
    if (!player)
        return; // the list leaves out players the catalogue lacks
    txt_name->setText(std::string(player->name));
    txt_physical->setText(std::to_string(readInt(row, "physical")) + "%");
    // The order here decides which column shows which attribute, and values may hold no more than
    // these five.
    const std::array<int, 5> figures
        = {player->hit, player->defend, player->skill, player->speed, player->body};
    for (size_t i = 0; i < values.size(); ++i)
        values[i]->setText(std::to_string(figures[i]));
    txt_position->setText(clubshows::bestPositionText(*player, readInt(row, "bestposition")));

    const int place = readInt(row, "currentposition");
    // Cleared first, so a place outside 1 to 15, such as 0 or 16, or a missing loader leaves no
    // mark. Place 7 loads "onTheTeam/7.png".
    lineupMark->setBitmapData(nullptr);
    if (place > 0 && place <= kLastPlace && m_loader)
        m_loader->load(
            shell::GameConfig::resourcePath + "onTheTeam/" + std::to_string(place) + ".png", lineupMark);
    showPlayer(*player);
    // Rows are built new for every reply, so a form outside 1 to 5 shows none.
    ui::showPicture(*form, clubshows::formPicture(readInt(row, "playerStatus")));
}

} // namespace myteam
