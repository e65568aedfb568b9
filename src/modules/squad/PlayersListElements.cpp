/*
 * Draws one player's card in the squad list. The constructor creates the parts and setValue fills
 * them from a list entry and the player's catalogue row. A tap leaves the card as a PlayerEvent
 * carrying the stored entry, dispatched on the list and not on the card. News of a refill comes
 * back over the same list, and a card picks out its own player by id, raises the stored stamina
 * and redraws itself.
 */
#include "modules/squad/PlayersListElements.h"

#include "data/ClientData.h"
#include "modules/squad/PlayerEvent.h"
#include "modules/squad/PlayerTexts.h"
#include "modules/squad/SquadParts.h"
#include "modules/squad/names.h"
#include "platform/display/MouseEvent.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PlayerQuality.h"
#include "ui/clubshows/PlayerPictures.h"
#include "ui/clubshows/SquadRow.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/Edition.h"
#include "ui/kit/PictureKit.h"

#include <algorithm>
#include <cmath>

namespace squad {

using namespace platform::display;
using platform::Value;

namespace {

constexpr double kHeadX = 14;
constexpr double kHeadY = 14;
constexpr double kNameY = 12;
constexpr double kValuesY = 92;
constexpr double kValueStep = 96;
constexpr double kButtonX = 724;
// The order is attack, defence, skill, speed, strength, stamina, and setValue fills the indexes to
// match: values[2] is skill and values[3] speed.
constexpr std::array<std::string_view, 6> kValueLabels = {"进攻", "防守", "技术", "速度", "力量", "体能"};

bool onPhone()
{
    return shell::GameConfig::client == 1;
}

} // namespace

PlayersListElements::PlayersListElements(ui::FixedList& list, ui::PictureKit& pictures)
    : IListElement("PlayersListElements")
    , m_list(list)
    , m_pictures(pictures)
{
    setName(std::string(names::card));
    ui::addPicture(*this, "PlayerElementsBmp");

    const clubshows::SquadHead added = clubshows::addSquadHead(*this);
    headBg = added.background;
    head = added.head;
    // The mark and the form picture are added after the head, so they lie over it. The mark sits
    // at the lower left, at y = 14 + 96 - 24 = 86, and the form at the lower right, at x = 14 + 86
    // - 32 = 68 and y = 78.
    lineupMark = std::make_shared<ui::MxBitmap>();
    lineupMark->setSize(40, 24);
    lineupMark->setX(kHeadX);
    lineupMark->setY(kHeadY + 96 - 24);
    addChild(lineupMark);
    form = std::make_shared<Bitmap>();
    form->setX(kHeadX + 86 - 32);
    form->setY(kHeadY + 96 - 32);
    addChild(form);

    txt_name = label(*this, names::cardName, kNameX, kNameY, 20, 0xFFFFFF, true);
    flag = std::make_shared<ui::MxBitmap>();
    flag->setSize(32, 24);
    // No x yet for the flag and the badge: it depends on the width of the name and is set by
    // layOutNameLine.
    flag->setY(kNameY + 2);
    addChild(flag);
    injuryBadge = std::make_shared<Bitmap>();
    injuryBadge->setName("shang");
    injuryBadge->setY(kNameY);
    addChild(injuryBadge);
    txt_score = label(*this, names::cardScore, kNameX, kNameY + 2, 16, 0xFFE38A);

    typeIcon = std::make_shared<Bitmap>();
    typeIcon->setX(kNameX);
    typeIcon->setY(44);
    addChild(typeIcon);
    txt_position = label(*this, names::cardPosition, kNameX + 56, 56, 16, 0xFFFFFF);
    txt_club = label(*this, names::cardClub, 0, 56, 16, 0xFFFFFF, true);

    for (size_t i = 0; i < values.size(); ++i) {
        const double x = kNameX + double(i) * kValueStep;
        label(*this, "", x, kValuesY, 16, 0xC8D8F0)->setText(kValueLabels[i]);
        values[i] = label(*this, names::cardValues[i], x + 38, kValuesY, 16, 0xFFFFFF, true);
    }

    btn_look = ui::DastroComponent::createButton(this,
        {.x = kButtonX, .y = 14, .width = 124, .height = 45, .skin = "btn2", .label = "查 看", .size = 18});
    btn_look->setName(std::string(names::cardLook));
    btn_refill = ui::DastroComponent::createButton(this,
        {.x = kButtonX,
            .y = 66,
            .width = 124,
            .height = 45,
            .skin = "btn2",
            .label = "体能+      .   ",
            .size = 18});
    btn_refill->setName(std::string(names::cardRefill));
    // The energy icon over the label's blank part; it takes no pointer.
    auto energy = ui::addPicture(*btn_refill, "ButtonNengLiang2", 70, 10);
    (void)energy;

    watchTaps(*btn_look, PlayerEvent::PLAYERLIST);
    watchTaps(*btn_refill, PlayerEvent::BuChong);
    // The card listens on the list, since it isn't told directly which player was refilled;
    // onRefilled sorts that out.
    m_refilled = list.addEventListener(
        PlayerEvent::BuChongSucc, [this](platform::Event& event) { onRefilled(event); });
}

PlayersListElements::~PlayersListElements() = default;

void PlayersListElements::watchTaps(ui::Button& button, std::string_view eventType)
{
    // The event type is captured as a view, so its text must outlive the card; the constructor
    // passes PlayerEvent constants. A card without an entry ignores taps.
    m_taps.watch(button, *this, [this, eventType] {
        if (m_entry.isUndefined())
            return;
        PlayerEvent out(eventType, m_entry);
        m_list.dispatchEvent(out);
    });
}

void PlayersListElements::onRefilled(platform::Event& event)
{
    // The cast holds only as long as BuChongSucc is dispatched as a PlayerEvent with the player id
    // in _obj. The ids are compared as text.
    const auto& refilled = static_cast<PlayerEvent&>(event);
    if (m_entry.isUndefined() || refilled._obj.toString() != m_entry["playerid"].toString())
        return;
    // Adds 50 and stops at 100: 30 becomes 80, while 70 would reach 120 and is cut to 100. The new
    // value is written into the entry, so later taps carry it too.
    m_entry.set("physical", std::min(shell::readInt(m_entry, "physical") + 50, 100));
    setValue(m_entry);
}

void PlayersListElements::setValue(const Value& entry)
{
    // Stored before the lookup, so that taps and refills go by the newest entry.
    m_entry = entry;
    const data::Playernature* row = data::ClientData::shared().getPlayerNatureByID(
        shell::readText(entry, "playerid"), ui::currentEdition());
    if (!row)
        return; // the list leaves out players the catalogue lacks
    using shell::readInt;
    values[5]->setText(std::to_string(readInt(entry, "physical")) + "%");
    values[4]->setText(std::to_string(row->body + readInt(entry, "addedbodypower")));
    values[3]->setText(std::to_string(row->speed + readInt(entry, "addedspeedpower")));
    values[2]->setText(std::to_string(row->skill + readInt(entry, "addedskillpower")));
    values[1]->setText(std::to_string(row->defend + readInt(entry, "addeddefendpower")));
    values[0]->setText(std::to_string(row->hit + readInt(entry, "addedattackpower")));

    // The name must be written before layOutNameLine runs, because the flag, badge and score are
    // placed by its measured width. Unlike the detail page, the card passes a limit on the name's
    // characters.
    txt_name->setText(nameLine(row->name, readInt(entry, "qhlevel"), kCardNameChars));
    txt_score->setText("评分:" + ratingText(readNumber(entry, "complexscore")));
    ui::showPicture(*typeIcon, "p_Icon_" + std::to_string(row->type));
    txt_position->setText(bestPositionText(*row, readInt(entry, "bestposition")));
    txt_club->setText(row->nowteam);
    // Aligns the club to the right, 16 before the buttons: a text 100 wide starts at 724 - 16 -
    // 100 = 608. The width is right only once the text is set.
    txt_club->setX(kButtonX - 16 - txt_club->width());

    const bool injured = shell::readBool(entry, "injure");
    // Set in both cases, since the card may have shown an injured player before.
    ui::showPicture(*injuryBadge, injured ? "shang" : "", 28, 24);
    injuryBadge->setVisible(injured);
    layOutNameLine(injured);

    const int place = readInt(entry, "currentposition");
    // Places 1 to 15 show the mark; 0 and 16, for example, hide it and leave its old picture
    // loaded.
    lineupMark->setVisible(place > 0 && place <= 15);
    if (place > 0 && place <= 15) {
        // For place 7, client 1 shows the picture named "7", while other clients load the loose
        // file onTheTeam/7.png.
        if (onPhone())
            ui::showPicture(*lineupMark, std::to_string(place), 40, 24);
        else
            m_pictures.loadLoose("onTheTeam/" + std::to_string(place) + ".png", lineupMark);
    }

    clubshows::showPlayerHead(m_pictures, head, row->pic, 84, 96);
    clubshows::showPlayerFlag(m_pictures, flag, row->nationalityicon, 32, 24);

    txt_name->setTextColor(shell::PlayerQuality::getPlayerNameColor(row->worth));
    ui::showPicture(*headBg, shell::PlayerQuality::getPlayerBgName(row->worth), 86, 96);
    // A form outside the table leaves the picture as it was.
    if (auto shown = formOf(readInt(entry, "playerStatus")))
        ui::showPicture(*form, shown->picture);
}

void PlayersListElements::layOutNameLine(bool injured)
{
    // Uses the width of the text and not of the field, so the parts follow the visible end of the
    // name. With the name at 150 and a text 60 wide, all three gaps count from 210. The score
    // takes a different gap when the injury badge is shown.
    const double end = txt_name->x() + txt_name->textWidth();
    flag->setX(end + kFlagGap);
    injuryBadge->setX(end + kBadgeGap);
    txt_score->setX(end + (injured ? kScoreGapInjured : kScoreGap));
}

} // namespace squad
