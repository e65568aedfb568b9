/*
 * Filters, formats and delivers log lines to stderr and to an optional in-memory sink. A line
 * enters through write, which holds the settings mutex from the level check to delivery; the sink
 * then takes its own mutex. The locks are always taken in that order, so code holding a sink's
 * mutex must not log.
 */
#include "platform/core/Log.h"

#include <cstdio>

namespace platform::log {

namespace {

struct Settings {
    std::mutex mutex;
    DebugTextSink* sink = nullptr;
    Level minimum = Level::Debug;
    bool toStderr = true;
};

// Built on first use, so logging also works during static initialisation.
Settings& settings()
{
    static Settings instance;
    return instance;
}

} // namespace

std::string_view levelName(Level level)
{
    switch (level) {
    case Level::Debug:
        return "debug";
    case Level::Info:
        return "info";
    case Level::Warn:
        return "warn";
    case Level::Error:
        return "error";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

// A bound of 0 becomes 1, so the newest line is always kept.
DebugTextSink::DebugTextSink(std::size_t maxLines)
    : m_maxLines(maxLines > 0 ? maxLines : 1)
{
}

void DebugTextSink::append(std::string_view line)
{
    std::lock_guard lock(m_mutex);
    // Longer lines are cut to kMaxLineBytes, counted in bytes.
    m_lines.emplace_back(line.substr(0, kMaxLineBytes));
    while (m_lines.size() > m_maxLines)
        m_lines.pop_front();
}

std::vector<std::string> DebugTextSink::lines() const
{
    std::lock_guard lock(m_mutex);
    return {m_lines.begin(), m_lines.end()};
}

std::string DebugTextSink::text() const
{
    std::lock_guard lock(m_mutex);
    std::string joined;
    for (const auto& line : m_lines) {
        if (!joined.empty())
            joined += '\n';
        joined += line;
    }
    return joined;
}

bool DebugTextSink::contains(std::string_view fragment) const
{
    std::lock_guard lock(m_mutex);
    for (const auto& line : m_lines) {
        if (line.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

void DebugTextSink::clear()
{
    std::lock_guard lock(m_mutex);
    m_lines.clear();
}

// Waits for a write in progress, so once a detach returns, the old sink is no longer used by the
// log.
void setDebugSink(DebugTextSink* sink)
{
    std::lock_guard lock(settings().mutex);
    settings().sink = sink;
}

void setMinimumLevel(Level level)
{
    std::lock_guard lock(settings().mutex);
    settings().minimum = level;
}

void setStderrEnabled(bool enabled)
{
    std::lock_guard lock(settings().mutex);
    settings().toStderr = enabled;
}

void write(Level level, std::string_view area, std::string_view message)
{
    Settings& s = settings();
    std::lock_guard lock(s.mutex);
    if (level < s.minimum)
        return;
    std::string line;
    // The brackets, separators and longest level name take 10 characters, so 12 spare ones avoid a
    // second allocation.
    line.reserve(area.size() + message.size() + 12);
    line.append("[").append(levelName(level)).append("] ").append(area).append(": ").append(message);
    if (s.toStderr)
        std::fprintf(stderr, "%s\n", line.c_str());
    if (s.sink)
        s.sink->append(line);
}

} // namespace platform::log
