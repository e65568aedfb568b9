/*
 * Turns a squad reply into an editable line-up, applies edits to it and works out the totals and
 * texts shown from it. A player's place is held twice, as an id in one of the two slot lists and
 * as onSiteStatus on the player; place, sendBack and autoLineup update both. Ids are resolved
 * through player(), for which an empty id and "0" mean nobody. hasUnsavedChanges compares the
 * present state with the texts last set by fromReply or markSaved, so the lists must join back to
 * exactly the form they were read from.
 */
#include "modules/tactics/Lineup.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "platform/display/TextField.h"
#include "shell/gateway/Reply.h"
#include "shell/language/StringUtil.h"
#include "shell/records/PlayerQuality.h"

#include <algorithm>
#include <cmath>

namespace tactics {

using platform::Value;

namespace {

constexpr const char* kArea = "tactics";

// The position levels as the reply writes them: "1:12;2:8;..."; an entry
// whose site part is empty is skipped.
std::vector<data::LocalLevelVO> readLevels(std::string_view text)
{
    std::vector<data::LocalLevelVO> out;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further ';' the end is the text's size, so start becomes size + 1 and the loop
        // stops. In "1:12;2:8" the entries are 0 to 4 and 5 to 8, then start is 9. A trailing ';'
        // yields one empty entry, which is skipped.
        const size_t end = std::min(text.find(';', start), text.size());
        const std::string_view entry = text.substr(start, end - start);
        const size_t colon = entry.find(':');
        const std::string_view site = entry.substr(0, colon);
        if (!site.empty())
            out.emplace_back(
                std::string(site), colon == std::string_view::npos ? "" : entry.substr(colon + 1));
        start = end + 1;
    }
    return out;
}

// The test for the automatic line-up only; place() bars an injured player but does not look at
// physical.
bool fit(const data::PlayerVO& player)
{
    return player.physical > 0 && !player.injured;
}

bool named(const std::string& id)
{
    return !id.empty() && id != "0";
}

} // namespace

std::string joinIds(const std::vector<std::string>& ids)
{
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i)
        out += (i ? "," : "") + ids[i];
    return out;
}

// Keeps empty parts, so joinIds(splitIds(text)) gives the text back: "7,,9" becomes "7", "", "9".
// An empty text gives one empty entry, not an empty list, which callers have to allow for.
std::vector<std::string> splitIds(std::string_view text)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        out.emplace_back(text.substr(start, comma == std::string_view::npos ? text.npos : comma - start));
        if (comma == std::string_view::npos)
            return out;
        start = comma + 1;
    }
}

Lineup Lineup::fromReply(const Value& body, const data::Edition& edition)
{
    Lineup lineup;
    auto& tables = data::ClientData::shared();
    for (const Value& entry : body["playerList"].elements()) {
        const std::string id = entry["playerid"].toString();
        std::optional<data::PlayerVO> player = tables.getPlayerVOByID(id, edition);
        if (!player) {
            platform::log::debug(kArea, "squad player ", id, " is not in the player table; left out");
            continue;
        }
        player->physical = shell::readInt(entry, "physical");
        player->localLevelHighestID = entry["bestposition"].toString();
        player->localLevelArr = readLevels(entry["positionformat"].toString());
        player->statusID = entry["statusID"].toString();
        // The text "0" is compared separately, so it means not injured even if toBoolean takes a
        // non-empty text as true.
        player->injured = entry["injure"].toBoolean() && entry["injure"].toString() != "0";
        player->qhlevel = shell::readInt(entry, "qhlevel");
        player->complexscore = entry["complexscore"].toNumber();
        player->addedattackpower = shell::readInt(entry, "addedattackpower");
        player->addeddefendpower = shell::readInt(entry, "addeddefendpower");
        player->addedspeedpower = shell::readInt(entry, "addedspeedpower");
        player->addedskillpower = shell::readInt(entry, "addedskillpower");
        player->addedbodypower = shell::readInt(entry, "addedbodypower");
        player->onSiteStatus = kOnList; // set from the lists below
        lineup.allPlayerData.push_back(std::move(*player));
    }
    // Sites are compared as numbers, so "9" comes before "10". The sort is stable: players equal
    // in both site and sum keep the reply's order. This order also settles ties in autoLineup.
    std::stable_sort(lineup.allPlayerData.begin(), lineup.allPlayerData.end(),
        [](const data::PlayerVO& a, const data::PlayerVO& b) {
            const double siteA = platform::stringToNumber(a.localLevelHighestID.value_or(""));
            const double siteB = platform::stringToNumber(b.localLevelHighestID.value_or(""));
            if (siteA != siteB)
                return siteA < siteB;
            return a.propertyAllSum() < b.propertyAllSum();
        });

    std::vector<data::OwnedFormation> owned;
    for (const Value& entry : body["formationLevelList"].elements())
        owned.push_back({entry["formationId"].toString(), shell::readInt(entry, "formationLevel")});
    lineup.formationDataList = tables.getAllFormationVO(owned);
    std::stable_sort(lineup.formationDataList.begin(), lineup.formationDataList.end(),
        [](const data::FormationVO& a, const data::FormationVO& b) {
            return platform::stringToNumber(a.formationid) < platform::stringToNumber(b.formationid);
        });

    const Value& saved = body["defaultFM"];
    lineup.defaultFormationID = saved["formationid"].toString();
    auto savedAt = std::find_if(lineup.formationDataList.begin(), lineup.formationDataList.end(),
        [&](const data::FormationVO& f) { return f.formationid == lineup.defaultFormationID; });
    if (savedAt != lineup.formationDataList.end()) {
        // Moves the saved formation to the front and shifts those before it by one, leaving the
        // rest in order: with 3 saved, 1, 2, 3, 4 becomes 3, 1, 2, 4.
        std::rotate(lineup.formationDataList.begin(), savedAt, savedAt + 1);
        lineup.currentFormationID = lineup.defaultFormationID;
    } else if (!lineup.formationDataList.empty()) {
        // Not owned, or not in the table: the first owned one, which then counts as a change.
        platform::log::debug(kArea, "saved formation ", lineup.defaultFormationID, " is not owned");
        lineup.currentFormationID = lineup.formationDataList.front().formationid;
    }

    lineup.oldSiteplayerDataList = saved["startingid"].toString();
    lineup.oldTiBuplayerDataList = saved["substitute"].toString();
    std::vector<std::string> starters = splitIds(lineup.oldSiteplayerDataList);
    // Pads a short list and cuts a long one, so the starters are 11 entries from here on: "5,7"
    // becomes 5, 7 and nine "0".
    starters.resize(kStarterSlots, "0");
    std::vector<std::string> bench;
    // splitIds would turn an empty text into a bench of one empty entry. The bench is cut to 5 but
    // not padded, since added entries would change its joined text and show as an unsaved change.
    if (!lineup.oldTiBuplayerDataList.empty()) {
        bench = splitIds(lineup.oldTiBuplayerDataList);
        if (bench.size() > kBenchSlots)
            bench.resize(kBenchSlots);
    }
    // Entries naming no squad player (or one named twice) hold 0.
    std::vector<std::string> seen;
    // Entries that are "" or "0" already are left as written, so that an untouched list still
    // joins to the saved text. One reset here does alter that text, and hasUnsavedChanges then
    // reports it.
    auto keep = [&](std::string& id, int32_t status) {
        if (!named(id))
            return;
        data::PlayerVO* player = lineup.player(id);
        if (!player || std::find(seen.begin(), seen.end(), id) != seen.end()) {
            id = "0";
            return;
        }
        seen.push_back(id);
        player->onSiteStatus = status;
    };
    // The starters go first: a player named in both lists stays a starter, and his bench entry
    // becomes "0".
    for (std::string& id : starters)
        keep(id, kStarter);
    for (std::string& id : bench)
        keep(id, kOnBench);
    lineup.onSiteplayerDataList = std::move(starters);
    lineup.tiBuplayerDataList = std::move(bench);
    return lineup;
}

// The pointer leads into formationDataList and holds only until that list changes; it is null when
// no entry has the current id, as with no owned formations.
const data::FormationVO* Lineup::currentFormation() const
{
    for (const data::FormationVO& formation : formationDataList)
        if (formation.formationid == currentFormationID)
            return &formation;
    return nullptr;
}

// Searches the squad in order. The result points into allPlayerData, so adding, removing or
// sorting players there makes it stale.
const data::PlayerVO* Lineup::player(std::string_view id) const
{
    if (id.empty() || id == "0")
        return nullptr;
    for (const data::PlayerVO& player : allPlayerData)
        if (player.playerId == id)
            return &player;
    return nullptr;
}

data::PlayerVO* Lineup::player(std::string_view id)
{
    // as_const selects the const overload; without it this function would call itself without end.
    // Casting the const away is allowed because this object is not const here.
    return const_cast<data::PlayerVO*>(std::as_const(*this).player(id));
}

std::vector<const data::PlayerVO*> Lineup::playerDataOnList() const
{
    std::vector<const data::PlayerVO*> out;
    for (const data::PlayerVO& player : allPlayerData)
        if (player.onSiteStatus == kOnList)
            out.push_back(&player);
    return out;
}

std::vector<std::string>& Lineup::listOf(View view)
{
    return view == View::Pitch ? onSiteplayerDataList : tiBuplayerDataList;
}

const std::vector<std::string>& Lineup::listOf(View view) const
{
    return view == View::Pitch ? onSiteplayerDataList : tiBuplayerDataList;
}

std::string Lineup::siteOf(size_t slot) const
{
    const data::FormationVO* formation = currentFormation();
    if (!formation || slot >= formation->pointID.size())
        return {};
    return formation->pointID[slot];
}

void Lineup::setStatus(std::string_view id, int32_t status)
{
    if (data::PlayerVO* player = this->player(id))
        player->onSiteStatus = status;
}

bool Lineup::place(View view, size_t slot, std::string_view id)
{
    const size_t slots = view == View::Pitch ? kStarterSlots : kBenchSlots;
    data::PlayerVO* chosen = player(id);
    if (!chosen || chosen->injured || slot >= slots)
        return false;
    std::vector<std::string>& list = listOf(view);
    // Only the slots needed are added, as empty strings: placing on bench slot 3 of an empty bench
    // gives three "" entries and then the id.
    if (list.size() < slot + 1)
        list.resize(slot + 1);
    // The occupant is released before the chosen player's status is set. In the other order,
    // placing a player on the slot he already holds would leave him marked as on the list. An
    // empty slot names nobody, so setStatus does nothing for it.
    setStatus(list[slot], kOnList);
    list[slot] = std::string(id);
    chosen->onSiteStatus = view == View::Pitch ? kStarter : kOnBench;
    return true;
}

// Works within one list, so no status changes: whoever moves remains a starter, or remains on the
// bench. Nothing happens when FROM holds no squad player or TO is beyond the view's slots.
void Lineup::exchange(View view, size_t from, size_t to)
{
    std::vector<std::string>& list = listOf(view);
    if (from == to || from >= list.size() || !player(list[from]))
        return;
    const size_t slots = view == View::Pitch ? kStarterSlots : kBenchSlots;
    if (to >= slots)
        return;
    if (list.size() < to + 1)
        list.resize(to + 1);
    // With nobody on TO, the player moves and FROM becomes "0" rather than taking over TO's entry,
    // which may be "".
    if (player(list[to]))
        std::swap(list[from], list[to]);
    else {
        list[to] = list[from];
        list[from] = "0";
    }
}

void Lineup::sendBack(View view, size_t slot)
{
    std::vector<std::string>& list = listOf(view);
    if (slot >= list.size() || !player(list[slot]))
        return;
    setStatus(list[slot], kOnList);
    // The entry is blanked, not erased, so the players behind it keep their slot numbers.
    list[slot] = "0";
}

// Discards the present line-up and fills the pitch slot by slot, each taking the free player with
// the highest total for its site. An earlier slot is not revisited: if A scores 50 and B 48 on
// slot 0, but A 60 and B 20 on slot 1, A still goes to slot 0 and B to slot 1.
bool Lineup::autoLineup()
{
    bool success = true;
    for (data::PlayerVO& player : allPlayerData)
        player.onSiteStatus = kOnList;
    onSiteplayerDataList.assign(kStarterSlots, "0");
    tiBuplayerDataList.clear();
    for (size_t slot = 0; slot < kStarterSlots; ++slot) {
        const std::string site = siteOf(slot);
        data::PlayerVO* pick = nullptr;
        int32_t best = 0;
        for (data::PlayerVO& candidate : allPlayerData) {
            if (candidate.onSiteStatus != kOnList || !fit(candidate))
                continue;
            const int32_t total = candidate.getLocalTotal(site);
            // Starting from 0 with a strict comparison, a player whose total is 0 is not picked,
            // and of equal totals the first in squad order wins.
            if (total > best) {
                best = total;
                pick = &candidate;
            }
        }
        // An unfilled slot keeps its "0" and the remaining slots and the bench are still filled,
        // so a false result comes with a partial line-up.
        if (!pick) {
            success = false;
            continue;
        }
        pick->onSiteStatus = kStarter;
        onSiteplayerDataList[slot] = pick->playerId.value_or("0");
    }
    // The bench: the strongest base sums first, compared as numbers; equal sums in squad order.
    std::vector<data::PlayerVO*> rest;
    for (data::PlayerVO& player : allPlayerData)
        if (player.onSiteStatus == kOnList)
            rest.push_back(&player);
    std::stable_sort(rest.begin(), rest.end(), [](const data::PlayerVO* a, const data::PlayerVO* b) {
        return a->propertyAllSum() > b->propertyAllSum();
    });
    for (data::PlayerVO* player : rest) {
        if (tiBuplayerDataList.size() == kBenchSlots)
            break;
        // An unfit player is passed over without using up a bench place, so the next strongest
        // moves up.
        if (!fit(*player))
            continue;
        player->onSiteStatus = kOnBench;
        tiBuplayerDataList.push_back(player->playerId.value_or(""));
    }
    return success;
}

// Sums each starter's figures for the site of his slot, then applies the formation's bonus to the
// sums. Slots without a squad player add nothing, and without a current formation all totals are
// 0.
Totals Lineup::totals() const
{
    Totals out;
    const data::FormationVO* formation = currentFormation();
    if (!formation)
        return out;
    std::array<double, 5> raw {};
    for (size_t slot = 0; slot < std::min(kStarterSlots, onSiteplayerDataList.size()); ++slot) {
        const data::PlayerVO* p = player(onSiteplayerDataList[slot]);
        if (!p)
            continue;
        const std::string site = siteOf(slot);
        raw[0] += p->getTotalHitByLocalId(site);
        raw[1] += p->getTotalDefendByLocalId(site);
        raw[2] += p->getTotalSpeedByLocalId(site);
        raw[3] += p->getTotalSkillByLocalId(site);
        raw[4] += p->getTotalBodyByLocalId(site);
    }
    // The order must match raw above and Totals::values, since the three are paired by index.
    const std::array<double, 5> factors = {formation->hitadd, formation->defendadd, formation->speedadd,
        formation->skilladd, formation->bodyadd};
    for (size_t i = 0; i < raw.size(); ++i) {
        // The bonus grows with the formation's level: at level 2 with a factor of 0.25, a raw sum
        // of 101 gives (1 + 0.5) * 101 = 151.5, cut to 151. The composite adds the cut values, so
        // two such totals make 302, not 303.
        const double value = (1 + double(formation->formationLevel) * factors[i]) * raw[i];
        out.values[i] = std::isfinite(value) ? int32_t(std::trunc(value)) : 0;
        out.composite += out.values[i];
    }
    return out;
}

// Compares text, not players, so "" and "0" in the same slot count as different although both are
// empty.
bool Lineup::hasUnsavedChanges() const
{
    return currentFormationID != defaultFormationID || joinIds(onSiteplayerDataList) != oldSiteplayerDataList
        || joinIds(tiBuplayerDataList) != oldTiBuplayerDataList;
}

SavedLineup Lineup::toSave() const
{
    return {currentFormationID, joinIds(onSiteplayerDataList), joinIds(tiBuplayerDataList)};
}

// Both spellings of an empty slot count. A list with no entries gives false; fromReply and
// autoLineup leave 11.
bool Lineup::hasEmptyStarter() const
{
    return std::any_of(onSiteplayerDataList.begin(), onSiteplayerDataList.end(),
        [](const std::string& id) { return id == "0" || id.empty(); });
}

// Takes what was sent, not the present lists, so an edit made while the save was under way still
// counts as unsaved.
void Lineup::markSaved(const SavedLineup& saved)
{
    defaultFormationID = saved.formationid;
    oldSiteplayerDataList = saved.startingid;
    oldTiBuplayerDataList = saved.substitute;
}

// Counts UTF-8 characters, not bytes: bytes of the form 10xxxxxx continue a character and are
// skipped, so the cut falls on a character's first byte. "abcd" with a maximum of 3 becomes "abc"
// plus the tail, while a name of exactly 3 characters is returned whole, without it.
std::string cutName(std::string_view name, size_t maxChars, std::string_view tail)
{
    size_t chars = 0;
    for (size_t i = 0; i < name.size(); ++i) {
        if ((static_cast<unsigned char>(name[i]) & 0xC0) == 0x80)
            continue;
        if (chars == maxChars)
            return std::string(name.substr(0, i)) + std::string(tail);
        ++chars;
    }
    return std::string(name);
}

std::string_view formText(std::string_view statusID)
{
    static constexpr std::array<std::string_view, 5> kForms = {"神勇", "极佳", "一般", "低迷", "极差"};
    const double form = platform::stringToNumber(statusID);
    // Written as a negated range so that a NaN is refused too; fractions such as 2.5 are refused
    // by the floor test. Only then is the index valid: "2" reads entry 1.
    if (!(form >= 1 && form <= 5) || form != std::floor(form))
        return {};
    return kForms[size_t(form) - 1];
}

std::string ratingText(double complexscore)
{
    // A rating that is NaN or infinite is shown as 0.
    return "评分:" + shell::StringUtil::Rounding(std::isfinite(complexscore) ? complexscore : 0, 1);
}

std::string levelMark(int32_t qhlevel)
{
    if (qhlevel == 0)
        return {};
    if (qhlevel == 11)
        return "MAX";
    return "+" + std::to_string(qhlevel);
}

// Each figure shown is the player's base value plus its added power. The name, club and country
// are escaped because they are put into markup.
std::string tooltipHtml(const data::PlayerVO& player, bool onCard)
{
    using platform::display::escapeHtml;
    std::string mark;
    if (player.qhlevel == 11)
        mark = onCard ? "MAX" : "(MAX)";
    else if (player.qhlevel != 0)
        mark = " +" + std::to_string(player.qhlevel);
    // The club and country come from the catalogue row, looked up with a default Edition; without
    // a row both lines stay, with an empty value.
    const data::Playernature* row
        = data::ClientData::shared().getPlayerNatureByID(player.playerId.value_or(""), data::Edition {});
    auto line = [](std::string_view label, const std::string& value) {
        return "<br><font color='#00CC99'>" + std::string(label) + value + "</font>";
    };
    std::string html = "<font color='" + shell::PlayerQuality::getPlayerNameColor2(player.worth) + "'>"
        + escapeHtml(player.name.value_or("")) + mark + "</font>";
    html += line("综合评分:",
        shell::StringUtil::Rounding(std::isfinite(player.complexscore) ? player.complexscore : 0, 1));
    html += line("最佳位置:", std::string(player.LocalName()));
    html += line("进攻:", std::to_string(player.hit + player.addedattackpower));
    html += line("防守:", std::to_string(player.defend + player.addeddefendpower));
    html += line("速度:", std::to_string(player.speed + player.addedspeedpower));
    html += line("技术:", std::to_string(player.skill + player.addedskillpower));
    html += line("力量:", std::to_string(player.body + player.addedbodypower));
    html += line("俱乐部:", escapeHtml(row ? row->nowteam : ""));
    html += line("国家:", escapeHtml(row ? row->location : ""));
    html += "<br>状态:" + std::string(formText(player.statusID.value_or("")));
    return html;
}

} // namespace tactics
