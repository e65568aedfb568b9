/*
 * Turns an art list into asset libraries and loose picture files. completeFromResources first
 * compares the list with the game's XML files and adds what they name but the list lacks, with a
 * warning for each gap. writeArt then draws each library's entries into a staging folder beside a
 * library.json manifest, packs that folder, and writes the result under the output root before it
 * draws the loose pictures. Problems in the XML are gathered as warnings, while a failed write or
 * pack ends writeArt with an error.
 */
#include "placeholder-art/Generator.h"

#include "placeholder-art/Drawing.h"

#include "assetpack/AssetPacker.h"
#include "platform/formats/XmlDocument.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace placeholder {

using platform::Parsed;
using platform::XmlDocument;
namespace fs = std::filesystem;

namespace {

// Clips are drawn at a quarter of their design size: a full-size strip of
// 35 frames of 1000 x 600 would pass the library reader's pixel limit.
constexpr int kClipScale = 4;
// The most frames in one row of a clip's sheet: 35 frames take five rows, the last holding three.
constexpr int kClipColumns = 8;

// What each frame of a strip shows: the digits a name ends in ("lv3": "3"),
// else the whole name.
std::string stripLabel(const std::string& name)
{
    // Walks back over the trailing digits: "item12" gives "12", a name of digits alone comes back
    // whole, and so does one that ends in no digit.
    size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
        --digits;
    return digits < name.size() ? name.substr(digits) : name;
}

// A file that is missing or does not parse adds a warning and gives nullopt, so the caller skips
// that file's checks and goes on with the next.
std::optional<XmlDocument> readXml(const fs::path& file, std::vector<std::string>& warnings)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        warnings.push_back(file.string() + " is missing, so nothing it names is checked");
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto doc = XmlDocument::parse(text.str(), file.filename().string());
    if (!doc) {
        warnings.push_back(doc.error());
        return std::nullopt;
    }
    return std::move(*doc);
}

// "http://127.0.0.1:8860/assets/" -> "assets/"; a path stays as it is.
std::string servedPath(std::string url)
{
    // The search for the path starts behind "://", so those slashes are not taken for its start.
    // An address with a host but no path gives an empty string.
    if (const size_t scheme = url.find("://"); scheme != std::string::npos) {
        const size_t path = url.find('/', scheme + 3);
        url = path == std::string::npos ? std::string() : url.substr(path + 1);
    }
    // Leading slashes must go: joined to the output folder, a path that starts with one would
    // count as absolute and replace the folder. "/a/b.swf?v=3" ends as "a/b.swf".
    while (!url.empty() && url.front() == '/')
        url.erase(0, 1);
    if (const size_t query = url.find('?'); query != std::string::npos)
        url.erase(query);
    return url;
}

Library* findLibrary(ArtList& list, const std::string& path)
{
    for (auto& library : list.libraries)
        if (library.path == path)
            return &library;
    return nullptr;
}

bool hasPicture(const ArtList& list, const std::string& path)
{
    return std::any_of(
        list.pictures.begin(), list.pictures.end(), [&](const Entry& e) { return e.name == path; });
}

Library& needLibrary(
    ArtList& list, const std::string& path, const std::string& why, std::vector<std::string>& warnings)
{
    if (Library* library = findLibrary(list, path))
        return *library;
    warnings.push_back(why + " names the library \"" + path + "\", which the list lacks");
    list.libraries.push_back({path, {}, 0});
    return list.libraries.back();
}

std::string stem(const std::string& path)
{
    return fs::path(path).stem().string();
}

bool writeFile(const fs::path& file, const Bytes& bytes, std::string& error)
{
    // An error here is not reported by itself: without the folder the file cannot be opened, and
    // the check after the write reports that.
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A failed open leaves the stream in a failed state and turns the write into a no-op, so this
    // one check covers both.
    if (!out) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

} // namespace

// Changes the list in place and returns the warnings. GameConfig.xml must be read first, because
// the paths in the other two files are joined to the prefix it gives; without it the prefix stays
// empty.
std::vector<std::string> completeFromResources(ArtList& list, const fs::path& resources)
{
    std::vector<std::string> warnings;
    std::string prefix;
    if (auto config = readXml(resources / "GameConfig.xml", warnings)) {
        prefix = servedPath(config->root().child("ResourcePath").text());
        if (!prefix.empty() && prefix.back() != '/')
            prefix += '/';
        // This path is taken as it stands, without the prefix.
        const std::string main = servedPath(config->root().child("picSrc").text());
        if (!main.empty())
            needLibrary(list, main, "GameConfig.xml picSrc", warnings);
    }
    if (auto pictures = readXml(resources / "picXml.xml", warnings)) {
        for (const auto& row : pictures->root().children()) {
            const std::string path = prefix + row.attribute("src");
            // The attribute has three outcomes: "swf" means a library, "true" a ZIP that is warned
            // about but not added, and anything else, even an empty value, a loose picture.
            const std::string kind = row.attribute("isZip");
            const std::string why = "picXml.xml id " + row.attribute("id");
            if (kind == "swf") {
                needLibrary(list, path, why, warnings);
            } else if (kind == "true") {
                warnings.push_back(
                    why + " is a ZIP of pictures (\"" + path + "\"), which the list cannot make yet");
            } else if (!hasPicture(list, path)) {
                warnings.push_back(why + " names the picture \"" + path + "\", which the list lacks");
                // The row gives no size, so the picture gets a default of 100 x 40. Once added it
                // is found by hasPicture, so a second row with the same path adds nothing.
                list.pictures.push_back({EntryKind::Picture, path, 100, 40, 0, 0, 0, 0});
            }
        }
    }
    if (auto clips = readXml(resources / "AlertSwf.xml", warnings)) {
        for (const auto& type : clips->root().children()) {
            const std::string path = prefix + type.child("src").text();
            Library& library = needLibrary(list, path, "AlertSwf.xml " + type.name(), warnings);
            // Both kind and name must match: a bitmap of the same name does not stand in for the
            // clip.
            const bool listed = std::any_of(library.entries.begin(), library.entries.end(),
                [&](const Entry& e) { return e.kind == EntryKind::Clip && e.name == type.name(); });
            if (listed)
                continue;
            warnings.push_back("AlertSwf.xml " + type.name() + " needs the clip \"" + type.name() + "\" in \""
                + path + "\"");
            Entry clip {EntryKind::Clip, type.name(), 0, 0, 0, 0, 0, 0};
            // atoi gives 0 for empty or non-numeric text, and the clamps turn that into a usable
            // size: a missing width becomes 4 and a missing frame count 1.
            clip.width = std::clamp(std::atoi(type.child("width").text().c_str()), 4, 8192);
            clip.height = std::clamp(std::atoi(type.child("height").text().c_str()), 4, 8192);
            clip.frames = std::clamp(std::atoi(type.child("frame").text().c_str()), 1, 200);
            library.entries.push_back(clip);
        }
    }
    return warnings;
}

// Stops at the first failure and returns its message; libraries written before it stay in the
// output folder.
Parsed<Summary> writeArt(const ArtList& list, const fs::path& out)
{
    Summary summary;
    std::string error;
    const fs::path staging = out / ".staging";
    std::error_code ignored;
    // A run that failed returns without clearing its staging folder, so leftovers are removed here
    // before they can mix with new files.
    fs::remove_all(staging, ignored);

    for (size_t index = 0; index < list.libraries.size(); ++index) {
        const Library& library = list.libraries[index];
        // The index names the folder, which keeps libraries apart even when their entries share
        // names.
        const fs::path folder = staging / std::to_string(index);
        // Starts as an array, not null, so a library that yields no classes still writes an empty
        // list.
        nlohmann::ordered_json classes = nlohmann::ordered_json::array();
        auto add
            = [&](const std::string& name, const char* kind, const std::string& file, const Bytes& bytes) {
                  // The class is noted before its file is written; that does no harm, as a failed
                  // write ends the run before the manifest is made.
                  classes.push_back({{"name", name}, {"kind", kind}, {"file", file}});
                  return writeFile(folder / file, bytes, error);
              };
        std::vector<Entry> entries = library.entries;
        if (entries.empty())
            entries.push_back({EntryKind::Bitmap, stem(library.path) + "_placeholder", 200, 80, 0, 0, 0, 0});
        for (const Entry& e : entries) {
            bool ok = true;
            switch (e.kind) {
            case EntryKind::Bitmap:
                ok = add(e.name, "bitmap", "pics/" + e.name + ".png", picturePng(e.name, e.width, e.height));
                break;
            case EntryKind::Button:
                // One button becomes three bitmaps. The && chain stops at the first failed write,
                // so a later one cannot overwrite the error.
                ok = add("btnSkin_" + e.name + "_up", "bitmap", "pics/btnSkin_" + e.name + "_up.png",
                         picturePng(e.name, e.width, e.height, Look::ButtonUp))
                    && add("btnSkin_" + e.name + "_over", "bitmap", "pics/btnSkin_" + e.name + "_over.png",
                        picturePng(e.name, e.width, e.height, Look::ButtonOver))
                    && add("btnSkin_" + e.name + "_down", "bitmap", "pics/btnSkin_" + e.name + "_down.png",
                        picturePng(e.name, e.width, e.height, Look::ButtonDown));
                break;
            case EntryKind::Tab:
                ok = add("tabBtn_" + e.name + "_up", "bitmap", "pics/tabBtn_" + e.name + "_up.png",
                         picturePng(e.name, e.width, e.height, Look::TabUp))
                    && add("tabBtn_" + e.name + "_selected", "bitmap",
                        "pics/tabBtn_" + e.name + "_selected.png",
                        picturePng(e.name, e.width, e.height, Look::TabSelected));
                break;
            case EntryKind::Sound:
                ok = add(e.name, "sound", "sound/" + e.name + ".wav", toneWav(e.milliseconds, e.hertz));
                break;
            case EntryKind::Clip: {
                // A 1000 x 600 clip is drawn at 250 x 150; the floor of 4 keeps tiny clips from
                // shrinking to nothing.
                const int w = std::max(4, e.width / kClipScale), h = std::max(4, e.height / kClipScale);
                // A clip of three frames gets three columns, so its sheet has no empty cells.
                const int columns = std::min(e.frames, kClipColumns);
                const std::string file = "clips/" + e.name + ".png";
                ok = writeFile(folder / file, clipPng(e.name, w, h, e.frames, columns), error);
                // Clips bypass the helper above because their manifest entry also carries the
                // frame layout.
                classes.push_back({{"name", e.name}, {"kind", "clip"}, {"file", file}, {"frameWidth", w},
                    {"frameHeight", h}, {"frameCount", e.frames}, {"columns", columns}, {"frameRate", 30}});
                break;
            }
            case EntryKind::Strip:
                ok = add(e.name, "bitmap", "pics/" + e.name + ".png",
                    stripPng(stripLabel(e.name), e.width, e.height, e.frames));
                break;
            case EntryKind::Effect:
                ok = add(e.name, "bitmap", "pics/" + e.name + ".png", effectPng(e.width, e.height, e.frames));
                break;
            // Loose pictures are not part of a library; those in list.pictures are written after
            // the libraries.
            case EntryKind::Picture:
                break;
            }
            if (!ok)
                return Parsed<Summary>::failure(error);
        }
        const nlohmann::ordered_json manifest
            = {{"format", "tovalo-assets"}, {"version", 1}, {"classes", classes}};
        const std::string text = manifest.dump(1);
        // The manifest must be in the folder before packing, as packFolder is handed nothing but
        // the folder.
        if (!writeFile(folder / "library.json", Bytes(text.begin(), text.end()), error))
            return Parsed<Summary>::failure(error);
        auto packed = assetpack::packFolder(folder);
        if (!packed)
            return Parsed<Summary>::failure(library.path + ": " + packed.error());
        fs::create_directories((out / library.path).parent_path(), ignored);
        auto written = assetpack::writeLibrary(out / library.path, packed->library);
        if (!written)
            return Parsed<Summary>::failure(library.path + ": " + written.error());
        ++summary.libraries;
        // Counts what was packed, not list entries: a button adds three classes and a tab two.
        summary.classes += packed->classes;
    }
    fs::remove_all(staging, ignored);

    for (const Entry& picture : list.pictures) {
        // The name is also the path under the output root, extension included.
        if (!writeFile(out / picture.name, picturePng(picture.name, picture.width, picture.height), error))
            return Parsed<Summary>::failure(error);
        ++summary.pictures;
    }
    return summary;
}

} // namespace placeholder
