#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/device/ChannelSdk.h"
#include "platform/device/NativeExtension.h"
#include "platform/device/PageBridge.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(PageBridge, WithoutAPageEveryCallIsNotAvailable)
{
    NullPageBridge page;
    EXPECT_FALSE(page.available());
    PageCall answer = page.call("location.reload", {true});
    EXPECT_FALSE(answer.ok);
    EXPECT_EQ(answer.error, "not available");
    page.addCallback("buyOver", [](const std::vector<Value>&) { return Value(); });
}

TEST(PageBridge, TheRecordingPageAnswersAndCallsBack)
{
    RecordingPageBridge page;
    page.answer("getUserInfo", "vip");
    EXPECT_EQ(page.call("getUserInfo").result.asString(), "vip");
    EXPECT_TRUE(page.call("showFlash").ok);
    EXPECT_TRUE(page.call("showFlash").result.isUndefined());
    page.addCallback(
        "buyOver", [](const std::vector<Value>& args) { return Value(args.at(0).toNumber() + 1); });
    EXPECT_EQ(page.callFromPage("buyOver", {41}).asNumber(), 42);
    EXPECT_TRUE(page.callFromPage("nothing").isUndefined());
    page.isAvailable = false;
    EXPECT_EQ(page.call("location.reload", {true}).error, "not available");
    EXPECT_EQ(page.calls(),
        (std::vector<std::string> {"getUserInfo()", "showFlash()", "showFlash()", "location.reload(true)"}));
}

TEST(NativeExtensions, ADeviceWithoutTheExtensionGivesNoContext)
{
    NullNativeExtensions none;
    EXPECT_EQ(none.createContext("com.example.intent", ""), nullptr);

    RecordingNativeExtensions phone;
    EXPECT_EQ(phone.createContext("com.example.intent", ""), nullptr);
    auto installed = phone.install("com.example.intent");
    EXPECT_EQ(phone.createContext("com.example.intent", ""), installed);
}

TEST(NativeExtensions, AnswersTextAndPassesStatusOn)
{
    RecordingNativeExtensions phone;
    auto device = phone.install("com.example.intent");
    device->answer("getMac", "02:00:00:00:00:01");
    device->answer("getNetWorkType", 4); // Not text: no value.
    auto context = phone.createContext("com.example.intent", "");
    EXPECT_EQ(context->call("getMac", {""}), std::optional<std::string>("02:00:00:00:00:01"));
    EXPECT_EQ(context->call("getNetWorkType", {""}), std::nullopt);
    EXPECT_EQ(context->call("missing", {}), std::nullopt);

    std::vector<std::string> heard;
    auto token = context->addEventListener<StatusEvent>(
        StatusEvent::STATUS, [&](StatusEvent& e) { heard.push_back(e.code() + "/" + e.level()); });
    device->sendStatus("pushhome", "home");
    EXPECT_EQ(heard, (std::vector<std::string> {"pushhome/home"}));
    EXPECT_EQ(
        device->calls(), (std::vector<std::string> {"getMac(\"\")", "getNetWorkType(\"\")", "missing()"}));
}

TEST(ChannelSdk, TheNullChannelDoesNothingAndTheRecordingOneCallsBack)
{
    NullChannelSdk none;
    EXPECT_FALSE(none.available());
    EXPECT_TRUE(none.call("getSid").isUndefined());

    RecordingChannelSdk sdk;
    sdk.answer("getSid", "sid-1");
    std::vector<std::string> heard;
    auto token = sdk.addEventListener<ChannelSdkEvent>(ChannelSdkEvent::CALLBACK,
        [&](ChannelSdkEvent& e) { heard.push_back(e.callbackType() + ":" + e.code().toString()); });
    sdk.call("login", {false, "", Value::null()});
    sdk.sendCallback("Login", 0);
    EXPECT_EQ(sdk.call("getSid").asString(), "sid-1");
    EXPECT_EQ(heard, (std::vector<std::string> {"Login:0"}));
    EXPECT_EQ(sdk.calls(), (std::vector<std::string> {"login(false, \"\", null)", "getSid()"}));
}

TEST(ChannelSdk, TheFakeChannelAnswersLoginsAndPaymentsLater)
{
    FakeClock clock;
    MainLoop loop(clock);
    std::vector<std::string> heard;
    {
        FakeChannelSdk sdk(loop, "sid-9");
        auto token
            = sdk.addEventListener<ChannelSdkEvent>(ChannelSdkEvent::CALLBACK, [&](ChannelSdkEvent& e) {
                  heard.push_back(e.callbackType() + ":" + e.code().toString() + ":" + e.message());
              });
        EXPECT_EQ(sdk.call("getSid").asString(), "sid-9");
        sdk.call("login", {false, "", Value::null()});
        EXPECT_TRUE(heard.empty()); // the channel answers later
        loop.runFor(FakeChannelSdk::kAnswerMs);
        sdk.payCode = 2;
        sdk.payMessage = "余额不足";
        sdk.call("pay", {true, 6});
        sdk.loginCode.reset();
        sdk.call("login", {false, "", Value::null()}); // never answered
        loop.runFor(FakeChannelSdk::kAnswerMs);
        sdk.payCode = 1;
        sdk.call("pay", {true, 6});
        EXPECT_EQ(sdk.calls().size(), 5u);
    }
    // Gone before its answer: nothing more is heard.
    loop.runFor(FakeChannelSdk::kAnswerMs);
    EXPECT_EQ(heard, (std::vector<std::string> {"Login:0:", "Pay:2:余额不足"}));
}

} // namespace
} // namespace platform
