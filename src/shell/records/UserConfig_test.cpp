/*
 * Checks the remembered names against a real store file, and the tutorial and first-visit state in
 * memory. The fixture gives each test a new directory and store and hands UserConfig a plain
 * pointer to that store. Tests prove that data was written by opening the same file through a
 * second LocalStore or by reopening the first.
 */
#include "shell/records/UserConfig.h"

#include "platform/store/LocalStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

using platform::Value;
using shell::UserConfig;

namespace {

class UserConfigTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's directory;
        // a leftover with the same id is removed next.
        dir = std::filesystem::temp_directory_path() / ("tv-userconfig-" + std::to_string(getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store = std::make_unique<platform::LocalStore>(dir / "store.sqlite");
        UserConfig::reset();
        UserConfig::setLocalStore(store.get());
    }
    void TearDown() override
    {
        // UserConfig does not own the store, so its pointer is cleared before the store is
        // destroyed; the store in turn goes before its directory is deleted.
        UserConfig::setLocalStore(nullptr);
        UserConfig::reset();
        store.reset();
        std::filesystem::remove_all(dir);
    }

    // Takes a Value rather than a text so that tests can also build records whose name has the
    // wrong type.
    static Value record(Value name)
    {
        Value r = Value::object();
        r.set("names", std::move(name));
        return r;
    }

    std::filesystem::path dir;
    std::unique_ptr<platform::LocalStore> store;
};

} // namespace

TEST_F(UserConfigTest, AFreshDeviceGetsAnEmptyStoredList)
{
    // Reading alone must create the list and flush it, which the second store below confirms.
    EXPECT_EQ(UserConfig::NameArray().length(), 0u);
    platform::LocalStore reopened(dir / "store.sqlite");
    EXPECT_TRUE(reopened.getLocal("orbek")->data()["nameArr"].isArray());
}

TEST_F(UserConfigTest, NamesSurviveAndBadRecordsAreSkipped)
{
    Value extra = record("zhang");
    extra.set("password", nullptr); // fields besides `names` are read for the name alone
    // Two of five records pass: 42 is not a text, and the last two have no `names` at all.
    UserConfig::setNameArray(Value::array({record("li"), extra, record(42), Value("loose text"), Value()}));

    // UserConfig still points at the destroyed store until setLocalStore below, so its names must
    // not be read or written in between.
    store.reset();
    store = std::make_unique<platform::LocalStore>(dir / "store.sqlite");
    UserConfig::setLocalStore(store.get());
    const Value names = UserConfig::NameArray();
    ASSERT_EQ(names.length(), 2u);
    EXPECT_EQ(names[0]["names"].toString(), "li");
    EXPECT_EQ(names[1]["names"].toString(), "zhang");
}

TEST_F(UserConfigTest, OnlyTheNewestNamesAreReadAndWrittenBack)
{
    // A planted list far past what anyone signs in with, one bad record among the newest.
    Value planted = Value::array();
    for (int i = 0; i < 5000; ++i)
        planted.push(record("name" + std::to_string(i)));
    planted.push(record(7));
    auto orbek = store->getLocal("orbek");
    orbek->data().set("nameArr", planted);
    orbek->flush();

    Value names = UserConfig::NameArray();
    ASSERT_EQ(names.length(), UserConfig::kRememberedNames);
    // The bad last record takes no place, so the 50 read are name4950 to name4999.
    EXPECT_EQ(names[0]["names"].toString(), "name" + std::to_string(5000 - UserConfig::kRememberedNames));
    EXPECT_EQ(names[names.length() - 1]["names"].toString(), "name4999");

    // This makes 51 records; writing drops the oldest, name4950, so the stored list runs from
    // name4951 to "newest".
    names.push(record("newest"));
    UserConfig::setNameArray(names);
    platform::LocalStore reopened(dir / "store.sqlite");
    const Value stored = reopened.getLocal("orbek")->data()["nameArr"];
    ASSERT_EQ(stored.length(), UserConfig::kRememberedNames);
    EXPECT_EQ(stored[stored.length() - 1]["names"].toString(), "newest");
    EXPECT_EQ(stored[0]["names"].toString(), "name" + std::to_string(5001 - UserConfig::kRememberedNames));
}

TEST_F(UserConfigTest, AStoredListOfTheWrongShapeReadsAsEmpty)
{
    auto orbek = store->getLocal("orbek");
    orbek->data().set("nameArr", "not a list");
    orbek->flush();
    // A text under the key must give an empty list rather than an error.
    EXPECT_EQ(UserConfig::NameArray().length(), 0u);
}

TEST_F(UserConfigTest, SettingTheTaskResetsItsStepAndFlagsLiveInTheReply)
{
    UserConfig::taskPoint = 4;
    UserConfig::setTaskId("#1");
    EXPECT_EQ(UserConfig::taskPoint, 0);
    UserConfig::taskPoint = 2;
    UserConfig::setTaskId("#1"); // the same value still resets
    EXPECT_EQ(UserConfig::taskPoint, 0);

    EXPECT_FALSE(UserConfig::battleResult()); // no reply yet
    // Without a reply there is no object to hold the flag, so this write is lost and the next read
    // is still false.
    UserConfig::set_battleResult(true);
    EXPECT_FALSE(UserConfig::battleResult());
    UserConfig::obj = Value::object();
    UserConfig::obj.set("battleResult", true);
    EXPECT_TRUE(UserConfig::battleResult());
    UserConfig::set_battleResult(false);
    EXPECT_FALSE(UserConfig::obj["battleResult"].toBoolean());
}
