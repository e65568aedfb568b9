/*
 * Lays out a club's sheet once and fills it from a club record as often as needed. The constructor
 * creates the fields and pictures; setValue() then writes the powers with their bars and grades,
 * the match record and the club line, and hands the core player and the formation to their own
 * methods. Both of these look an id up in the client's tables and fall back to "--". Pictures are
 * cleared before a new one is requested, so nothing of an earlier club stays behind.
 */
#include "ui/clubshows/ClubInfoSheet.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "shell/gateway/Reply.h"
#include "shell/language/StringUtil.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PlayerQuality.h"
#include "shell/records/UserConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/components/Toolkit.h"
#include "ui/kit/Edition.h"
#include "ui/pictures/BitmapDataLoader.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace clubshows {

using namespace platform::display;
using platform::Value;
using shell::readInt;
using shell::readText;

namespace {

// Stems of the record's keys and of the field names: "attack" reads attack_power,
// attack_power_buff, max_attack_power, attack_level and attack_status, and names txt_attack and
// bar_attack. The order here is the order of the rows.
constexpr std::array<std::string_view, 5> kAttributes = {"attack", "defend", "speed", "skill", "body"};
// Each entry is both a key of the record and the end of a field's name. The order fills the
// columns downwards, four to a column: index 5 lands in the second column, second row.
constexpr std::array<std::string_view, 12> kStats = {"game_count", "win_count", "draw_count", "lose_count",
    "goals_count", "goals_conceded_count", "goal_diff", "winning", "cup_champions", "league_demote_count",
    "league_promotion_count", "team_state"};
// The index of "winning" in kStats, whose value gets a percent sign; it has to follow if the list
// is reordered.
constexpr size_t kWinning = 7;
// The top special-training level, shown as "MAX".
constexpr int kTopTrainingLevel = 11;
// Counted in characters, not bytes. A longer team name is cut and gets "...", while a longer
// league name is cut without it.
constexpr size_t kNameChars = 8;
constexpr size_t kLeagueChars = 6;

constexpr double kPowersX = 92;
constexpr double kPowersY = 176;
constexpr double kPowerStep = 36;
constexpr double kStatsX = 330;
constexpr double kStatsY = 180;
constexpr double kStatColumn = 104;
constexpr double kStatRow = 34;
constexpr double kCoreX = 650;
constexpr double kCoreY = 170;

// Adds an empty named text field to the sheet and returns it for the member that keeps it.
std::shared_ptr<TextField> value(ClubInfoSheet& sheet, std::string_view name, double x, double y,
    double size = 16, uint32_t color = 0xFFFFFF, bool bold = false)
{
    auto field = ui::DastroComponent::addTextField(
        &sheet, {.text = "", .x = x, .y = y, .width = 40, .size = size, .color = color, .bold = bold});
    field->setName(std::string(name));
    return field;
}

// Counts UTF-8 characters by skipping continuation bytes, those of the form 10xxxxxx. A Chinese
// character of three bytes counts once, so eight of them are 24 bytes but still fit kNameChars.
size_t charCount(std::string_view text)
{
    return size_t(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Gives "MAX" for 11, "+3" for 3 and nothing for 0, so an untrained player's name stands alone.
std::string levelMark(int level)
{
    if (level == kTopTrainingLevel)
        return "MAX";
    return level != 0 ? "+" + std::to_string(level) : std::string();
}

void loadLoose(
    ui::BitmapDataLoader* loader, const std::string& file, const std::shared_ptr<ui::MxBitmap>& view)
{
    // Cleared before the request, so the old picture does not stand in for the new one while it
    // loads, or when there is no loader.
    view->setBitmapData(nullptr);
    if (loader)
        loader->load(shell::GameConfig::resourcePath + file, view);
}

} // namespace

// Scales power plus buff to the bar: 60 and 15 of 100 give three quarters of kBarLength. A sum
// above the maximum stops at the full length and a negative one at 0.
double powerBar(double power, double buff, double maximum)
{
    // Written as a negation so that NaN, which a key that is no number can give, ends here
    // together with zero and negative maxima.
    if (!(maximum > 0))
        return 0;
    const double length = (power + buff) / maximum * ClubInfoSheet::kBarLength;
    // Has to come before the clamp, which would let NaN through.
    if (!std::isfinite(length))
        return 0;
    return std::clamp(length, 0.0, ClubInfoSheet::kBarLength);
}

ClubInfoSheet::ClubInfoSheet(ui::BitmapDataLoader* loader, Powers shownPowers, double declarationSize)
    : m_loader(loader)
    , m_powers(shownPowers)
{
    setName("ClubInfoSheet");
    // The club line.
    badge = std::make_shared<ui::MxBitmap>();
    badge->setSize(122, 137);
    badge->setX(20);
    badge->setY(8);
    addChild(badge);
    txt_teamname = value(*this, "txt_teamname", 160, 12, 20, 0xFFE38A, true);
    txt_level = value(*this, "txt_level", 160, 44, 18, 0xFFE38A);
    vip = std::make_shared<ui::MxBitmap>();
    vip->setSize(28, 28);
    vip->setY(44);
    // When VIP marks are off the view is created but never added; setValue() sees this by its
    // missing parent and loads nothing.
    if (shell::UserConfig::ShowVip)
        addChild(vip);
    txt_prestige = value(*this, "txt_prestige", 300, 44, 18, 0xFFE38A);
    txt_rank = value(*this, "txt_rank", 160, 76, 18, 0xFFE38A);
    txt_league = value(*this, "txt_league", 300, 76, 18, 0xFFE38A);
    jersey = std::make_shared<ui::MxBitmap>();
    jersey->setSize(74, 57);
    jersey->setX(440);
    jersey->setY(12);
    addChild(jersey);
    txt_message = ui::DastroComponent::addMultiLineTextField(this,
        {.x = 160,
            .y = 108,
            .width = 330,
            .height = 57,
            .size = declarationSize,
            .color = 0xFFFFFF,
            .type = ui::FieldType::Dynamic});
    txt_message->setName("txt_message");

    // The powers, their bars and grades, the composite under them.
    for (size_t i = 0; i < powers.size(); ++i) {
        // The rows stand at y 176, 212, 248, 284 and 320, and the composite follows at 356, where
        // a sixth row would be.
        const double y = kPowersY + double(i) * kPowerStep;
        bars[i] = std::make_shared<Sprite>();
        bars[i]->setName("bar_" + std::string(kAttributes[i]));
        bars[i]->setX(kPowersX);
        bars[i]->setY(y + 4);
        addChild(bars[i]);
        // Added after the bar, so the number lies on top of it.
        powers[i] = value(*this, "txt_" + std::string(kAttributes[i]), kPowersX + 4, y);
        grades[i] = std::make_shared<PingJiBmp>();
        grades[i]->setX(kPowersX + kBarLength + 10);
        grades[i]->setY(y - 2);
        addChild(grades[i]);
    }
    txt_complex = value(*this, "txt_complex", kPowersX + 4, kPowersY + 5 * kPowerStep, 18, 0xFFE38A, true);

    // The match record, three columns of four.
    for (size_t i = 0; i < stats.size(); ++i)
        stats[i] = value(*this, "txt_" + std::string(kStats[i]), kStatsX + double(i / 4) * kStatColumn,
            kStatsY + double(i % 4) * kStatRow);

    // The coach slots under the record: a role mark and three texts each.
    for (size_t slot = 0; slot < 2; ++slot) {
        const double x = kStatsX + double(slot) * 150;
        ui::addPicture(*this, slot == 0 ? "qiuduizhu" : "qiuduizhuli", x, 330);
        for (size_t t = 0; t < 3; ++t) {
            // Three texts to a slot: slot 1, text 2 is index 5. setValue() does not write these
            // fields, so they keep the "--" set here unless the sheet's owner fills them.
            auto& field = coachTexts[slot * 3 + t]
                = value(*this, "txt_coach" + std::to_string(slot * 3 + t), x + 44, 326 + double(t) * 24, 14);
            field->setText("--");
        }
    }

    // The core player and the formation on the right.
    coreBg = std::make_shared<Bitmap>();
    // Background and head share one place and size; the background is added first so that the head
    // lies over it.
    coreBg->setX(kCoreX);
    coreBg->setY(kCoreY);
    addChild(coreBg);
    coreHead = std::make_shared<ui::MxBitmap>();
    coreHead->setSize(88, 108);
    coreHead->setX(kCoreX);
    coreHead->setY(kCoreY);
    addChild(coreHead);
    txt_coreName = value(*this, "txt_coreName", kCoreX + 98, kCoreY, 18, 0xFFFFFF, true);
    for (size_t i = 0; i < coreTexts.size(); ++i)
        coreTexts[i]
            = value(*this, "txt_core" + std::to_string(i), kCoreX + 98, kCoreY + 30 + double(i) * 26);
    formationPicture = std::make_shared<ui::MxBitmap>();
    formationPicture->setSize(100, 133);
    formationPicture->setX(kCoreX);
    formationPicture->setY(kCoreY + 124);
    addChild(formationPicture);
    txt_formationName = value(*this, "txt_formationName", kCoreX + 110, kCoreY + 150, 18, 0xFFE38A, true);
    txt_formationLevel = value(*this, "txt_formationLevel", kCoreX + 110, kCoreY + 180, 16, 0xFFE38A);
}

// Can be called again with another club: every text it covers is rewritten, and bars and pictures
// are cleared before they are redrawn or loaded.
void ClubInfoSheet::setValue(const Value& info)
{
    for (size_t i = 0; i < kAttributes.size(); ++i) {
        const std::string stem(kAttributes[i]);
        const Value power = info[stem + "_power"];
        const Value buff = info[stem + "_power_buff"];
        // With a power of 120 and a buff of 15 the text is "120+15" under Powers::WithBuff and
        // "120" otherwise. The bar below counts the buff in both cases.
        powers[i]->setText(
            m_powers == Powers::WithBuff ? power.toString() + "+" + buff.toString() : power.toString());
        bars[i]->graphics().clear();
        const double length
            = powerBar(power.toNumber(), buff.toNumber(), info["max_" + stem + "_power"].toNumber());
        // A bar shorter than one pixel is not drawn, and the clear above leaves it empty.
        if (length >= 1)
            ui::GDI::drawBitmap(bars[i]->graphics(), 0, 0, length, 14, ui::Toolkit::picture("nengLiTiao"));
        grades[i]->setValue(readText(info, stem + "_level"), readInt(info, stem + "_status"));
    }
    txt_complex->setText(info["complex_power"].toString());
    for (size_t i = 0; i < stats.size(); ++i)
        stats[i]->setText(info[kStats[i]].toString() + (i == kWinning ? "%" : ""));

    const std::string name = readText(info, "teamname");
    // A name of eight characters shows whole; one of nine shows its first eight and "...".
    txt_teamname->setText(
        charCount(name) > kNameChars ? ui::DastroComponent::getString(name, int(kNameChars)) + "..." : name);
    txt_level->setText("LV." + info["level"].toString());
    txt_rank->setText(info["rank"].toString());
    txt_prestige->setText(info["prestige"].toString());
    const std::string league = readText(info, "leaguename");
    txt_league->setText(league.empty() ? "--" : ui::DastroComponent::getString(league, int(kLeagueChars)));

    // Must follow the setting of the level text, because the mark stands 5 px after that text's
    // measured width.
    vip->setX(txt_level->x() + txt_level->textWidth() + 5);
    vip->setBitmapData(nullptr);
    const int vipLevel = readInt(info, "vip");
    // Level 0 means no mark, and the view has been emptied above. Level 3 loads
    // UI/friend/VIP/V3.png.
    if (vipLevel != 0 && vip->parent() && m_loader)
        m_loader->load(
            shell::GameConfig::resourcePath + "UI/friend/VIP/V" + std::to_string(vipLevel) + ".png", vip);

    showCorePlayer(info["coreplayer"]);
    txt_message->setText(readText(info, "teamdeclaration"));
    showFormation(info);
    loadLoose(m_loader, "xiangxiduihui/" + readText(info, "badge"), badge);
    loadLoose(m_loader, "xiangxiqiuyi/" + readText(info, "jersey"), jersey);
}

// A core player the catalogue lacks shows "--" and no pictures.
void ClubInfoSheet::showCorePlayer(const Value& core)
{
    const data::Playernature* row
        = data::ClientData::shared().getPlayerNatureByID(core["playerid"].toString(), ui::currentEdition());
    if (!row) {
        // A record without any core player is an ordinary case and stays out of the log; only an
        // id the table does not know is noted.
        if (!core.isUndefined())
            platform::log::debug(
                "clubshows", "core player ", core["playerid"].toString(), " is not in the player table");
        txt_coreName->setText("--");
        for (auto& text : coreTexts)
            text->setText("--");
        // Both pictures go, or the head and background of the club shown before would remain
        // beside the "--".
        coreHead->setBitmapData(nullptr);
        coreBg->setBitmapData(nullptr);
        return;
    }
    // The name carries its training mark, as in "Name+3" or "NameMAX". The row's worth picks both
    // the name's colour and the background picture.
    txt_coreName->setText(std::string(row->name) + levelMark(readInt(core, "propertystrenglevel")));
    txt_coreName->setTextColor(shell::PlayerQuality::getPlayerNameColor(row->worth));
    ui::showPicture(*coreBg, shell::PlayerQuality::getPlayerBgName(row->worth), 88, 108);
    loadLoose(m_loader, "playerImg/" + std::string(row->pic), coreHead);
    const double score = core["complexscore"].toNumber();
    coreTexts[0]->setText(core["locationstrenglevel"].toString());
    // A score that is missing or not a number becomes 0 here, so Rounding() only gets finite
    // values.
    coreTexts[1]->setText(shell::StringUtil::Rounding(std::isfinite(score) ? score : 0, 1));
    coreTexts[2]->setText(core["player_comprehensive_power"].toString());
}

// A formation the table lacks shows "--" and no picture.
void ClubInfoSheet::showFormation(const Value& info)
{
    const std::string id = info["formation_id"].toString();
    const data::Formationsite* formation = data::ClientData::shared().getFormationsiteByID(id);
    if (!formation) {
        // As with the core player, a record that names no formation is not logged.
        if (!info["formation_id"].isUndefined())
            platform::log::debug("clubshows", "formation ", id, " is not in the formation table");
        txt_formationName->setText("--");
        txt_formationLevel->setText("--");
        formationPicture->setBitmapData(nullptr);
        return;
    }
    txt_formationName->setText(std::string(formation->name));
    txt_formationLevel->setText("lv." + info["formation_level"].toString());
    // The icon's file name comes from the client's table, while the level above comes from the
    // club's record.
    loadLoose(m_loader, "formations/" + std::string(formation->icon), formationPicture);
}

} // namespace clubshows
