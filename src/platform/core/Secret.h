// A password, session key or token. Printing it (operator<<, log calls)
// yields "***"; it does not convert to a string, so reaching the text takes
// an explicit reveal() at the one place that must send it.
//
//   request.set("password", password.reveal());
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace platform {

class Secret {
public:
    static constexpr std::string_view kMask = "***";

    Secret() = default;
    explicit Secret(std::string value);
    Secret(const Secret&) = default;
    Secret(Secret&& other) noexcept;
    Secret& operator=(const Secret& other);
    Secret& operator=(Secret&& other) noexcept;
    ~Secret();

    const std::string& reveal() const { return m_value; }
    bool empty() const { return m_value.empty(); }
    // Overwrites the text before dropping it, so it does not linger in memory.
    void clear();

    bool operator==(const Secret& other) const { return m_value == other.m_value; }

private:
    std::string m_value;
};

std::ostream& operator<<(std::ostream& out, const Secret& secret);

} // namespace platform
