/*
 * Calls AccountService directly on fresh DemoWorlds, with no HTTP in between. The tests cover the
 * reply texts and error codes, that a repeated registration by the same device or channel account
 * returns the same account, and that the passwords told in replies sign in. The last test also
 * sends the world through its JSON form and back, since derived passwords work afterwards only if
 * the service key is kept.
 */
#include "devserver/AccountService.h"
#include "devserver/RequestLog.h"
#include "devserver/WorldFile.h"

#include <gtest/gtest.h>

using devserver::AccountService;
using devserver::DemoWorld;

namespace {

// The cases share one world and run in order, so a registration in one row changes the replies of
// later rows.
TEST(AccountService, NameCheckRegistrationAndTheirFailures)
{
    DemoWorld world;
    struct Case {
        const char* operation;
        AccountService::Form form;
        const char* reply;
    };
    // "player01" is free in the first row, registered in the fourth and so taken in the fifth and
    // sixth. "abc" is under the six characters a name needs, "a:b" holds the reply's separator,
    // and the last row lacks "thirdaccount".
    const Case cases[] = {
        {"client.userverify.php", {{"username", "player01"}}, "ok"},
        {"client.userverify.php", {{"username", "abc"}}, "error:1"},
        {"client.userverify.php", {}, "error:1"},
        {"client.reg.php", {{"username", "player01"}, {"password", "secret"}}, "ok:player01"},
        {"client.userverify.php", {{"username", "player01"}}, "error:2"},
        {"client.reg.php", {{"username", "player01"}, {"password", "other"}}, "error:2"},
        {"client.reg.php", {{"username", "player02"}, {"password", "a:b"}}, "error:1"},
        {"client.starts.php", {{"device", "android"}}, "ok"},
        {"client.loading.php", {{"stepid", "2900"}}, "ok"},
        {"client.thirdreg.php", {{"backinfo", "Jexa平台"}}, "error:1"},
    };
    for (const auto& c : cases) {
        // The distance from the array's start gives the row number, which tells apart rows that
        // call the same operation.
        SCOPED_TRACE(std::string(c.operation) + " #" + std::to_string(&c - cases));
        EXPECT_EQ(AccountService::answer(world, c.operation, c.form), std::string(c.reply));
    }
    EXPECT_EQ(AccountService::answer(world, "client.unknown.php", {}), std::nullopt);
}

// Field 1 "1", then the account name and password at fields 3 and 4.
TEST(AccountService, QuickRegistrationKeepsOneGuestPerDevice)
{
    DemoWorld world;
    const auto first = AccountService::answer(
        world, "client.quickreg.php", {{"deviceudid", "d41d8cd98f00b204e9800998ecf8427e"}});
    const auto again = AccountService::answer(
        world, "client.quickreg.php", {{"deviceudid", "d41d8cd98f00b204e9800998ecf8427e"}});
    const auto other = AccountService::answer(
        world, "client.quickreg.php", {{"deviceudid", "0cc175b9c0f1b6a831c399e269772661"}});
    ASSERT_TRUE(first && again && other);
    // Only the start is compared, because the password after it depends on a random service key.
    EXPECT_TRUE(first->starts_with("ok:1:guest:guest0001:")) << *first;
    // The whole reply must match, password included, though the password is derived a second time.
    EXPECT_EQ(*again, *first);
    EXPECT_TRUE(other->starts_with("ok:1:guest:guest0002:")) << *other;
    // A form without the device id counts as malformed and must not create a guest.
    EXPECT_EQ(AccountService::answer(world, "client.quickreg.php", {}), std::string("error:1"));
}

// "ok", then a field the client skips, the account name and its password.
TEST(AccountService, ChannelRegistrationBindsOneAccountPerChannelAccount)
{
    DemoWorld world;
    const auto first = AccountService::answer(
        world, "client.thirdreg.php", {{"backinfo", "Jexa平台"}, {"thirdaccount", "88"}});
    const auto again = AccountService::answer(
        world, "client.thirdreg.php", {{"backinfo", "Jexa平台"}, {"thirdaccount", "88"}});
    ASSERT_TRUE(first && again);
    // A fresh world counts from 1, so the first bound account is third0001.
    EXPECT_TRUE(first->starts_with("ok:bound:third0001:")) << *first;
    EXPECT_EQ(*again, *first);
}

// The accounts sign in with what the service told; a guest's password is
// derived again, never kept, and the world file holds only hashes.
TEST(AccountService, AccountsSignInWithWhatTheServiceTold)
{
    DemoWorld world;
    ASSERT_EQ(
        AccountService::answer(world, "client.reg.php", {{"username", "player01"}, {"password", "secret"}}),
        std::string("ok:player01"));
    const auto guest = AccountService::answer(world, "client.quickreg.php", {{"deviceudid", "abc"}});
    ASSERT_TRUE(guest);
    // The password is the last field, and being hex digits it holds no ":" that could mislead
    // rfind.
    const std::string guestPassword = guest->substr(guest->rfind(':') + 1);
    EXPECT_TRUE(AccountService::signsIn(world, "player01", "secret"));
    // The wrong password has the right length and differs in the case of one letter.
    EXPECT_FALSE(AccountService::signsIn(world, "player01", "secreT"));
    EXPECT_TRUE(AccountService::signsIn(world, "guest0001", guestPassword));
    EXPECT_FALSE(AccountService::signsIn(world, "guest0001", ""));
    EXPECT_FALSE(AccountService::signsIn(world, "nobody01", "secret"));

    const std::string file = devserver::valueToJson(devserver::worldDocument(world));
    // Neither the registered password nor the derived one may appear in the saved text.
    EXPECT_EQ(file.find("secret"), std::string::npos);
    EXPECT_EQ(file.find(guestPassword), std::string::npos);
    auto again = devserver::worldFromJson(file);
    ASSERT_TRUE(again.ok()) << again.error();
    EXPECT_TRUE(AccountService::signsIn(*again, "player01", "secret"));
    // This holds only if both the service key and the device id came back from the file.
    EXPECT_TRUE(AccountService::signsIn(*again, "guest0001", guestPassword));
    // The reloaded world must find the guest by its device and not create guest0002.
    EXPECT_EQ(AccountService::answer(*again, "client.quickreg.php", {{"deviceudid", "abc"}}), guest);
}

} // namespace
