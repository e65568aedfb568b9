#include "platform/device/DesktopDevice.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sys/wait.h>

namespace platform {
namespace {

TEST(OpenUrl, OpensOnlyWebAddresses)
{
    struct Case {
        std::string_view url;
        bool openable;
    };
    const Case cases[] = {
        {"https://pay.example.com/buy?order=7&key=abc", true},
        {"http://example.com", true},
        {"HTTPS://Example.com/x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-x https://example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(isOpenableUrl(c.url), c.openable);
    }
    log::setStderrEnabled(false);
    DesktopDevice device([](int) {});
    EXPECT_FALSE(device.openUrl("file:///etc/passwd"));
    log::setStderrEnabled(true);
}

TEST(OpenUrl, LogsTheHostAlone)
{
    struct Case {
        std::string_view url;
        std::string_view host;
    };
    const Case cases[] = {
        {"https://pay.example.com/buy?sessionKey=secret", "pay.example.com"},
        {"http://user:password@example.com:8080/x", "example.com:8080"},
        {"https://example.com#token=1", "example.com"},
        {"mailto:someone", "(not a web address)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(urlHostForLog(c.url), c.host);
    }
}

TEST(SpawnProcess, PassesArgumentsWithoutAShell)
{
    namespace fs = std::filesystem;
    std::random_device seed;
    fs::path dir = fs::temp_directory_path() / ("spawn_test_" + std::to_string(seed()));
    fs::create_directories(dir);
    // A shell would run the command substitution and split at the ";".
    const std::string name = "a;b $(touch pwned) 'c'";
    auto pid = spawnProcess("touch", {(dir / name).string()});
    ASSERT_TRUE(pid);
    int status = 0;
    ASSERT_EQ(waitpid(*pid, &status, 0), *pid);
    EXPECT_TRUE(fs::exists(dir / name));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    fs::remove_all(dir);

    log::setStderrEnabled(false);
    EXPECT_FALSE(spawnProcess("no-such-program-anywhere", {}));
    log::setStderrEnabled(true);
}

TEST(RecordingDevice, RecordsWhatTheGameAsks)
{
    RecordingDevice device;
    device.facts = {2400, 1080, 400};
    EXPECT_EQ(device.screen().width, 2400);
    device.setInputMethodEnabled(true);
    EXPECT_TRUE(device.inputMethodEnabled());
    EXPECT_TRUE(device.openUrl("https://example.com/help"));
    EXPECT_FALSE(device.openUrl("file:///x"));
    device.exit(0);
    EXPECT_EQ(device.calls(),
        (std::vector<std::string> {
            "inputMethod on", "openUrl https://example.com/help", "openUrl refused", "exit 0"}));
}

} // namespace
} // namespace platform
