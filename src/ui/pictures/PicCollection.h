// The picture list ("picXml.xml": id, name, file, kind) and the picture sets:
// the files of a list of ids (single pictures, asset libraries, ZIP archives
// of pictures), registered one after another in list order so that PicData
// finds their pictures and classes by name.
//
//   pictures.data(rows, "id", "name", "src", "isZip");
//   pictures.getCanves([] { shop.startup(); }, {"300", "30001"});
//
// The files of the next few ids download (and decode) at once, whatever
// order they arrive in; each is registered only at its turn, so what the
// list order decides (the library scanned last, an archive's pictures
// before a later picture of the same name, the progress hook's count)
// stays as if they came one by one.
//
// A newer getCanves replaces a running one: the older callback never runs
// and its files are ignored when they arrive. A fetch that fails stops where
// it stands without calling back, and takes down the busy indicator it put up.
#pragma once

#include "platform/core/Value.h"
#include "platform/formats/Parsed.h"
#include "shell/framework/ModuleServices.h"
#include "ui/pictures/LoadingIndicator.h"
#include "ui/pictures/PictureSource.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class ZipArchive;
}

namespace ui {

// One row of the picture list, or one decoded archive entry.
struct picObj {
    std::string _id;
    std::string _name;
    std::string _src;
    // "swf": asset library; "true": ZIP archive; anything else: one picture.
    std::string _isZip;
    BitmapDataPtr _bitDate; // Once a single picture or archive entry is loaded.
};

class PicCollection final : public shell::PictureSetService {
public:
    PicCollection(PictureSource& source, LoadingIndicator& indicator);
    ~PicCollection() override;
    PicCollection(const PicCollection&) = delete;
    PicCollection& operator=(const PicCollection&) = delete;

    // The rows of "picXml.xml": every child element of the root, whatever
    // its name, as an object of its attributes. Malformed XML is an error.
    static platform::Parsed<platform::Value> readPicXml(std::string_view text);

    // Registers ROWS (an array of objects), reading each row's id, name,
    // path and kind from the members so named. A second row of an id
    // replaces the first; a name used twice refers to the row registered last.
    void data(const platform::Value& rows, std::string_view idKey, std::string_view nameKey,
        std::string_view srcKey, std::string_view kindKey);

    // Fetches the files of IDS in order, then calls CALLBACK (if any) and
    // closes the busy indicator. No ids: nothing happens, no callback.
    // A fetch that fails runs ON_FAILED (when given) once it has stopped.
    void getCanves(std::function<void()> callback, std::vector<std::string> ids,
        std::function<void()> onFailed = nullptr);
    // Starts the downloads of a getCanves of IDS that is to come (the same
    // ids in the same order), so they run while something else finishes.
    // Nothing is registered until that getCanves; another list drops them.
    void prefetch(std::vector<std::string> ids);
    // The module registry's form: numeric ids.
    void getCanves(const std::vector<int>& sets, std::function<void()> onAllArrived,
        std::function<void()> onFailed) override;

    // Null when the list has no such id.
    std::optional<std::string> getIdName(std::string_view id) const;
    // Resource path + file + "?=" + client version; "" for an unknown id.
    std::string getIdSrc(std::string_view id) const;
    // The loaded single picture or archive entry of that name, or null.
    BitmapDataPtr getNameBit(std::string_view name) const;
    // Stores a decoded picture under a listed id, or registers an archive
    // entry (ID is the entry's full name) with its picture.
    void PicDate(std::string_view id, BitmapDataPtr picture);

    // The library that exports a class name (the one scanned last), or null.
    LibraryPtr LoadArr(std::string_view className) const;
    const picObj* entry(std::string_view id) const;
    bool fetching() const { return m_active; }

    // Set by the loading module while it fetches the start-up sets.
    // With progressFunction set, download progress goes there instead of
    // the busy indicator; proComplete runs once for each id that is done.
    std::function<void(double fraction)> progressFunction;
    std::function<void()> proComplete;

    // Files of one id list downloading or held at once, ahead of the one
    // being registered.
    static constexpr std::size_t kFilesAhead = 6;

private:
    struct Archive;
    struct Slot;
    struct Slots;
    enum class Kind { Picture, Library, Archive };
    static Kind kindOf(const picObj& entry);

    // Fetches ids from the current position on; ids done at once (pictures
    // already loaded, files already in) are handled in a loop, not by recursion.
    void fetchFromCurrent();
    // Handles the current id when it can. True when it was done at once.
    bool startCurrent();
    // Starts the downloads of the ids of SLOTS from FROM on, up to kFilesAhead.
    void startAhead(const std::shared_ptr<Slots>& slots, std::size_t from);
    void startSlot(const std::shared_ptr<Slots>& slots, std::size_t index, const picObj& entry);
    void onSlotFetched(const std::shared_ptr<Slots>& slots, std::size_t index, std::optional<Bytes> bytes);
    void onSlotReady(Slots& slots, std::size_t index);
    // Registers the current id from its slot; false while an archive decodes
    // or once the fetch has failed.
    bool handleCurrent(Slot& slot);
    void decodeNextEntry();
    // The current id is done; moves on or finishes.
    void idDone(bool callProComplete);
    void fail(std::string_view why);
    void onProgress(const Slots& slots, std::size_t index, std::uint64_t loaded, std::uint64_t total);
    // A completion that calls BODY(*this, arguments...) only while the
    // collection lives and FETCH is still the running fetch.
    template <class Body> auto whileCurrent(std::uint64_t fetch, Body body);
    bool current(std::uint64_t fetch) const { return m_active && fetch == m_fetch; }

    PictureSource& m_source;
    LoadingIndicator& m_indicator;

    std::map<std::string, picObj, std::less<>> m_dic; // id -> entry
    std::map<std::string, std::string, std::less<>> m_dic2; // name -> id
    std::map<std::string, LibraryPtr, std::less<>> m_loadArr;

    std::vector<std::string> m_ids;
    std::size_t m_index = 0;
    std::function<void()> m_callback;
    std::function<void()> m_onFailed;
    std::uint64_t m_fetch = 0; // Which getCanves the running fetch is.
    std::shared_ptr<Slots> m_slots; // The running fetch's files.
    std::shared_ptr<Slots> m_prefetched; // Files for a getCanves to come.
    bool m_active = false;
    bool m_waiting = false; // The current id waits for its file.
    bool m_startingInLoop = false;
    bool m_indicatorUp = false; // Shown by a fetch and not closed since.
    std::unique_ptr<Archive> m_archive;
    // Completions hold this weakly, so none runs after the collection is gone.
    std::shared_ptr<PicCollection*> m_alive;
};

} // namespace ui
