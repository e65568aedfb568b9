/*
 * Turns raw levels, lengths and reply values into the spans, picture names and texts that a
 * display can draw as they are. The functions keep no state and most stand alone; the buff lines
 * lean on the loose zero test and the HTML escaping, and the position text looks its name up in
 * the shared client data. Input outside a table yields an empty name, not an index past its end.
 */
#include "ui/clubshows/ShowTexts.h"

#include "platform/display/TextField.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace clubshows {

using platform::Value;

std::vector<BarPiece> barPieces(double length, int cap, double value)
{
    std::vector<BarPiece> out;
    if (!std::isfinite(length) || length <= 0 || !std::isfinite(value))
        return out;
    const int whole = int(length);
    // VALUE matters only for a short bar. The test uses the length before truncation, so 20.5 px
    // with 10 px caps still takes this branch, with a middle 0 px wide.
    if (length > 2.0 * cap) {
        out.push_back({0, 0, cap});
        out.push_back({1, cap, whole - 2 * cap});
        out.push_back({2, whole - cap, cap});
    } else if (value != 0) {
        out.push_back({2, cap, cap});
        out.push_back({0, 0, cap});
    }
    return out;
}

std::string shortDecimal(double value)
{
    if (!std::isfinite(value))
        return "0";
    // Adding a half before floor absorbs small floating-point errors: 44.9999999 becomes 45000
    // thousandths and prints as "45", where plain truncation would give "44.999".
    const double rounded = std::floor(value * 1000 + 0.5) / 1000;
    std::array<char, 64> buffer {};
    std::snprintf(buffer.data(), buffer.size(), "%.3f", rounded);
    std::string text(buffer.data());
    // "%.3f" writes a point and three decimals, so the stripping stops at the point at the latest
    // and cannot eat into whole digits: "30.000" becomes "30." and then "30".
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string markerFile(int type, int level, int firstThreshold, int secondThreshold)
{
    static constexpr std::array<std::string_view, 4> kStems
        = {"menjiang", "houwei", "zhongchang", "qianfeng"};
    if (type < 1 || type > 4)
        return {};
    const char digit = level < firstThreshold ? '0' : level < secondThreshold ? '1' : '2';
    return std::string(kStems[size_t(type - 1)]) + digit + ".png";
}

std::string_view tacticBand(int level)
{
    if (level < 10)
        return "tactics_baise";
    if (level < 20)
        return "tactics_lvse";
    if (level < 30)
        return "tactics_lanse";
    if (level < 40)
        return "tactics_zise";
    return "tactics_chengse";
}

Trophy trophyOf(int sum, int maxSum)
{
    Trophy out;
    if (maxSum <= 0)
        return out; // no levels to reach: no fill, no share, no markers
    out.empty = false;
    const double ratio = double(sum) / double(maxSum);
    int fill = int(ratio * 400);
    // A started trophy keeps a visible foot: 1 of 540 levels works out at 0 px and is raised to
    // 20. The share below comes from the ratio, so it stays 0.
    if (fill < 20 && sum < maxSum)
        fill = 20;
    out.share = int(ratio * 100);
    out.markers = fill < 400;
    // The proportional scale ends at 400, but the whole picture is 418 px, so reaching 400 jumps
    // to the full height.
    out.fill = fill >= 400 ? 418 : fill;
    out.complete = sum == maxSum;
    return out;
}

namespace {

std::string escaped(std::string_view text)
{
    return platform::display::escapeHtml(text);
}

} // namespace

bool looseZero(const Value& value)
{
    if (value.isUndefined() || value.isNull())
        return true;
    // Text is compared as text and not converted, so "2小时" counts as not zero, and so does "0.0".
    if (value.isString())
        return value.toString() == "0" || value.toString().empty();
    return value.toNumber() == 0;
}

BuffLines buffLines(std::string_view name, int result1Value, std::string_view info, const Value& overNum,
    const Value& reachTime)
{
    BuffLines out;
    out.name = std::string(name);
    out.info = std::string(info);
    // Escaping happens only along with the HTML flag; a plain name stays raw, as a plain field
    // would show "&lt;" literally.
    if (!looseZero(overNum)) {
        out.nameHtml = true;
        out.name = escaped(name) + "     <font color='#1c5f29'>" + escaped(overNum.toString()) + "/"
            + std::to_string(result1Value) + "</font>";
    }
    if (!looseZero(reachTime)) {
        out.infoHtml = true;
        out.info
            = escaped(info) + "   <font color='#ff0000'>" + escaped(reachTime.toString()) + "后过期</font>";
    }
    return out;
}

std::string_view buffBadge(int type)
{
    static constexpr std::array<std::string_view, 5> kBadges
        = {"BuffQian", "BuffZhong", "BuffHou", "BuffMen", "BuffQuan"};
    return type >= 1 && type <= 5 ? kBadges[size_t(type - 1)] : std::string_view {};
}

std::string_view formPicture(int playerStatus)
{
    static constexpr std::array<std::string_view, 5> kForms = {"shenyong", "jijia", "yiban", "dimi", "jicha"};
    if (playerStatus < 1 || playerStatus > int(kForms.size()))
        return {};
    return kForms[size_t(playerStatus - 1)];
}

std::string bestPositionText(const data::Playernature& row, int bestposition)
{
    std::string out = "最佳位置:";
    out += data::ClientData::shared().getLocalName(std::to_string(bestposition));
    // The range check guards the index below: position 1 reads element 0 and position 14 reads
    // element 13.
    if (bestposition >= 1 && bestposition <= 14)
        out += "Lv." + std::to_string(row.getSiteArray()[size_t(bestposition - 1)]);
    return out;
}

} // namespace clubshows
