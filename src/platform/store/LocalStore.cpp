/*
 * Hands out one shared data object per store name and moves it to and from the database. Reading
 * happens when a store is first asked for; if that fails, the store stays marked as not loaded,
 * and flushing or clearing tries the read again before it writes. Every store shares ownership of
 * the database, so it can outlive the LocalStore that made it.
 */
#include "platform/store/LocalStore.h"

#include "platform/store/detail/StoreDatabase.h"

#include <cstdlib>

namespace platform {

std::filesystem::path LocalStore::defaultPath()
{
    std::filesystem::path base;
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        base = data;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::filesystem::path(home) / ".local" / "share";
    else
        base = std::filesystem::temp_directory_path();
    return base / "tovalo" / "local-store.sqlite";
}

LocalStore::LocalStore(std::filesystem::path file, Options options)
    : m_database(std::make_shared<detail::StoreDatabase>(std::move(file), std::move(options)))
{
}

LocalStore::~LocalStore() = default;

std::shared_ptr<NamedStore> LocalStore::getLocal(std::string_view name)
{
    if (auto it = m_stores.find(name); it != m_stores.end())
        return it->second;
    std::string key(name);
    auto store = std::make_shared<NamedStore>(m_database, key);
    m_stores.emplace(std::move(key), store);
    return store;
}

NamedStore::NamedStore(std::shared_ptr<detail::StoreDatabase> database, std::string name)
    : m_database(std::move(database))
    , m_name(std::move(name))
{
    load();
}

void NamedStore::load()
{
    std::optional<Value> disk = m_database->read(m_name);
    if (!disk)
        return;
    m_loaded = true;
    for (const auto& [key, value] : disk->members()) {
        // Keys already in memory win, so changes made before a late read survive it: with v=new in
        // memory and v=old, w=1 on disk, the result is v=new, w=1.
        if (!m_data.has(key))
            m_data.set(key, value);
    }
}

bool NamedStore::flush()
{
    // Writing a store that was never read would wipe what the disk holds.
    if (!m_loaded)
        load();
    if (!m_loaded)
        return false;
    return m_database->write(m_name, m_data);
}

bool NamedStore::clear()
{
    for (const std::string& key : m_data.keys())
        m_data.remove(key);
    // The late read brings the disk's records into memory, so they have to be removed again before
    // the empty store is written. If the read fails, the data stays empty and nothing is written.
    if (!m_loaded) {
        load();
        for (const std::string& key : m_data.keys())
            m_data.remove(key);
    }
    return m_loaded && m_database->write(m_name, m_data);
}

} // namespace platform
