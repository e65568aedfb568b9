/*
 * Turns the manifest's JSON into checked class descriptions. The parsed JSON goes through a field
 * reader that tests type and range as it reads, first for the header, then for each class with its
 * children or clip layout. When all classes are known, a second pass follows the names that
 * children use and bounds how far display classes nest and expand. A broken rule throws an
 * internal exception, which the entry point turns into a failed result, so a caller gets either a
 * fully checked manifest or one message.
 */
#include "platform/media/AssetManifest.h"

#include "platform/formats/Json.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform {

namespace {

// Thrown inside the reader only; parseAssetManifest() turns it into an error.
struct ManifestError {
    // The whole message with the place in front, for example: classes[0]: name must not be empty.
    std::string why;
};

// The noreturn mark lets functions that must return a value, such as color() and choice(), end in
// a call to this.
[[noreturn]] void fail(const std::string& where, const std::string& why)
{
    throw ManifestError {where + ": " + why};
}

// Reads one JSON object's fields, naming the field in every complaint.
class Fields {
public:
    Fields(const Value& object, std::string where)
        : m_object(object)
        , m_where(std::move(where))
    {
        // Uses m_where from here on, because the parameter has been moved from.
        if (!object.isObject())
            fail(m_where, "must be an object");
    }

    const std::string& where() const { return m_where; }
    bool has(std::string_view key) const { return m_object.has(key); }
    // A missing key comes back as an undefined value and not as an error, so the caller has to
    // test for that.
    const Value& raw(std::string_view key) const { return m_object[key]; }

    // The limit counts bytes, not characters: a Chinese character usually takes three in UTF-8. An
    // optional field may be missing, but if it is there it must still be a text of allowed length.
    std::string text(
        std::string_view key, std::size_t maxBytes, bool required = true, std::string fallback = {}) const
    {
        const Value& v = m_object[key];
        if (v.isUndefined() && !required)
            return fallback;
        if (!v.isString())
            fail(m_where, std::string(key) + " must be a text");
        if (v.asString().size() > maxBytes)
            fail(m_where, std::string(key) + " is longer than " + std::to_string(maxBytes) + " bytes");
        return v.asString();
    }

    // Both bounds are allowed values. Without a fallback the field is required. A fallback is
    // returned as it is, with no range check, so it must be a sensible value itself.
    double number(std::string_view key, double low, double high, std::optional<double> fallback = {}) const
    {
        const Value& v = m_object[key];
        if (v.isUndefined() && fallback)
            return *fallback;
        // The finite test is needed for NaN, which is neither below low nor above high and would
        // pass the two comparisons.
        if (!v.isNumber() || !std::isfinite(v.asNumber()) || v.asNumber() < low || v.asNumber() > high)
            fail(m_where,
                std::string(key) + " must be a number from " + numberToString(low) + " to "
                    + numberToString(high));
        return v.asNumber();
    }

    std::uint32_t whole(std::string_view key, std::uint32_t low, std::uint32_t high,
        std::optional<std::uint32_t> fallback = {}) const
    {
        // The range is checked before the cast below, because converting a double that does not
        // fit into 32 bits is undefined behaviour.
        double n = number(key, low, high, fallback ? std::optional<double>(*fallback) : std::nullopt);
        if (n != std::floor(n))
            fail(m_where, std::string(key) + " must be a whole number");
        return static_cast<std::uint32_t>(n);
    }

    bool flag(std::string_view key, bool fallback) const
    {
        const Value& v = m_object[key];
        if (v.isUndefined())
            return fallback;
        if (!v.isBoolean())
            fail(m_where, std::string(key) + " must be true or false");
        return v.asBoolean();
    }

    // "#RRGGBB" or a number 0 to 0xFFFFFF.
    std::optional<std::uint32_t> color(std::string_view key) const
    {
        const Value& v = m_object[key];
        if (v.isUndefined())
            return std::nullopt;
        if (v.isNumber())
            return whole(key, 0, 0xFFFFFF);
        const std::string& s = v.asString();
        // Seven characters are the # and six digits, so the value below cannot exceed 0xFFFFFF.
        if (v.isString() && s.size() == 7 && s[0] == '#') {
            std::uint32_t rgb = 0;
            for (char c : std::string_view(s).substr(1)) {
                int d = c >= '0' && c <= '9' ? c - '0'
                    : c >= 'a' && c <= 'f'   ? c - 'a' + 10
                    : c >= 'A' && c <= 'F'   ? c - 'A' + 10
                                             : -1;
                if (d < 0)
                    fail(m_where, std::string(key) + " must be a colour \"#RRGGBB\"");
                // Each digit moves the earlier ones up by four bits: #336699 goes 0x3, 0x33, 0x336
                // and ends as 0x336699.
                rgb = rgb * 16 + static_cast<std::uint32_t>(d);
            }
            return rgb;
        }
        fail(m_where, std::string(key) + " must be a colour \"#RRGGBB\"");
    }

    // Compares exactly, including case. The allowed names are collected while searching, so the
    // complaint can list every one of them.
    template <class E>
    E choice(std::string_view key, std::initializer_list<std::pair<std::string_view, E>> options,
        std::optional<E> fallback = {}) const
    {
        const Value& v = m_object[key];
        if (v.isUndefined() && fallback)
            return *fallback;
        std::string names;
        for (const auto& [name, value] : options) {
            if (v.isString() && v.asString() == name)
                return value;
            names += (names.empty() ? "\"" : ", \"") + std::string(name) + "\"";
        }
        fail(m_where, std::string(key) + " must be one of " + names);
    }

private:
    // Only a reference, so the parsed JSON must outlive this reader.
    const Value& m_object;
    std::string m_where;
};

// A file is an entry of the library's ZIP, and the packer reads it from a
// folder: it must stay inside that folder.
std::string filePath(const Fields& f)
{
    std::string path = f.text("file", 512);
    bool bad = path.empty() || path.front() == '/' || path.find('\\') != std::string::npos
        || path.find('\0') != std::string::npos;
    // For pics/ball.png the parts are pics, then ball.png from position 5. The loop also runs with
    // start equal to the length, so a trailing slash, as in pics/, yields an empty last part and
    // is refused.
    for (std::size_t start = 0; !bad && start <= path.size();) {
        std::size_t end = path.find('/', start);
        std::string_view part
            = std::string_view(path).substr(start, end == std::string::npos ? end : end - start);
        bad = part.empty() || part == "." || part == "..";
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    if (bad)
        fail(f.where(), "file must be a relative path inside the library, without \".\" or \"..\" parts");
    return path;
}

// Checks the numbers by themselves. Whether the frames fit on the sheet cannot be told here, since
// that needs the picture's size.
void readClip(const Fields& f, ClipLayout& clip)
{
    clip.frameWidth = f.whole("frameWidth", 1, static_cast<std::uint32_t>(AssetManifest::kMaxExtent));
    clip.frameHeight = f.whole("frameHeight", 1, static_cast<std::uint32_t>(AssetManifest::kMaxExtent));
    clip.frameCount = f.whole("frameCount", 1, AssetManifest::kMaxFrames);
    // Must follow frameCount, which is both its upper bound and its default: without columns, all
    // frames lie in one row.
    clip.columns = f.whole("columns", 1, clip.frameCount, clip.frameCount);
    clip.frameRate = f.number("frameRate", 0.01, 240, 30.0);
    const Value& labels = f.raw("labels");
    if (!labels.isUndefined() && !labels.isArray())
        fail(f.where(), "labels must be a list");
    if (labels.length() > clip.frameCount)
        fail(f.where(), "more labels than frames");
    for (std::size_t i = 0; i < labels.length(); ++i) {
        Fields label(labels[i], f.where() + " labels[" + std::to_string(i) + "]");
        // Labels count frames from 1, so a clip of five frames accepts 1 to 5.
        clip.labels.push_back(
            {label.text("name", AssetManifest::kMaxNameBytes), label.whole("frame", 1, clip.frameCount)});
    }
}

// Reads the common fields first, then only those of the child's type; a field belonging to another
// type is ignored. The class name is only stored, as that class may come later in the manifest.
ChildSpec readChild(const Fields& f)
{
    ChildSpec child;
    child.type = f.choice<ChildType>("type",
        {{"bitmap", ChildType::Bitmap}, {"text", ChildType::Text}, {"shape", ChildType::Shape},
            {"class", ChildType::Class}});
    child.name = f.text("name", AssetManifest::kMaxNameBytes, false);
    child.x = f.number("x", -AssetManifest::kMaxCoordinate, AssetManifest::kMaxCoordinate, 0.0);
    child.y = f.number("y", -AssetManifest::kMaxCoordinate, AssetManifest::kMaxCoordinate, 0.0);
    switch (child.type) {
    case ChildType::Bitmap:
    case ChildType::Class:
        child.className = f.text("class", AssetManifest::kMaxNameBytes);
        break;
    case ChildType::Text: {
        TextSpec& t = child.text;
        t.text = f.text("text", 1 << 16, false);
        // The fallbacks here are the values TextSpec starts with, so its defaults live in one
        // place.
        t.width = f.number("width", 0, AssetManifest::kMaxExtent, t.width);
        t.height = f.number("height", 0, AssetManifest::kMaxExtent, t.height);
        t.size = f.number("size", 1, 512, t.size);
        t.color = f.color("color").value_or(t.color);
        t.bold = f.flag("bold", false);
        t.align = f.choice<TextAlign>("align",
            {{"left", TextAlign::Left}, {"center", TextAlign::Center}, {"right", TextAlign::Right}},
            TextAlign::Left);
        break;
    }
    case ChildType::Shape: {
        ShapeSpec& s = child.shape;
        s.kind = f.choice<ShapeKind>("shape",
            {{"rect", ShapeKind::Rect}, {"roundRect", ShapeKind::RoundRect},
                {"ellipse", ShapeKind::Ellipse}});
        // Unlike a text's, a shape's width and height have no fallback and must be given.
        s.width = f.number("width", 0, AssetManifest::kMaxExtent);
        s.height = f.number("height", 0, AssetManifest::kMaxExtent);
        s.fill = f.color("fill").value_or(s.fill);
        s.fillAlpha = f.number("alpha", 0, 1, 1.0);
        s.radius = f.number("radius", 0, AssetManifest::kMaxExtent, 0.0);
        s.lineColor = f.color("lineColor");
        // Depends on lineColor having been read: with a line colour the width defaults to 1,
        // without one to 0.
        s.lineWidth = f.number("lineWidth", 0, 256, s.lineColor ? 1.0 : 0.0);
        break;
    }
    }
    return child;
}

ClassSpec readClass(const Fields& f)
{
    ClassSpec spec;
    spec.name = f.text("name", AssetManifest::kMaxNameBytes);
    if (spec.name.empty())
        fail(f.where(), "name must not be empty");
    spec.kind = f.choice<AssetKind>("kind",
        {{"bitmap", AssetKind::Bitmap}, {"sound", AssetKind::Sound}, {"clip", AssetKind::Clip},
            {"display", AssetKind::DisplayClass}});
    // A display class is made of other classes and has no file, so a file field there is not read.
    if (spec.kind != AssetKind::DisplayClass)
        spec.file = filePath(f);
    if (spec.kind == AssetKind::Sound) {
        // The name's ending alone decides the format here, and case matters: click.WAV is refused.
        if (spec.file.ends_with(".ogg"))
            spec.soundFormat = SoundFormat::Ogg;
        else if (spec.file.ends_with(".wav"))
            spec.soundFormat = SoundFormat::Wav;
        else
            fail(f.where(), "a sound's file must end in .ogg or .wav");
    }
    if (spec.kind == AssetKind::Clip)
        readClip(f, spec.clip);
    if (spec.kind == AssetKind::DisplayClass) {
        const Value& children = f.raw("children");
        if (!children.isUndefined() && !children.isArray())
            fail(f.where(), "children must be a list");
        if (children.length() > AssetManifest::kMaxChildren)
            fail(f.where(), "more than " + std::to_string(AssetManifest::kMaxChildren) + " children");
        // The place grows with the nesting, so a complaint about a child reads like: classes[3]
        // children[0]: x must be a number.
        for (std::size_t i = 0; i < children.length(); ++i)
            spec.children.push_back(
                readChild(Fields(children[i], f.where() + " children[" + std::to_string(i) + "]")));
    }
    return spec;
}

// Every name a child uses exists and has a fitting kind; display classes
// nest without a cycle, not too deep, and expand to a bounded tree.
void checkReferences(const AssetManifest& manifest)
{
    struct Size {
        // Counts all children at every level below, but not the class itself.
        std::size_t nodes = 0;
        std::size_t height = 0; // Display classes nested below this one.
    };
    // Sizes already worked out, so a class used in many places is walked once. The keys are
    // addresses inside manifest.classes, so that list must not change during the check.
    std::unordered_map<const ClassSpec*, Size> done;
    std::unordered_map<const ClassSpec*, bool> visiting;

    // The depth is the number of display classes above this one. It is a std::function because a
    // lambda cannot name itself in order to recurse.
    std::function<Size(const ClassSpec&, std::size_t)> expand
        = [&](const ClassSpec& spec, std::size_t depth) -> Size {
        const std::string where = "class \"" + spec.name + "\"";
        // Set only while a class is being expanded, so meeting it again means a cycle, such as a
        // holding b and b holding a. Without this test such a pair would be reported as nested too
        // deep.
        if (visiting[&spec])
            fail(where, "contains itself");
        if (depth > AssetManifest::kMaxNesting)
            fail(where, "nested deeper than " + std::to_string(AssetManifest::kMaxNesting) + " classes");
        Size size;
        if (auto it = done.find(&spec); it != done.end()) {
            size = it->second;
        } else {
            visiting[&spec] = true;
            for (const ChildSpec& child : spec.children) {
                // Texts and shapes count too. In a library where Badge has a shape and a bitmap,
                // its size is 2; a TitleBar of one Badge, a text and a clip then has 1 + 2 + 1 + 1
                // = 5 and height 1.
                size.nodes += 1;
                if (child.type != ChildType::Bitmap && child.type != ChildType::Class)
                    continue;
                const ClassSpec* used = manifest.find(child.className);
                if (!used)
                    fail(where, "uses \"" + child.className + "\", which the library does not define");
                if (child.type == ChildType::Bitmap && used->kind != AssetKind::Bitmap)
                    fail(where, "a bitmap child must name a bitmap class, not \"" + child.className + "\"");
                if (child.type == ChildType::Class && used->kind != AssetKind::Clip
                    && used->kind != AssetKind::DisplayClass)
                    fail(where,
                        "a class child must name a clip or display class, not \"" + child.className + "\"");
                if (used->kind == AssetKind::DisplayClass) {
                    Size below = expand(*used, depth + 1);
                    size.nodes += below.nodes;
                    size.height = std::max(size.height, below.height + 1);
                }
                // Tested inside the loop, so doubling classes stop at the first one over the limit
                // and the sum does not get near overflowing.
                if (size.nodes > AssetManifest::kMaxInstanceNodes)
                    fail(where,
                        "expands to more than " + std::to_string(AssetManifest::kMaxInstanceNodes)
                            + " children");
            }
            visiting[&spec] = false;
            done[&spec] = size;
        }
        // A stored size skips the walk, so the depth test above does not see the classes below it.
        // A class of height 3 passes by itself, but reached at depth 2 it brings the path to 5,
        // and that is what is compared.
        if (depth + size.height > AssetManifest::kMaxNesting)
            fail(where, "nested deeper than " + std::to_string(AssetManifest::kMaxNesting) + " classes");
        return size;
    };
    // Each display class is also taken as a root, so one that no other class uses is checked as
    // well.
    for (const ClassSpec& spec : manifest.classes) {
        if (spec.kind == AssetKind::DisplayClass)
            expand(spec, 0);
    }
}

} // namespace

// The index holds positions, not addresses. The returned pointer leads into classes and is good
// only as long as that list stays in place and unchanged.
const ClassSpec* AssetManifest::find(std::string_view name) const
{
    auto it = m_index.find(std::string(name));
    return it == m_index.end() ? nullptr : &classes[it->second];
}

// Gives the same words that the manifest uses for kind.
std::string_view assetKindName(AssetKind kind)
{
    switch (kind) {
    case AssetKind::Bitmap:
        return "bitmap";
    case AssetKind::Sound:
        return "sound";
    case AssetKind::Clip:
        return "clip";
    case AssetKind::DisplayClass:
        return "display";
    }
    // Reached only for a value that is none of the enumerators; with no default case, a compiler
    // can warn when a new kind is not handled above.
    return "?";
}

Parsed<AssetManifest> parseAssetManifest(std::string_view json)
{
    // The manifest itself needs five levels: top object, class list, class, child list, child.
    // Sixteen leaves room while bounding how deep the parser goes.
    auto value = parseJson(json, JsonLimits {.maxDepth = 16, .maxBytes = 16u << 20});
    if (!value)
        return Parsed<AssetManifest>::failure(std::string(AssetManifest::kFileName) + ": " + value.error());
    try {
        Fields top(*value, std::string(AssetManifest::kFileName));
        // Comes first, so a JSON file of another kind is reported as such and not by some field it
        // lacks.
        if (top.text("format", 64) != AssetManifest::kFormat)
            fail(top.where(), "format must be \"" + std::string(AssetManifest::kFormat) + "\"");
        // A number such as 2 is in range and gets the message that it is not known, while 0 or a
        // text already fails inside whole().
        if (top.whole("version", 1, 1000) != AssetManifest::kVersion)
            fail(top.where(), "version " + std::to_string(top.whole("version", 1, 1000)) + " is not known");
        const Value& classes = top.raw("classes");
        if (!classes.isArray())
            fail(top.where(), "classes must be a list");
        if (classes.length() > AssetManifest::kMaxClasses)
            fail(top.where(), "more than " + std::to_string(AssetManifest::kMaxClasses) + " classes");

        AssetManifest manifest;
        manifest.classes.reserve(classes.length());
        for (std::size_t i = 0; i < classes.length(); ++i) {
            ClassSpec spec = readClass(Fields(classes[i], "classes[" + std::to_string(i) + "]"));
            // Takes a copy of the name, because spec is moved from just below. The position i is
            // right because each round adds exactly one class or throws.
            if (!manifest.m_index.emplace(spec.name, i).second)
                fail("classes[" + std::to_string(i) + "]", "the name \"" + spec.name + "\" is defined twice");
            manifest.classes.push_back(std::move(spec));
        }
        // Has to wait until all classes are read, since a child may name a class that is defined
        // after its own.
        checkReferences(manifest);
        return manifest;
    } catch (const ManifestError& error) {
        return Parsed<AssetManifest>::failure(error.why);
    }
}

} // namespace platform
