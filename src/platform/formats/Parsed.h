// What a parser of outside bytes gives: the value, or why there is none.
//
//   Parsed<Value> doc = parseJson(text);
//   if (!doc)
//       log::info("serverList", doc.error());
//   else
//       use(*doc);
#pragma once

#include <cassert>
#include <optional>
#include <string>
#include <utility>

namespace platform {

template <class T> class [[nodiscard]] Parsed {
public:
    Parsed(T value)
        : m_value(std::move(value))
    {
    }

    static Parsed failure(std::string why)
    {
        Parsed p;
        p.m_error = std::move(why);
        return p;
    }

    bool ok() const noexcept { return m_value.has_value(); }
    explicit operator bool() const noexcept { return ok(); }

    T& value() &
    {
        assert(ok());
        return *m_value;
    }
    const T& value() const&
    {
        assert(ok());
        return *m_value;
    }
    T&& value() &&
    {
        assert(ok());
        return std::move(*m_value);
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // Empty when the value is there.
    const std::string& error() const noexcept { return m_error; }

private:
    Parsed() = default;

    std::optional<T> m_value;
    std::string m_error;
};

} // namespace platform
