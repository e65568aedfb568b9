#include "ui/pictures/PicCollection.h"

#include "platform/core/Log.h"
#include "platform/formats/XmlDocument.h"
#include "platform/formats/ZipArchive.h"
#include "platform/media/AssetLibrary.h"
#include "shell/records/GameConfig.h"

#include <utility>

namespace ui {

namespace {

constexpr std::string_view kArea = "pictures";

// A missing attribute counts as empty text; numbers read as their decimal text.
std::string textOf(const platform::Value& value)
{
    return value.isNullish() ? std::string() : value.toString();
}

} // namespace

struct PicCollection::Archive {
    std::shared_ptr<platform::ZipArchive> zip;
    std::string url;
    std::size_t zipIndex = 0;
};

template <class Body> auto PicCollection::whileCurrent(std::uint64_t fetch, Body body)
{
    return [alive = std::weak_ptr<PicCollection*>(m_alive), fetch, body = std::move(body)](
               auto... args) mutable {
        auto self = alive.lock();
        if (self && (*self)->current(fetch))
            body(**self, std::move(args)...);
    };
}

PicCollection::PicCollection(PictureSource& source, LoadingIndicator& indicator)
    : m_source(source)
    , m_indicator(indicator)
    , m_alive(std::make_shared<PicCollection*>(this))
{
}

PicCollection::~PicCollection() = default;

platform::Parsed<platform::Value> PicCollection::readPicXml(std::string_view text)
{
    auto doc = platform::XmlDocument::parse(text, "picXml.xml");
    if (!doc)
        return platform::Parsed<platform::Value>::failure(doc.error());
    platform::Value rows = platform::Value::array();
    for (const platform::XmlElement& row : doc->root().children()) {
        platform::Value record = platform::Value::object();
        for (const auto& [name, value] : row.attributes())
            record.set(name, platform::Value(value));
        rows.push(std::move(record));
    }
    return rows;
}

void PicCollection::data(const platform::Value& rows, std::string_view idKey, std::string_view nameKey,
    std::string_view srcKey, std::string_view kindKey)
{
    for (const platform::Value& row : rows.elements()) {
        picObj entry;
        entry._id = textOf(row[idKey]);
        entry._name = textOf(row[nameKey]);
        entry._src = textOf(row[srcKey]);
        entry._isZip = textOf(row[kindKey]);
        m_dic2[entry._name] = entry._id;
        std::string id = entry._id;
        m_dic.insert_or_assign(std::move(id), std::move(entry));
    }
}

void PicCollection::getCanves(
    const std::vector<int>& sets, std::function<void()> onAllArrived, std::function<void()> onFailed)
{
    std::vector<std::string> ids;
    ids.reserve(sets.size());
    for (int id : sets)
        ids.push_back(std::to_string(id));
    getCanves(std::move(onAllArrived), std::move(ids), std::move(onFailed));
}

void PicCollection::getCanves(
    std::function<void()> callback, std::vector<std::string> ids, std::function<void()> onFailed)
{
    // Whatever was running is abandoned: its completions check m_fetch.
    ++m_fetch;
    m_ids = std::move(ids);
    m_index = 0;
    m_callback = std::move(callback);
    m_onFailed = std::move(onFailed);
    m_archive.reset();
    m_active = !m_ids.empty();
    if (m_active)
        fetchFromCurrent();
}

std::optional<std::string> PicCollection::getIdName(std::string_view id) const
{
    const picObj* found = entry(id);
    if (!found)
        return std::nullopt;
    return found->_name;
}

std::string PicCollection::getIdSrc(std::string_view id) const
{
    const picObj* found = entry(id);
    if (!found)
        return {};
    return shell::GameConfig::resourcePath + found->_src + "?=" + shell::GameConfig::version;
}

BitmapDataPtr PicCollection::getNameBit(std::string_view name) const
{
    auto id = m_dic2.find(name);
    if (id == m_dic2.end())
        return nullptr;
    const picObj* found = entry(id->second);
    return found ? found->_bitDate : nullptr;
}

void PicCollection::PicDate(std::string_view id, BitmapDataPtr picture)
{
    if (auto it = m_dic.find(id); it != m_dic.end()) {
        it->second._bitDate = std::move(picture);
        return;
    }
    // An archive entry: found by its full name less the extension.
    picObj added;
    added._id = std::string(id);
    const auto dot = id.rfind('.');
    added._name = std::string(dot == std::string_view::npos ? std::string_view() : id.substr(0, dot));
    const std::string archiveUrl = m_archive ? m_archive->url : std::string();
    const auto slash = archiveUrl.rfind('/');
    added._src = (slash == std::string::npos ? std::string() : archiveUrl.substr(0, slash)) + "/" + added._id;
    added._bitDate = std::move(picture);
    m_dic2[added._name] = added._id;
    m_dic.emplace(added._id, std::move(added));
}

LibraryPtr PicCollection::LoadArr(std::string_view className) const
{
    auto it = m_loadArr.find(className);
    return it == m_loadArr.end() ? nullptr : it->second;
}

const picObj* PicCollection::entry(std::string_view id) const
{
    auto it = m_dic.find(id);
    return it == m_dic.end() ? nullptr : &it->second;
}

PicCollection::Kind PicCollection::kindOf(const picObj& entry)
{
    if (entry._isZip == "swf")
        return Kind::Library;
    if (entry._isZip == "true")
        return Kind::Archive;
    return Kind::Picture;
}

void PicCollection::fetchFromCurrent()
{
    // A list of pictures that are all loaded already completes here, before
    // getCanves returns; the loop keeps a long such list off the stack.
    if (m_startingInLoop)
        return;
    m_startingInLoop = true;
    // A callback or hook that starts another fetch inside the loop leaves its
    // state behind, so the loop goes on with the newer list.
    while (m_active && startCurrent())
        idDone(true);
    m_startingInLoop = false;
}

bool PicCollection::startCurrent()
{
    const std::string id = m_ids[m_index];
    const picObj* found = entry(id);
    if (!found) {
        fail("id " + id + " is not in the picture list");
        return false;
    }
    const Kind kind = kindOf(*found);
    if (kind == Kind::Picture && getNameBit(found->_name))
        return true;

    const std::uint64_t fetch = m_fetch;
    // Progress is checked against the fetch here; the arrival in onFetched,
    // which tells an abandoned file apart.
    std::weak_ptr<PicCollection*> alive = m_alive;
    m_source.fetch(getIdSrc(id),
        whileCurrent(fetch,
            [](PicCollection& self, std::uint64_t loaded, std::uint64_t total) {
                self.onProgress(loaded, total);
            }),
        [alive, fetch, id, kind](std::optional<Bytes> bytes) {
            if (auto self = alive.lock())
                (*self)->onFetched(fetch, id, kind, std::move(bytes));
        });
    return false;
}

void PicCollection::onProgress(std::uint64_t loaded, std::uint64_t total)
{
    if (progressFunction) {
        progressFunction(total ? double(loaded) / double(total) : 0.0);
        return;
    }
    m_indicatorUp = true;
    m_indicator.showLoading();
}

void PicCollection::onFetched(
    std::uint64_t fetch, const std::string& id, Kind kind, std::optional<Bytes> bytes)
{
    if (!current(fetch))
        return; // Abandoned by a newer getCanves.
    if (!bytes)
        return fail("file of id " + id + " did not load");

    switch (kind) {
    case Kind::Picture:
        m_source.decodePicture(
            std::move(*bytes), whileCurrent(fetch, [id](PicCollection& self, BitmapDataPtr picture) {
                if (!picture)
                    return self.fail("file of id " + id + " is not a picture");
                self.PicDate(id, std::move(picture));
                self.idDone(true);
            }));
        return;
    case Kind::Library:
        m_source.openLibrary(
            std::move(*bytes), whileCurrent(fetch, [id](PicCollection& self, LibraryPtr library) {
                if (!library)
                    return self.fail("library of id " + id + " is malformed");
                // Manifest order, so a name exported twice in one library keeps
                // the same answer, and the library scanned last wins overall.
                for (const std::string& name : library->definitionNames())
                    self.m_loadArr[name] = library;
                self.idDone(true);
            }));
        return;
    case Kind::Archive: {
        auto zip = platform::ZipArchive::open(std::move(*bytes));
        if (!zip)
            return fail("archive of id " + id + " does not open: " + zip.error());
        if (zip->entries().empty())
            return fail("archive of id " + id + " holds no entries");
        m_archive = std::make_unique<Archive>();
        m_archive->zip = std::make_shared<platform::ZipArchive>(std::move(*zip));
        m_archive->url = getIdSrc(id);
        // The archive counts as done for the hook once it is open.
        if (proComplete)
            proComplete();
        if (!current(fetch))
            return;
        decodeNextEntry();
        return;
    }
    }
}

void PicCollection::decodeNextEntry()
{
    Archive& archive = *m_archive;
    if (archive.zipIndex >= archive.zip->entries().size()) {
        m_archive.reset();
        return idDone(false);
    }
    const std::string name = archive.zip->entries()[archive.zipIndex].name;
    auto bytes = archive.zip->read(archive.zipIndex);
    if (!bytes)
        return fail("archive entry " + name + " does not unpack: " + bytes.error());
    m_source.decodePicture(
        std::move(*bytes), whileCurrent(m_fetch, [name](PicCollection& self, BitmapDataPtr picture) {
            if (!picture)
                return self.fail("archive entry " + name + " is not a picture");
            self.PicDate(name, std::move(picture));
            ++self.m_archive->zipIndex;
            self.decodeNextEntry();
        }));
}

void PicCollection::idDone(bool callProComplete)
{
    const std::uint64_t fetch = m_fetch;
    if (callProComplete && proComplete) {
        proComplete();
        if (!current(fetch))
            return; // The hook started another fetch.
    }
    ++m_index;
    if (m_index < m_ids.size()) {
        fetchFromCurrent();
        return;
    }
    m_active = false;
    auto callback = std::move(m_callback);
    m_callback = nullptr;
    m_onFailed = nullptr;
    if (callback)
        callback();
    m_indicatorUp = false;
    m_indicator.closeLoading();
}

void PicCollection::fail(std::string_view why)
{
    platform::log::info(kArea, "picture sets stopped: ", why);
    m_active = false;
    m_callback = nullptr;
    m_archive.reset();
    // Left up, the modal indicator would block all input for good.
    if (m_indicatorUp) {
        m_indicatorUp = false;
        m_indicator.closeLoading();
    }
    if (auto onFailed = std::exchange(m_onFailed, nullptr))
        onFailed();
}

} // namespace ui
