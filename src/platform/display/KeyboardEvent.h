// Key presses, sent to the object that has the stage's focus (or the stage).
// Key codes are Flash's (Keyboard constants below); charCode is the Unicode
// code point the key types, 0 for none.
#pragma once

#include "platform/core/Event.h"

#include <cstdint>
#include <string_view>

namespace platform::display {

namespace Keyboard {
constexpr uint32_t BACKSPACE = 8;
constexpr uint32_t TAB = 9;
constexpr uint32_t ENTER = 13;
constexpr uint32_t SHIFT = 16;
constexpr uint32_t CONTROL = 17;
constexpr uint32_t ESCAPE = 27;
constexpr uint32_t SPACE = 32;
constexpr uint32_t PAGE_UP = 33;
constexpr uint32_t PAGE_DOWN = 34;
constexpr uint32_t END = 35;
constexpr uint32_t HOME = 36;
constexpr uint32_t LEFT = 37;
constexpr uint32_t UP = 38;
constexpr uint32_t RIGHT = 39;
constexpr uint32_t DOWN = 40;
constexpr uint32_t DELETE = 46;
constexpr uint32_t A = 65;
constexpr uint32_t C = 67;
constexpr uint32_t V = 86;
constexpr uint32_t X = 88;
constexpr uint32_t BACK = 16777238; // a phone's back key
} // namespace Keyboard

class KeyboardEvent : public Event {
public:
    static constexpr std::string_view KEY_DOWN = "keyDown";
    static constexpr std::string_view KEY_UP = "keyUp";

    KeyboardEvent(std::string_view type, uint32_t keyCode, uint32_t charCode = 0);

    uint32_t keyCode() const { return m_keyCode; }
    uint32_t charCode() const { return m_charCode; }
    bool shiftKey = false;
    bool ctrlKey = false;
    bool altKey = false;

private:
    uint32_t m_keyCode;
    uint32_t m_charCode;
};

} // namespace platform::display
