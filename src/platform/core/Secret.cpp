#include "platform/core/Secret.h"

#include <cstring>
#include <ostream>

namespace platform {

Secret::Secret(std::string value)
    : m_value(std::move(value))
{
}

Secret::Secret(Secret&& other) noexcept
    : m_value(std::move(other.m_value))
{
    other.clear();
}

Secret& Secret::operator=(const Secret& other)
{
    if (this != &other) {
        clear();
        m_value = other.m_value;
    }
    return *this;
}

Secret& Secret::operator=(Secret&& other) noexcept
{
    if (this != &other) {
        clear();
        m_value = std::move(other.m_value);
        other.clear();
    }
    return *this;
}

Secret::~Secret()
{
    clear();
}

void Secret::clear()
{
    // The whole buffer, since a short string moved away leaves its characters
    // behind; explicit_bzero is not optimised away like a memset before free.
    explicit_bzero(m_value.data(), m_value.capacity());
    m_value.clear();
}

std::ostream& operator<<(std::ostream& out, const Secret&)
{
    return out << Secret::kMask;
}

} // namespace platform
