/*
 * Turns a player's figures into display strings, bar widths and statistics rows. Apart from the
 * clock read for the current year, results depend on the arguments alone. Table lookups return an
 * empty optional outside their range, so callers test it before handing a health value to the
 * injury line. The statistics and HTML panels read the reply by key, and panel values are escaped
 * before the font markup goes around them.
 */
#include "modules/squad/PlayerTexts.h"

#include "data/NameCut.h"
#include "platform/display/TextField.h"
#include "shell/gateway/Reply.h"
#include "shell/language/StringUtil.h"

#include <charconv>
#include <chrono>
#include <cmath>

namespace squad {

using platform::Value;

std::string nameLine(std::string_view name, int qhlevel, int maxChars)
{
    // The cut comes before the mark, so the mark is never cut off and the result may exceed
    // maxChars: twelve characters at level 3 with maxChars 10 give ten characters and "+3".
    std::string out = maxChars > 0 ? data::cutName(name, size_t(maxChars)) : std::string(name);
    if (qhlevel == kTopTrainingLevel)
        out += "MAX";
    else if (qhlevel != 0)
        out += "+" + std::to_string(qhlevel);
    return out;
}

std::string ratingText(double score)
{
    return shell::StringUtil::Rounding(std::isfinite(score) ? score : 0, 1);
}

std::optional<Form> formOf(int statusid)
{
    static constexpr std::array<Form, 5> kForms = {{
        {"神勇", "shenyong"},
        {"极佳", "jijia"},
        {"一般", "yiban"},
        {"低迷", "dimi"},
        {"极差", "jicha"},
    }};
    // Ids start at 1 but the array at 0, so 2 reads index 1. The check must precede the cast,
    // since 0 - 1 would become a huge index.
    if (statusid < 1 || statusid > int(kForms.size()))
        return std::nullopt;
    return kForms[size_t(statusid - 1)];
}

std::optional<Health> healthOf(int injurytype)
{
    static constexpr std::array<Health, 7> kHealth = {{
        {"健康", false},
        {"抽筋", true},
        {"肌肉拉伤", true},
        {"扭伤", true},
        {"骨折", true},
        {"韧带损伤", true},
        {"轻微脑震荡", true},
    }};
    // Unlike formOf, the id is the index itself, so 0 is valid.
    if (injurytype < 0 || injurytype >= int(kHealth.size()))
        return std::nullopt;
    return kHealth[size_t(injurytype)];
}

std::string injuryLine(const Health& health, std::string_view injurydate, std::string_view recoverydate)
{
    if (!health.injured)
        return "————";
    return std::string(injurydate) + "(" + std::string(recoverydate) + ")";
}

std::string ageText(std::string_view birth, int year)
{
    // Without a "-", find returns npos and the whole text is taken as the year.
    const std::string_view head = birth.substr(0, birth.find('-'));
    int born = 0;
    const auto [end, error] = std::from_chars(head.data(), head.data() + head.size(), born);
    // from_chars stops quietly at the first non-digit, so "19x2" would read as 19; comparing the
    // end pointer rejects it.
    if (head.empty() || error != std::errc() || end != head.data() + head.size())
        return {};
    return std::to_string(year - born) + "岁";
}

int currentYear()
{
    const auto today = std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now());
    return int(std::chrono::year_month_day(today).year());
}

std::string marketValueText(double stopprice)
{
    return shell::StringUtil::moneyFormat(stopprice) + "€";
}

double barWidth(double value, double scale)
{
    // The negated test also catches a NaN scale, which "scale <= 0" would let through.
    if (!(scale > 0) || !std::isfinite(value))
        return 0;
    return std::max(0.0, value / scale * kBarLength);
}

std::array<StatRow, kCompetitions + 1> statistics(const Value& body)
{
    // The order must match the labels below, because the loop pairs them by index.
    static constexpr std::array<std::string_view, kCompetitions> kFields
        = {"friendlies", "dailyleague", "dailycup", "league", "cup", "intercontinental", "world"};
    std::array<StatRow, kCompetitions + 1> rows {{
        {"友 谊 赛", {}},
        {"日常联赛", {}},
        {"日常杯赛", {}},
        {"联 \u00A0\u00A0\u00A0\u00A0赛", {}},
        {"杯 \u00A0\u00A0\u00A0\u00A0赛", {}},
        {"洲 \u00A0\u00A0\u00A0\u00A0际", {}},
        {"世 界 级", {}},
        {"全 \u00A0\u00A0\u00A0\u00A0部", {}},
    }};
    static constexpr std::array<char, 3> kColumns = {'A', 'B', 'C'};
    for (size_t row = 0; row < kFields.size(); ++row) {
        for (size_t column = 0; column < kColumns.size(); ++column) {
            const int value = shell::readInt(body, std::string(kFields[row]) + kColumns[column]);
            rows[row].values[column] = value;
            // The last row starts at zero and gathers each column: friendliesA 3 and leagueA 4
            // give 7.
            rows[kCompetitions].values[column] += value;
        }
    }
    return rows;
}

std::array<std::string_view, 2> statHeadings(bool isgk)
{
    if (isgk)
        return {"未失球", "失球"};
    return {"进球", "助攻"};
}

namespace {

// A reply's text inside the panels' HTML, read as text.
std::string escaped(std::string_view text)
{
    return platform::display::escapeHtml(text);
}

std::string field(const Value& body, std::string_view key)
{
    return escaped(shell::readText(body, key));
}

// Inserts the text unchanged, so reply values must come through field() first.
std::string font(std::string_view color, const std::string& text)
{
    return "<font color='" + std::string(color) + "'>" + text + "</font>";
}

constexpr std::string_view kBlack = "#000000";
constexpr std::string_view kGreen = "#009933";

} // namespace

std::string pepTalkHtml(const Value& body)
{
    return font(kBlack, "训话成功几率:" + field(body, "playertalkcardrandom") + "%") + "<br>"
        + font(kBlack, "每日免费训话次数:") + font(kGreen, field(body, "freeplayertalkcount")) + "<br>"
        + font(kBlack, "训话卡:" + field(body, "playertalkcardcount")) + "<br>"
        + font(kBlack, "训话成功会提升1级球员状态,失") + "<br>" + font(kBlack, "败则状态不变,每日限使用35次");
}

std::string treatmentHtml(const Value& body)
{
    return font(kBlack, "免费医疗次数:") + font(kGreen, field(body, "treatmentcount")) + "<br>"
        + font(kBlack, "医疗箱:" + field(body, "playerzhiliaocard")) + "<br>"
        + font(kBlack, "治疗后可减少1天伤病时间。");
}

} // namespace squad
