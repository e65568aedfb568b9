/*
 * Builds the parts of a squad row and fills those that depend on the catalogue player, filters
 * squad entries against the player table, and runs the page that scrolls the list. A row class
 * calls the add methods in its own order, which also sets what is drawn over what, and fills the
 * row through showPlayer afterwards. The page drops its old list before it shows a new one.
 */
#include "ui/clubshows/SquadRow.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PlayerQuality.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/Edition.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace clubshows {

using namespace platform::display;
using platform::Value;

namespace {

constexpr double kHeadX = 14;
constexpr double kHeadY = 14;
constexpr double kFiguresY = 92;

} // namespace

SquadRow::SquadRow(std::string name, std::string_view backdrop, ui::BitmapDataLoader* loader)
    : IListElement(name)
    , m_loader(loader)
{
    setName(name);
    // The backdrop goes in first so that the parts added later lie over it.
    ui::addPicture(*this, backdrop);
}

SquadHead addSquadHead(DisplayObjectContainer& row)
{
    SquadHead out {std::make_shared<Bitmap>(), std::make_shared<ui::MxBitmap>()};
    out.background->setX(kHeadX);
    out.background->setY(kHeadY);
    // The background must be added before the head, or it would cover the picture.
    row.addChild(out.background);
    out.head->setSize(84, 96);
    // showPlayer stretches the background to 86 x 96, so a head 84 px wide set 1 px in leaves a 1
    // px edge on the left and right.
    out.head->setX(kHeadX + 1);
    out.head->setY(kHeadY);
    row.addChild(out.head);
    return out;
}

void SquadRow::addHead()
{
    const SquadHead added = addSquadHead(*this);
    headBg = added.background;
    head = added.head;
}

void SquadRow::addName(double nameWidth)
{
    txt_name = ui::DastroComponent::addTextField(this,
        {.text = "", .x = kNameX, .y = 12, .width = nameWidth, .size = 20, .color = 0xFFFFFF, .bold = true});
    txt_name->setName("txt_name");
}

void SquadRow::addPlace()
{
    typeIcon = std::make_shared<Bitmap>();
    typeIcon->setX(kNameX);
    typeIcon->setY(44);
    addChild(typeIcon);
    txt_position = text("txt_position", kNameX + 56, 56, 0xFFFFFF);
    txt_club = ui::DastroComponent::addTextField(this,
        {.text = "",
            .x = 860,
            .y = 56,
            .width = 10,
            .size = 16,
            .color = 0xFFFFFF,
            .bold = true,
            .autoSize = AutoSize::Right});
    txt_club->setName("txt_club");
}

void SquadRow::addFigures(double step)
{
    static constexpr std::array<std::string_view, 5> kLabels = {"进攻", "防守", "技术", "速度", "力量"};
    for (size_t i = 0; i < values.size(); ++i) {
        // With a step of 110 the third label stands at 118 + 220 = 338 and its figure at 376. The
        // text fields are 60 px wide, so a step below 98 would run a figure into the next label.
        const double x = kNameX + double(i) * step;
        ui::addLabel(*this, kLabels[i], x, kFiguresY, 16, 0xC8D8F0);
        values[i] = text("txt_value" + std::to_string(i), x + 38, kFiguresY, 0xFFFFFF, true);
    }
}

std::shared_ptr<TextField> SquadRow::text(
    std::string_view name, double x, double y, uint32_t color, bool bold, double size)
{
    auto field = ui::DastroComponent::addTextField(
        this, {.text = "", .x = x, .y = y, .width = 60, .size = size, .color = color, .bold = bold});
    field->setName(std::string(name));
    return field;
}

// Needs addHead, addName and addPlace to have run, since it uses their fields without a null
// check. The best position and the five figures are not set here; the row that calls it has to
// fill them.
void SquadRow::showPlayer(const data::Playernature& player)
{
    txt_name->setTextColor(shell::PlayerQuality::getPlayerNameColor(player.worth));
    ui::showPicture(*typeIcon, "p_Icon_" + std::to_string(player.type));
    txt_club->setText(std::string(player.nowteam));
    ui::showPicture(*headBg, shell::PlayerQuality::getPlayerBgName(player.worth), 86, 96);
    // Clearing first matters when a row is reused: without a loader nothing replaces the picture,
    // and the previous player's head would stay beside the new name.
    head->setBitmapData(nullptr);
    if (m_loader)
        m_loader->load(shell::GameConfig::resourcePath + "playerImg/" + std::string(player.pic), head);
}

Value knownPlayers(const Value& entries, std::string_view area)
{
    // The result starts as an empty array, so entries that are no array give a list of length 0.
    // Entries that pass keep their order.
    Value known = Value::array();
    if (entries.isArray())
        for (const Value& entry : entries.elements()) {
            if (data::ClientData::shared().getPlayerNatureByID(
                    entry["playerid"].toString(), ui::currentEdition()))
                known.push(entry);
            else
                platform::log::debug(
                    area, "squad player ", entry["playerid"].toString(), " is not in the player table");
        }
    return known;
}

SquadPage::SquadPage(
    std::string_view qualifiedName, std::string name, ui::BitmapDataLoader* loader, double viewX)
    : TabContainer(qualifiedName)
    , m_loader(loader)
{
    setName(std::move(name));
    scorll = std::make_shared<ui::ScrollSpriteContainer>(925, 474, 900, 15, 380);
    scorll->setName("scorll_squad");
    scorll->setX(viewX);
    scorll->setY(4);
    addChild(scorll);
}

void SquadPage::dropList()
{
    // showRows calls this each time, and before the first list there is nothing to drop.
    if (!fix)
        return;
    fix->clear();
    fix->listElementArr.clear();
    fix.reset();
    // fix.reset() gives up only the page's own pointer. The view was handed the same list in
    // showRows, so it has to be given null as well.
    scorll->addContainer(nullptr);
    scorll->update(0);
}

} // namespace clubshows
