// The SQLite file behind LocalStore: one table of records, keyed by store
// and key, each value kept as stored-value bytes.
#pragma once

#include "platform/store/LocalStore.h"

#include <optional>
#include <vector>

struct sqlite3;

namespace platform::detail {

class StoreDatabase {
public:
    StoreDatabase(std::filesystem::path file, LocalStore::Options options);
    ~StoreDatabase();
    StoreDatabase(const StoreDatabase&) = delete;
    StoreDatabase& operator=(const StoreDatabase&) = delete;

    // The store's data object, unreadable records left out; nothing when the
    // database cannot be used just now (locked, or not openable).
    std::optional<Value> read(const std::string& store);
    bool write(const std::string& store, const Value& data);

private:
    struct Row {
        std::string store;
        std::string key;
        std::int64_t position = 0;
        std::string value;
    };
    enum class State { Ready, Busy, Broken };

    // Opens the file when it is not open yet; false while it cannot be used.
    bool ready();
    State open();
    State openReadOnly();
    void close();
    std::vector<Row> salvage();
    void setAside();
    bool insert(const Row& row);

    std::filesystem::path m_file;
    LocalStore::Options m_options;
    sqlite3* m_db = nullptr;
    // The file or its folder may not be written: reads only.
    bool m_readOnly = false;
};

} // namespace platform::detail
