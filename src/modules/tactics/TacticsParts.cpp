/*
 * Builds the display pieces of the tactics screen and keeps their look in step with the data
 * handed in. A card stays in its place and is refilled: setPlayerRole gives it a badge and a site,
 * update shows a player, and clear empties it again. The site has to come before the player,
 * because update takes the star count from the remembered site. List rows and formation cells are
 * filled once in their constructors, and afterwards their methods change only the selection.
 */
#include "modules/tactics/TacticsParts.h"

#include "modules/tactics/Lineup.h"
#include "platform/display/Graphics.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PlayerQuality.h"
#include "ui/clubshows/ShowTexts.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/pictures/BitmapDataLoader.h"
#include "ui/pictures/PicData.h"

namespace tactics {

using namespace platform::display;

namespace {

constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kWhite = 0xFFFFFF;

// Takes its place in the stacking order now, so that showing it later needs only setVisible.
std::shared_ptr<Bitmap> hiddenPicture(Sprite& parent, std::string_view name, double x, double y)
{
    auto picture = ui::addPicture(parent, name, x, y);
    picture->setVisible(false);
    return picture;
}

int formOf(const data::PlayerVO& player)
{
    return int(platform::stringToNumber(player.statusID.value_or("")));
}

// The old picture goes first, so a reused card never shows the last player while the new portrait
// loads. With no loader or an empty name the portrait simply stays blank.
void loadPlayerPicture(
    ui::BitmapDataLoader* loader, const std::string& pic, const std::shared_ptr<ui::MxBitmap>& into)
{
    into->setBitmapData(nullptr);
    if (loader && !pic.empty())
        loader->load(shell::GameConfig::resourcePath + "playerImg/" + pic, into);
}

} // namespace

PlayerOnSite::PlayerOnSite(ui::BitmapDataLoader* loader)
    : m_loader(loader)
{
    ui::addPicture(*this, "playerBG");
    player = std::make_shared<ui::MxBitmap>();
    player->setSize(62, 75);
    player->setX(18);
    player->setY(4);
    addChild(player);
    selectRoleBG = hiddenPicture(*this, "selectRoleBG", 0, 0);
    goToRoleBG = hiddenPicture(*this, "goToRoleBG", 0, 0);
    bmp_roleName = std::make_shared<ui::MxBitmap>();
    bmp_roleName->setSize(40, 24);
    bmp_roleName->setX(2);
    bmp_roleName->setY(58);
    addChild(bmp_roleName);
    txt_name = ui::DastroComponent::addTextField(this,
        {.text = "",
            .x = 0,
            .y = 84,
            .width = kWidth,
            .size = 14,
            .color = kWhite,
            .bold = true,
            .autoSize = AutoSize::Center});
    txt_name->setName("txt_name");
    form = std::make_shared<Bitmap>();
    form->setX(64);
    form->setY(52);
    addChild(form);
    injury = hiddenPicture(*this, "shoushang1", 74, 2);
    stars = std::make_shared<clubshows::StarComponent>();
    stars->setX(2);
    stars->setY(2);
    stars->setVisible(false);
    addChild(stars);
}

// "7" gives badge 7 and site "7"; "0" gives badge 15 and leaves site alone, so a card that never
// had another site has none. The stars are not redrawn here; that takes a later update or
// showStart.
void PlayerOnSite::setPlayerRole(const std::string& siteId)
{
    const std::string badge = siteId == "0" ? "15" : siteId;
    if (siteId != "0")
        site = siteId;
    bmp_roleName->setBitmapData(nullptr);
    // Client 0 loads the badge as a file, so it stays blank until the file arrives; other clients
    // take it from the built-in pictures at once.
    if (shell::GameConfig::client == 0) {
        if (m_loader)
            m_loader->load(shell::GameConfig::resourcePath + "onTheTeam/" + badge + ".png", bmp_roleName);
    } else {
        bmp_roleName->setBitmapData(ui::PicData::getBitmapData(badge));
    }
}

// The card keeps its own copy of the player, so the pointer need only be valid during the call.
void PlayerOnSite::update(const data::PlayerVO* shown)
{
    if (!shown)
        return clear();
    data = *shown;
    uint32_t color = shell::PlayerQuality::getPlayerNameColor(shown->worth);
    // White replaces black, and also whatever colour comes back for a worth outside 1 to 7: a
    // worth of 8 is drawn white.
    if (color == kBlack || shown->worth < 1 || shown->worth > 7)
        color = kWhite;
    txt_name->setTextColor(color);
    txt_name->setText(cutName(shown->name.value_or(""), PLAY_NAME_MaxChar, ".."));
    loadPlayerPicture(m_loader, shown->pic.value_or(""), player);
    ui::showPicture(*form, clubshows::formPicture(formOf(*shown)));
    form->setVisible(true);
    _ZhuangTai = std::string(formText(shown->statusID.value_or("")));
    // The star count depends on the site played, so without a remembered site there is nothing to
    // count and the column is hidden.
    if (site) {
        stars->showStart(shown->getLocalTotal(*site));
        stars->setVisible(true);
    } else {
        stars->setVisible(false);
    }
    injury->setVisible(shown->injured);
}

// Previews the stars for another site without changing the remembered one. An empty card ignores
// the call, and a hidden column stays hidden.
void PlayerOnSite::showStart(const std::string& siteId)
{
    if (data)
        stars->showStart(data->getLocalTotal(siteId));
}

// Switches both highlights together, so passing false also ends the state set by
// setSelectMoveStatus.
void PlayerOnSite::setCanMoveToStatus(bool on)
{
    goToRoleBG->setVisible(on);
    selectRoleBG->setVisible(on);
}

// Marks the card as chosen but not as a target: the selection picture stays and the target picture
// goes.
void PlayerOnSite::setSelectMoveStatus()
{
    selectRoleBG->setVisible(true);
    goToRoleBG->setVisible(false);
}

// Removes what belongs to the player. The badge, the site and the highlights belong to the place
// and stay, so the next update can count stars at once.
void PlayerOnSite::clear()
{
    txt_name->setText("");
    injury->setVisible(false);
    // An empty data is how the rest of the screen recognises a card without a player.
    data.reset();
    stars->showStart(0);
    stars->setVisible(false);
    player->setBitmapData(nullptr);
    form->setVisible(false);
    _ZhuangTai.clear();
}

PlayerOnListElement::PlayerOnListElement(ui::BitmapDataLoader* loader, const data::PlayerVO& shown)
    : data(shown)
{
    setName("PlayerOnListElement");
    setButtonMode(true);
    auto background = ui::addPicture(*this, "");
    ui::showPicture(*background, shell::PlayerQuality::getPlayerBgName(shown.worth), kWidth, kHeight);
    // The fill has alpha 0 and shows nothing, but it gives the row its full 164 by 80 area
    // whatever size its pictures have.
    graphics().beginFill(0x000000, 0);
    graphics().drawRect(0, 0, kWidth, kHeight);
    graphics().endFill();
    bmp_image = std::make_shared<ui::MxBitmap>();
    bmp_image->setSize(54, 73);
    bmp_image->setX(4);
    bmp_image->setY(4);
    addChild(bmp_image);
    loadPlayerPicture(loader, shown.pic.value_or(""), bmp_image);
    // Added after the portrait and before the texts, so the highlight covers the portrait but not
    // the writing.
    selectedBG = hiddenPicture(*this, "listPlayerSelectedBG", 0, 0);
    // Unlike the card, the row uses the quality colour as it comes, with no change to white.
    const uint32_t color = shell::PlayerQuality::getPlayerNameColor(shown.worth);
    txt_name = ui::DastroComponent::addTextField(this,
        {.text = cutName(shown.name.value_or(""), 4, "..."),
            .x = 62,
            .y = 4,
            .size = 17,
            .color = color,
            .bold = true});
    txt_level = ui::DastroComponent::addTextField(
        this, {.text = levelMark(shown.qhlevel), .x = 62, .y = 24, .size = 17, .color = color, .bold = true});
    txt_position = ui::DastroComponent::addTextField(this,
        {.text = std::string(shown.LocalName()),
            .x = 62,
            .y = 44,
            .size = 13,
            .color = kBlack,
            .bold = true});
    txt_rating = ui::DastroComponent::addTextField(this,
        {.text = ratingText(shown.complexscore),
            .x = 62,
            .y = 60,
            .size = 13,
            .color = 0xCC0000,
            .bold = true});
    auto formIcon = std::make_shared<Bitmap>();
    ui::showPicture(*formIcon, clubshows::formPicture(formOf(shown)));
    formIcon->setX(128);
    formIcon->setY(40);
    addChild(formIcon);
    _ZhuangTai = std::string(formText(shown.statusID.value_or("")));
    auto injured = hiddenPicture(*this, "math_shangbing", 40, 2);
    injured->setVisible(shown.injured);
    // The line sits at 80 + 2 = 82, in the gap before the next row, which starts 88 below this
    // one.
    ui::addPicture(*this, "listPlsyerline", 0, kHeight + 2);
    // Mouse events then name the row itself as their target, not a text or picture inside it.
    setMouseChildren(false);
}

// The highlight's visibility is the selection itself: selected() reads it back, and there is no
// separate flag to keep in step.
void PlayerOnListElement::setSelected(bool on)
{
    selectedBG->setVisible(on);
}

FormationElement::FormationElement(const data::FormationVO& formation)
    : data(formation)
{
    setName("FormationElement");
    setButtonMode(true);
    picture = std::make_shared<Bitmap>();
    // Cuts the file ending at the first dot: "a.png" becomes "a". Without a dot, find returns npos
    // and substr keeps the whole name.
    const std::string icon = formation.icon.substr(0, formation.icon.find('.'));
    ui::showPicture(*picture, icon, kWidth, kHeight);
    addChild(picture);
    frame = ui::addPicture(*this, "");
    ui::showPicture(*frame, "formationSelectedBG", kWidth, kHeight);
    frame->setVisible(false);
    txt_name = ui::DastroComponent::addTextField(this,
        {.text = formation.name,
            .x = 8,
            .y = 96,
            .width = 83,
            .size = 17,
            .color = kBlack,
            .bold = true,
            .autoSize = AutoSize::Center});
    txt_level = ui::DastroComponent::addTextField(this,
        {.text = "Lv " + std::to_string(formation.formationLevel),
            .x = 8,
            .y = 114,
            .width = 83,
            .size = 17,
            .color = kBlack,
            .bold = true,
            .autoSize = AutoSize::Center});
    setMouseChildren(false);
}

// The frame's visibility is what selected() reports; the texts turn white with it and black again
// without it.
void FormationElement::setSelected(bool on)
{
    frame->setVisible(on);
    txt_name->setTextColor(on ? kWhite : kBlack);
    txt_level->setTextColor(on ? kWhite : kBlack);
}

} // namespace tactics
