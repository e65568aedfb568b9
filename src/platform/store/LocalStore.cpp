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
    auto store = std::make_shared<NamedStore>(m_database, key, m_database->read(key));
    m_stores.emplace(std::move(key), store);
    return store;
}

bool NamedStore::flush()
{
    return m_database->write(m_name, m_data);
}

bool NamedStore::clear()
{
    for (const std::string& key : m_data.keys())
        m_data.remove(key);
    return flush();
}

} // namespace platform
