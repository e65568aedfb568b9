// The text clipboard input fields copy to and paste from. The window
// backend gives the system's; tests and the headless backend keep it in
// memory.
#pragma once

#include <string>

namespace platform::display {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string text() const = 0;
    virtual void setText(const std::string& text) = 0;
};

class MemoryClipboard final : public Clipboard {
public:
    std::string text() const override { return m_text; }
    void setText(const std::string& text) override { m_text = text; }

private:
    std::string m_text;
};

} // namespace platform::display
