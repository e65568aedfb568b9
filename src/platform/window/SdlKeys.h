// SDL key symbols to Flash's key codes (Keyboard constants), and the
// character a key types when no input method is involved.
#pragma once

#include <cstdint>

namespace platform::window {

uint32_t flashKeyCode(int32_t sdlKeycode);
// The code point of a printable ASCII key (shift applied to letters), else 0.
uint32_t flashCharCode(int32_t sdlKeycode, bool shift);

} // namespace platform::window
