// The reward screens' requests.
//
// Liveness (1048, 1049): a club's day has the eight tasks of the task table
// at a fixed progress (five of them done, 55 points of 100); each chest of
// the reward table is claimed once, from its points on, and gives its money,
// energy and item. A claim of a chest already claimed or not reached is
// refused with result 2.
//
// Activities (1056, 1057, 1058, 3111, 3112): two limited-time activities,
// one permanent, one server-launch and one compensation, each with reward
// tiers of items from the item table. A tier claims once (a limited-time
// tier three times); what is claimed goes to the warehouse.
//
// The seven-day road (3150, 3151): a club is on day 3 of its road. Each day
// has three tasks (id day x 10 + 1 to 3) and a day reward (day x 10 + 9);
// the days passed have all their tasks done, today two of three, the later
// days none. The day reward opens once the day's three tasks are claimed.
//
// The login award (1044, 1043): a club signs in on its third day running;
// today's award is claimed once and puts the day's goods in the warehouse.
// With the step's params {"claimable": false} today's award reads as taken
// already, so that signing in does not open the award by itself (the demo
// scenario, whose sign-ins the other screens' roads take).
//
// The premium membership (25, 26): the web club is a level-3 member, not a
// yearly one, with both gifts still to claim; each claims once.
#include "devserver/Handlers.h"

#include "data/ClientData.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace devserver::handlers::rewards {

using platform::Value;

namespace {

constexpr int kRefused = 2;

// The object under KEY of the club's reward state, made empty when missing.
Value stateOf(Club& club, std::string_view key)
{
    // The outer object has to exist before KEY can be looked up in it. Callers write through the
    // returned Value and expect to find the change on the next call, so it must refer to the
    // object held by the club, not to a separate copy.
    if (!club.rewards.isObject())
        club.rewards = Value::object();
    if (!club.rewards[key].isObject())
        club.rewards.set(key, Value::object());
    return club.rewards[key];
}

// ---- Liveness ----

// How often each task of the day is done, tasks 1 to 8.
constexpr std::array<int, 8> kDayProgress = {5, 5, 1, 3, 5, 12, 4, 5};

// Fills in the day on first use and returns the same state afterwards. tasks and claimed are
// created together, so the test on tasks alone vouches for both; code that resets one must reset
// the other.
Value livenessOf(Club& club)
{
    Value state = stateOf(club, "liveness");
    if (!state["tasks"].isArray()) {
        Value tasks = Value::array();
        for (size_t i = 0; i < kDayProgress.size(); ++i) {
            Value task = Value::object();
            task.set("taskId", int(i + 1));
            task.set("overNum", kDayProgress[i]);
            tasks.push(task);
        }
        state.set("tasks", tasks);
        Value claimed = Value::array();
        for (int i = 0; i < 4; ++i)
            claimed.push(false);
        state.set("claimed", claimed);
    }
    return state;
}

// Adds up the points afresh on each call instead of storing a total. A task counts in full once
// its overNum reaches the table's maxNeedNum and not at all before that; a task without a table
// row adds nothing.
int points(const Value& state)
{
    int total = 0;
    for (const Value& task : state["tasks"].elements()) {
        const data::Activitytask* row = data::ClientData::shared().getLiveness(task["taskId"].toString());
        if (row && task["overNum"].toInt32() >= row->maxNeedNum)
            total += row->rewardActivity;
    }
    return total;
}

Value livenessState(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    const Value state = livenessOf(*club);
    Value gifts = Value::array();
    for (size_t i = 0; i < 4; ++i) {
        Value gift = Value::object();
        // The ids sent run from 1 to 4, while the claimed array behind them is indexed from 0.
        gift.set("giftId", int(i + 1));
        gift.set("receive", state["claimed"][i].toBoolean());
        gifts.push(gift);
    }
    Value body = Value::object();
    body.set("giftList", gifts);
    body.set("currentActivity", points(state));
    body.set("maxActivity", 100);
    // Sends a deep copy, so the reply does not share the task array that stays in the club's
    // state.
    body.set("taskList", state["tasks"].clone());
    return reply(1, body);
}

// Makes every check before the first change, so a refused claim leaves the club as it was. After
// that the chest is marked as claimed and its goods are credited, each kind adding a line to the
// description only when its amount is not zero.
Value livenessClaim(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    const Value state = livenessOf(*club);
    const int position = call.body["giftid"].toInt32();
    // The range is tested first because position is then used as an unsigned index; -1 would turn
    // into a huge one.
    if (position < 0 || position > 3 || state["claimed"][size_t(position)].toBoolean())
        return reply(kRefused);
    // giftid counts from 0 and the reward table from 1: giftid 2 uses claimed[2] and table row
    // "3".
    const data::Activityreward* row
        = data::ClientData::shared().findActRewardList(std::to_string(position + 1));
    if (!row || points(state) < row->activity)
        return reply(kRefused);
    state["claimed"].setAt(size_t(position), true);
    Value desc = Value::array();
    club->money += row->rewardGold;
    if (row->rewardGold)
        desc.push("资金+" + std::to_string(row->rewardGold));
    club->gold += row->rewardIngot;
    if (row->rewardIngot)
        desc.push("金币+" + std::to_string(row->rewardIngot));
    club->energy += row->rewardPower;
    if (row->rewardPower)
        desc.push("能量点+" + std::to_string(row->rewardPower));
    if (row->rewardItem1 && row->rewardItem1Num) {
        addItem(*club, row->rewardItem1, row->rewardItem1Num);
        // The item is looked up only for its name in the description; an id missing from the item
        // table is shown as 道具.
        const data::Items* item = data::ClientData::shared().getItemByID(std::to_string(row->rewardItem1));
        desc.push(std::string(item ? item->name : "道具") + "×" + std::to_string(row->rewardItem1Num));
    }
    Value body = Value::object();
    body.set("rewardDesc", desc);
    return reply(1, body);
}

// ---- Activities ----

struct DemoTier {
    // Unique only within its activity, since every activity starts again at 1. Stored claims
    // therefore carry the activity id as well.
    int id;
    const char* condition;
    int itemId;
    int itemNum;
    int limit; // claims allowed
};
struct DemoActivity {
    int id;
    const char* name;
    int order;
    // Key of the reply array this activity is listed under. It has to be one of the four that
    // activityList creates.
    const char* list;
    const char* time;
    const char* desc;
    std::vector<DemoTier> tiers;
};

// Built once and constant from then on, so the pointers activityOf hands out stay valid between
// requests.
const std::vector<DemoActivity>& activities()
{
    static const std::vector<DemoActivity> all = {
        {1001, "周末登录礼", 2, "xianshiItemList", "2026-12-26 00:00 至 2027-01-08 23:59",
            "活动期间每天登录游戏即可领取一次体力药剂，每个奖励最多领取三次。",
            {{1, "每天登录游戏", 100001, 2, 3}, {2, "完成一场友谊赛", 100002, 1, 3}}},
        {1002, "新年冲级", 1, "xianshiItemList", "2026-12-31 00:00 至 2027-01-03 23:59",
            "球队等级达到要求即可领取对应奖励。",
            {{1, "球队等级达到1级", 100036, 1, 1}, {2, "球队等级达到10级", 100056, 2, 1},
                {3, "球队等级达到20级", 100041, 1, 1}}},
        {2001, "球队成长", 1, "yongjiuItemList", "", "球队每成长一步，都有一份奖励。",
            {{1, "创建球队", 100025, 1, 1}}},
        {3001, "开服七日礼", 1, "kaifuItemList", "2026-12-20 00:00 至 2027-01-10 23:59",
            "开服期间登录即可领取。", {{1, "开服期间登录", 100243, 1, 1}}},
        {4001, "维护补偿", 1, "buchangItemList", "2026-12-30 10:00 至 2027-01-06 10:00",
            "服务器维护给您带来不便，敬请谅解。", {{1, "全体球队", 100036, 2, 1}}},
    };
    return all;
}

const DemoActivity* activityOf(int id)
{
    for (const DemoActivity& activity : activities())
        if (activity.id == id)
            return &activity;
    return nullptr;
}

// Claims are counted under "activity:tier", for example "1001:2" for the second tier of activity
// 1001. A tier nobody has claimed has no entry, and the callers count on that reading as 0.
// activityClaim writes the same key, so the two must change together.
int claims(Club& club, int activity, int tier)
{
    return stateOf(club, "activities")[std::to_string(activity) + ":" + std::to_string(tier)].toInt32();
}

Value activityList(HandlerCall& call)
{
    if (!call.club())
        return reply(kRefused);
    Value body = Value::object();
    // Creates all four arrays up front: the loop below pushes into them, and a list without
    // activities is still sent as an empty array.
    for (const char* list : {"xianshiItemList", "yongjiuItemList", "kaifuItemList", "buchangItemList"})
        body.set(list, Value::array());
    for (const DemoActivity& activity : activities()) {
        Value entry = Value::object();
        entry.set("huodong_id", activity.id);
        entry.set("huodong_name", activity.name);
        entry.set("paixu_id", activity.order);
        body[activity.list].push(entry);
    }
    return reply(1, body);
}

Value activityDetail(HandlerCall& call)
{
    Club* club = call.club();
    // The id is accepted under either spelling, with huodongid taken first when both are present.
    const Value& id = call.body.has("huodongid") ? call.body["huodongid"] : call.body["huodongId"];
    const DemoActivity* activity = activityOf(id.toInt32());
    if (!club || !activity)
        return reply(kRefused);
    Value tiers = Value::array();
    for (const DemoTier& tier : activity->tiers) {
        Value item = Value::object();
        item.set("itemId", tier.itemId);
        item.set("itemNum", tier.itemNum);
        Value row = Value::object();
        row.set("jiangLiId", tier.id);
        row.set("lingqutiaojian", tier.condition);
        // True while claims are left: with a limit of 3 it holds after two claims and turns false
        // after the third.
        row.set("getReward", claims(*club, activity->id, tier.id) < tier.limit);
        row.set("itemList", Value::array({item}));
        tiers.push(row);
    }
    Value body = Value::object();
    body.set("huodongTime", activity->time);
    body.set("huodongDesc", activity->desc);
    body.set("huodongRewardList", tiers);
    return reply(1, body);
}

// Finds the tier within the activity, checks its count against the limit, then raises the count
// and hands over the item. An id that matches no tier falls out of the loop and is refused.
Value activityClaim(HandlerCall& call)
{
    Club* club = call.club();
    const DemoActivity* activity = activityOf(call.body["huodongid"].toInt32());
    if (!club || !activity)
        return reply(kRefused);
    for (const DemoTier& tier : activity->tiers) {
        if (tier.id != call.body["jiangliid"].toInt32())
            continue;
        const int done = claims(*club, activity->id, tier.id);
        if (done >= tier.limit)
            return reply(kRefused);
        // done was read before this write, so the replies below add the new claim themselves. The
        // first claim of a tier with limit 3 answers currentnum 1 and shengyucishu 2.
        stateOf(*club, "activities")
            .set(std::to_string(activity->id) + ":" + std::to_string(tier.id), done + 1);
        addItem(*club, tier.itemId, tier.itemNum);
        Value body = Value::object();
        body.set("currentnum", done + 1);
        body.set("shengyucishu", tier.limit - done - 1);
        return reply(1, body);
    }
    return reply(kRefused);
}

// ---- The seven-day road ----

constexpr int kRoadDay = 3;
constexpr std::array<const char*, 3> kRoadTasks
    = {"登录游戏", "完成一场友谊赛", "球队等级达到5级并签约一名赞助商"};

// TASK counts from 0 here, while task ids count from 1, so callers pass one less. On day 3 tasks 0
// and 1 are done and task 2 is not.
bool taskDoneOnRoad(int day, int task)
{
    return day < kRoadDay || (day == kRoadDay && task < 2);
}

// Ids hold the day in the tens and the task in the units: 23 is day 2, task 3, and 29 is the day
// reward of day 2. Both kinds share the one "seven" object.
bool roadClaimed(Club& club, int taskId)
{
    return stateOf(club, "seven")[std::to_string(taskId)].toBoolean();
}

// Looks at what has been claimed, not at what is done. As the third task of day 3 is not done and
// so cannot be claimed, only the rewards of days 1 and 2 can open while kRoadDay is 3.
bool dayRewardOpen(Club& club, int day)
{
    for (int task = 1; task <= 3; ++task)
        if (!roadClaimed(club, day * 10 + task))
            return false;
    return true;
}

// WHICH is the last digit of the id, 1 to 3 for a task and 9 for the day reward. The day reward
// grows with the day: day 2 gives two of 100025 and one of 100002. sevenDay and sevenClaim both
// use this, so the items shown are the items granted.
Value rewardItems(int day, int which)
{
    Value item = Value::object();
    item.set("itemid", which == 9 ? 100025 : (which == 1 ? 100001 : which == 2 ? 100036 : 100056));
    item.set("itemnum", which == 9 ? day : 1);
    Value items = Value::array({item});
    if (which == 9) {
        Value second = Value::object();
        second.set("itemid", 100002);
        second.set("itemnum", 1);
        items.push(second);
    }
    return items;
}

Value sevenDay(HandlerCall& call)
{
    Club* club = call.club();
    if (!club) {
        Value body = Value::object();
        body.set("errcode", 1);
        return reply(kRefused, body);
    }
    // A day out of range is moved to the nearest one, so 0 shows day 1 and 9 shows day 7.
    const int day = std::clamp(call.body["day"].toInt32(), 1, 7);
    Value list = Value::array();
    for (int task = 1; task <= 3; ++task) {
        const int id = day * 10 + task;
        Value entry = Value::object();
        entry.set("taskId", id);
        entry.set("taskDesc", kRoadTasks[size_t(task - 1)]);
        entry.set("taskStatus", taskDoneOnRoad(day, task - 1));
        entry.set("rewardStatus", roadClaimed(*club, id));
        entry.set("rewardItems", rewardItems(day, task));
        list.push(entry);
    }
    // The day reward goes out as a fourth entry of the same shape, where taskStatus tells whether
    // it is open rather than whether a task is done.
    Value reward = Value::object();
    reward.set("taskId", day * 10 + 9);
    reward.set("taskDesc", "");
    reward.set("taskStatus", dayRewardOpen(*club, day));
    reward.set("rewardStatus", roadClaimed(*club, day * 10 + 9));
    reward.set("rewardItems", rewardItems(day, 9));
    list.push(reward);
    Value tabs = Value::array();
    for (int d = 1; d <= 7; ++d) {
        Value tab = Value::object();
        tab.set("days", d);
        // Depends on the fixed road day and not on the day asked for: 2 for days 1 and 2, 1 for
        // day 3, 0 for days 4 to 7.
        tab.set("taskstate", d < kRoadDay ? 2 : d == kRoadDay ? 1 : 0);
        tabs.push(tab);
    }
    Value body = Value::object();
    body.set("currentDay", day);
    body.set("list", list);
    body.set("taskStatus", tabs);
    return reply(1, body);
}

// Takes the id apart, then refuses with 3 for an id that does not fit the road, 2 for one already
// claimed, and 1 for one not open yet or a caller without a club.
Value sevenClaim(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused, 1);
    const int id = call.body["taskid"].toInt32();
    const int day = id / 10;
    const int which = id % 10;
    // The day sent has to agree with the day inside the id: taskid 23 passes only with taskday 2.
    // Units digits 0 and 4 to 8 belong to nothing and are refused.
    if (day < 1 || day > 7 || call.body["taskday"].toInt32() != day
        || (which != 9 && (which < 1 || which > 3)))
        return reply(kRefused, 3);
    if (roadClaimed(*club, id))
        return reply(kRefused, 2);
    // A day reward is judged by the claims of its three tasks, a single task by the fixed
    // progress.
    if (which == 9 ? !dayRewardOpen(*club, day) : !taskDoneOnRoad(day, which - 1))
        return reply(kRefused, 1);
    stateOf(*club, "seven").set(std::to_string(id), true);
    const Value items = rewardItems(day, which);
    for (const Value& item : items.elements())
        addItem(*club, item["itemid"].toInt32(), item["itemnum"].toInt32());
    return reply(1);
}

// ---- The login award ----

constexpr int kLoginRun = 3;

Value loginAwardState(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    Value body = Value::object();
    body.set("days", kLoginRun);
    // A missing claimable parameter counts as true, so only a step that sets it to false closes
    // the award. The stored claim is still checked on top of it.
    const bool claimable = call.params["claimable"].isUndefined() || call.params["claimable"].toBoolean();
    body.set("receive", claimable && !stateOf(*club, "login")["claimed"].toBoolean());
    return reply(1, body);
}

// Repeats the test of loginAwardState, so an award shown as taken cannot be claimed by sending the
// request directly.
Value loginAwardClaim(HandlerCall& call)
{
    Club* club = call.club();
    const bool claimable = call.params["claimable"].isUndefined() || call.params["claimable"].toBoolean();
    if (!club || !claimable || stateOf(*club, "login")["claimed"].toBoolean())
        return reply(kRefused);
    stateOf(*club, "login").set("claimed", true);
    // The row is chosen by the fixed run of three days, the same number loginAwardState sends as
    // days.
    if (const data::Loginreword* row = data::ClientData::shared().getLoginAward(std::to_string(kLoginRun))) {
        addItem(*club, row->goodsid1, row->goodsnumber1);
        addItem(*club, row->goodsid2, row->goodsnumber2);
    }
    return reply(1);
}

// ---- The premium membership ----

Value glimraState(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused);
    const Value state = stateOf(*club, "glimra");
    Account* account = call.caller();
    Value body = Value::object();
    body.set("vipGift", true);
    body.set("newPackage", state["newPackage"].toBoolean());
    body.set("dayPackage", state["dayPackage"].toBoolean());
    // The openid belongs to the account and not to the club, so the caller is looked up
    // separately; without an account an empty string is sent.
    body.set("openId", account ? account->openid : std::string());
    body.set("yearGlimraLevel", 0);
    return reply(1, body);
}

// Type 1 uses the dayPackage flag and table row "3", type 2 the newPackage flag and row "9". A
// refusal carries 1 without a club, 0 for another type and 3 when the flag is already set.
Value glimraClaim(HandlerCall& call)
{
    Club* club = call.club();
    if (!club)
        return reply(kRefused, 1);
    const int type = call.body["rewardtype"].toInt32();
    if (type != 1 && type != 2)
        return reply(kRefused, 0);
    const char* flag = type == 1 ? "dayPackage" : "newPackage";
    Value state = stateOf(*club, "glimra");
    if (state[flag].toBoolean())
        return reply(kRefused, 3);
    state.set(flag, true);
    if (const data::Glimra* row = data::ClientData::shared().getGlimra(type == 1 ? "3" : "9")) {
        club->money += row->rewardCount1;
        // The item is optional in the table: it is added only when both its id and its number are
        // above 0, while the money is credited in either case.
        if (row->rewardItem3 > 0 && row->rewardNum3 > 0)
            addItem(*club, row->rewardItem3, row->rewardNum3);
    }
    return reply(1);
}

} // namespace

// Each claim handler writes the state its partner reads, so a change to a stored key or flag has
// to be made in both.
void addHandlers(HandlerTable& table)
{
    table.add("livenessState", livenessState);
    table.add("livenessClaim", livenessClaim);
    table.add("activityList", activityList);
    table.add("activityDetail", activityDetail);
    table.add("activityClaim", activityClaim);
    table.add("sevenDay", sevenDay);
    table.add("sevenClaim", sevenClaim);
    table.add("loginAwardState", loginAwardState);
    table.add("loginAwardClaim", loginAwardClaim);
    table.add("glimraState", glimraState);
    table.add("glimraClaim", glimraClaim);
}

} // namespace devserver::handlers::rewards
