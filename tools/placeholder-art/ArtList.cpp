/*
 * Reads the text lists into libraries of entries and loose pictures, then joins several lists into
 * one. parse goes through one text line by line and gives up at the first mistake; fromFile wraps
 * it, putting the file's path into the error or into each entry. fromFiles folds the lists in the
 * order given, passing the result so far and the next list to merge. addClassNames decides which
 * names an entry exports, and parse, merge and classNames all go through it, so they agree on what
 * counts as a clash.
 */
#include "placeholder-art/ArtList.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace placeholder {

using platform::Parsed;

namespace {

// Pictures past this are mistakes in the list, and the library reader refuses them.
constexpr int kMaxSide = 8192;
// Bounds to - from, not the count: {0..1000} gives 1001 names, while {0..1001} is kept as a
// literal name.
constexpr int kMaxRange = 1000;

// True when the whole text is one number. "12x" fails on the end check although OUT already holds
// 12; empty text, a leading "+" and a value too large for int fail in from_chars.
bool readInt(std::string_view text, int& out)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// The views point into LINE's characters, so the caller must keep that text alive and unchanged
// while it uses them.
std::vector<std::string_view> words(std::string_view line)
{
    std::vector<std::string_view> out;
    size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t'))
            ++at;
        const size_t start = at;
        while (at < line.size() && line[at] != ' ' && line[at] != '\t')
            ++at;
        // Blanks at the end of the line leave at == start, and no empty word is added.
        if (at > start)
            out.push_back(line.substr(start, at - start));
    }
    return out;
}

// Meant for buttons and tabs alone: any kind but Button gets the tab form, so addClassNames tests
// the kind first.
std::string classOf(EntryKind kind, const std::string& name, const char* state)
{
    if (kind == EntryKind::Button)
        return "btnSkin_" + name + "_" + state;
    return "tabBtn_" + name + "_" + state;
}

// Appends without clearing, which lets classNames gather a whole library in one vector. A button
// "ok" adds btnSkin_ok_up, btnSkin_ok_over and btnSkin_ok_down.
void addClassNames(const Entry& entry, std::vector<std::string>& names)
{
    if (entry.kind == EntryKind::Button) {
        for (const char* state : {"up", "over", "down"})
            names.push_back(classOf(entry.kind, entry.name, state));
    } else if (entry.kind == EntryKind::Tab) {
        for (const char* state : {"up", "selected"})
            names.push_back(classOf(entry.kind, entry.name, state));
    } else {
        names.push_back(entry.name);
    }
}

// Leaves out line and list, which tell where an entry was written and differ between two lists
// that agree on the art.
bool sameArt(const Entry& a, const Entry& b)
{
    return a.kind == b.kind && a.name == b.name && a.width == b.width && a.height == b.height
        && a.milliseconds == b.milliseconds && a.hertz == b.hertz && a.frames == b.frames;
}

std::string describe(const Entry& entry)
{
    const std::string size = std::to_string(entry.width) + "x" + std::to_string(entry.height);
    std::string art;
    switch (entry.kind) {
    case EntryKind::Bitmap:
        art = "bitmap " + size;
        break;
    case EntryKind::Button:
        art = "button " + size;
        break;
    case EntryKind::Tab:
        art = "tab " + size;
        break;
    case EntryKind::Picture:
        art = "picture " + size;
        break;
    case EntryKind::Sound:
        art = "sound " + std::to_string(entry.milliseconds) + " ms " + std::to_string(entry.hertz) + " Hz";
        break;
    case EntryKind::Clip:
        art = "clip " + size + " " + std::to_string(entry.frames) + " frames";
        break;
    case EntryKind::Strip:
        art = "strip " + size + " " + std::to_string(entry.frames) + " frames";
        break;
    case EntryKind::Effect:
        art = "effect " + size + " " + std::to_string(entry.frames) + " frames";
        break;
    }
    return art + " (" + (entry.list.empty() ? "" : entry.list + " ") + "line " + std::to_string(entry.line)
        + ")";
}

// WHAT: "\"name\"" or "\"name\" in library".
std::string twoWays(const std::string& what, const Entry& first, const Entry& second)
{
    return what + " is given two ways: " + describe(first) + " and " + describe(second);
}

// Serves both directions in merge, an incoming picture against a held library and the reverse. The
// place shown is the picture's in either case.
std::string libraryAndPicture(const std::string& path, const Entry& picture)
{
    return "\"" + path + "\" names a library and also a " + describe(picture);
}

// KEY is a pointer to member, so one linear search serves libraries by path and pictures by name.
// Gives end() when nothing matches.
template <class Items, class Key> auto findBy(Items& items, const Key& key, std::string_view wanted)
{
    return std::find_if(items.begin(), items.end(), [&](const auto& item) { return item.*key == wanted; });
}

} // namespace

// Expands the first range and recurses on the text after it, so the leftmost number changes
// slowest. If the first range is malformed, falling or too long, the whole name comes back as it
// stands, later ranges included. Leading zeros are lost: "lv{01..03}" gives lv1, lv2 and lv3.
std::vector<std::string> expandRange(std::string_view name)
{
    // Each search starts where the one before it stopped, and a find that starts at npos gives
    // npos, so one missing part carries through to close.
    const size_t open = name.find('{');
    const size_t dots = name.find("..", open);
    const size_t close = name.find('}', dots);
    int from = 0, to = 0;
    // The npos tests come first because the substr offsets mean something only when all three
    // marks were found. For "lv{0..9}" they are 2, 4 and 7, which cuts out "0" and "9".
    if (open == std::string_view::npos || dots == std::string_view::npos || close == std::string_view::npos
        || !readInt(name.substr(open + 1, dots - open - 1), from)
        || !readInt(name.substr(dots + 2, close - dots - 2), to) || to < from || to - from > kMaxRange)
        return {std::string(name)};
    std::vector<std::string> out;
    // With nothing after the brace the recursive call returns one empty string, so the inner loop
    // still runs once for each number.
    for (int n = from; n <= to; ++n)
        for (auto& rest : expandRange(name.substr(close + 1)))
            out.push_back(std::string(name.substr(0, open)) + std::to_string(n) + rest);
    return out;
}

std::vector<std::string> ArtList::classNames(const Library& library)
{
    std::vector<std::string> names;
    for (const auto& entry : library.entries)
        addClassNames(entry, names);
    return names;
}

// Two settings carry from line to line, the current library and the current size. The first
// mistake ends the reading, and nothing read before it is returned.
Parsed<ArtList> ArtList::parse(std::string_view text)
{
    ArtList list;
    // The size used until a "size" line gives another. A new library does not reset it.
    int width = 100, height = 40;
    std::set<std::string> libraryNames; // class names seen in the current library
    // Library paths and picture names share this set, so a picture cannot take the path of a
    // library in the same list.
    std::set<std::string> paths;
    Library* library = nullptr;
    int lineNumber = 0;
    std::istringstream lines {std::string(text)};
    for (std::string raw; std::getline(lines, raw);) {
        // Counted before blank and comment lines are skipped, so that the number matches the text.
        ++lineNumber;
        const std::string where = "line " + std::to_string(lineNumber) + ": ";
        // Must come before words(), whose views point into raw. A name cannot hold a '#', since
        // the line is cut at the first one.
        if (const size_t hash = raw.find('#'); hash != std::string::npos)
            raw.erase(hash);
        const auto w = words(raw);
        if (w.empty())
            continue;
        // Fails on a missing word as well as on a bad one. OUT may be overwritten even when the
        // range test fails; each use below then returns a failure, so that value goes nowhere.
        auto number = [&](size_t i, int& out, int low, int high) {
            return i < w.size() && readInt(w[i], out) && out >= low && out <= high;
        };
        const std::string_view directive = w[0];
        if (directive == "library") {
            if (w.size() != 2)
                return Parsed<ArtList>::failure(where + "library takes one path");
            if (!paths.insert(std::string(w[1])).second)
                return Parsed<ArtList>::failure(where + "\"" + std::string(w[1]) + "\" is listed twice");
            list.libraries.push_back({std::string(w[1]), {}, lineNumber});
            // push_back may move the libraries in memory, so the pointer is taken again after each
            // one.
            library = &list.libraries.back();
            // Class names need to be unique within a library only; two libraries may export the
            // same one.
            libraryNames.clear();
            continue;
        }
        if (directive == "size") {
            // The message spells out kMaxSide by hand, as do those below, so they have to change
            // together.
            if (w.size() != 3 || !number(1, width, 1, kMaxSide) || !number(2, height, 1, kMaxSide))
                return Parsed<ArtList>::failure(where + "size takes a width and a height from 1 to 8192");
            continue;
        }

        Entry entry;
        entry.line = lineNumber;
        entry.width = width;
        entry.height = height;
        if (directive == "bitmap" || directive == "button" || directive == "tab" || directive == "picture") {
            entry.kind = directive == "bitmap" ? EntryKind::Bitmap
                : directive == "button"        ? EntryKind::Button
                : directive == "tab"           ? EntryKind::Tab
                                               : EntryKind::Picture;
            // Three words would be a width with no height, which is refused.
            if (w.size() != 2 && w.size() != 4)
                return Parsed<ArtList>::failure(
                    where + std::string(directive) + " takes a name and an optional size");
            if (w.size() == 4
                && (!number(2, entry.width, 1, kMaxSide) || !number(3, entry.height, 1, kMaxSide)))
                return Parsed<ArtList>::failure(where + "a size from 1 to 8192");
        } else if (directive == "sound") {
            entry.kind = EntryKind::Sound;
            // Defaults for what the line omits: "sound s 120" lasts 120 ms at 660 Hz. Hertz can be
            // given only after milliseconds.
            entry.milliseconds = 200;
            entry.hertz = 660;
            if (w.size() < 2 || w.size() > 4 || (w.size() > 2 && !number(2, entry.milliseconds, 10, 10000))
                || (w.size() > 3 && !number(3, entry.hertz, 20, 8000)))
                return Parsed<ArtList>::failure(
                    where + "sound takes a name, then milliseconds (10-10000) and hertz (20-8000)");
        } else if (directive == "clip") {
            entry.kind = EntryKind::Clip;
            if (w.size() != 5 || !number(2, entry.width, 4, kMaxSide) || !number(3, entry.height, 4, kMaxSide)
                || !number(4, entry.frames, 1, 200))
                return Parsed<ArtList>::failure(
                    where + "clip takes a name, a size and a frame count (1-200)");
        } else if (directive == "strip" || directive == "effect") {
            entry.kind = directive == "strip" ? EntryKind::Strip : EntryKind::Effect;
            // The total width is tested last, when both factors are known to be in range; at most
            // 8192 * 200 = 1638400, which fits an int. 14 * 19 = 266 passes, 100 * 100 = 10000
            // does not.
            if (w.size() != 5 || !number(2, entry.width, 1, kMaxSide) || !number(3, entry.height, 1, kMaxSide)
                || !number(4, entry.frames, 1, 200) || entry.width * entry.frames > kMaxSide)
                return Parsed<ArtList>::failure(where + std::string(directive)
                    + " takes a name, a frame size and a frame count (1-200), 8192 wide at most");
        } else {
            return Parsed<ArtList>::failure(where + "unknown directive \"" + std::string(directive) + "\"");
        }

        // Every branch above has made sure that w[1] exists. The names of a range share the size,
        // tone, frames and line of ENTRY.
        for (auto& name : expandRange(w[1])) {
            Entry one = entry;
            one.name = std::move(name);
            // Handled before the library check, so pictures may stand ahead of the first library.
            if (one.kind == EntryKind::Picture) {
                if (!paths.insert(one.name).second)
                    return Parsed<ArtList>::failure(where + "\"" + one.name + "\" is listed twice");
                list.pictures.push_back(std::move(one));
                continue;
            }
            if (!library)
                return Parsed<ArtList>::failure(where + "\"" + one.name + "\" comes before any library");
            // A library of one entry, so that classNames gives all the names this entry would
            // export. This catches a bitmap btnSkin_ok_down after a button ok.
            Library probe {"", {one}, 0};
            for (const auto& className : classNames(probe))
                if (!libraryNames.insert(className).second)
                    return Parsed<ArtList>::failure(
                        where + "\"" + className + "\" is listed twice in " + library->path);
            library->entries.push_back(std::move(one));
        }
    }
    return list;
}

Parsed<ArtList> ArtList::fromFile(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return Parsed<ArtList>::failure(file.string() + ": cannot be read");
    std::ostringstream text;
    // An empty file makes this insertion set failbit on text, but str() still gives an empty
    // string and parse returns an empty list.
    text << in.rdbuf();
    auto list = parse(text.str());
    if (!list)
        return Parsed<ArtList>::failure(file.string() + ": " + list.error());
    // parse knows no file, so the path is stamped on afterwards; merge needs it to name both
    // places of a clash.
    for (auto& library : list->libraries)
        for (auto& entry : library.entries)
            entry.list = file.string();
    for (auto& picture : list->pictures)
        picture.list = file.string();
    return list;
}

// Earlier files win: their entries come first, and an entry repeated later keeps its earlier
// place. No files give an empty list.
Parsed<ArtList> ArtList::fromFiles(const std::vector<std::filesystem::path>& files)
{
    ArtList all;
    for (const auto& file : files) {
        auto one = fromFile(file);
        if (!one)
            return one;
        // ALL is moved from here and holds a usable list again only after the assignment below.
        auto merged = merge(std::move(all), std::move(*one));
        if (!merged)
            return merged;
        all = std::move(*merged);
    }
    return all;
}

Parsed<ArtList> ArtList::merge(ArtList into, ArtList more)
{
    // Pictures go first, so the library loop below checks its paths against the pictures of both
    // lists.
    for (auto& picture : more.pictures) {
        if (findBy(into.libraries, &Library::path, picture.name) != into.libraries.end())
            return Parsed<ArtList>::failure(libraryAndPicture(picture.name, picture));
        auto had = findBy(into.pictures, &Entry::name, picture.name);
        // The entry kept is INTO's, with its own list and line.
        if (had == into.pictures.end())
            into.pictures.push_back(std::move(picture));
        else if (!sameArt(*had, picture))
            return Parsed<ArtList>::failure(twoWays("\"" + picture.name + "\"", *had, picture));
    }
    for (auto& library : more.libraries) {
        if (auto picture = findBy(into.pictures, &Entry::name, library.path); picture != into.pictures.end())
            return Parsed<ArtList>::failure(libraryAndPicture(library.path, *picture));
        auto found = findBy(into.libraries, &Library::path, library.path);
        if (found == into.libraries.end()) {
            into.libraries.push_back(std::move(library));
            continue;
        }
        // Which entry gives each class name, so a name given again is checked against it.
        std::map<std::string, size_t, std::less<>> givenBy;
        // Stores positions rather than pointers, because appending to entries may move them in
        // memory.
        auto index = [&](size_t at) {
            std::vector<std::string> names;
            addClassNames(found->entries[at], names);
            for (auto& name : names)
                givenBy.emplace(std::move(name), at);
        };
        for (size_t at = 0; at < found->entries.size(); ++at)
            index(at);
        for (auto& entry : library.entries) {
            std::vector<std::string> names;
            addClassNames(entry, names);
            auto given
                = std::find_if(names.begin(), names.end(), [&](const auto& n) { return givenBy.count(n); });
            if (given == names.end()) {
                found->entries.push_back(std::move(entry));
                // Reads the names from the stored entry, as ENTRY has just been moved from.
                index(found->entries.size() - 1);
                continue;
            }
            const Entry& first = found->entries[givenBy.find(*given)->second];
            // Same art means same kind and name, hence the same class names, so dropping the
            // repeat loses none.
            if (!sameArt(first, entry))
                return Parsed<ArtList>::failure(
                    twoWays("\"" + *given + "\" in " + library.path, first, entry));
        }
    }
    return into;
}

} // namespace placeholder
