#include "platform/core/Secret.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace platform {
namespace {

// The text is reached only through reveal(): no conversion lets it slip
// into a string, a log call or a concatenation by mistake.
static_assert(!std::is_convertible_v<Secret, std::string>);
static_assert(!std::is_convertible_v<Secret, std::string_view>);
static_assert(!std::is_constructible_v<std::string, Secret>);
static_assert(!std::is_convertible_v<std::string, Secret>, "making one is explicit too");

TEST(Secret, PrintsAsAMaskInStreamsAndLogLines)
{
    const Secret key("s3ss10n-key");
    std::ostringstream out;
    out << "key=" << key;
    EXPECT_EQ(out.str(), "key=***");

    log::DebugTextSink sink;
    log::setStderrEnabled(false);
    log::setDebugSink(&sink);
    log::info("gateway", "signing in with ", key);
    log::warn("gateway", key);
    log::setDebugSink(nullptr);
    log::setStderrEnabled(true);
    EXPECT_EQ(sink.text(), "[info] gateway: signing in with ***\n[warn] gateway: ***");
}

TEST(Secret, RevealGivesTheTextAndClearOrMoveLeaveNothingBehind)
{
    Secret password("hunter2");
    EXPECT_EQ(password.reveal(), "hunter2");

    Secret moved = std::move(password);
    EXPECT_EQ(moved.reveal(), "hunter2");
    EXPECT_TRUE(password.empty()); // NOLINT(bugprone-use-after-move): the moved-from state is the point.

    Secret copy = moved;
    EXPECT_EQ(copy, moved);
    copy.clear();
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(moved.reveal(), "hunter2");
}

} // namespace
} // namespace platform
