/*
 * Sends the reward requests and turns each raw reply into a typed record. State requests go
 * straight to the gateway, while claims go through the spend guard and hand its bool back to the
 * caller. A record starts out as refused or other and is filled only after the result has been
 * checked, so a malformed reply still reaches the callback, as a record in which nothing was shown
 * or claimed. An empty callback is allowed. The message functions then map a finished record to
 * the text for the player, with an empty text meaning that nothing is to be said. Nothing is kept
 * between calls.
 */
#include "modules/rewards/requests.h"

#include "platform/core/Log.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/DastroObject.h"
#include "shell/gateway/Reply.h"

#include <cmath>

namespace rewards {

using platform::Value;
using shell::DastroObject;
using shell::readBool;
using shell::readInt;
using shell::readText;
using shell::Reply;

namespace {

// A finite number, or text that is one; else 0.
double readNumber(const Value& object, std::string_view key)
{
    const Value& member = object[key];
    // The type is checked before converting, so a bool, null or object counts as 0 whatever
    // toNumber would make of it.
    if (!member.isNumber() && !member.isString())
        return 0;
    const double number = member.toNumber();
    // NaN and the infinities end here. NaN in particular compares false with every number, which
    // would quietly upset later comparisons of activity or sort keys.
    return std::isfinite(number) ? number : 0;
}

// The texts of an array; other elements are skipped.
std::vector<std::string> texts(const Value& list)
{
    std::vector<std::string> out;
    if (!list.isArray())
        return out;
    // Order is kept and numbers become text: ["a", 5, null] gives "a" and "5".
    for (const Value& element : list.elements())
        if (element.isString() || element.isNumber())
            out.push_back(element.toString());
    return out;
}

constexpr size_t kChests = 4;

} // namespace

// Reply: { result: int (1 shown), body: { giftList: [ { giftId, receive: bool } x 4 ],
//   currentActivity: number, maxActivity: number, taskList: [ { taskId, overNum } ] } }
void requestLiveness(shell::Gateway& gateway, std::function<void(LivenessState)> onReply)
{
    // The callback is moved into the handler, which owns it until the reply arrives; the caller's
    // own copy need not live that long.
    gateway.call(
        DastroObject(shell::AMFCollection::LivenessId), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            LivenessState out;
            if (reply.result == 1 && reply.body.isObject()) {
                out.result = LivenessResult::Shown;
                const Value& gifts = reply.body["giftList"];
                // The array check stands in the loop condition, so a missing or wrongly typed list
                // simply gives no gifts. Of six entries the first four are read.
                for (size_t i = 0; gifts.isArray() && i < gifts.length() && i < kChests; ++i) {
                    // Stops here where other lists skip, because a gift's index is its chest and
                    // is what a claim sends back. If entry 1 were skipped, entry 2 would move to
                    // index 1 and its claim would name the wrong chest.
                    if (!gifts[i].isObject()) {
                        platform::log::debug(
                            "rewards", "liveness gift ", i, " is no object; its chest stays unreached");
                        break;
                    }
                    // The third member, rewarded, keeps its default of true, since the reply says
                    // nothing about the reward table.
                    out.gifts.push_back({readText(gifts[i], "giftId"), readBool(gifts[i], "receive")});
                }
                out.currentActivity = readNumber(reply.body, "currentActivity");
                out.maxActivity = readNumber(reply.body, "maxActivity");
                const Value& tasks = reply.body["taskList"];
                for (size_t i = 0; tasks.isArray() && i < tasks.length(); ++i) {
                    // Skipping does no harm here: a task is known by its taskId, not by its place
                    // in the list.
                    if (!tasks[i].isObject())
                        continue;
                    out.tasks.push_back({readText(tasks[i], "taskId"), readInt(tasks[i], "overNum")});
                }
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: int (1 claimed), body: { rewardDesc: [ text ] } }
bool requestLivenessClaim(shell::SpendGuard& spend, shell::SpendGuard::Control control, int position,
    std::function<void(LivenessClaim)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    Value body = Value::object();
    // The key says giftid, but the value is the chest's index in the state's list, not
    // GiftEntry::giftId.
    body.set("giftid", position);
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        LivenessClaim out;
        // The result alone decides. A claim whose rewardDesc is not an array still counts as
        // claimed, with no texts to show.
        if (reply.result == 1) {
            out.result = LivenessClaimResult::Claimed;
            out.rewardDesc = texts(reply.body["rewardDesc"]);
        }
        if (onReply)
            onReply(std::move(out));
    };
    return spend.call(control, DastroObject(shell::AMFCollection::LivenessAwardId, body), std::move(handle),
        nullptr, std::move(onBusy));
}

namespace {

// Entries stay in the order sent; paixu_id is carried along but nothing is sorted by it here. A
// bad entry can be left out because the others bring their own huodong_id.
std::vector<ActivityEntry> activityEntries(const Value& list)
{
    std::vector<ActivityEntry> out;
    if (!list.isArray())
        return out;
    for (size_t i = 0; i < list.length(); ++i) {
        const Value& entry = list[i];
        if (!entry.isObject()) {
            platform::log::debug("rewards", "activity entry ", i, " is no object; skipped");
            continue;
        }
        out.push_back(
            {readInt(entry, "huodong_id"), readText(entry, "huodong_name"), readNumber(entry, "paixu_id")});
    }
    return out;
}

// Keeps "not sent" apart from "sent but empty": a missing list gives nullopt, while [] gives an
// engaged optional holding no entries. activityEntries alone would return an empty vector for
// both.
std::optional<std::vector<ActivityEntry>> optionalEntries(const Value& list)
{
    if (!list.isArray())
        return std::nullopt;
    return activityEntries(list);
}

} // namespace

// Reply: { result: int (1 shown), body: { xianshiItemList: [ { huodong_id, huodong_name, paixu_id } ],
//   yongjiuItemList: [...], kaifuItemList?: [...], buchangItemList?: [...] } }
void requestActivityList(shell::Gateway& gateway, std::function<void(ActivityList)> onReply)
{
    gateway.call(
        DastroObject(shell::AMFCollection::HuoDongListID), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            ActivityList out;
            if (reply.result == 1 && reply.body.isObject()) {
                out.result = ActivityListResult::Shown;
                // The limited-time and permanent lists become plain vectors, so a missing one
                // looks the same as an empty one; only the two lists below can be absent.
                out.xianshi = activityEntries(reply.body["xianshiItemList"]);
                out.yongjiu = activityEntries(reply.body["yongjiuItemList"]);
                out.kaifu = optionalEntries(reply.body["kaifuItemList"]);
                out.buchang = optionalEntries(reply.body["buchangItemList"]);
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: int (1 shown), body: { huodongTime, huodongDesc, huodongRewardList: [ { jiangLiId,
//   lingqutiaojian, getReward: bool, itemList: [ { itemId, itemNum } ] } ] } }
void requestActivityDetail(
    shell::Gateway& gateway, ActivityTab tab, int id, std::function<void(ActivityDetail)> onReply)
{
    Value body = Value::object();
    // The two spellings differ in one capital letter and are different keys. Activity 12 is asked
    // for as huodongid from XianShi and as huodongId from the other three tabs.
    body.set(tab == ActivityTab::XianShi ? "huodongid" : "huodongId", id);
    const uint32_t code = tab == ActivityTab::BuChang ? shell::AMFCollection::buchanghuoDongMessageID
                                                      : shell::AMFCollection::HuoDongMessageID;
    gateway.call(DastroObject(code, body), [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        ActivityDetail out;
        if (reply.result == 1 && reply.body.isObject()) {
            out.result = ActivityDetailResult::Shown;
            out.huodongTime = readText(reply.body, "huodongTime");
            out.huodongDesc = readText(reply.body, "huodongDesc");
            const Value& tiers = reply.body["huodongRewardList"];
            for (size_t i = 0; tiers.isArray() && i < tiers.length(); ++i) {
                const Value& tier = tiers[i];
                // Tiers can be skipped without upsetting the rest, because a claim names its tier
                // by jiangLiId and not by position.
                if (!tier.isObject())
                    continue;
                RewardTier read;
                // Kept as the raw value instead of being read as text or number, so that
                // requestActivityClaim returns it with the type it came in.
                read.jiangLiId = tier["jiangLiId"];
                read.lingqutiaojian = readText(tier, "lingqutiaojian");
                read.getReward = readBool(tier, "getReward");
                const Value& items = tier["itemList"];
                for (size_t k = 0; items.isArray() && k < items.length(); ++k)
                    if (items[k].isObject())
                        read.itemList.push_back({readText(items[k], "itemId"), readInt(items[k], "itemNum")});
                out.huodongRewardList.push_back(std::move(read));
            }
        }
        if (onReply)
            onReply(std::move(out));
    });
}

// Reply: { result: int (1 claimed), body: { currentnum, shengyucishu } (read from the limited-time tab) }
bool requestActivityClaim(shell::SpendGuard& spend, shell::SpendGuard::Control control, ActivityTab tab,
    const Value& jiangliid, int huodongid, std::function<void(ActivityClaim)> onReply)
{
    Value body = Value::object();
    body.set("jiangliid", jiangliid);
    // Unlike the detail request, the claim spells this key the same way for all tabs; only the
    // code depends on the tab.
    body.set("huodongid", huodongid);
    const uint32_t code = tab == ActivityTab::BuChang ? shell::AMFCollection::buchangLingquID
                                                      : shell::AMFCollection::HuoDongLingquID;
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        ActivityClaim out;
        if (reply.result == 1) {
            out.result = ActivityClaimResult::Claimed;
            // The counts are read whichever tab claimed, but activityClaimMessage uses them for
            // XianShi only.
            out.currentnum = readInt(reply.body, "currentnum");
            out.shengyucishu = readInt(reply.body, "shengyucishu");
        }
        if (onReply)
            onReply(std::move(out));
    };
    // No busy callback is passed on, so the returned bool is the caller's only sign that the guard
    // held the claim back.
    return spend.call(control, DastroObject(code, body), std::move(handle));
}

std::string activityClaimMessage(ActivityTab tab, const ActivityClaim& claim)
{
    if (claim.result != ActivityClaimResult::Claimed)
        return {};
    // With currentnum 2 and shengyucishu 3 the text reads "领取成功,当前已领取2还能领取3次" and ends in two
    // blanks. The trailing blanks here and below are part of the texts.
    if (tab == ActivityTab::XianShi)
        return "领取成功,当前已领取" + std::to_string(claim.currentnum) + "还能领取"
            + std::to_string(claim.shengyucishu) + "次  ";
    return "领取奖励成功 ";
}

namespace {

// Returns nullopt for a bad entry instead of dropping it, so that requestSevenDay can leave that
// row empty and keep the ones after it in place.
std::optional<SevenTask> sevenTask(const Value& entry)
{
    if (!entry.isObject())
        return std::nullopt;
    SevenTask out;
    out.taskId = readInt(entry, "taskId");
    out.taskDesc = readText(entry, "taskDesc");
    out.taskStatus = readBool(entry, "taskStatus");
    out.rewardStatus = readBool(entry, "rewardStatus");
    const Value& items = entry["rewardItems"];
    for (size_t i = 0; items.isArray() && i < items.length(); ++i)
        if (items[i].isObject())
            out.rewardItems.push_back({readInt(items[i], "itemid"), readInt(items[i], "itemnum")});
    return out;
}

} // namespace

// Reply: { result: 1, body: { currentDay, list: [ { taskId, taskDesc, taskStatus, rewardStatus,
//   rewardItems: [ { itemid, itemnum } ] } x 4 ], taskStatus: [ { days, taskstate } ] } }
//   | { result: 2, body: { errcode: 1 no club, 2 road not open } }
void requestSevenDay(shell::Gateway& gateway, int day, std::function<void(SevenDayPage)> onReply)
{
    Value body = Value::object();
    body.set("day", day);
    gateway.call(DastroObject(shell::AMFCollection::SevenDaysRewardID, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            SevenDayPage out;
            // A result of 1 without an object body matches neither branch, so the page stays Other
            // and not Refused, and no message follows from it.
            if (reply.result == 1 && reply.body.isObject()) {
                out.result = SevenDayResult::Shown;
                out.currentDay = readInt(reply.body, "currentDay");
                const Value& list = reply.body["list"];
                // Only logs. A list that is no array passes without a line here and gives four
                // empty rows below.
                if (list.isArray() && list.length() != SevenDayPage::kRows)
                    platform::log::debug(
                        "rewards", "seven-day page of ", list.length(), " entries; four are shown");
                // Runs over the rows and not over the reply, because place has meaning: index 3 is
                // the day reward. Two entries give two tasks and two empty rows; of six, the last
                // two are dropped.
                for (size_t i = 0; i < SevenDayPage::kRows; ++i)
                    out.list.push_back(
                        list.isArray() && i < list.length() ? sevenTask(list[i]) : std::nullopt);
                const Value& tabs = reply.body["taskStatus"];
                // The limit counts the tabs kept, not those looked at. If the first of eight names
                // day 0, it is skipped and the other seven are still read. A day sent twice is
                // kept twice.
                for (size_t i = 0; tabs.isArray() && i < tabs.length() && out.taskStatus.size() < 7; ++i) {
                    const int days = readInt(tabs[i], "days");
                    // Holds the rule that a stored tab names a day from 1 to 7, which lets users
                    // of the page turn it into an index without checking again.
                    if (!tabs[i].isObject() || days < 1 || days > 7) {
                        platform::log::debug(
                            "rewards", "seven-day tab ", i, " names no day of the road; skipped");
                        continue;
                    }
                    out.taskStatus.push_back({days, readInt(tabs[i], "taskstate")});
                }
            } else if (reply.result == 2) {
                out.result = SevenDayResult::Refused;
                out.errcode = readInt(reply.body, "errcode");
            }
            if (onReply)
                onReply(std::move(out));
        });
}

std::string_view sevenDayMessage(const SevenDayPage& page)
{
    // Guards the switch, since errcode is only filled for a refused page. The returned views point
    // at string literals, so they stay valid after the page is gone.
    if (page.result != SevenDayResult::Refused)
        return {};
    switch (page.errcode) {
    case 1:
        return "球队信息没找到";
    case 2:
        return "没有开启新手之路";
    default:
        return {};
    }
}

// Reply: { result: 1 } | { result: 2, body: code (1 failed, 2 already claimed, 3 no such task) }
bool requestSevenClaim(shell::SpendGuard& spend, shell::SpendGuard::Control control, int taskid, int taskday,
    std::function<void(SevenClaim)> onReply, shell::SpendGuard::OnBusy onBusy)
{
    Value body = Value::object();
    body.set("taskid", taskid);
    body.set("taskday", taskday);
    auto handle = [onReply = std::move(onReply)](const Value& raw) {
        const Reply reply = Reply::from(raw);
        SevenClaim out;
        if (reply.result == 1) {
            out.result = SevenClaimResult::Claimed;
        } else if (reply.result == 2) {
            out.result = SevenClaimResult::Refused;
            // The code is the body itself here, whereas a refused seven-day page carries it inside
            // the body as errcode.
            out.code = reply.code();
        }
        if (onReply)
            onReply(out);
    };
    return spend.call(control, DastroObject(shell::AMFCollection::SevenDaysRewardGetID, body),
        std::move(handle), nullptr, std::move(onBusy));
}

std::string_view sevenClaimMessage(const SevenClaim& claim)
{
    if (claim.result == SevenClaimResult::Claimed)
        return "领取成功";
    // Success has its own text above, so only the Other result leaves here with nothing to say. An
    // unknown refusal code ends the same way in the default case.
    if (claim.result != SevenClaimResult::Refused)
        return {};
    switch (claim.code) {
    case 1:
        return "领取失败";
    case 2:
        return "奖励已领取";
    case 3:
        return "任务没有找到";
    default:
        return {};
    }
}

// Reply: { result: 1, body: { days: int, receive: bool, openPanlResult?: { causeId, userUUid, eneUUid } } }
void requestLoginAwardState(shell::Gateway& gateway, std::function<void(LoginAwardState)> onReply)
{
    gateway.call(
        DastroObject(shell::AMFCollection::LoginAwardId), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            LoginAwardState out;
            if (reply.result == 1 && reply.body.isObject()) {
                out.result = LoginAwardResult::Shown;
                // Passed on as sent, without limits: 9, 0 or -4 reach the pop-up unchanged, which
                // fits them to its five boxes itself.
                out.days = readInt(reply.body, "days");
                out.receive = readBool(reply.body, "receive");
                // The whole body is kept next to the fields read from it, because the share prompt
                // is given the body and looks up openPanlResult there.
                out.body = reply.body;
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: 1 claimed, any other refused }
bool requestLoginAwardClaim(
    shell::SpendGuard& spend, shell::SpendGuard::Control control, std::function<void(bool claimed)> onReply)
{
    return spend.call(control, DastroObject(shell::AMFCollection::AwardId),
        [onReply = std::move(onReply)](const Value& raw) {
            // Only the yes or no survives: a result of 3 and a reply of the wrong shape both
            // arrive as false, so the caller cannot tell refusals apart.
            if (onReply)
                onReply(Reply::from(raw).result == 1);
        });
}

// Reply: { result: 1, body: { vipGift, newPackage, dayPackage, openId, yearGlimraLevel } }
void requestGlimraState(shell::Gateway& gateway, std::function<void(GlimraState)> onReply)
{
    gateway.call(
        DastroObject(shell::AMFCollection::ZellglimraID), [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            GlimraState out;
            if (reply.result == 1 && reply.body.isObject()) {
                out.result = GlimraResult::Shown;
                out.vipGift = readBool(reply.body, "vipGift");
                out.newPackage = readBool(reply.body, "newPackage");
                out.dayPackage = readBool(reply.body, "dayPackage");
                out.openId = readText(reply.body, "openId");
                // The member is a level and not a bool, so it is taken as a truth value: a level
                // of 2 counts as yearly.
                out.yearly = reply.body["yearGlimraLevel"].toBoolean();
            }
            if (onReply)
                onReply(std::move(out));
        });
}

// Reply: { result: 1 } | { result: other, body: code (0 to 4) }
bool requestGlimraClaim(shell::SpendGuard& spend, shell::SpendGuard::Control control, int rewardtype,
    std::function<void(GlimraClaim)> onReply)
{
    Value body = Value::object();
    body.set("rewardtype", rewardtype);
    return spend.call(control, DastroObject(shell::AMFCollection::glimraGETID, body),
        [onReply = std::move(onReply)](const Value& raw) {
            const Reply reply = Reply::from(raw);
            GlimraClaim out;
            out.claimed = reply.result == 1;
            // The code is set only when the body can hold one. Since 0 is a real refusal code, a
            // body without a number must leave the optional empty and not fall back to 0.
            if (!out.claimed && (reply.body.isNumber() || reply.body.isString()))
                out.code = reply.code();
            if (onReply)
                onReply(out);
        });
}

std::string_view glimraRefusal(const GlimraClaim& claim)
{
    // Tests whether a code is present, not whether it is zero, so code 0 goes on to the first
    // case. After this line the optional can be dereferenced.
    if (claim.claimed || !claim.code)
        return {};
    switch (*claim.code) {
    case 0:
        return "领取类型错误,检查传递的参数";
    case 1:
        return "平台错误,无法获取Glimra数据";
    case 2:
        return "平台数据失效,要求用户重新登录";
    case 3:
        return "不能领取奖励";
    case 4:
        return "用户不是Glimra";
    default:
        return {};
    }
}

} // namespace rewards
