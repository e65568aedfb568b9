/*
 * Exercises the local store against real SQLite files in a temporary folder. Most tests write
 * through one LocalStore, disturb the file or its locks from outside, then check through a new
 * LocalStore what reached the disk. Crashes and lost permissions are played out in child
 * processes, so that the test process keeps its own state.
 */
#include "platform/store/LocalStore.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <random>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder. The database sits one level down, in a folder that SetUp does
// not create, so the first store written must make it.
class LocalStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A random name keeps runs at the same time out of each other's files.
        std::random_device seed;
        m_dir = fs::temp_directory_path() / ("local_store_test_" + std::to_string(seed()));
        fs::create_directories(m_dir);
        m_file = m_dir / "tovalo" / "local-store.sqlite";
        // Many tests provoke failures that are logged; the log is kept off stderr until TearDown.
        log::setStderrEnabled(false);
    }
    void TearDown() override
    {
        log::setStderrEnabled(true);
        fs::remove_all(m_dir);
    }

    // Runs SQL on the file as another program would.
    void sql(const std::string& statement)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(m_file.c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
        // The message is allocated by SQLite and must go back to it; freeing null does nothing.
        sqlite3_free(error);
        sqlite3_close(db);
    }

    // The LocalStore ends with this call, so the file is not held open when the next step damages,
    // locks or reads it.
    void store(const std::string& name, const std::vector<std::pair<std::string, Value>>& members)
    {
        LocalStore local(m_file);
        auto named = local.getLocal(name);
        for (const auto& [key, value] : members)
            named->data().set(key, value);
        ASSERT_TRUE(named->flush());
    }

    // A new LocalStore each time, so the answer comes from the file and not from a data object
    // another one still holds.
    Value read(const std::string& name) { return LocalStore(m_file).getLocal(name)->data(); }

    fs::path m_dir;
    fs::path m_file;
};

// Number 7 and text "7" are stored side by side at the top level and inside an array, so a codec
// that merged them would show in either place.
TEST_F(LocalStoreTest, RoundTripsNestedValuesKeepingNumberTextAndKeyOrder)
{
    Value names = Value::array({Value::object(), Value::object()});
    names[0].set("names", "lumora_7");
    names[0].set("extra", 1);
    names[1].set("names", "7");
    Value nested = Value::object();
    nested.set("z", Value::array({7, "7", true, Value::null(), Value::undefined(), -0.5}));
    nested.set("a", Value::object());
    store("server_2_tovalo",
        {{"zeta", 7}, {"nameArr", names}, {"alpha", "7"}, {"nested", nested}, {"none", Value::null()},
            {"date", Value::date(1767139200000)}});

    Value data = read("server_2_tovalo");
    // The order the keys were set in, which is not alphabetical.
    EXPECT_EQ(data.keys(), (std::vector<std::string> {"zeta", "nameArr", "alpha", "nested", "none", "date"}));
    EXPECT_TRUE(data["zeta"].isNumber());
    EXPECT_TRUE(data["alpha"].isString());
    EXPECT_TRUE(data["nested"]["z"][1].isString());
    EXPECT_TRUE(data["nested"]["z"][0].isNumber());
    EXPECT_EQ(data["nameArr"][0].keys(), (std::vector<std::string> {"names", "extra"}));
    EXPECT_TRUE(data["none"].isNull());
    Value expected = Value::object();
    expected.set("zeta", 7);
    expected.set("nameArr", names);
    expected.set("alpha", "7");
    expected.set("nested", nested);
    expected.set("none", Value::null());
    expected.set("date", Value::date(1767139200000));
    EXPECT_TRUE(data.deepEquals(expected)) << data.dump();
}

TEST_F(LocalStoreTest, GivesOneDataObjectPerNameAndKeepsStoresApart)
{
    LocalStore local(m_file);
    auto a = local.getLocal("orbek");
    // Compares the shared pointers: the same object, not just equal contents.
    EXPECT_EQ(local.getLocal("orbek"), a);
    EXPECT_TRUE(a->data().isObject());
    EXPECT_TRUE(a->data().members().empty());
    a->data().set("nameArr", Value::array());
    ASSERT_TRUE(a->flush());
    auto b = local.getLocal("lumora1");
    b->data().set("name_lumora", "x");
    ASSERT_TRUE(b->flush());
    // Cleared after the other store was written, so a clear that reached beyond its own name would
    // take name_lumora with it.
    ASSERT_TRUE(a->clear());

    EXPECT_TRUE(read("orbek").members().empty());
    EXPECT_EQ(read("lumora1")["name_lumora"].asString(), "x");
}

TEST_F(LocalStoreTest, ACorruptRecordReadsAsAbsentAndTheOthersStay)
{
    store("orbek", {{"a", 1}, {"b", "two"}, {"c", 3}});
    store("lumora1", {{"name_lumora", "kept"}});
    sql("UPDATE records SET value = x'0203' WHERE store = 'orbek' AND key = 'b'"); // A string cut short.

    Value data = read("orbek");
    EXPECT_EQ(data.keys(), (std::vector<std::string> {"a", "c"}));
    EXPECT_EQ(data["c"].asNumber(), 3);
    EXPECT_EQ(read("lumora1")["name_lumora"].asString(), "kept");
}

// Covers a file SQLite cannot open as a database and a sound one whose records table has other
// columns. Both must give an empty store that can be written at once.
TEST_F(LocalStoreTest, AFileThatIsNoDatabaseReadsAsAbsentAndIsSetAside)
{
    struct Case {
        const char* what;
        std::function<void()> spoil;
    };
    const Case cases[] = {
        {"garbage", [&] { std::ofstream(m_file, std::ios::binary) << std::string(5000, 'x'); }},
        {"foreign table", [&] { sql("CREATE TABLE records (x INTEGER); INSERT INTO records VALUES (1);"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the previous case's .broken file too, which would otherwise satisfy the check
        // below.
        fs::remove_all(m_file.parent_path());
        fs::create_directories(m_file.parent_path());
        c.spoil();

        LocalStore local(m_file);
        auto names = local.getLocal("orbek");
        EXPECT_TRUE(names->data().members().empty());
        names->data().set("nameArr", Value::array({"a"}));
        EXPECT_TRUE(names->flush());
        EXPECT_TRUE(fs::exists(fs::path(m_file).concat(".broken")));
        EXPECT_EQ(read("orbek")["nameArr"][0].asString(), "a");
    }
}

TEST_F(LocalStoreTest, ADamagedFileNeverOverwritesTheCopiesSetAsideBefore)
{
    // Five damaged files in turn: the first three are kept under their own
    // names, the later ones are dropped once their records are saved.
    const fs::path first = fs::path(m_file).concat(".broken");
    const fs::path second = fs::path(m_file).concat(".broken.2");
    const fs::path third = fs::path(m_file).concat(".broken.3");
    fs::create_directories(m_file.parent_path());
    // Each round overwrites the database that the round before left, so a new damaged file has to
    // be set aside five times.
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before the store opens it.
        std::ofstream(m_file, std::ios::binary | std::ios::trunc)
            << "damage " << round << std::string(5000, 'x');
        LocalStore local(m_file);
        auto names = local.getLocal("orbek");
        names->data().set("round", round);
        EXPECT_TRUE(names->flush());
    }
    // "damage N" is 8 characters, enough to tell which round a copy came from.
    const auto contents = [](const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::string head(8, '\0');
        in.read(head.data(), 8);
        return head;
    };
    EXPECT_EQ(contents(first), "damage 1");
    EXPECT_EQ(contents(second), "damage 2");
    EXPECT_EQ(contents(third), "damage 3");
    // Counts any name containing .broken, so a fourth copy under an unexpected name would be
    // noticed too.
    size_t copies = 0;
    for (const auto& entry : fs::directory_iterator(m_file.parent_path()))
        copies += entry.path().filename().string().find(".broken") != std::string::npos;
    EXPECT_EQ(copies, 3u);
    EXPECT_EQ(read("orbek")["round"].asNumber(), 5);
}

// The child's exit code tells what went wrong: 0 when the record was read and the flush refused, 1
// when the flush went through, 2 when the record was not read, 3 when the change of user failed.
TEST_F(LocalStoreTest, AStoreInAReadOnlyFolderIsStillRead)
{
    store("orbek", {{"nameArr", Value::array({"player01", "player02"})}});
    const fs::path folder = m_file.parent_path();
    fs::permissions(m_dir, fs::perms::all, fs::perm_options::add); // lets another user reach the folder
    // Without write permission on the folder, SQLite cannot create its side files next to the
    // database either.
    fs::permissions(folder, fs::perms(0555));
    fs::permissions(m_file, fs::perms(0444));
    // Root may write anywhere: the reader runs as nobody then.
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && ::setuid(65534) != 0)
                std::_Exit(3);
            LocalStore local(m_file);
            auto names = local.getLocal("orbek");
            const bool shown = names->data()["nameArr"][1].asString() == "player02";
            names->data().set("nameArr", Value::array({"player03"}));
            const bool refused = !names->flush();
            std::_Exit(shown && refused ? 0 : 1 + !shown);
        },
        ::testing::ExitedWithCode(0), "");
    // Write permission comes back before the final read, and so that TearDown can delete the
    // folder.
    fs::permissions(folder, fs::perms(0755));
    fs::permissions(m_file, fs::perms(0644));
    // Missing permission must not be taken for damage.
    EXPECT_FALSE(fs::exists(fs::path(m_file).concat(".broken")));
    EXPECT_EQ(read("orbek")["nameArr"][0].asString(), "player01");
}

TEST_F(LocalStoreTest, RecordsThatStillReadAreSavedFromADamagedFile)
{
    store("orbek", {{"nameArr", Value::array({"a"})}});
    store("lumora1", {{"name_lumora", "kept"}});
    // An index that points at the wrong page: quick_check fails, the table still reads.
    sql("CREATE INDEX extra ON records(value); PRAGMA writable_schema=ON; "
        "UPDATE sqlite_schema SET rootpage = 1 WHERE name = 'extra';");

    // Opening the file for one store sets it aside and saves the records of all stores, which is
    // why orbek still reads below.
    Value data = read("lumora1");
    EXPECT_TRUE(fs::exists(fs::path(m_file).concat(".broken")));
    EXPECT_EQ(data["name_lumora"].asString(), "kept");
    EXPECT_EQ(read("orbek")["nameArr"][0].asString(), "a");
}

// The first store's flush is complete before the second one's begins, so its new value must stay,
// while the second must come back exactly as it was.
TEST_F(LocalStoreTest, AWriteCutShortBetweenTwoStoresLosesNeither)
{
    store("orbek", {{"v", "old"}});
    store("lumora1", {{"v", "old"}});

    // The process dies inside the second store's transaction, after its old
    // records were deleted.
    EXPECT_EXIT(
        {
            LocalStore::Options options;
            options.duringWrite = [](std::string_view name) {
                // _exit ends the child without running destructors, so nothing gets the chance to
                // roll back or close the database. The first store passes this check and commits.
                if (name == "lumora1")
                    _exit(3);
            };
            LocalStore local(m_file, options);
            auto first = local.getLocal("orbek");
            first->data().set("v", "new");
            first->flush();
            auto second = local.getLocal("lumora1");
            second->data().set("v", "new");
            second->data().set("w", "new");
            second->flush();
        },
        ::testing::ExitedWithCode(3), "");

    EXPECT_EQ(read("orbek")["v"].asString(), "new");
    Value second = read("lumora1");
    EXPECT_EQ(second["v"].asString(), "old");
    // The new key was never committed, so finding it would mean half a write got through.
    EXPECT_FALSE(second.has("w"));
}

TEST_F(LocalStoreTest, ALockedDatabaseFailsTheFlushAndKeepsTheRecords)
{
    store("orbek", {{"v", "old"}});
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.c_str(), &other), SQLITE_OK);
    // In WAL mode this blocks other writers but not readers, so the store below can still be read
    // and it is the flush that fails.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    LocalStore::Options noWait;
    // Fails at once instead of waiting out the default second.
    noWait.busyTimeoutMs = 0;
    LocalStore local(m_file, noWait);
    auto named = local.getLocal("orbek");
    named->data().set("v", "new");
    EXPECT_FALSE(named->flush());

    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    EXPECT_EQ(read("orbek")["v"].asString(), "old");
    // The refused change is still in the data object, so flushing the same store again is enough
    // once the lock is gone.
    EXPECT_TRUE(named->flush());
    EXPECT_EQ(read("orbek")["v"].asString(), "new");
}

TEST_F(LocalStoreTest, AStoreReadWhileLockedKeepsItsRecordsWhenItIsWritten)
{
    store("orbek", {{"nameArr", Value::array({"kept"})}});
    // Another program holds the file for itself: no other connection may read it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(m_file.c_str(), &other), SQLITE_OK);
    // In exclusive locking mode the lock outlasts the COMMIT and is held until the connection
    // closes, which keeps readers out as well.
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr,
                  nullptr),
        SQLITE_OK);

    LocalStore::Options noWait;
    noWait.busyTimeoutMs = 0;
    LocalStore local(m_file, noWait);
    auto named = local.getLocal("orbek");
    EXPECT_TRUE(named->data().members().empty());
    named->data().set("v", 1);
    // The flush first repeats the failed read; as that fails again, it gives up without writing.
    EXPECT_FALSE(named->flush());

    // Closing is what releases the file here; no transaction is open any more.
    sqlite3_close(other);
    // Now the repeated read succeeds and adds nameArr beside v. Writing without it would leave v
    // as the store's sole record.
    EXPECT_TRUE(named->flush());
    Value data = read("orbek");
    EXPECT_EQ(data["nameArr"][0].asString(), "kept");
    EXPECT_EQ(data["v"].asNumber(), 1);
    // A locked file must not be mistaken for a broken one.
    EXPECT_FALSE(fs::exists(fs::path(m_file).concat(".broken")));
}

TEST(LocalStorePath, FollowsXdgDataHome)
{
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer getenv returned.
    std::string keep = saved ? saved : "";
    setenv("XDG_DATA_HOME", "/data/here", 1);
    EXPECT_EQ(LocalStore::defaultPath(), fs::path("/data/here/tovalo/local-store.sqlite"));
    setenv("XDG_DATA_HOME", "relative", 1); // Not absolute: ignored, as XDG asks.
    // Needs HOME to be set and not empty; otherwise the path would start at the temporary folder.
    EXPECT_NE(LocalStore::defaultPath().string().find(".local/share/tovalo"), std::string::npos);
    // Puts the environment back for later tests, keeping "unset" apart from "set to empty".
    if (saved)
        setenv("XDG_DATA_HOME", keep.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

} // namespace
} // namespace platform
