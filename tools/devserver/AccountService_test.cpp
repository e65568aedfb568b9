#include "devserver/AccountService.h"

#include <gtest/gtest.h>

using devserver::AccountService;

namespace {

TEST(AccountService, NameCheckRegistrationAndTheirFailures)
{
    AccountService service;
    struct Case {
        const char* operation;
        AccountService::Form form;
        const char* reply;
    };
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
        SCOPED_TRACE(std::string(c.operation) + " #" + std::to_string(&c - cases));
        EXPECT_EQ(service.answer(c.operation, c.form), std::string(c.reply));
    }
    EXPECT_EQ(service.answer("client.unknown.php", {}), std::nullopt);
}

// Field 1 "1", then the account name and password at fields 3 and 4.
TEST(AccountService, QuickRegistrationKeepsOneGuestPerDevice)
{
    AccountService service;
    const auto first
        = service.answer("client.quickreg.php", {{"deviceudid", "d41d8cd98f00b204e9800998ecf8427e"}});
    const auto again
        = service.answer("client.quickreg.php", {{"deviceudid", "d41d8cd98f00b204e9800998ecf8427e"}});
    const auto other
        = service.answer("client.quickreg.php", {{"deviceudid", "0cc175b9c0f1b6a831c399e269772661"}});
    ASSERT_TRUE(first && again && other);
    EXPECT_TRUE(first->starts_with("ok:1:guest:guest0001:")) << *first;
    EXPECT_EQ(*again, *first);
    EXPECT_TRUE(other->starts_with("ok:1:guest:guest0002:")) << *other;
    EXPECT_EQ(service.answer("client.quickreg.php", {}), std::string("error:1"));
}

// "ok", then a field the client skips, the account name and its password.
TEST(AccountService, ChannelRegistrationBindsOneAccountPerChannelAccount)
{
    AccountService service;
    const auto first
        = service.answer("client.thirdreg.php", {{"backinfo", "Jexa平台"}, {"thirdaccount", "88"}});
    const auto again
        = service.answer("client.thirdreg.php", {{"backinfo", "Jexa平台"}, {"thirdaccount", "88"}});
    ASSERT_TRUE(first && again);
    EXPECT_TRUE(first->starts_with("ok:bound:third0001:")) << *first;
    EXPECT_EQ(*again, *first);
}

} // namespace
