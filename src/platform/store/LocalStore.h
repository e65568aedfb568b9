// The client's local persistent store: named stores, each a data object of
// key -> Value, kept in one SQLite file (WAL). A store's flush writes all of
// its keys in one transaction, so a write cut short leaves the store as it
// was, and never touches another store.
//
//   LocalStore local(LocalStore::defaultPath());
//   auto names = local.getLocal("orbek");
//   if (names->data()["nameArr"].isUndefined()) {
//       names->data().set("nameArr", Value::array());
//       names->flush();
//   }
//
// What cannot be read reads as absent, with a log line: a record that does
// not decode is left out; a file that is not a usable database is moved
// aside (to "<file>.broken", then ".broken.2" and ".broken.3"; later ones
// are dropped) after saving the records that still read, and a fresh one
// takes its place; a locked database makes reads empty and flushes fail. A
// file that may not be written, or whose folder may not, is read as it is
// and its flushes fail. A store read while the database was locked is read again
// before its first flush, and keeps the records it did not change.
#pragma once

#include "platform/core/Value.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

namespace detail {
class StoreDatabase;
}

// One named store. Its data object is shared: change it, then flush().
class NamedStore {
public:
    const std::string& name() const { return m_name; }
    const Value& data() const { return m_data; }
    // Writes every member of data() as the store's records; false (with a
    // log line) when the database refused, and then the disk keeps the
    // store's previous records.
    bool flush();
    // Empties the data object and the store's records.
    bool clear();

    NamedStore(std::shared_ptr<detail::StoreDatabase> database, std::string name);

private:
    // Reads the disk's records into data(), where data() has no such key yet.
    void load();

    std::shared_ptr<detail::StoreDatabase> m_database; // Kept open while a store is held.
    std::string m_name;
    Value m_data = Value::object();
    bool m_loaded = false;
};

class LocalStore {
public:
    struct Options {
        // How long a write waits for another process that holds the database.
        int busyTimeoutMs = 1000;
        // Tests: runs inside each flush's transaction, after the store's old
        // records are deleted and before the new ones are written.
        std::function<void(std::string_view store)> duringWrite;
    };

    // $XDG_DATA_HOME (or ~/.local/share) + "/tovalo/local-store.sqlite".
    static std::filesystem::path defaultPath();

    LocalStore(std::filesystem::path file, Options options);
    explicit LocalStore(std::filesystem::path file)
        : LocalStore(std::move(file), Options {})
    {
    }
    ~LocalStore();

    // The same NamedStore for the same name while this LocalStore lives; its
    // data is read from disk on the first call.
    std::shared_ptr<NamedStore> getLocal(std::string_view name);

private:
    std::shared_ptr<detail::StoreDatabase> m_database;
    std::map<std::string, std::shared_ptr<NamedStore>, std::less<>> m_stores;
};

} // namespace platform
