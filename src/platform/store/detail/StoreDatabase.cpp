/*
 * Keeps each store as rows of one SQLite table, opening the file on first need and rebuilding it
 * when it is damaged. read and write both begin with ready, which returns at once while a
 * connection is open and otherwise runs open again, so a locked file is retried on the next call.
 * When open reports Broken for a writable file, ready has salvage copy the readable rows, closes,
 * lets setAside move the file away and opens a fresh one. Between calls, m_db is non-null only
 * after a successful ready.
 */
#include "platform/store/detail/StoreDatabase.h"

#include "platform/core/Log.h"
#include "platform/store/StoredValue.h"

#include <sqlite3.h>

#include <unistd.h>

#include <cctype>
#include <cstdlib>

namespace platform::detail {

namespace {

constexpr std::string_view kArea = "store";
// Damaged files set aside: the first few are kept, as the first damage
// tells the most; later ones are dropped once their records are saved.
constexpr int kKeptBrokenCopies = 3;

// PATH as an SQLite file URI, so that options can follow it.
std::string fileUri(const std::filesystem::path& path, const char* options)
{
    static const char* const kHex = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : path.string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += char(c);
        } else {
            // A '?' or '#' in the file name would end the path part of the URI, and a '%' would
            // start an escape, so other bytes are written as two hex digits: a space, 0x20,
            // becomes %20.
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    return uri + "?" + options;
}

// Owns one prepared statement and finalizes it when the scope ends; copying is deleted because two
// owners would finalize it twice. A failed prepare leaves it null, so test it with operator bool
// before binding or stepping. Parameter indexes start at 1, column indexes at 0.
class Statement {
public:
    Statement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_statement, nullptr) != SQLITE_OK)
            m_statement = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    explicit operator bool() const { return m_statement != nullptr; }
    sqlite3_stmt* get() const { return m_statement; }

    void bind(int index, std::string_view text)
    {
        // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's bytes may go away
        // before step runs.
        sqlite3_bind_text(m_statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    void bindBlob(int index, std::string_view bytes)
    {
        sqlite3_bind_blob(m_statement, index, bytes.data(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, std::int64_t n) { sqlite3_bind_int64(m_statement, index, n); }
    int step() { return sqlite3_step(m_statement); }

    std::string text(int column) const
    {
        // Fetch the pointer before the length: sqlite3_column_text may convert the column to
        // UTF-8, and the byte count must describe that form. A null pointer gives an empty string.
        auto p = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                 : std::string();
    }
    std::string blob(int column) const
    {
        auto p = static_cast<const char*>(sqlite3_column_blob(m_statement, column));
        return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                 : std::string();
    }
    std::int64_t integer(int column) const { return sqlite3_column_int64(m_statement, column); }

private:
    sqlite3_stmt* m_statement = nullptr;
};

bool exec(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool isBusy(int code)
{
    // Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
    // 0xFF is 5, SQLITE_BUSY.
    code &= 0xFF;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

} // namespace

StoreDatabase::StoreDatabase(std::filesystem::path file, LocalStore::Options options)
    : m_file(std::move(file))
    , m_options(std::move(options))
{
    ready();
}

StoreDatabase::~StoreDatabase()
{
    close();
}

void StoreDatabase::close()
{
    // sqlite3_open_v2 can hand back a handle even when it fails, so m_db may need closing after a
    // failed open too.
    if (m_db)
        sqlite3_close_v2(m_db);
    m_db = nullptr;
}

bool StoreDatabase::ready()
{
    if (m_db)
        return true;
    State state = open();
    // Busy does not enter this branch, so a file that another program holds is left in place, as
    // is a broken one that may only be read.
    if (state == State::Broken && !m_readOnly) {
        // Keep what still reads, then start a fresh file beside the broken one.
        std::vector<Row> rows = salvage();
        // The connection has to end before the file is renamed and its -wal and -shm files are
        // removed.
        close();
        setAside();
        state = open();
        if (state == State::Ready) {
            exec(m_db, "BEGIN IMMEDIATE");
            for (const Row& row : rows)
                insert(row);
            exec(m_db, "COMMIT");
            log::warn(kArea, "the local store was unreadable and was set aside; ", rows.size(),
                " records were saved from it");
        }
    }
    if (state != State::Ready) {
        log::warn(kArea,
            state == State::Busy ? "the local store is locked by another program"
                                 : "the local store cannot be opened");
        close();
        return false;
    }
    return true;
}

StoreDatabase::State StoreDatabase::open()
{
    std::error_code error;
    std::filesystem::create_directories(m_file.parent_path(), error);
    // A file we may not change (or in a folder where its journal cannot be
    // made) is still read, so that what it remembers shows.
    const std::filesystem::path folder = m_file.has_parent_path() ? m_file.parent_path() : ".";
    m_readOnly = std::filesystem::exists(m_file, error)
        && (::access(folder.c_str(), W_OK) != 0 || ::access(m_file.c_str(), W_OK) != 0);
    if (m_readOnly)
        return openReadOnly();
    int code = sqlite3_open_v2(m_file.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Any code other than busy or locked counts as Broken, here and in the steps below, and leads
    // ready to set the file aside.
    if (code != SQLITE_OK)
        return isBusy(code) ? State::Busy : State::Broken;
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, m_options.busyTimeoutMs);

    // journal_mode answers with a row, so it runs as a statement.
    {
        Statement wal(m_db, "PRAGMA journal_mode=WAL");
        code = wal ? wal.step() : sqlite3_errcode(m_db);
        if (code != SQLITE_ROW)
            return isBusy(code) ? State::Busy : State::Broken;
    }
    if (!exec(m_db, "PRAGMA synchronous=FULL")
        || !exec(m_db,
            "CREATE TABLE IF NOT EXISTS records (store TEXT NOT NULL, key TEXT NOT NULL, "
            "position INTEGER NOT NULL, value BLOB NOT NULL, PRIMARY KEY (store, key)) WITHOUT ROWID"))
        return isBusy(sqlite3_errcode(m_db)) ? State::Busy : State::Broken;
    {
        Statement check(m_db, "PRAGMA quick_check");
        code = check ? check.step() : sqlite3_errcode(m_db);
        if (code != SQLITE_ROW)
            return isBusy(code) ? State::Busy : State::Broken;
        if (check.text(0) != "ok")
            return State::Broken;
    }
    // A file of the same name made by something else: the table is not ours.
    Statement shape(m_db, "SELECT store, key, position, value FROM records LIMIT 0");
    // Preparing checks the column names without reading a row. CREATE TABLE IF NOT EXISTS passes
    // over an existing records table whatever its columns, so a wrong one shows only here.
    return shape ? State::Ready : State::Broken;
}

StoreDatabase::State StoreDatabase::openReadOnly()
{
    // A WAL file opens read-only only where its shared-memory file can be
    // made; failing that, it is read as it stands (immutable).
    for (const char* options : {"mode=ro", "mode=ro&immutable=1"}) {
        close();
        const std::string uri = fileUri(m_file, options);
        if (sqlite3_open_v2(uri.c_str(), &m_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK)
            continue;
        sqlite3_extended_result_codes(m_db, 1);
        sqlite3_busy_timeout(m_db, m_options.busyTimeoutMs);
        // Opening does not read the file yet; preparing has to load the schema, so an unusable
        // file shows here and the next options are tried.
        Statement shape(m_db, "SELECT store, key, position, value FROM records LIMIT 0");
        if (shape)
            return State::Ready;
        if (isBusy(sqlite3_errcode(m_db)))
            return State::Busy;
    }
    return State::Broken;
}

std::vector<StoreDatabase::Row> StoreDatabase::salvage()
{
    std::vector<Row> rows;
    if (!m_db)
        return rows;
    Statement select(m_db, "SELECT store, key, position, value FROM records");
    if (!select)
        return rows;
    while (select.step() == SQLITE_ROW)
        rows.push_back({select.text(0), select.text(1), select.integer(2), select.blob(3)});
    return rows;
}

void StoreDatabase::setAside()
{
    std::error_code error;
    std::filesystem::path broken;
    // The first free name wins: .broken, then .broken.2, then .broken.3. With all three taken,
    // broken stays empty and the file is removed.
    for (int copy = 1; copy <= kKeptBrokenCopies && broken.empty(); ++copy) {
        std::filesystem::path name = m_file;
        name += copy == 1 ? std::string(".broken") : ".broken." + std::to_string(copy);
        if (!std::filesystem::exists(name, error))
            broken = std::move(name);
    }
    if (!broken.empty())
        std::filesystem::rename(m_file, broken, error);
    else
        log::warn(kArea, "the damaged local store is dropped: ", kKeptBrokenCopies, " older copies are kept");
    if (broken.empty() || error)
        std::filesystem::remove(m_file, error);
    // A leftover -wal file belongs to the old database; SQLite would look for it beside the new
    // file of the same name.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = m_file;
        side += suffix;
        std::filesystem::remove(side, error);
    }
}

bool StoreDatabase::insert(const Row& row)
{
    Statement insert(
        m_db, "INSERT OR REPLACE INTO records (store, key, position, value) VALUES (?, ?, ?, ?)");
    if (!insert)
        return false;
    insert.bind(1, row.store);
    insert.bind(2, row.key);
    insert.bind(3, row.position);
    insert.bindBlob(4, row.value);
    return insert.step() == SQLITE_DONE;
}

std::optional<Value> StoreDatabase::read(const std::string& store)
{
    if (!ready())
        return std::nullopt;
    Value data = Value::object();
    Statement select(m_db, "SELECT key, value FROM records WHERE store = ? ORDER BY position");
    if (!select) {
        log::warn(kArea, "cannot read the store \"", store, "\": ", sqlite3_errmsg(m_db));
        return data;
    }
    select.bind(1, store);
    int code;
    while ((code = select.step()) == SQLITE_ROW) {
        std::string key = select.text(0);
        auto value = decodeStoredValue(select.blob(1));
        if (!value) {
            // The key is the game's own name for the record; the value is never logged.
            log::warn(kArea, "record \"", key, "\" of the store \"", store,
                "\" is unreadable and left out: ", value.error());
            continue;
        }
        data.set(key, std::move(*value));
    }
    // The loop also ends on an error; the records read before it are still returned.
    if (code != SQLITE_DONE)
        log::warn(kArea, "reading the store \"", store, "\" stopped early: ", sqlite3_errmsg(m_db));
    return data;
}

bool StoreDatabase::write(const std::string& store, const Value& data)
{
    if (!ready())
        return false;
    if (m_readOnly) {
        log::warn(kArea, "the local store is read-only: the store \"", store, "\" is not kept");
        return false;
    }
    // Encoding is done before BEGIN, so the write lock is not held during it. position advances
    // only for rows that are kept: of three keys with the second refused, the others get 0 and 1.
    std::vector<Row> rows;
    std::int64_t position = 0;
    for (const auto& [key, value] : data.members()) {
        auto bytes = encodeStoredValue(value);
        if (!bytes) {
            log::warn(
                kArea, "record \"", key, "\" of the store \"", store, "\" is not kept: ", bytes.error());
            continue;
        }
        rows.push_back({store, key, position++, std::move(*bytes)});
    }

    // IMMEDIATE takes the write lock at the start, so a lock held elsewhere shows here, before
    // anything is deleted.
    if (!exec(m_db, "BEGIN IMMEDIATE")) {
        log::warn(kArea, "cannot write the store \"", store, "\": ", sqlite3_errmsg(m_db));
        return false;
    }
    bool ok = true;
    {
        // The whole store is replaced: keys missing from data disappear, and empty data leaves no
        // rows. The DELETE is undone by the rollback if a later step fails.
        Statement remove(m_db, "DELETE FROM records WHERE store = ?");
        ok = bool(remove);
        if (ok) {
            remove.bind(1, store);
            ok = remove.step() == SQLITE_DONE;
        }
    }
    // The hook runs inside the transaction, with the old rows deleted and the new ones not yet in.
    if (ok && m_options.duringWrite)
        m_options.duringWrite(store);
    for (std::size_t i = 0; ok && i < rows.size(); ++i)
        ok = insert(rows[i]);
    if (ok && exec(m_db, "COMMIT"))
        return true;
    // Logged before ROLLBACK, which would replace the message that sqlite3_errmsg returns.
    log::warn(kArea, "cannot write the store \"", store, "\": ", sqlite3_errmsg(m_db));
    exec(m_db, "ROLLBACK");
    return false;
}

} // namespace platform::detail
