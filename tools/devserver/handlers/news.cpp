// The news and mail requests: the message centre's lists (3001), a message
// opened or its stored report (1034), the answer to a friend request
// (3064), and the mailbox's titles (3140, 3142), letters (3141, 3143) and
// reward claims (3144). A club's messages and letters live in its `mail`,
// each element marked with its box ("centre" or "mailbox"); a new club gets
// a few of each on its first ask: a stored match report, one the server no
// longer has, a notice, friend requests from the other accounts and a
// club the server runs, news letters (one about the stored match) and
// reward letters, one of them already claimed. A claim pays what the
// letter holds into the club once; accepting a request befriends the club.
#include "devserver/handlers/news.h"

#include "devserver/Handlers.h"

#include "data/ClientData.h"
#include "platform/formats/Json.h"

#include <algorithm>
#include <string>

namespace devserver::handlers::news {

using platform::Value;

namespace {

constexpr int kRefused = 2;
// Holds for both sides of a friendship: answerRequest checks the caller's list and the
// requester's.
constexpr size_t kFriendLimit = 50;
// The box mark keeps the two kinds apart in the one mail list. The lookups and lists below filter
// on it, and seed takes its presence as the sign that a club has had its first mail.
constexpr std::string_view kCentre = "centre";
constexpr std::string_view kMailbox = "mailbox";
// A fixed day instead of the clock, so the demo's messages carry the same times on each run.
constexpr std::string_view kToday = "2026-12-31";

// Text that does not parse becomes an empty object instead of an error, so a slip in one of the
// literals below shows only as missing fields.
Value parsed(std::string_view text)
{
    auto document = platform::parseJson(text);
    return document.ok() ? *document : Value::object();
}

// Takes eleven catalogue rows from index first on, wrapping at the end: with 45 rows and first 40,
// the sixth starter is row 0. Fewer than eleven rows repeat players. An empty catalogue gives an
// empty list, and the loop condition then keeps the modulo from dividing by zero.
Value starters(size_t first)
{
    const auto& rows = data::Playernature::rows();
    Value list = Value::array();
    for (size_t i = 0; i < 11 && !rows.empty(); ++i) {
        Value starter = parsed(R"({"statusid": 3, "on_formation": true, "injury": false,
            "yellow_card": 0, "red_card": 0, "power": 120})");
        starter.set("player_id", std::to_string(rows[(first + i) % rows.size()].playerid));
        list.push(starter);
    }
    return list;
}

// The stored report of the demo's first match: the club beat "蓝海联队" 2:1.
Value demoReport(const Club& club)
{
    // The half-time counts must add up to the 2:1 in the message title: 1 + 1 for the club, 1 + 0
    // for the opponent.
    Value report = parsed(R"({
      "gameBattleAttackTeamResult": {"shot_count": 11, "shots_on_rate": 6, "ball_rate": 58, "exp": 30,
        "prestige": 3, "uplv": false, "buff_photo": "win", "formation_id": 1, "formation_level": 12, "kezhi": 2,
        "team_attack_power": 455, "team_defend_power": 430, "team_speed_power": 410, "team_skill_power": 398,
        "team_body_power": 441, "buffInfo": [{"buffId": 10001, "overNum": 0, "buffReachTime": "45分钟"}],
        "substitute_playerlist": []},
      "gameBattleDefendTeamResult": {"teamname": "蓝海联队", "badge": "teamLogo11.png", "shot_count": 7,
        "shots_on_rate": 3, "ball_rate": 42, "formation_id": 2, "formation_level": 9,
        "team_attack_power": 401, "team_defend_power": 388, "team_speed_power": 377, "team_skill_power": 360,
        "team_body_power": 392, "buffInfo": [], "substitute_playerlist": []},
      "firstHalfResult": {"goalAttackCount": 1, "goalDefendCount": 1, "goalAttackList": [], "goalDefendList": []},
      "secondHalfResult": {"goalAttackCount": 1, "goalDefendCount": 0, "goalAttackList": [], "goalDefendList": []},
      "dropItem": "小型体力药剂 x1"})");
    const Value& attack = report["gameBattleAttackTeamResult"];
    attack.set("teamname", club.name);
    attack.set("badge", club.badge.empty() ? "teamLogo1.png" : club.badge);
    attack.set("starting_playerlist", starters(0));
    // Starting at row 40 keeps the opponent's eleven apart from the club's rows 0 to 10 as long as
    // the catalogue has at least 51 rows.
    report["gameBattleDefendTeamResult"].set("starting_playerlist", starters(40));
    const Value first = attack["starting_playerlist"];
    const Value other = report["gameBattleDefendTeamResult"]["starting_playerlist"];
    const auto goal = [](int minute, const Value& player) {
        Value event = Value::object();
        event.set("time", minute);
        event.set("type", 0);
        event.set("attack_playerid", player["player_id"]);
        return event;
    };
    // Players 9 and 10 are picked by index, so both line-ups must be full. With an empty catalogue
    // the goal lists stay empty while the counts remain. The minutes fit the halves: 23 and 38 in
    // the first, 77 in the second, one event for each goal counted.
    if (first.length() == 11 && other.length() == 11) {
        report["firstHalfResult"]["goalAttackList"].push(goal(23, first[9]));
        report["firstHalfResult"]["goalDefendList"].push(goal(38, other[10]));
        report["secondHalfResult"]["goalAttackList"].push(goal(77, first[10]));
    }
    return report;
}

// A centre message, unread at first. The list number picks the tab messageList filters on, and
// lookMessage treats list 1 as matches with a report; type is passed on to the client as
// messageType.
Value message(int list, int type, std::string id, std::string title, std::string time)
{
    Value out = Value::object();
    out.set("box", kCentre);
    out.set("list", list);
    out.set("messageType", type);
    out.set("messageUUid", std::move(id));
    out.set("messageTitle", std::move(title));
    out.set("createTime", std::move(time));
    out.set("read", false);
    return out;
}

// A mailbox entry; kind 1 is news and 2 a reward. Type 0 makes a date heading instead of a letter:
// its name is the day, its time is empty, it starts as read and findLetter never returns it. The
// receive flag starts true, so a letter with an open reward must set it to false.
Value letter(int kind, int type, std::string name, std::string time)
{
    Value out = Value::object();
    out.set("box", kMailbox);
    out.set("kind", kind);
    out.set("type", type);
    out.set("name", std::move(name));
    out.set("time", std::move(time));
    out.set("read", type == 0);
    out.set("receive", true);
    return out;
}

Value reward(int baseId, int count)
{
    Value out = Value::object();
    out.set("baseId", baseId);
    out.set("itemNumber", count);
    return out;
}

// Fills the mail once. The caller must have checked that own has a club, which seeded does.
void seed(HandlerCall& call, Account& own)
{
    Club& club = *own.club;
    // One element with a box is enough to stop, so repeated requests neither duplicate the mail
    // nor bring back its first state.
    for (const Value& element : club.mail)
        if (element["box"].isString())
            return;
    auto& mail = club.mail;
    Value match
        = message(1, 1, "m-1", "友谊赛：" + club.name + " 2:1 蓝海联队", std::string(kToday) + " 10:12");
    match.set("messageDesc", "胜利");
    match.set("report", demoReport(club));
    mail.push_back(match);
    // Gets no report on purpose of the demo: opening it takes lookMessage's refusal path for a
    // match that is no longer stored.
    Value league = message(1, 7, "m-2", "联赛第3轮：" + club.name + " 0:0 北岭竞技", "2026-12-30 20:05");
    league.set("messageDesc", "平局");
    mail.push_back(league);
    Value notice = message(
        3, 2, "s-1", "<font color='#cc3300'>系统公告</font>：元旦活动开启", std::string(kToday) + " 08:00");
    notice.set("messageContent", "元旦期间每日登录可领取双倍奖励，活动持续到1月3日。");
    mail.push_back(notice);
    // The notice above is s-1, so numbering goes on at 2. With two other clubs the requests are
    // s-2 at 09:12 and s-3 at 09:13, the server's club is s-4 and the cup message s-5.
    int n = 2;
    for (auto& [uuid, account] : call.world.accounts) {
        // The own account is recognised by its address, so own must refer to the element in the
        // world's accounts, not to a copy. Accounts without a club send no request.
        if (&account == &own || !account.club)
            continue;
        const int at = n++;
        Value request = message(3, 3, "s-" + std::to_string(at), account.club->name + " 请求加您为好友",
            std::string(kToday) + " 09:" + std::to_string(10 + at));
        request.set("otherUUid", account.uuid);
        mail.push_back(request);
    }
    Value robot = message(3, 3, "s-" + std::to_string(n++), "北岭竞技 请求加您为好友", "2026-12-30 18:40");
    robot.set("otherUUid", "robot-2");
    mail.push_back(robot);
    Value cup = message(3, 6, "s-" + std::to_string(n++), "杯赛奖励已发放", "2026-12-29 21:00");
    cup.set("messageContent", "您在上周杯赛中获得第4名，奖励已发放到邮件。");
    cup.set("read", true);
    mail.push_back(cup);

    // Letters follow the heading of their day, and titles sends them in this order, so a new
    // letter belongs after its own heading.
    mail.push_back(letter(1, 0, std::string(kToday), ""));
    Value welcome = letter(1, 1, "欢迎来到托凡足球经理", std::string(kToday) + " 08:00");
    welcome.set(
        "content", parsed(R"({"message": "尊敬的经理：;欢迎加入托凡联赛！;每天参加比赛可以获得资金和经验。",
            "athor": "托凡运营团队", "battletype": -1, "battleuuid": ""})"));
    mail.push_back(welcome);
    Value report = letter(1, 3, "联赛战报：上一场比赛回顾", std::string(kToday) + " 10:15");
    // The battleuuid is the id of the match message pushed first above; change both together.
    // Letters without a match carry -1 and an empty id.
    report.set("content", parsed(R"({"message": "您的球队在友谊赛中2:1战胜蓝海联队。;点击查看可以回顾比赛。",
            "athor": "联赛组委会", "battletype": 1, "battleuuid": "m-1"})"));
    mail.push_back(report);
    mail.push_back(letter(1, 0, "2026-12-30", ""));
    Value daily = letter(1, 2, "日常赛事开赛通知", "2026-12-30 12:00");
    daily.set("content",
        parsed(
            R"({"message": "日常赛事每天12:00开赛。", "athor": "赛事中心", "battletype": -1, "battleuuid": ""})"));
    mail.push_back(daily);

    mail.push_back(letter(2, 0, std::string(kToday), ""));
    Value prize = letter(2, 2, "日常赛事奖励", std::string(kToday) + " 12:30");
    prize.set("message", "恭喜您在日常赛事中获得第2名，以下是您的奖励：");
    // The ids are read by claim: this pays 5000 money, 20 prestige, 10 energy and two of item
    // 100001. They differ from the task rewards in missions.cpp, where 1 is gold and 2 is money.
    Value rewards = Value::array();
    rewards.push(reward(1, 5000));
    rewards.push(reward(4, 20));
    rewards.push(reward(3, 10));
    rewards.push(reward(100001, 2));
    prize.set("neirongList", rewards);
    // An open reward has receive false and lingqu true; claim turns both round. The serialnumber
    // is what claim finds the letter by, so it must differ from letter to letter.
    prize.set("receive", false);
    prize.set("lingqu", true);
    prize.set("serialnumber", "r-1");
    mail.push_back(prize);
    Value claimed = letter(2, 3, "联赛第2轮奖励", "2026-12-30 21:00");
    claimed.set("message", "联赛第2轮奖励（已领取）");
    Value paid = Value::array();
    paid.push(reward(1, 2000));
    claimed.set("neirongList", paid);
    claimed.set("lingqu", false);
    claimed.set("serialnumber", "r-2");
    mail.push_back(claimed);
}

// The sender's account when it has a club, given its first messages and letters.
Account* seeded(HandlerCall& call)
{
    Account* own = call.caller();
    // Handlers get null both for an unknown caller and for one without a club, so past this check
    // they can use own->club directly.
    if (!own || !own->club)
        return nullptr;
    seed(call, *own);
    return own;
}

// The pointer leads into club.mail itself, so that callers can mark the message read in place; do
// not hold it while adding to the mail.
Value* findMessage(Club& club, const Value& id)
{
    for (Value& element : club.mail)
        if (element["box"].toString() == kCentre && element["messageUUid"].toString() == id.toString())
            return &element;
    return nullptr;
}

// A message as the lists send it: without the server's own marks.
Value wire(const Value& element)
{
    // Only the keys named here go out, and absent ones are left out. The report stays behind until
    // lookMessage asks for it, which keeps the lists small.
    Value out = Value::object();
    for (const char* key : {"messageType", "messageUUid", "messageTitle", "messageDesc", "messageContent",
             "createTime", "read", "otherUUid"})
        if (!element[key].isUndefined())
            out.set(key, element[key]);
    return out;
}

Value messageList(HandlerCall& call)
{
    Account* own = seeded(call);
    // Without a club this answers success with no rows, where the other requests here refuse.
    if (!own)
        return reply(1);
    const int list = call.body["messagetype"].toInt32();
    Value rows = Value::array();
    for (const Value& element : own->club->mail)
        if (element["box"].toString() == kCentre && element["list"].toInt32() == list)
            rows.push(wire(element));
    return reply(1, rows);
}

Value lookMessage(HandlerCall& call)
{
    Account* own = seeded(call);
    Value* found = own ? findMessage(*own->club, call.body["messageid"]) : nullptr;
    if (!found)
        return reply(kRefused, parsed(R"({"errcode": 1})"));
    // Marked before the report is looked for, so a match whose report is gone counts as read
    // although the answer is a refusal.
    found->set("read", true);
    // Other lists need no body, as wire already sent their content with the list.
    if ((*found)["list"].toInt32() != 1)
        return reply(1);
    const Value report = (*found)["report"];
    if (!report.isObject())
        return reply(kRefused, parsed(R"({"errcode": 1})"));
    return reply(1, report.clone());
}

Value answerRequest(HandlerCall& call)
{
    Account* own = seeded(call);
    // The number in a refusal's body tells the reason: 2 for no club or already friends, 3 for a
    // full own list, 4 for oneself, 5 for a requester who has no club or a full list.
    if (!own)
        return reply(kRefused, 2);
    Club& club = *own->club;
    const std::string other = call.body["frienduuid"].toString();
    // Messages from that sender are marked read before the answer is judged, so they stay read
    // after a decline or a refused acceptance too.
    for (Value& element : club.mail)
        if (element["box"].toString() == kCentre && element["otherUUid"].toString() == other)
            element.set("read", true);
    // Any type other than 1 is a decline, which succeeds and changes no friends.
    if (call.body["type"].toInt32() != 1)
        return reply(1);
    if (other == own->uuid)
        return reply(kRefused, 4);
    Account* requester = call.world.byUuid(other);
    if (!requester || !requester->club)
        return reply(kRefused, 5);
    // Tested before the limits, so a club already befriended gives 2 even when the list is full.
    if (std::find(club.friends.begin(), club.friends.end(), requester->club->teamId) != club.friends.end())
        return reply(kRefused, 2);
    if (club.friends.size() >= kFriendLimit)
        return reply(kRefused, 3);
    if (requester->club->friends.size() >= kFriendLimit)
        return reply(kRefused, 5);
    // Friendship is kept on both sides by team id. Both limits are checked before the first push,
    // so a refusal never leaves it one-sided.
    club.friends.push_back(requester->club->teamId);
    requester->club->friends.push_back(club.teamId);
    return reply(1);
}

// Serves both title requests, which differ only in kind. Date headings are sent as rows too, with
// type 0.
Value titles(HandlerCall& call, int kind)
{
    Account* own = seeded(call);
    if (!own)
        return reply(kRefused);
    Value rows = Value::array();
    for (const Value& element : own->club->mail) {
        if (element["box"].toString() != kMailbox || element["kind"].toInt32() != kind)
            continue;
        Value row = Value::object();
        for (const char* key : {"type", "name", "time", "read", "receive"})
            row.set(key, element[key]);
        rows.push(row);
    }
    // The rows are set on the reply itself under biaotiList, not passed as its body as messageList
    // does.
    Value out = reply(1);
    out.set("biaotiList", rows);
    return out;
}

// The request carries no letter id, so title and time together identify it; of two equal letters
// the first is found.
Value* findLetter(Club& club, int kind, const Value& body)
{
    for (Value& element : club.mail)
        if (element["box"].toString() == kMailbox && element["kind"].toInt32() == kind
            && element["type"].toInt32() != 0 && element["name"].toString() == body["newstitle"].toString()
            && element["time"].toString() == body["newstime"].toString())
            return &element;
    return nullptr;
}

Value content(HandlerCall& call, int kind)
{
    Account* own = seeded(call);
    Value* found = own ? findLetter(*own->club, kind, call.body) : nullptr;
    if (!found)
        return reply(kRefused);
    // Opening a letter only marks it read; its reward stays open until claim.
    found->set("read", true);
    Value out = Value::object();
    out.set("type", kind);
    if (kind == 1) {
        // The time is added to a clone, so the stored content keeps its form.
        Value text = (*found)["content"].clone();
        text.set("time", (*found)["time"]);
        out.set("content", text);
    } else {
        // The client learns from lingqu whether there is something to claim, and from serialnumber
        // what to send for it.
        for (const char* key : {"message", "neirongList", "lingqu", "serialnumber"})
            out.set(key, (*found)[key].clone());
    }
    return reply(1, out);
}

Value claim(HandlerCall& call)
{
    Account* own = seeded(call);
    if (!own)
        return reply(kRefused);
    Club& club = *own->club;
    for (Value& element : club.mail) {
        if (element["box"].toString() != kMailbox
            || element["serialnumber"].toString() != call.body["serialnumber"].toString())
            continue;
        // This is what makes a reward pay once: a paid letter has lingqu false and is refused
        // here, as the seeded r-2 is from the start.
        if (!element["lingqu"].toBoolean())
            return reply(kRefused);
        const Value rewards = element["neirongList"];
        for (size_t i = 0; rewards.isArray() && i < rewards.length(); ++i) {
            const int32_t count = rewards[i]["itemNumber"].toInt32();
            switch (const int32_t id = rewards[i]["baseId"].toInt32()) {
            case 1:
                club.money += count;
                break;
            case 2:
                club.exp += count;
                break;
            case 3:
                club.energy += count;
                break;
            case 4:
                club.prestige += count;
                break;
            default:
                addItem(club, id, count);
                break;
            }
        }
        // Written to the element in the club's mail, not to a copy, so the next claim with this
        // serialnumber stops at the check above.
        element.set("lingqu", false);
        element.set("receive", true);
        return reply(1);
    }
    return reply(kRefused);
}

} // namespace

// Stores a played match as a list 1 message, so that messageList shows it and lookMessage can
// return its report.
void recordMatch(Club& club, const Value& body, std::string_view opponent, std::string_view outcome)
{
    int next = 1;
    for (const Value& element : club.mail)
        if (element["box"].toString() == kCentre && element["list"].toInt32() == 1)
            ++next;
    // The offset of 100 keeps these ids clear of the seeded m-1 and m-2: with those two in the
    // list, next is 3 and the id m-103.
    Value match = message(1, 1, "m-" + std::to_string(next + 100),
        "友谊赛：" + club.name + " 对阵 " + std::string(opponent), std::string(kToday) + " 12:00");
    match.set("messageDesc", std::string(outcome));
    // Cloned so that later changes to the caller's body do not reach the stored report.
    match.set("report", body.clone());
    club.mail.push_back(match);
}

void addHandlers(HandlerTable& table)
{
    table.add("messageList", messageList);
    table.add("lookMessage", lookMessage);
    table.add("answerFriendRequest", answerRequest);
    // The lambdas fix the kind, 1 for news and 2 for rewards, so each pair of requests shares one
    // function.
    table.add("mailNewsTitles", [](HandlerCall& call) { return titles(call, 1); });
    table.add("mailRewardTitles", [](HandlerCall& call) { return titles(call, 2); });
    table.add("mailNewsLetter", [](HandlerCall& call) { return content(call, 1); });
    table.add("mailRewardLetter", [](HandlerCall& call) { return content(call, 2); });
    table.add("mailClaim", claim);
}

} // namespace devserver::handlers::news
