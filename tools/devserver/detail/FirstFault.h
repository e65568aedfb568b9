// What the stand-in server's readers of data files share: reading stops at
// the first fault, which names where it is ("requests.15[1].fault: unknown
// kind \"slow\"").
//
//   class Reader : public detail::FirstFault { ... return fail(where, "a text"); ... };
#pragma once

#include <string>

namespace devserver::detail {

class FirstFault {
public:
    const std::string& error() const { return m_error; }

    // Keeps the first fault only; always false, so a reader can return it.
    bool fail(const std::string& where, const std::string& why)
    {
        if (m_error.empty())
            m_error = where + ": " + why;
        return false;
    }

private:
    std::string m_error;
};

} // namespace devserver::detail
