#include "platform/device/ReachabilityMonitor.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// A probe whose answers the test gives, one per question.
struct ScriptedProbe {
    std::vector<std::function<void(bool)>> waiting;
    int asked = 0;

    ReachabilityMonitor::Probe probe()
    {
        return [this](const std::string&, std::function<void(bool)> done) {
            ++asked;
            waiting.push_back(std::move(done));
        };
    }
    void answer(bool reachable)
    {
        ASSERT_FALSE(waiting.empty());
        auto done = std::move(waiting.front());
        waiting.erase(waiting.begin());
        done(reachable);
    }
};

class Reachability : public ::testing::Test {
protected:
    void SetUp() override { log::setStderrEnabled(false); }
    void TearDown() override { log::setStderrEnabled(true); }

    FakeClock clock;
    MainLoop loop {clock, 0};
    ScriptedProbe probe;
};

TEST_F(Reachability, ReportsTheFirstAnswerAndEachChange)
{
    ReachabilityMonitor monitor(loop, probe.probe(), "https://check.example.com/ping", 1000);
    std::vector<std::string> heard;
    auto token = monitor.addEventListener<StatusEvent>(
        StatusEvent::STATUS, [&](StatusEvent& e) { heard.push_back(e.code()); });
    EXPECT_FALSE(monitor.available());
    monitor.start();
    EXPECT_EQ(probe.asked, 1);
    probe.answer(false);
    EXPECT_EQ(heard, (std::vector<std::string> {"Service.unavailable"}));

    loop.runFor(1000);
    EXPECT_EQ(probe.asked, 2);
    probe.answer(false); // No change: no event.
    loop.runFor(1000);
    probe.answer(true);
    EXPECT_TRUE(monitor.available());
    EXPECT_EQ(heard, (std::vector<std::string> {"Service.unavailable", "Service.available"}));

    monitor.stop();
    loop.runFor(5000);
    EXPECT_EQ(probe.asked, 3);
}

TEST_F(Reachability, AnAnswerAfterTheMonitorIsGoneIsIgnored)
{
    {
        ReachabilityMonitor monitor(loop, probe.probe(), "https://check.example.com/ping");
        monitor.start();
    }
    probe.answer(true);
    loop.runFor(ReachabilityMonitor::kDefaultPollMs * 2);
    EXPECT_EQ(probe.asked, 1);
}

} // namespace
} // namespace platform
