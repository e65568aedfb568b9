// Levelled log lines to stderr, and an optional bounded debug text sink that
// the client's debug view reads. Callable from any thread.
//
//   log::warn("loader", "no picture ", name, " in ", library);
//
// Parts are joined with operator<<, so a Secret prints as "***".
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform::log {

enum class Level { Debug, Info, Warn, Error };

std::string_view levelName(Level level);

// Keeps the newest lines; the oldest are dropped past the bound.
class DebugTextSink {
public:
    static constexpr std::size_t kMaxLineBytes = 2000;

    explicit DebugTextSink(std::size_t maxLines = 500);

    void append(std::string_view line);
    std::vector<std::string> lines() const;
    std::string text() const; // Lines joined by "\n".
    bool contains(std::string_view fragment) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::size_t m_maxLines;
    std::deque<std::string> m_lines;
};

// The log's settings are process-wide: one stderr, one debug view.
// The sink must stay alive until it is detached with nullptr.
void setDebugSink(DebugTextSink* sink);
void setMinimumLevel(Level level);
// Tests that provoke errors on purpose turn stderr off to keep their output readable.
void setStderrEnabled(bool enabled);

void write(Level level, std::string_view area, std::string_view message);

namespace detail {
template <class... Parts> void join(Level level, std::string_view area, const Parts&... parts)
{
    if constexpr (sizeof...(Parts) == 1 && (std::is_convertible_v<const Parts&, std::string_view> && ...)) {
        write(level, area, std::string_view(parts...));
    } else {
        std::ostringstream out;
        (out << ... << parts);
        write(level, area, out.str());
    }
}
} // namespace detail

template <class... Parts> void debug(std::string_view area, const Parts&... parts)
{
    detail::join(Level::Debug, area, parts...);
}
template <class... Parts> void info(std::string_view area, const Parts&... parts)
{
    detail::join(Level::Info, area, parts...);
}
template <class... Parts> void warn(std::string_view area, const Parts&... parts)
{
    detail::join(Level::Warn, area, parts...);
}
template <class... Parts> void error(std::string_view area, const Parts&... parts)
{
    detail::join(Level::Error, area, parts...);
}

} // namespace platform::log
