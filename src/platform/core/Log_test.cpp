/*
 * Checks line format, level filtering, the sink's bounds and logging from several threads.
 * LogFixture routes the process-wide log into a sink of five lines and restores the defaults
 * afterwards, while the DebugTextSink test appends to a sink directly.
 */
#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace platform::log {
namespace {

// Sends log lines to a sink of its own for the test's length, not to stderr.
struct LogFixture : ::testing::Test {
    DebugTextSink sink {5};
    LogFixture()
    {
        setStderrEnabled(false);
        setDebugSink(&sink);
    }
    // Detaches before the sink member dies, and resets the minimum level because a test may have
    // raised it.
    ~LogFixture() override
    {
        setDebugSink(nullptr);
        setMinimumLevel(Level::Debug);
        setStderrEnabled(true);
    }
};

TEST_F(LogFixture, LinesCarryLevelAreaAndTheJoinedParts)
{
    debug("loop", "frame ", 3);
    info("net", "GET ", std::string("picXml.xml"), " took ", 12.5, " ms");
    warn("loader", "no picture");
    error("store", std::string_view("corrupt record"));
    EXPECT_EQ(sink.lines(),
        (std::vector<std::string> {"[debug] loop: frame 3", "[info] net: GET picXml.xml took 12.5 ms",
            "[warn] loader: no picture", "[error] store: corrupt record"}));
}

TEST_F(LogFixture, MinimumLevelDropsTheLowerLines)
{
    struct Case {
        Level minimum;
        std::size_t kept;
    };
    const Case cases[] = {{Level::Debug, 4}, {Level::Info, 3}, {Level::Warn, 2}, {Level::Error, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(levelName(c.minimum)));
        // The sink is shared by all cases, so each starts from an empty one.
        sink.clear();
        setMinimumLevel(c.minimum);
        debug("a", "d");
        info("a", "i");
        warn("a", "w");
        error("a", "e");
        EXPECT_EQ(sink.lines().size(), c.kept);
    }
}

TEST(DebugTextSink, KeepsTheNewestLinesAndCutsLongOnes)
{
    DebugTextSink sink(3);
    for (int i = 1; i <= 5; ++i)
        sink.append("line " + std::to_string(i));
    EXPECT_EQ(sink.text(), "line 3\nline 4\nline 5");
    sink.append(std::string(DebugTextSink::kMaxLineBytes + 50, 'x'));
    EXPECT_EQ(sink.lines().back().size(), DebugTextSink::kMaxLineBytes);
    EXPECT_EQ(sink.lines().size(), 3u);
}

// Four workers write 800 lines, of which the sink keeps the last five.
TEST_F(LogFixture, WorkersMayLogAtTheSameTime)
{
    std::vector<std::thread> workers;
    for (int w = 0; w < 4; ++w) {
        workers.emplace_back([w] {
            for (int i = 0; i < 200; ++i)
                info("worker", w, ":", i);
        });
    }
    for (auto& worker : workers)
        worker.join();
    auto lines = sink.lines();
    ASSERT_EQ(lines.size(), 5u);
    // Which lines remain depends on scheduling, so only the prefix is checked; rfind at position 0
    // is a starts-with test.
    for (const auto& line : lines)
        EXPECT_EQ(line.rfind("[info] worker: ", 0), 0u) << line;
}

} // namespace
} // namespace platform::log
