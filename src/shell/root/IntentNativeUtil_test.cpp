/*
 * Checks the device wrapper without an extension and with a recording one. Because the wrapper is
 * kept for the whole process, each test sets its extensions, forgets the old wrapper and only then
 * asks for a new one.
 */
#include "shell/root/IntentNativeUtil.h"

#include "platform/device/StatusEvent.h"

#include <gtest/gtest.h>

using shell::IntentNativeUtil;

TEST(IntentNativeUtil, WithoutTheExtensionBothCallsFail)
{
    platform::NullNativeExtensions none;
    IntentNativeUtil::setExtensions(&none);
    IntentNativeUtil::forget();
    EXPECT_EQ(IntentNativeUtil::getInten().getMac(), "failed");
    EXPECT_EQ(IntentNativeUtil::getInten().getWifi(), "failed");
    // The extensions object is local to the test, so the wrapper and the pointer are both dropped
    // before it goes out of scope.
    IntentNativeUtil::forget();
    IntentNativeUtil::setExtensions(nullptr);
}

TEST(IntentNativeUtil, AnswersWithTheExtensionAndPassesStatusOn)
{
    platform::RecordingNativeExtensions phone;
    auto context = phone.install(IntentNativeUtil::extensionId);
    context->answer("getMac", "00:11:22:33:44:55");
    context->answer("getNetWorkType", "wifi");
    IntentNativeUtil::setExtensions(&phone);
    IntentNativeUtil::forget();

    auto& wrapper = IntentNativeUtil::getInten();
    EXPECT_EQ(&wrapper, &IntentNativeUtil::getInten()); // one per process
    EXPECT_EQ(wrapper.getMac(), "00:11:22:33:44:55");
    EXPECT_EQ(wrapper.getWifi(), "wifi");
    // Each function gets one empty string as its argument, and asking for the wrapper twice made
    // no extra call.
    EXPECT_EQ(context->calls(), (std::vector<std::string> {"getMac(\"\")", "getNetWorkType(\"\")"}));

    std::vector<std::string> codes;
    auto token = wrapper.addEventListener<platform::StatusEvent>(platform::StatusEvent::STATUS,
        [&](platform::StatusEvent& status) { codes.push_back(status.code() + "/" + status.level()); });
    context->sendStatus("pushhome", "status");
    EXPECT_EQ(codes, (std::vector<std::string> {"pushhome/status"}));

    // The context still exists, so the answer is empty text and not "failed".
    context->answer("getMac", 42); // not text: no value
    EXPECT_EQ(wrapper.getMac(), "");
    IntentNativeUtil::forget();
    IntentNativeUtil::setExtensions(nullptr);
}
