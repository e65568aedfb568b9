/*
 * Turns league numbers and static table rows into the texts and picture paths the pages draw. Most
 * functions depend on their arguments alone; seasonRewards and qualificationText also look rows up
 * in data::ClientData, and markTies changes the list it is given. For the reward page,
 * leagueLevel's result goes to seasonRewards, and each row found there goes to seasonRewardText.
 * Input out of range gives an empty result, not an error.
 */
#include "modules/league/BigLeagueText.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "shell/gateway/Reply.h"

#include <string_view>

namespace league {

std::string matchdayLabel(int nowPage)
{
    // The final is tested first because 49 is also above kLeagueMatchdays and would otherwise read
    // as play-off leg 3. Day 50 gives 50 - 46 = 4.
    if (nowPage == kLeagueMatchdays + 3)
        return "附加赛决赛";
    if (nowPage > kLeagueMatchdays)
        return "附加赛第" + std::to_string(nowPage - kLeagueMatchdays) + "轮";
    return "第" + std::to_string(nowPage) + "轮";
}

std::string tableMarks(const TableStanding& row, int leagueId)
{
    std::string marks;
    switch (row.upDownTrend) {
    case 1:
        marks = row.rank == 1 ? "（冠）" : "（晋）";
        break;
    case 2:
        marks = "（降）";
        break;
    case 3:
        marks = "（附）";
        break;
    default:
        break;
    }
    // Trend 2 has already written the relegation mark, so it is left out here to avoid a second
    // one. Other marks stay in front: rank 21, trend 1, league 90003 after 46 matches gives
    // "（晋）（降）".
    if (row.played == kLeagueMatchdays && row.upDownTrend != 2) {
        const bool lastThree = row.rank >= 22 && row.rank <= kLeagueClubs;
        const bool lowestDrop = row.rank >= 17 && row.rank <= 21 && leagueId >= kLowestLevelFirstId;
        if (lastThree || lowestDrop)
            marks += "（降）";
    }
    return marks;
}

std::string seasonMark(int upDownTrend)
{
    switch (upDownTrend) {
    case 1:
        return "（晋）";
    case 2:
        return "（降）";
    case 3:
        return "（附）";
    default:
        return {};
    }
}

// Only neighbours are compared, so the list must come sorted by rank. The entries are changed in
// place, and the caller sees the dashes through its own Value.
void markTies(const platform::Value& list)
{
    if (list.length() < 2)
        return;
    std::string last = shell::readText(list[size_t(0)], "paiming");
    for (size_t i = 1; i < list.length(); ++i) {
        const platform::Value& entry = list[i];
        if (!entry.isObject())
            continue;
        const std::string rank = shell::readText(entry, "paiming");
        // last stays at the shown number while dashes are written, so a third equal rank still
        // matches: 2, 2, 2 becomes 2, —, —.
        if (rank == last)
            entry.set("paiming", "—");
        else
            last = rank;
    }
}

int leagueLevel(int leagueId)
{
    if (leagueId <= 0)
        return 0;
    // Drops digits from the right until one is left: 30002, 3000, 300, 30, 3.
    while (leagueId >= 10)
        leagueId /= 10;
    return leagueId;
}

std::vector<const data::Leaguereword*> seasonRewards(int level)
{
    std::vector<const data::Leaguereword*> rows;
    if (level < 1 || level > 9)
        return rows;
    for (int rank = 1; rank <= kLeagueClubs; ++rank) {
        // Level 3 and rank 24 give the key "3024". A missing row is skipped, so an index in the
        // result need not be rank - 1.
        const std::string key = std::to_string(level * 1000 + rank);
        if (const auto* row = data::ClientData::shared().getDaLianSaiJiangLi(key))
            rows.push_back(row);
        else
            platform::log::debug("league", "no season reward row ", key);
    }
    return rows;
}

namespace {

void addItem(std::string& out, std::string_view name, int count, std::string_view gap)
{
    // The name "a" marks an item slot with nothing in it.
    if (name == "a")
        return;
    out.append(name);
    out += "×";
    out += std::to_string(count);
    out.append(gap);
}

} // namespace

std::string seasonRewardText(const data::Leaguereword& row)
{
    std::string out = "  ";
    switch (row.pvprankname) {
    case 1:
        out += "冠军:  ";
        break;
    case 2:
        out += "亚军:  ";
        break;
    case 3:
        out += "季军:  ";
        break;
    default:
        out += "第" + std::to_string(row.pvprankname) + "名:  ";
        break;
    }
    addItem(out, row.item1name, row.item1count, "  ");
    addItem(out, row.item2name, row.item2count, "  ");
    addItem(out, row.item3name, row.item3count, "  ");
    addItem(out, row.item4name, row.item4count, "  ");
    addItem(out, row.item5name, row.item5count, "  ");
    addItem(out, row.item6name, row.item6count, "  ");
    addItem(out, row.item7name, row.item7count, "  ");
    return out;
}

std::string medalPicture(int rank)
{
    switch (rank) {
    case 1:
        return "UI/BigLianSai/jin.png";
    case 2:
        return "UI/BigLianSai/yin.png";
    case 3:
        return "UI/BigLianSai/tong.png";
    default:
        return {};
    }
}

std::string rewardRowPicture(int rank)
{
    return rank % 2 != 0 ? "UI/BigLianSai/jiangliA.png" : "UI/BigLianSai/jiangliB.png";
}

std::string qualificationText(int level)
{
    if (level < 1 || level > 9)
        return {};
    const auto* row = data::ClientData::shared().getDaLianSaiZigeJiangli(std::to_string(level));
    if (!row) {
        platform::log::debug("league", "no qualification row for level ", level);
        return {};
    }
    std::string out = "  ";
    out.append(row->lsname);
    out += "资格奖励:  ";
    addItem(out, row->itemsname1, row->itemsnumber1, "  ");
    addItem(out, row->itemsname2, row->itemsnumber2, "  ");
    addItem(out, row->itemsname3, row->itemsnumber3, "  ");
    addItem(out, row->itemsname4, row->itemsnumber4, "  ");
    // The gap here is one space, so a line with a fifth item ends in one space and a shorter one
    // in two.
    addItem(out, row->itemsname5, row->itemsnumber5, " ");
    return out;
}

} // namespace league
