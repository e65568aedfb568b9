// The five rankings (1036 world, 1037 level, 1038 squad value, 1039
// overall, 1040 money): every club of the world, with a fixed field of
// other clubs of the server so the boards have pages, ordered by the
// board's figure, ten a page. A page outside the board reads as the nearest
// page; the asking club's own row comes with every page.
#include "devserver/Handlers.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace devserver::handlers::rankings {

using platform::Value;

namespace {

constexpr int kPageRows = 10;
// The 43 fixed clubs fill five pages by themselves, whatever accounts exist. Eight places and six
// kinds give 48 different names, so a count up to 48 needs no number added to a name.
constexpr int kOthers = 43;
constexpr std::array<const char*, 8> kPlaces
    = {"蓝海", "北岭", "东港", "西川", "南湾", "白沙", "红山", "青城"};
constexpr std::array<const char*, 6> kKinds = {"联队", "竞技", "流浪者", "城", "体育", "青年队"};
constexpr std::array<const char*, 4> kTitles = {"新秀", "精英", "名门", "传奇"};

enum class Board { World, Level, Worth, Overall, Money };

struct Entry {
    std::string name;
    int64_t prestige = 0;
    std::string title;
    int winning = 0;
    int level = 1;
    int64_t exp = 0;
    int complex = 0;
    std::array<int, 5> powers {};
    int64_t money = 0;
    int64_t gold = 0;
    int64_t worth = 0;
};

Entry other(int i)
{
    Entry e;
    e.name = std::string(kPlaces[size_t(i) % kPlaces.size()]) + kKinds[size_t(i / 8) % kKinds.size()];
    if (i >= int(kPlaces.size() * kKinds.size()))
        e.name += std::to_string(i);
    e.level = 60 - i;
    e.exp = int64_t(e.level) * 1300 + (i * 37) % 900;
    e.prestige = 42000 - int64_t(i) * 730 + (i % 5) * 110;
    // Twelve clubs share a title, best first: I 0 to 11 take index 3, 12 to 23 index 2, 24 to 35
    // index 1, and the min holds the rest at index 0.
    e.title = kTitles[size_t(3 - std::min(3, i / 12))];
    e.winning = i % 9 == 4 ? 0 : 78 - i;
    e.complex = 2400 - i * 31 + (i % 4) * 17;
    for (size_t k = 0; k < e.powers.size(); ++k)
        e.powers[k] = e.complex / 5 + int(k) * 7 - (i % 3) * 5;
    e.money = 98000000 - int64_t(i) * 1730000 + (i % 6) * 41000;
    e.gold = 52000 - int64_t(i) * 900;
    e.worth = 456000000 - int64_t(i) * 8300000 + (i % 7) * 120000;
    return e;
}

// Derives the figures that are not read straight from the club: 20 players at level 5 give complex
// 300 + 400 + 50 = 750, powers 150 to 154 and worth 5000000. winning stays 0, and the title is the
// first one whatever the prestige.
Entry ownEntry(const Club& club)
{
    Entry e;
    e.name = club.name;
    e.prestige = club.prestige;
    e.title = kTitles[0];
    e.level = club.level;
    e.exp = club.exp;
    e.complex = 300 + int(club.players.size()) * 20 + club.level * 10;
    for (size_t k = 0; k < e.powers.size(); ++k)
        e.powers[k] = e.complex / 5 + int(k);
    e.money = club.money;
    e.gold = club.gold;
    e.worth = int64_t(club.players.size()) * 250000;
    return e;
}

int64_t key(const Entry& e, Board board)
{
    switch (board) {
    case Board::World:
        return e.prestige;
    case Board::Level:
        // Level decides and experience only breaks ties, as long as experience stays below
        // 100000000. Level 60 with 78000 gives 6000078000, which does not fit 32 bits, hence the
        // widening before the multiplication.
        return int64_t(e.level) * 100000000 + e.exp;
    case Board::Worth:
        return e.worth;
    case Board::Overall:
        return e.complex;
    case Board::Money:
        return e.money;
    }
    return 0;
}

Value rowOf(const Entry& e, int pos, Board board)
{
    Value row = Value::object();
    row.set("pos", pos);
    row.set("teamname", e.name);
    switch (board) {
    case Board::World:
        row.set("prestige", double(e.prestige));
        row.set("title", e.title);
        row.set("teamwinning", e.winning);
        break;
    case Board::Level:
        row.set("teamlevel", e.level);
        row.set("experience", double(e.exp));
        break;
    case Board::Worth:
        row.set("playertotalprice", double(e.worth));
        break;
    case Board::Overall:
        row.set("complexpower", e.complex);
        row.set("team_attack_power", e.powers[0]);
        row.set("team_defend_power", e.powers[1]);
        row.set("team_speed_power", e.powers[2]);
        row.set("team_skill_power", e.powers[3]);
        row.set("team_body_power", e.powers[4]);
        break;
    case Board::Money:
        row.set("totalcapital", double(e.money));
        row.set("gold", double(e.gold));
        break;
    }
    return row;
}

Value page(HandlerCall& call, Board board)
{
    std::vector<Entry> all;
    for (int i = 0; i < kOthers; ++i)
        all.push_back(other(i));
    // Stays empty when the caller has no club, which later leaves out the own row.
    std::string mine;
    for (const auto& [uuid, account] : call.world.accounts) {
        if (!account.club)
            continue;
        all.push_back(ownEntry(*account.club));
        if (uuid == call.envelope["userUUID"].toString())
            mine = account.club->name;
    }
    // The stable sort keeps equal figures in the order they were added, so a fixed club stands
    // above an account's club with the same figure.
    std::stable_sort(all.begin(), all.end(),
        [board](const Entry& a, const Entry& b) { return key(a, board) > key(b, board); });
    // Rounds up: 43 fixed and 2 account clubs make 45 rows, (45 + 9) / 10 = 5 pages, the last with
    // five rows.
    const int pages = (int(all.size()) + kPageRows - 1) / kPageRows;
    const int index = std::clamp(call.body["index"].toInt32(), 1, std::max(1, pages));
    Value body = Value::object();
    Value rows = Value::array();
    for (int i = (index - 1) * kPageRows; i < std::min(int(all.size()), index * kPageRows); ++i)
        rows.push(rowOf(all[size_t(i)], i + 1, board));
    body.set("on", false);
    // Searches the whole sorted board, not just the page, so the position sent is the overall one.
    // Without a match on is false and meranking is absent.
    for (size_t i = 0; i < all.size() && !mine.empty(); ++i)
        if (all[i].name == mine) {
            body.set("on", true);
            body.set("meranking", rowOf(all[i], int(i) + 1, board));
            break;
        }
    body.set("rankinglist", rows);
    body.set("index", index);
    body.set("maxindex", pages);
    return reply(1, body);
}

} // namespace

void addHandlers(HandlerTable& table)
{
    table.add("rankWorld", [](HandlerCall& call) { return page(call, Board::World); });
    table.add("rankLevel", [](HandlerCall& call) { return page(call, Board::Level); });
    table.add("rankWorth", [](HandlerCall& call) { return page(call, Board::Worth); });
    table.add("rankOverall", [](HandlerCall& call) { return page(call, Board::Overall); });
    table.add("rankMoney", [](HandlerCall& call) { return page(call, Board::Money); });
}

} // namespace devserver::handlers::rankings
