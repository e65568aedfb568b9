#include "modules/myteam/MyTeamPlayerElements.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PlayerQuality.h"
#include "ui/clubshows/ShowTexts.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/pictures/BitmapDataLoader.h"

#include <string_view>

namespace myteam {

using namespace platform::display;
using platform::Value;
using shell::readInt;

namespace {

constexpr double kHeadX = 14;
constexpr double kHeadY = 14;
constexpr double kNameX = 118;
constexpr double kValuesY = 92;
constexpr double kValueStep = 110;
constexpr double kClubRight = 860;
constexpr std::array<std::string_view, 5> kValueLabels = {"进攻", "防守", "技术", "速度", "力量"};
// The highest position id of a line-up mark (15: the bench).
constexpr int kLastPlace = 15;

data::Edition edition()
{
    return {shell::GameConfig::client, shell::GameConfig::iosOrAnd};
}

std::shared_ptr<TextField> text(
    MyTeamPlayerElements& row, std::string_view name, double x, double y, uint32_t color, bool bold = false)
{
    auto field = ui::DastroComponent::addTextField(
        &row, {.text = "", .x = x, .y = y, .width = 60, .size = 16, .color = color, .bold = bold});
    field->setName(std::string(name));
    return field;
}

} // namespace

MyTeamPlayerElements::MyTeamPlayerElements(ui::FixedList& list, ui::BitmapDataLoader* loader)
    : IListElement("MyTeamPlayerElements")
    , m_loader(loader)
{
    (void)list; // a row reports nothing
    setName("MyTeamPlayerElements");
    ui::addPicture(*this, "PlayerElementsBmp");
    headBg = std::make_shared<Bitmap>();
    headBg->setX(kHeadX);
    headBg->setY(kHeadY);
    addChild(headBg);
    head = std::make_shared<ui::MxBitmap>();
    head->setSize(84, 96);
    head->setX(kHeadX + 1);
    head->setY(kHeadY);
    addChild(head);
    lineupMark = std::make_shared<ui::MxBitmap>();
    lineupMark->setSize(40, 24);
    lineupMark->setX(kHeadX);
    lineupMark->setY(kHeadY + 96 - 24);
    addChild(lineupMark);
    form = std::make_shared<Bitmap>();
    form->setX(kHeadX + 86 - 32);
    form->setY(kHeadY + 96 - 32);
    addChild(form);

    txt_name = ui::DastroComponent::addTextField(
        this, {.text = "", .x = kNameX, .y = 12, .width = 200, .size = 20, .color = 0xFFFFFF, .bold = true});
    txt_name->setName("txt_name");
    typeIcon = std::make_shared<Bitmap>();
    typeIcon->setX(kNameX);
    typeIcon->setY(44);
    addChild(typeIcon);
    txt_position = text(*this, "txt_position", kNameX + 56, 56, 0xFFFFFF);
    txt_club = ui::DastroComponent::addTextField(this,
        {.text = "",
            .x = kClubRight,
            .y = 56,
            .width = 10,
            .size = 16,
            .color = 0xFFFFFF,
            .bold = true,
            .autoSize = AutoSize::Right});
    txt_club->setName("txt_club");

    for (size_t i = 0; i < values.size(); ++i) {
        const double x = kNameX + double(i) * kValueStep;
        ui::addLabel(*this, kValueLabels[i], x, kValuesY, 16, 0xC8D8F0);
        values[i] = text(*this, "txt_value" + std::to_string(i), x + 38, kValuesY, 0xFFFFFF, true);
    }
    const double staminaX = kNameX + double(values.size()) * kValueStep;
    ui::addLabel(*this, "体能", staminaX, kValuesY, 16, 0xC8D8F0);
    txt_physical = text(*this, "txt_physical", staminaX + 38, kValuesY, 0xFFE38A, true);
}

void MyTeamPlayerElements::setValue(const Value& row)
{
    const data::Playernature* player
        = data::ClientData::shared().getPlayerNatureByID(row["playerid"].toString(), edition());
    if (!player)
        return; // the list leaves out players the catalogue lacks
    txt_name->setText(std::string(player->name));
    txt_name->setTextColor(shell::PlayerQuality::getPlayerNameColor(player->worth));
    txt_physical->setText(std::to_string(readInt(row, "physical")) + "%");
    const std::array<int, 5> figures
        = {player->hit, player->defend, player->skill, player->speed, player->body};
    for (size_t i = 0; i < values.size(); ++i)
        values[i]->setText(std::to_string(figures[i]));
    ui::showPicture(*typeIcon, "p_Icon_" + std::to_string(player->type));
    txt_position->setText(clubshows::bestPositionText(*player, readInt(row, "bestposition")));
    txt_club->setText(std::string(player->nowteam));

    const int place = readInt(row, "currentposition");
    lineupMark->setBitmapData(nullptr);
    if (place > 0 && place <= kLastPlace && m_loader)
        m_loader->load(
            shell::GameConfig::resourcePath + "onTheTeam/" + std::to_string(place) + ".png", lineupMark);
    if (m_loader)
        m_loader->load(shell::GameConfig::resourcePath + "playerImg/" + std::string(player->pic), head);
    ui::showPicture(*headBg, shell::PlayerQuality::getPlayerBgName(player->worth), 86, 96);
    // Rows are built new for every reply, so a form outside 1 to 5 shows none.
    ui::showPicture(*form, clubshows::formPicture(readInt(row, "playerStatus")));
}

std::shared_ptr<ui::FixedList> makeSquadRows(const Value& entries, ui::BitmapDataLoader* loader)
{
    Value known = Value::array();
    if (entries.isArray())
        for (const Value& entry : entries.elements()) {
            if (data::ClientData::shared().getPlayerNatureByID(entry["playerid"].toString(), edition()))
                known.push(entry);
            else
                platform::log::debug(
                    "myteam", "squad player ", entry["playerid"].toString(), " is not in the player table");
        }
    auto list = std::make_shared<ui::FixedList>(1, double(known.length()), 0, MyTeamPlayerElements::kRowStep);
    list->build(
        [loader](ui::FixedList& owner) { return std::make_shared<MyTeamPlayerElements>(owner, loader); });
    list->setDataProvider(known);
    return list;
}

} // namespace myteam
