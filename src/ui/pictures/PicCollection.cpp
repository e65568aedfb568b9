/*
 * Loads pictures, zip archives and asset libraries by id and registers what they contain. data()
 * fills the id and name tables; getCanves() walks a list of ids, starting several downloads ahead
 * but registering results in list order. Each file has a slot that goes from Idle through Loading
 * to Ready and is used when m_index reaches it. idDone() moves on or finishes the list, and fail()
 * stops it. Completions first check that their collection, list and start still count, so late
 * answers to an abandoned list are dropped.
 */
#include "ui/pictures/PicCollection.h"

#include "platform/core/Log.h"
#include "platform/formats/XmlDocument.h"
#include "platform/formats/ZipArchive.h"
#include "platform/media/AssetLibrary.h"
#include "shell/records/GameConfig.h"

#include <algorithm>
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

// One id's file: downloading, or in (decoded or opened, or why it cannot be).
struct PicCollection::Slot {
    enum class State { Idle, Loading, Ready };
    State state = State::Idle;
    // Which start of this slot a completion belongs to.
    std::uint64_t ticket = 0;
    std::string url;
    // Fixed when the download starts, since the row may be registered anew with another kind
    // before the file's turn.
    Kind kind = Kind::Picture;
    std::optional<Bytes> archive; // An archive's bytes: it is opened at its turn.
    BitmapDataPtr picture;
    LibraryPtr library;
    std::string failure; // Why the file cannot be registered; empty when it can.
};

// The files of one id list. Completions hold it weakly: a list that is
// dropped (done, failed, replaced) hears nothing more.
struct PicCollection::Slots {
    std::vector<std::string> ids;
    std::vector<Slot> slots;
    // Counts the starts of all slots in this list, so no ticket is used twice and 0 means never
    // started.
    std::uint64_t tickets = 0;

    explicit Slots(std::vector<std::string> list)
        : ids(std::move(list))
        , slots(ids.size())
    {
    }
};

struct PicCollection::Archive {
    std::shared_ptr<platform::ZipArchive> zip;
    std::string url;
    // The entry being decoded; it advances only once that entry is registered.
    std::size_t zipIndex = 0;
};

// Wraps BODY for a completion that belongs to one getCanves() call: it is skipped when the
// collection is gone or the fetch number has moved on. Used for archive entries, which are tied to
// the fetch and not to a slot.
template <class Body> auto PicCollection::whileCurrent(std::uint64_t fetch, Body body)
{
    return [alive = std::weak_ptr<PicCollection*>(m_alive), fetch, body = std::move(body)](
               auto... args) mutable {
        auto self = alive.lock();
        if (self && (*self)->current(fetch))
            body(**self, std::move(args)...);
    };
}

namespace {

// A completion that calls BODY(collection, slots, arguments...) only while
// both live.
template <class Collection, class Set, class Body>
auto whileHeld(const std::shared_ptr<Collection*>& alive, const std::shared_ptr<Set>& slots, Body body)
{
    return [alive = std::weak_ptr<Collection*>(alive), held = std::weak_ptr<Set>(slots),
               body = std::move(body)](auto... args) mutable {
        // Both locks are held during the call, so the list stays alive even when BODY makes the
        // collection drop it, as the last idDone() does.
        auto self = alive.lock();
        auto set = held.lock();
        if (self && set)
            body(**self, set, std::move(args)...);
    };
}

} // namespace

PicCollection::PicCollection(PictureSource& source, LoadingIndicator& indicator)
    : m_source(source)
    , m_indicator(indicator)
    , m_alive(std::make_shared<PicCollection*>(this))
{
}

// Defined here because Archive is only complete in this file, and a unique_ptr needs the complete
// type to delete it.
PicCollection::~PicCollection() = default;

// Each child of the root becomes an object with one field per attribute; element names and nested
// elements are ignored. A row with id 7 and src a.png gives {id: "7", src: "a.png"}.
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

// The four keys name the fields to read, so differently labelled tables can share this code.
// Registering an id again replaces its whole entry, including a picture already loaded, which is
// then fetched anew when asked for.
void PicCollection::data(const platform::Value& rows, std::string_view idKey, std::string_view nameKey,
    std::string_view srcKey, std::string_view kindKey)
{
    for (const platform::Value& row : rows.elements()) {
        picObj entry;
        entry._id = textOf(row[idKey]);
        entry._name = textOf(row[nameKey]);
        entry._src = textOf(row[srcKey]);
        entry._isZip = textOf(row[kindKey]);
        // When two rows share a name, the later one answers for it.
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

// Replaces any running fetch without calling that fetch's callbacks. An empty list leaves nothing
// active, and neither of the new functions is called.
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
    m_waiting = false;
    m_active = !m_ids.empty();
    // A matching prefetched list is taken over as the same object, so its pending completions
    // still find it and its finished files are not downloaded again. Ids must match in order too.
    if (m_prefetched && m_prefetched->ids == m_ids)
        m_slots = std::move(m_prefetched);
    else
        m_slots = m_active ? std::make_shared<Slots>(m_ids) : nullptr;
    m_prefetched.reset();
    if (m_active)
        fetchFromCurrent();
}

// Starts only the first files of the list; the others follow once getCanves() adopts it and moves
// along. A second prefetch replaces the first, whose completions then find no list.
void PicCollection::prefetch(std::vector<std::string> ids)
{
    if (m_active && m_slots && m_slots->ids == ids)
        return; // Running already.
    m_prefetched = std::make_shared<Slots>(std::move(ids));
    startAhead(m_prefetched, 0);
}

std::optional<std::string> PicCollection::getIdName(std::string_view id) const
{
    const picObj* found = entry(id);
    if (!found)
        return std::nullopt;
    return found->_name;
}

// With resource path "res/", source "a.png" and version "3" this gives "res/a.png?=3".
// startCurrent() compares this text with the slot's URL, so a new version or source causes a new
// download.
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
    // For a listed id only the picture is replaced; its name, source and kind stay as registered.
    if (auto it = m_dic.find(id); it != m_dic.end()) {
        it->second._bitDate = std::move(picture);
        return;
    }
    // An archive entry: found by its full name less the extension.
    picObj added;
    added._id = std::string(id);
    const auto dot = id.rfind('.');
    added._name = std::string(dot == std::string_view::npos ? std::string_view() : id.substr(0, dot));
    // The archive must still be open here, as its URL supplies the folder. Entry "b.png" of
    // "res/x/set.zip?=3" gets the name "b" and the source "res/x/b.png".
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

// Exact, case-sensitive matches; any other text, including none, means a plain picture.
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

// Returns true when the current id is finished and the caller should call idDone(true). False
// means that the list has stopped, that a file is awaited, or that an archive carries on by
// itself.
bool PicCollection::startCurrent()
{
    // A copy, because a hook called further down may start another fetch and replace m_ids.
    const std::string id = m_ids[m_index];
    const picObj* found = entry(id);
    if (!found) {
        fail("id " + id + " is not in the picture list");
        return false;
    }
    startAhead(m_slots, m_index);
    const Kind kind = kindOf(*found);
    // Pictures already in memory need no file. Archives and libraries have no such shortcut and
    // are processed for each list that names them.
    if (kind == Kind::Picture && getNameBit(found->_name))
        return true;

    Slot& slot = m_slots->slots[m_index];
    // A row registered anew since its file was asked for gets its new file.
    if (slot.state == Slot::State::Idle || slot.url != getIdSrc(id) || slot.kind != kind)
        startSlot(m_slots, m_index, *found);
    // Also catches a source that answers inside fetch(): m_waiting is still false at that point,
    // so onSlotReady() only marks the slot and it is handled here.
    if (slot.state == Slot::State::Ready)
        return handleCurrent(slot);
    m_waiting = true;
    return false;
}

// Covers kFilesAhead ids beginning with FROM, cut off at the end of the list. Slots that are
// loading or ready are left alone, so calling it again at each id only adds the files that have
// newly come into range.
void PicCollection::startAhead(const std::shared_ptr<Slots>& slots, std::size_t from)
{
    const std::size_t end = std::min(slots->ids.size(), from + kFilesAhead);
    for (std::size_t i = from; i < end; ++i) {
        const picObj* found = entry(slots->ids[i]);
        if (!found)
            return; // The fetch stops there.
        if (slots->slots[i].state != Slot::State::Idle)
            continue;
        if (kindOf(*found) == Kind::Picture && getNameBit(found->_name))
            continue; // Skipped at its turn.
        startSlot(slots, i, *found);
    }
}

// Clears the slot and gives it a new ticket. If ticket 1 is still downloading when the row
// changes, the restart gets ticket 2 and the bytes for ticket 1 are thrown away on arrival.
void PicCollection::startSlot(const std::shared_ptr<Slots>& slots, std::size_t index, const picObj& entry)
{
    Slot& slot = slots->slots[index];
    slot = Slot {};
    slot.state = Slot::State::Loading;
    slot.ticket = ++slots->tickets;
    slot.url = getIdSrc(entry._id);
    slot.kind = kindOf(entry);
    const std::uint64_t ticket = slot.ticket;
    m_source.fetch(slot.url,
        whileHeld(m_alive, slots,
            [index](PicCollection& self, const std::shared_ptr<Slots>& set, std::uint64_t loaded,
                std::uint64_t total) { self.onProgress(*set, index, loaded, total); }),
        whileHeld(m_alive, slots,
            [index, ticket](
                PicCollection& self, const std::shared_ptr<Slots>& set, std::optional<Bytes> bytes) {
                if (set->slots[index].ticket == ticket)
                    self.onSlotFetched(set, index, std::move(bytes));
            }));
}

void PicCollection::onProgress(
    const Slots& slots, std::size_t index, std::uint64_t loaded, std::uint64_t total)
{
    if (!m_active || &slots != m_slots.get())
        return; // Not yet asked for, or abandoned.
    if (progressFunction) {
        // The bar follows the file whose turn it is.
        if (index == m_index)
            progressFunction(total ? double(loaded) / double(total) : 0.0);
        return;
    }
    m_indicatorUp = true;
    m_indicator.showLoading();
}

void PicCollection::onSlotFetched(
    const std::shared_ptr<Slots>& slots, std::size_t index, std::optional<Bytes> bytes)
{
    Slot& slot = slots->slots[index];
    const std::string& id = slots->ids[index];
    if (!bytes) {
        // The failure is only noted here. It stops the list at this file's turn, so the ids before
        // it are still registered.
        slot.failure = "file of id " + id + " did not load";
        return onSlotReady(*slots, index);
    }
    const std::uint64_t ticket = slot.ticket;
    // Completions for this slot's start only.
    auto forThisStart = [ticket, index](auto body) {
        return [ticket, index, body](PicCollection& self, const std::shared_ptr<Slots>& set, auto result) {
            Slot& held = set->slots[index];
            if (held.ticket != ticket)
                return;
            body(held, std::move(result), set->ids[index]);
            self.onSlotReady(*set, index);
        };
    };
    switch (slot.kind) {
    case Kind::Picture:
        m_source.decodePicture(std::move(*bytes),
            whileHeld(
                m_alive, slots, forThisStart([](Slot& held, BitmapDataPtr picture, const std::string& of) {
                    if (!picture)
                        held.failure = "file of id " + of + " is not a picture";
                    held.picture = std::move(picture);
                })));
        return;
    case Kind::Library:
        m_source.openLibrary(std::move(*bytes),
            whileHeld(m_alive, slots, forThisStart([](Slot& held, LibraryPtr library, const std::string& of) {
                if (!library)
                    held.failure = "library of id " + of + " is malformed";
                held.library = std::move(library);
            })));
        return;
    case Kind::Archive:
        slot.archive = std::move(bytes);
        return onSlotReady(*slots, index);
    }
}

void PicCollection::onSlotReady(Slots& slots, std::size_t index)
{
    Slot& slot = slots.slots[index];
    slot.state = Slot::State::Ready;
    if (!m_active || &slots != m_slots.get() || !m_waiting || index != m_index)
        return; // Its turn has not come yet.
    // Cleared before going on, because idDone() may reach the next id and set it again for that
    // file.
    m_waiting = false;
    if (handleCurrent(slot))
        idDone(true);
}

// Registers the current file. Pictures and libraries finish here and return true; an archive
// returns false, since its entries are decoded one after another and decodeNextEntry() reports the
// end.
bool PicCollection::handleCurrent(Slot& slot)
{
    const std::string id = m_ids[m_index];
    if (!slot.failure.empty()) {
        fail(slot.failure);
        return false;
    }
    switch (slot.kind) {
    case Kind::Picture:
        PicDate(id, std::move(slot.picture));
        return true;
    case Kind::Library: {
        // Manifest order, so a name exported twice in one library keeps the
        // same answer, and the library scanned last wins overall.
        const LibraryPtr library = std::move(slot.library);
        for (const std::string& name : library->definitionNames())
            m_loadArr[name] = library;
        return true;
    }
    case Kind::Archive: {
        auto zip = platform::ZipArchive::open(std::move(*slot.archive));
        slot.archive.reset();
        if (!zip) {
            fail("archive of id " + id + " does not open: " + zip.error());
            return false;
        }
        if (zip->entries().empty()) {
            fail("archive of id " + id + " holds no entries");
            return false;
        }
        m_archive = std::make_unique<Archive>();
        m_archive->zip = std::make_shared<platform::ZipArchive>(std::move(*zip));
        // PicDate() derives the sources of the entries from this URL, so it is set before the
        // first one is decoded.
        m_archive->url = getIdSrc(id);
        // The archive counts as done for the hook once it is open.
        const std::uint64_t fetch = m_fetch;
        if (proComplete)
            proComplete();
        // The hook may have started another fetch, which discards m_archive; decoding must then
        // not go on.
        if (current(fetch))
            decodeNextEntry();
        return false;
    }
    }
    return false;
}

// Decodes one entry at a time in archive order, each completion starting the next. A bad entry
// fails the whole list, but the entries before it stay registered.
void PicCollection::decodeNextEntry()
{
    Archive& archive = *m_archive;
    if (archive.zipIndex >= archive.zip->entries().size()) {
        m_archive.reset();
        // False, because the hook already ran when the archive was opened.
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
    m_slots.reset();
    // Moved out before the call so that the callback can start a new fetch, which stores its own
    // functions in these members.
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
    // Logged before the slots are dropped: WHY may refer to the failure text inside one of them.
    platform::log::info(kArea, "picture sets stopped: ", why);
    m_active = false;
    m_waiting = false;
    m_slots.reset();
    m_callback = nullptr;
    m_archive.reset();
    // Left up, the modal indicator would block all input for good.
    if (m_indicatorUp) {
        m_indicatorUp = false;
        m_indicator.closeLoading();
    }
    // Called last, with the old state cleared, so the handler can start a new fetch. The exchange
    // empties the member first, so the handler runs at most once per fetch.
    if (auto onFailed = std::exchange(m_onFailed, nullptr))
        onFailed();
}

} // namespace ui
