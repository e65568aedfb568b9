/*
 * Turns numbers from replies and table rows into the texts and bar lengths the recruitment screens
 * show. The functions keep no state; site names come from the shared ClientData. Odd numbers are
 * settled here, so callers can pass reply values straight in.
 */
#include "modules/signing/SignTexts.h"

#include "shell/gateway/Reply.h"
#include "shell/language/StringUtil.h"

#include <algorithm>

namespace signing {

using shell::StringUtil;

std::string scoreText(double score, bool prefix)
{
    // NaN is not equal to itself, so a score that is no number reads 0.0.
    return (prefix ? "评分:" : "") + StringUtil::Rounding(score == score ? score : 0, 1);
}

std::string positionText(const data::Playernature& row, int position)
{
    const std::string name(data::ClientData::shared().getLocalName(std::to_string(position)));
    // Guards the index below: position 14 reads levels[13], the last one allowed.
    if (position < 1 || position > 14)
        return name;
    const auto levels = row.getSiteArray();
    return name + "(LV" + std::to_string(levels[size_t(position - 1)]) + ")";
}

std::string moneyText(double gameprice)
{
    // Written as a negated test so that NaN gives an empty text too, as in goldText.
    if (!(gameprice > 0))
        return {};
    return StringUtil::moneyFormat(gameprice) + "€";
}

std::string goldText(double price)
{
    if (!(price > 0))
        return {};
    return platform::numberToString(price);
}

double attributeBar(double value, double full)
{
    if (!(value > 0))
        return 0;
    // Not capped: 300 of 167 px gives about 196 px.
    return value / 255 * full;
}

std::string countDownText(double ms)
{
    // With 0.0 as first argument, std::max returns 0 for NaN as well as for negative times.
    return StringUtil::formatTimeToHour(std::max(0.0, ms));
}

std::string squadText(const TeamInfo& info)
{
    // The fifth number is the cap and stays out of the sum.
    return std::to_string(info[0] + info[1] + info[2] + info[3]) + "/" + std::to_string(info[4]);
}

std::string freeRefreshText(int freeRefreshNum)
{
    return "今天可免费刷新球员的次数为" + std::to_string(freeRefreshNum);
}

std::string refreshQuestion(int price)
{
    return "您确定花费" + std::to_string(price) + "金币刷新球员吗？";
}

int cardCost(const data::Convertplayer& row, bool youmeiyou)
{
    return youmeiyou ? int(row.preItemNum) : int(row.itemNum);
}

std::string cardPositionText(const data::Convertplayer& row)
{
    return std::string(data::ClientData::shared().getLocalName(std::to_string(row.position))) + "Lv."
        + std::to_string(row.sitelv);
}

std::string scoutUses(const platform::Value& scout)
{
    const int uses = shell::readInt(scout, "itemnum");
    return uses == -1 ? "无限" : std::to_string(uses);
}

std::string scoutCost(const platform::Value& scout)
{
    const std::string cost = shell::readText(scout, "name");
    return shell::readInt(scout, "itemnum") == -1 ? cost + "资金" : cost;
}

std::string scoutLog(int month, int day, std::string_view itemName, int count)
{
    return std::to_string(month) + "月" + std::to_string(day) + "日:" + std::string(itemName) + "×"
        + std::to_string(count);
}

} // namespace signing
