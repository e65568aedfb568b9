/*
 * Turns a picture's path, size and button or tab flag into a Subject that says what to draw.
 * subjectOf splits the path into a stem, its lower-case form and a lower-case folder, then runs
 * down a chain of rules in which the first match returns, so the order of the rules is part of the
 * result. roleOf, itemArt and the icon table settle the finer choices for buttons, items and small
 * pictures. Nothing is kept between calls, so equal input gives an equal Subject. The words are
 * matched as plain substrings and must be written in lower case.
 */
#include "placeholder-art/Theme.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace placeholder {

namespace {

unsigned stableHash(std::string_view text)
{
    // The cast to unsigned char below matters: a negative char would be sign-extended and change
    // the upper bits, giving other hashes where char is signed. The multiplication wraps modulo
    // 2^32.
    uint32_t hash = 2166136261u; // FNV-1a: the same on every build and machine
    for (char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

std::string lower(std::string_view text)
{
    std::string out(text);
    std::transform(
        out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

bool has(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

bool hasAny(const std::string& text, std::initializer_list<std::string_view> parts)
{
    return std::any_of(parts.begin(), parts.end(), [&](std::string_view p) { return has(text, p); });
}

bool endsWith(const std::string& text, std::string_view end)
{
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The number a name ends with ("teamLogo12" -> 12), or -1.
int trailingNumber(std::string_view name)
{
    size_t at = name.size();
    while (at > 0 && std::isdigit(static_cast<unsigned char>(name[at - 1])))
        --at;
    // More than eight digits count as no number, which keeps std::stoi within int: the largest
    // value it sees is 99999999.
    if (at == name.size() || name.size() - at > 8)
        return -1;
    return std::stoi(std::string(name.substr(at)));
}

std::string folderOf(std::string_view path)
{
    // The closing slash stays, so "assets/items/45.png" gives "assets/items/" and a rule can ask
    // for "items/". A bare class name gives an empty folder, which no folder rule matches.
    const size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? std::string() : lower(path.substr(0, slash + 1));
}

std::string stemOf(std::string_view path)
{
    std::string name = printedName(path);
    // A dot in first place is part of the name, not the start of an extension, so the stem doesn't
    // become empty.
    if (const size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0)
        name.erase(dot);
    return name;
}

// Expects a lower-case key. The groups are tried in order and a word counts anywhere in the key:
// "closeok" holds both "close" and "ok" and becomes Cancel, because that group is asked first.
Role roleOf(const std::string& key)
{
    if (hasAny(key, {"left", "prev", "prepage", "lift"}))
        return Role::Arrow;
    if (hasAny(key, {"right", "next", "nextpage"}))
        return Role::Arrow;
    if (hasAny(key, {"clear", "close", "quxiao", "back", "fanhui", "cut", "cancel"}))
        return Role::Cancel;
    if (hasAny(key,
            {"kuang", "login", "regeist", "create", "forward", "ok", "green", "zhuanjia", "qianyue", "lingqu",
                "kaishi", "use", "shengji"}))
        return Role::Confirm;
    return Role::Plain;
}

// Small pictures whose name says what they show.
struct Named {
    // A lower-case substring; the first matching row wins, so "halfstar" has to stay ahead of
    // "star".
    std::string_view part;
    Art art;
    // Zero means the row sets no number and the picture keeps the one its name ends with.
    int number = 0;
};
constexpr std::array kIcons = {
    Named {"hongpai", Art::Card, 1},
    Named {"huangpai", Art::Card, 2},
    Named {"kapian", Art::Card, 3},
    Named {"shenyong", Art::Trend, 1},
    Named {"jijia", Art::Trend, 2},
    Named {"yiban", Art::Trend, 3},
    Named {"dimi", Art::Trend, 4},
    Named {"jicha", Art::Trend, 5},
    Named {"diyi", Art::Medal, 1},
    Named {"dier", Art::Medal, 2},
    Named {"disan", Art::Medal, 3},
    Named {"lock", Art::Lock},
    Named {"halfstar", Art::Star, 1},
    Named {"star", Art::Star},
    Named {"levelup", Art::Trend, 1},
    Named {"score", Art::Ball},
    Named {"boll", Art::Ball},
    Named {"ball", Art::Ball},
};

// What items and rewards are, by the words in their names.
Art itemArt(const std::string& name, int& which)
{
    // The packages the item table names by number alone.
    if (!name.empty()
        && std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isdigit(c); }))
        return Art::Gift;
    // Training for one line of the team: keeper, defence, midfield, attack, all.
    constexpr std::array<std::string_view, 5> kLines
        = {"menjiang", "houwei", "zhongchang", "qianfeng", "quandui"};
    for (size_t i = 0; i < kLines.size(); ++i)
        if (has(name, kLines[i])) {
            // The index is the line's number as the drawing expects it, so the order of kLines is
            // fixed. It replaces the trailing number: "menjiang3" gives 0 and "quandui1" gives 4.
            // The other returns leave the caller's value as it was.
            which = int(i);
            return Art::Position;
        }
    // From here the order decides names with two words: "goldpackage" is a Coin and "exppackage"
    // is Experience, since the package words come later.
    if (has(name, "strength"))
        return Art::Energy;
    if (hasAny(name, {"gold", "yuanbao", "jinbi"}))
        return Art::Coin;
    if (hasAny(name, {"fund", "zijin", "money", "cash"}))
        return Art::Money;
    if (hasAny(name, {"exp", "jingyan"}))
        return Art::Experience;
    if (hasAny(name, {"pow", "tili", "energy", "nengli", "nl"}))
        return Art::Energy;
    if (hasAny(name, {"package", "packge", "gift", "libao", "box"}))
        return Art::Gift;
    if (hasAny(name, {"card", "kapian", "sthength", "player"}))
        return Art::Card;
    if (hasAny(name, {"shengwang", "prestige"}))
        return Art::Reputation;
    return Art::Emblem;
}

} // namespace

std::string printedName(std::string_view path)
{
    // Also the first step of stemOf, which then drops the extension; here case and extension are
    // kept.
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

Subject subjectOf(std::string_view path, int width, int height, bool button, bool tab)
{
    Subject s;
    const std::string stem = stemOf(path);
    const std::string name = lower(stem);
    const std::string folder = folderOf(path);
    // Hashed from the stem with its case kept but without folder or extension, so the same file
    // name in two folders gets the same hue.
    s.hue = stableHash(stem);
    const int number = trailingNumber(stem);
    // A name without a usable trailing number reads as 0 here, while the local number stays -1 so
    // that later rules can tell the two apart.
    s.number = std::max(number, 0);

    // The flags go before all rules on names, and tab wins if both are set.
    if (tab) {
        s.art = Art::Tab;
        return s;
    }
    if (button) {
        s.art = Art::Button;
        s.role = roleOf(name);
        // These are the words of roleOf's first group and must stay in step with it: a word added
        // only there would give an arrow pointing right, the default.
        if (hasAny(name, {"left", "prev", "prepage", "lift"}))
            s.pointing = Pointing::Left;
        return s;
    }

    // Loose pictures of the tables and the creation wizard, by folder first.
    if (has(name, "teamlogo") || has(folder, "teamlogo")) {
        s.art = Art::Badge;
        return s;
    }
    if (has(name, "jersey")) {
        s.art = Art::Jersey;
        return s;
    }
    if (has(name, "starlogo") || name == "dastro" || has(folder, "playerimg") || has(folder, "head")) {
        // The hue gives a number from 1 to 99 that differs between most ids; two ids can still
        // share one. A "starLogo3" takes its own 3 instead.
        s.art = Art::Portrait;
        // Player pictures are named by their ids: any digits tell them apart.
        s.number = int(s.hue % 99) + 1;
        if (number > 0 && has(name, "starlogo"))
            s.number = number;
        return s;
    }
    if (has(folder, "guoqi")) {
        s.art = Art::Flag;
        return s;
    }
    if (has(folder, "formations/") || has(folder, "zhenxingkezhi/")) {
        s.art = Art::Formation;
        // Takes up to five digits from 1 to 9 in the order they stand, so a stem with 4231 gives
        // the lines "4231". Zeros and other characters are skipped, and "442" stands in when
        // nothing is left.
        for (char c : stem)
            if (c >= '1' && c <= '9' && s.lines.size() < 5)
                s.lines += c;
        if (s.lines.empty())
            s.lines = "442";
        return s;
    }
    if (has(folder, "building/")) {
        s.art = Art::Building;
        return s;
    }
    if (has(folder, "task/") && name.rfind("task", 0) == 0) {
        // "task3" and its variant "task3s" are both kind 3.
        s.art = Art::Mission;
        // Reads the digits right after "task", where trailingNumber finds none in "task3s" because
        // of the last letter. Without digits there the number is 0.
        s.number = std::atoi(name.c_str() + 4);
        return s;
    }
    // Must follow the rule above, since "task/" is listed here too: this takes only those pictures
    // of that folder whose names don't begin with "task".
    if (hasAny(folder,
            {"items/", "glimraitems/", "loginaward/", "shopicon/", "buffico/", "teshubuff/", "task/",
                "liveness/", "sponsor/", "tactics/"})) {
        int which = s.number;
        s.art = itemArt(name, which);
        s.number = which;
        return s;
    }

    // Digits drawn as pictures: num_3, numA_3, LV_3, lv3, tactics_3.
    if (number >= 0 && number <= 9 && stem.size() <= 9
        && (name.rfind("num", 0) == 0 || name.rfind("lv", 0) == 0 || name.rfind("tactics_", 0) == 0)
        && (name[name.size() - 2] == '_' || name.rfind("lv", 0) == 0)) {
        s.art = Art::Digit;
        return s;
    }

    // Pieces of something drawn in slices (caps, middles, scroll bar parts,
    // a box's corners and edges) must meet seamlessly.
    if (name.rfind("scroll_", 0) == 0) {
        s.art = Art::Band;
        s.vertical = !has(name, "scroll_up") && !has(name, "scroll_down");
        // The two end pieces become arrow buttons even though the caller didn't pass the button
        // flag.
        if (!s.vertical) {
            s.art = Art::Button;
            s.role = Role::Arrow;
            s.pointing = has(name, "scroll_up") ? Pointing::Up : Pointing::Down;
        }
        return s;
    }
    // Has to run before the "alert_" rule further down, which would turn the slices of a box into
    // whole sheets. The last group of prefixes counts only when the shorter side is at most 26
    // pixels.
    if (name.rfind("alert_big_", 0) == 0 || name.rfind("alert_small_", 0) == 0 || endsWith(name, "_l")
        || endsWith(name, "_m") || endsWith(name, "_r") || hasAny(name, {"head", "middle", "tail"})
        || ((name.rfind("exp", 0) == 0 || name.rfind("nl_", 0) == 0 || name.rfind("qh_zhishu", 0) == 0
                || name.rfind("qh_exp", 0) == 0 || name.rfind("liveness_exp", 0) == 0)
            && std::min(width, height) <= 26)) {
        s.art = Art::Band;
        s.boxPiece = name.rfind("alert_", 0) == 0;
        return s;
    }

    // Panels the game writes dark text on (the message centre's lists, the daily league's sign-up) are
    // pale, however large.
    if (hasAny(name, {"newsbisaibg", "newsxitongbg"}) || name == "set5") {
        s.art = Art::Field;
        return s;
    }
    // Both sides must reach the limit: a list row of 843 by 95 is wide enough but goes on to the
    // later rules.
    if (width >= 700 && height >= 400) {
        s.art = Art::Backdrop;
        return s;
    }
    if (name.rfind("alert_", 0) == 0 || hasAny(name, {"dialog", "prompt"})) {
        s.art = Art::Sheet;
        return s;
    }
    if (has(name, "storagepage")) {
        // The page bars write white figures on it, the carousels black ones.
        s.art = Art::PageBox;
        return s;
    }
    // Beds under dark text: fields, and the opponent list's rows (black names, grey captions).
    if (hasAny(name, {"input", "nameframe", "namebg", "creatnamebg", "textbg", "matchlistelements"})) {
        s.art = Art::Field;
        return s;
    }

    // Currencies and points.
    if (hasAny(name, {"gold", "yuanbao", "jinbi"})) {
        s.art = Art::Coin;
        return s;
    }
    if (has(name, "shengwang")) {
        s.art = Art::Reputation;
        return s;
    }
    if (hasAny(name, {"nldian", "nengliang"})) {
        s.art = Art::Energy;
        return s;
    }

    // Both sides must fit in 64 pixels. The currency rules above come first, so they hold at any
    // size.
    if (std::max(width, height) <= 64) {
        for (const Named& icon : kIcons)
            if (has(name, icon.part)) {
                s.art = icon.art;
                if (icon.number)
                    s.number = icon.number;
                return s;
            }
        s.art = Art::Emblem;
        return s;
    }
    // Reached only by pictures with a side over 64 pixels. A final 1 counts only together with
    // "btn", so other numbered names fall through to Panel.
    if (hasAny(name, {"select", "_down", "selected"}) || (endsWith(name, "1") && has(name, "btn"))) {
        s.art = Art::Highlight;
        return s;
    }
    s.art = Art::Panel;
    return s;
}

} // namespace placeholder
