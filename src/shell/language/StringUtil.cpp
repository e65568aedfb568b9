#include "shell/language/StringUtil.h"

#include "platform/core/Utf8Length.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ctime>

namespace shell {

namespace {

using platform::Value;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A placeholder found in one pass: its whole text and what replaces it.
struct Fill {
    std::string placeholder;
    std::string replacement;
    bool replace = true;
};

// Runs one pass: finds every placeholder that MATCH recognises at a "{",
// then replaces, one after another, the first remaining occurrence of each
// placeholder's text, as the game's formatter does.
template <typename Match> std::string runPass(const std::string& text, Match match)
{
    std::vector<Fill> fills;
    for (size_t i = text.find('{'); i != std::string::npos; i = text.find('{', i + 1)) {
        Fill fill;
        if (match(std::string_view(text).substr(i), fill))
            fills.push_back(std::move(fill));
    }
    std::string out = text;
    for (const auto& fill : fills) {
        if (!fill.replace)
            continue;
        const size_t at = out.find(fill.placeholder);
        if (at != std::string::npos)
            out.replace(at, fill.placeholder.size(), fill.replacement);
    }
    return out;
}

// Reads "{digits" at the start of S; returns the index and where it ends.
bool readIndex(std::string_view s, size_t& index, size_t& end, bool singleDigit = false)
{
    size_t k = 1;
    size_t n = 0;
    while (k < s.size() && isDigit(s[k]) && !(singleDigit && k > 1)) {
        n = n * 10 + size_t(s[k] - '0');
        if (n > 1000000)
            return false;
        ++k;
    }
    if (k == 1)
        return false;
    index = n;
    end = k;
    return true;
}

// Reads "{n" SEPARATOR digits "}" at the start of S: the index, the number
// after the separator, and where the placeholder ends.
bool readIndexAndNumber(std::string_view s, char separator, size_t& index, size_t& number, size_t& close)
{
    size_t end;
    if (!readIndex(s, index, end) || end >= s.size() || s[end] != separator)
        return false;
    size_t k = end + 1;
    number = 0;
    while (k < s.size() && isDigit(s[k]) && number < 100000)
        number = number * 10 + size_t(s[k++] - '0');
    if (k == end + 1 || k >= s.size() || s[k] != '}')
        return false;
    close = k;
    return true;
}

std::string argumentText(const std::vector<Value>& args, size_t index)
{
    return index < args.size() ? args[index].toString() : std::string("undefined");
}

std::string zeroPadded(long value, size_t width)
{
    std::string text = std::to_string(value);
    if (text.size() < width)
        text.insert(0, width - text.size(), '0');
    return text;
}

void replaceFirst(std::string& text, std::string_view token, const std::string& with)
{
    const size_t at = text.find(token);
    if (at != std::string::npos)
        text.replace(at, token.size(), with);
}

std::string formatDate(std::string pattern, double ms)
{
    // Outside the dates a script can hold there is nothing to fill in.
    if (!(std::fabs(ms) <= 8.64e15))
        return pattern;
    const double wholeSeconds = std::floor(ms / 1000);
    const auto seconds = static_cast<time_t>(wholeSeconds);
    std::tm local {};
    if (!localtime_r(&seconds, &local))
        return pattern;
    const long millis = long(ms - wholeSeconds * 1000);
    int hour12 = local.tm_hour > 12 ? local.tm_hour - 12 : local.tm_hour;
    replaceFirst(pattern, "yyyy", zeroPadded(local.tm_year + 1900, 4));
    replaceFirst(pattern, "yy", zeroPadded(local.tm_year + 1900 - 2000, 2));
    replaceFirst(pattern, "MM", zeroPadded(local.tm_mon + 1, 2));
    replaceFirst(pattern, "dd", zeroPadded(local.tm_mday, 2));
    replaceFirst(pattern, "HH", zeroPadded(local.tm_hour, 2));
    replaceFirst(pattern, "hh", zeroPadded(hour12, 2));
    replaceFirst(pattern, "mm", zeroPadded(local.tm_min, 2));
    replaceFirst(pattern, "ss", zeroPadded(local.tm_sec, 2));
    replaceFirst(pattern, "llll", zeroPadded(millis, 4));
    return pattern;
}

// Halves go upward, as the script's Math.round does.
double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

double roundToDecimals(double value, int digits)
{
    const double scale = std::pow(10.0, digits);
    return roundHalfUp(value * scale) / scale;
}

} // namespace

std::string StringUtil::format(std::string_view pattern, const std::vector<Value>& args)
{
    std::string text(pattern);
    if (text.empty())
        return text;

    // {n}
    text = runPass(text, [&](std::string_view s, Fill& fill) {
        size_t index, end;
        if (!readIndex(s, index, end) || end >= s.size() || s[end] != '}')
            return false;
        fill.placeholder = std::string(s.substr(0, end + 1));
        fill.replacement = argumentText(args, index);
        return true;
    });
    // {n:pattern}, dates only
    text = runPass(text, [&](std::string_view s, Fill& fill) {
        size_t index, end;
        if (!readIndex(s, index, end, true) || end >= s.size() || s[end] != ':')
            return false;
        const size_t close = s.find('}', end + 1);
        if (close == std::string_view::npos)
            return false;
        fill.placeholder = std::string(s.substr(0, close + 1));
        fill.replace = index < args.size() && args[index].isDate();
        if (fill.replace)
            fill.replacement
                = formatDate(std::string(s.substr(end + 1, close - end - 1)), args[index].dateValue());
        return true;
    });
    // {n.d}
    text = runPass(text, [&](std::string_view s, Fill& fill) {
        size_t index, count, close;
        if (!readIndexAndNumber(s, '.', index, count, close) || count > 100)
            return false;
        const int decimals = int(count);
        fill.placeholder = std::string(s.substr(0, close + 1));
        const double value = index < args.size() ? args[index].toNumber() : NAN;
        std::string number = platform::numberToString(roundToDecimals(value, decimals));
        if (decimals > 0 && std::isfinite(value)) {
            size_t point = number.find('.');
            if (point == std::string::npos) {
                number += '.';
                point = number.size() - 1;
            }
            const size_t have = number.size() - point - 1;
            if (have < size_t(decimals))
                number.append(size_t(decimals) - have, '0');
        }
        fill.replacement = number;
        return true;
    });
    // {n,w}
    text = runPass(text, [&](std::string_view s, Fill& fill) {
        size_t index, width, close;
        if (!readIndexAndNumber(s, ',', index, width, close))
            return false;
        fill.placeholder = std::string(s.substr(0, close + 1));
        fill.replacement = argumentText(args, index);
        const size_t length = platform::codePointCount(fill.replacement);
        if (length < width)
            fill.replacement.append(width - length, ' ');
        return true;
    });
    return text;
}

std::string StringUtil::moneyFormat(std::string_view digits, std::string_view prefix)
{
    // Every character counts as one, whatever it is.
    std::vector<std::string_view> characters;
    for (size_t i = 0; i < digits.size();) {
        const size_t n = platform::firstCodePoints(digits.substr(i), 1).size();
        characters.push_back(digits.substr(i, n));
        i += n;
    }
    std::string out(prefix);
    if (characters.size() <= 3) {
        out += digits;
        return out;
    }
    const size_t lead = characters.size() % 3;
    for (size_t i = 0; i < characters.size(); ++i) {
        if (i > 0 && (i - lead) % 3 == 0 && i >= lead)
            out += ',';
        out += characters[i];
    }
    return out;
}

std::string StringUtil::moneyFormat(double amount, std::string_view prefix)
{
    return moneyFormat(platform::numberToString(amount), prefix);
}

std::string StringUtil::Rounding(double value, int digits, bool rounding)
{
    if (rounding)
        value = roundToDecimals(value, digits);
    if (std::isfinite(value) && value == std::trunc(value)) {
        std::string out = platform::numberToString(value);
        if (digits > 0) {
            out += '.';
            out.append(size_t(digits), '0');
        }
        return out;
    }
    const std::string text = platform::numberToString(value);
    const size_t point = text.find('.');
    if (point == std::string::npos)
        return text;
    return text.substr(0, point + 1 + size_t(std::max(digits, 0)));
}

std::string StringUtil::formatTimeToHour(double milliseconds)
{
    // The seconds are taken to the nearest whole before the split, so a
    // remainder of 59.5 s or more carries into the minutes (00:30:00, not
    // 00:29:60).
    const double total = roundHalfUp(milliseconds / 1000);
    const double hours = std::floor(total / 3600);
    const double minutes = std::floor(std::fmod(total, 3600) / 60);
    const double seconds = std::fmod(total, 60);
    // Written in one string, which holds a count-down's clock without
    // taking memory: every tick asks for one. Whole parts of a clock are
    // written as integers, anything else (negative, not a number) as the
    // number it is.
    std::string text;
    const auto part = [&text](double n) {
        char digits[32];
        const char* end = digits;
        if (n >= 0 && n < 1e15 && n == std::floor(n)) {
            end = std::to_chars(digits, digits + sizeof digits, static_cast<std::int64_t>(n)).ptr;
        } else {
            const std::string number = platform::numberToString(n);
            end = std::copy(number.begin(), number.begin() + std::min(number.size(), sizeof digits), digits);
        }
        if (end - digits == 1)
            text += '0';
        text.append(digits, size_t(end - digits));
    };
    part(hours);
    text += ':';
    part(minutes);
    text += ':';
    part(seconds);
    return text;
}

} // namespace shell
