/*
 * Turns HTML text into UTF-32 characters, each paired with an index into a table of resolved
 * formats, and converts between UTF-8 and UTF-32. The parser alternates between plain text, whose
 * entities are decoded, and tags, whose attributes change the enclosing format. A stack of open
 * tags keeps those formats, so closing a tag brings back the one around it. Stray closing tags,
 * unknown entities and bad UTF-8 are tolerated, while an unfinished tag or comment, or too much
 * size or depth, rejects the whole input.
 */
#include "platform/display/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>

namespace platform::display {

// Searches the table first so that equal formats share one entry. New ones go at the end, which
// keeps the indices already handed out valid.
uint32_t StyledText::intern(const ResolvedTextFormat& format)
{
    for (size_t i = 0; i < formats.size(); ++i)
        if (formats[i] == format)
            return uint32_t(i);
    formats.push_back(format);
    return uint32_t(formats.size() - 1);
}

// Grows text and formatOf by the same amount, so that every character has its format index. Empty
// input returns early and leaves no unused format in the table.
void StyledText::append(std::u32string_view chars, const ResolvedTextFormat& format)
{
    if (chars.empty())
        return;
    const uint32_t index = intern(format);
    text.append(chars);
    formatOf.insert(formatOf.end(), chars.size(), index);
}

std::u32string utf8ToU32(std::string_view s)
{
    std::u32string out;
    utf8ToU32(s, out);
    return out;
}

void utf8ToU32(std::string_view s, std::u32string& out)
{
    out.clear();
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The lead byte's high bits give the length: 110 means two bytes, 1110 three and 11110
        // four. A continuation byte in lead position gives 0 and is replaced.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + size_t(len) > s.size()) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead byte. For E2 82 AC it leaves 2, and the two
        // continuation bytes then make 0x82 and 0x20AC.
        char32_t cp = len == 1 ? c : c & (0x7F >> len);
        bool ok = true;
        for (int k = 1; k < len; ++k) {
            const auto cc = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Only the lead byte is skipped on failure, so a valid character after a broken sequence
        // is still decoded.
        if (!ok || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(cp);
        i += size_t(len);
    }
}

std::string u32ToUtf8(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Surrogates and values above 0x10FFFF have no UTF-8 form, so they are replaced before the
        // length is chosen.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = U'\uFFFD';
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

namespace {

struct Tag {
    bool closing = false;
    bool selfClosing = false;
    std::string name;
    std::vector<std::pair<std::string, std::string>> attributes;

    // The first of several equal attributes wins. The key must be given in lower case, because
    // parseTag stores names that way.
    std::optional<std::string> attr(std::string_view key) const
    {
        for (const auto& [k, v] : attributes)
            if (k == key)
                return v;
        return std::nullopt;
    }
};

std::string lower(std::string_view s)
{
    std::string out(s);
    // Taking the character as unsigned char matters: std::tolower is undefined for negative
    // values, which bytes above 0x7F would be where char is signed.
    std::transform(
        out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// Parses the inside of <...>; nullopt when it is not a tag.
std::optional<Tag> parseTag(std::string_view body)
{
    Tag tag;
    size_t i = 0;
    auto skipSpace = [&] {
        while (i < body.size() && std::isspace(static_cast<unsigned char>(body[i])))
            ++i;
    };
    if (i < body.size() && body[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const size_t nameStart = i;
    while (i < body.size() && (std::isalnum(static_cast<unsigned char>(body[i])) || body[i] == '_'))
        ++i;
    // A body such as "!DOCTYPE html" ends here too. The caller tells it from a broken tag by its
    // first character.
    if (i == nameStart)
        return std::nullopt;
    tag.name = lower(body.substr(nameStart, i - nameStart));
    while (true) {
        skipSpace();
        if (i >= body.size())
            break;
        if (body[i] == '/') {
            tag.selfClosing = true;
            ++i;
            continue;
        }
        const size_t keyStart = i;
        while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '='
            && body[i] != '/')
            ++i;
        if (i == keyStart)
            return std::nullopt;
        std::string key = lower(body.substr(keyStart, i - keyStart));
        skipSpace();
        // Stays empty for an attribute written without "=".
        std::string value;
        if (i < body.size() && body[i] == '=') {
            ++i;
            skipSpace();
            if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
                const char quote = body[i++];
                const size_t end = body.find(quote, i);
                if (end == std::string_view::npos)
                    return std::nullopt;
                value = std::string(body.substr(i, end - i));
                i = end + 1;
            } else {
                const size_t valueStart = i;
                // An unquoted value ends only at white space, so a slash within a path stays part
                // of it.
                while (i < body.size() && !std::isspace(static_cast<unsigned char>(body[i])))
                    ++i;
                value = std::string(body.substr(valueStart, i - valueStart));
            }
        }
        tag.attributes.emplace_back(std::move(key), std::move(value));
    }
    return tag;
}

std::optional<char32_t> entity(std::string_view name)
{
    if (name == "lt")
        return U'<';
    if (name == "gt")
        return U'>';
    if (name == "amp")
        return U'&';
    if (name == "quot")
        return U'"';
    if (name == "apos")
        return U'\'';
    if (name == "nbsp")
        return U'\u00A0';
    if (name.size() > 1 && name[0] == '#') {
        unsigned long value = 0;
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string_view digits = name.substr(hex ? 2 : 1);
        auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        // The whole of the digits must be used up, so "#65" and "#x41" both give "A" but "#65z" is
        // refused. Zero, surrogates and values beyond Unicode are refused as well.
        if (ec != std::errc() || ptr != digits.data() + digits.size() || value == 0 || value > 0x10FFFF
            || (value >= 0xD800 && value <= 0xDFFF))
            return std::nullopt;
        return char32_t(value);
    }
    return std::nullopt;
}

// Text between tags, entities decoded; an unknown entity stays as written.
std::u32string decodeText(std::string_view raw)
{
    std::string out;
    size_t i = 0;
    while (i < raw.size()) {
        if (raw[i] == '&') {
            const size_t semi = raw.find(';', i + 1);
            // Limits the name to nine characters, enough for "#x10FFFF", so a lone "&" isn't
            // paired with a semicolon far along the text.
            if (semi != std::string_view::npos && semi - i <= 10) {
                if (auto cp = entity(raw.substr(i + 1, semi - i - 1))) {
                    out += u32ToUtf8(std::u32string(1, *cp));
                    // Continues after the semicolon without reading the result again, so
                    // "&amp;lt;" becomes the text "&lt;" and not "<".
                    i = semi + 1;
                    continue;
                }
            }
        }
        out.push_back(raw[i++]);
    }
    std::u32string chars = utf8ToU32(out);
    // Carriage returns are line breaks, as line feeds are.
    std::replace(chars.begin(), chars.end(), U'\r', U'\n');
    return chars;
}

std::optional<uint32_t> parseColor(std::string_view v)
{
    if (!v.empty() && v[0] == '#')
        v.remove_prefix(1);
    else if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X'))
        v.remove_prefix(2);
    uint32_t value = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), value, 16);
    // Up to six hex digits are read as a plain number: "#FF" is 0x0000FF, and "#F00" is 0x000F00,
    // not expanded to red.
    if (ec != std::errc() || ptr != v.data() + v.size() || v.empty() || v.size() > 6)
        return std::nullopt;
    return value;
}

std::optional<double> parseNumber(std::string_view v)
{
    // std::from_chars accepts a minus but no plus, so the plus is removed here. Text after the
    // number is ignored, so "12px" gives 12.
    if (!v.empty() && v[0] == '+')
        v.remove_prefix(1);
    double value = 0;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec != std::errc() || ptr == v.data())
        return std::nullopt;
    return value;
}

// Collects only what the tag sets and lays it over the enclosing format. A tag with no branch here
// changes nothing, but it is still pushed by the caller so that its closing tag finds a match.
ResolvedTextFormat applyTag(const Tag& tag, const ResolvedTextFormat& f)
{
    TextFormat change;
    if (tag.name == "b") {
        change.bold = true;
    } else if (tag.name == "i") {
        change.italic = true;
    } else if (tag.name == "u") {
        change.underline = true;
    } else if (tag.name == "font") {
        if (auto c = tag.attr("color"))
            change.color = parseColor(*c);
        if (auto s = tag.attr("size")) {
            // A sign makes the size relative: inside size 12, "+2" gives 14 and "-2" gives 10,
            // while "2" gives 2.
            if (auto n = parseNumber(*s))
                change.size = (!s->empty() && ((*s)[0] == '+' || (*s)[0] == '-')) ? f.size + *n : *n;
        }
        if (auto face = tag.attr("face"))
            change.font = face->substr(0, face->find(','));
    } else if (tag.name == "a") {
        if (auto href = tag.attr("href"))
            change.url = *href;
    } else if (tag.name == "p") {
        if (auto align = tag.attr("align")) {
            const std::string a = lower(*align);
            change.align = a == "center" ? TextAlign::Center
                : a == "right"           ? TextAlign::Right
                : a == "justify"         ? TextAlign::Justify
                                         : TextAlign::Left;
        }
    } else if (tag.name == "textformat") {
        if (auto v = tag.attr("leading"))
            change.leading = parseNumber(*v);
        if (auto v = tag.attr("indent"))
            change.indent = parseNumber(*v);
        if (auto v = tag.attr("leftmargin"))
            change.leftMargin = parseNumber(*v);
        if (auto v = tag.attr("rightmargin"))
            change.rightMargin = parseNumber(*v);
    }
    return f.with(change);
}

bool isVoidTag(const std::string& name)
{
    return name == "br" || name == "img";
}

} // namespace

std::optional<StyledText> parseHtmlText(std::string_view html, const ResolvedTextFormat& base)
{
    if (html.size() > kMaxHtmlBytes)
        return std::nullopt;
    StyledText out;
    struct Open {
        std::string name;
        ResolvedTextFormat format;
    };
    std::vector<Open> stack;
    // The reference points into the stack, so it holds only until the next push or erase.
    auto current = [&]() -> const ResolvedTextFormat& { return stack.empty() ? base : stack.back().format; };
    size_t i = 0;
    bool lastWasParagraphEnd = false;
    while (i < html.size()) {
        const size_t lt = html.find('<', i);
        const std::string_view text
            = html.substr(i, lt == std::string_view::npos ? std::string_view::npos : lt - i);
        if (!text.empty()) {
            out.append(decodeText(text), current());
            lastWasParagraphEnd = false;
        }
        if (lt == std::string_view::npos)
            break;
        // "<" not followed by a tag name, "/" or "!" is a plain character.
        const char next = lt + 1 < html.size() ? html[lt + 1] : '\0';
        if (!(std::isalpha(static_cast<unsigned char>(next)) || next == '/' || next == '!')) {
            out.append(U"<", current());
            i = lt + 1;
            continue;
        }
        // Must come before the search for ">", since a comment may contain that character.
        if (html.substr(lt, 4) == "<!--") {
            const size_t end = html.find("-->", lt + 4);
            if (end == std::string_view::npos)
                return std::nullopt;
            i = end + 3;
            continue;
        }
        const size_t gt = html.find('>', lt + 1);
        if (gt == std::string_view::npos)
            return std::nullopt;
        const auto tag = parseTag(html.substr(lt + 1, gt - lt - 1));
        i = gt + 1;
        if (!tag) {
            if (next == '!')
                continue; // <!DOCTYPE ...> and the like
            return std::nullopt;
        }
        if (tag->closing) {
            // Searches from the innermost tag outwards. A closing tag that matches nothing is
            // dropped and, for a paragraph, adds no line break.
            auto it = std::find_if(
                stack.rbegin(), stack.rend(), [&](const Open& o) { return o.name == tag->name; });
            if (it == stack.rend())
                continue;
            // Removes the matched tag and everything opened inside it, so in "<b><i>x</b>" both
            // end. The step with std::next is needed because base() of a reverse iterator points
            // one past its element.
            stack.erase(std::next(it).base(), stack.end());
            if (tag->name == "p" || tag->name == "li") {
                // Appended after the erase, so the line break carries the format around the
                // paragraph.
                out.append(U"\n", current());
                lastWasParagraphEnd = true;
            }
            continue;
        }
        if (tag->name == "br") {
            out.append(U"\n", current());
            // Cleared so that a break at the very end is kept; only one that came from a closing
            // tag is removed below.
            lastWasParagraphEnd = false;
            continue;
        }
        if (tag->selfClosing || isVoidTag(tag->name))
            continue;
        if (stack.size() >= size_t(kMaxHtmlDepth))
            return std::nullopt;
        // A new paragraph's alignment starts with it.
        stack.push_back({tag->name, applyTag(*tag, current())});
    }
    // The closing tag of the last paragraph ends no line.
    if (lastWasParagraphEnd && !out.text.empty()) {
        // Both are shortened together to keep one format index for each character.
        // "<p>a</p><p>b</p>" ends as "a", a line break and "b".
        out.text.pop_back();
        out.formatOf.pop_back();
    }
    return out;
}

} // namespace platform::display
