/*
 * Turns an SDL key symbol into a numeric key code or into the character it types. Both lookups
 * handle contiguous runs of symbols by offset and the rest case by case, and both give 0 for a key
 * they do not know.
 */
#include "platform/window/SdlKeys.h"

#include <SDL.h>

namespace platform::window {

uint32_t flashKeyCode(int32_t k)
{
    // SDL's letter symbols are the lower-case ASCII codes, so SDLK_c (99) becomes 65 + 2 = 67,
    // with or without Shift.
    if (k >= SDLK_a && k <= SDLK_z)
        return uint32_t(65 + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return uint32_t(48 + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return uint32_t(112 + (k - SDLK_F1));
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return uint32_t(97 + (k - SDLK_KP_1));
    switch (k) {
    // SDL numbers keypad 0 after keypad 9, outside the run handled above, so it needs its own
    // case.
    case SDLK_KP_0:
        return 96;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return 13;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
        return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
        return 17;
    case SDLK_LALT:
    case SDLK_RALT:
        return 18;
    case SDLK_ESCAPE:
        return 27;
    case SDLK_AC_BACK:
        return 16777238;
    case SDLK_SPACE:
        return 32;
    case SDLK_PAGEUP:
        return 33;
    case SDLK_PAGEDOWN:
        return 34;
    case SDLK_END:
        return 35;
    case SDLK_HOME:
        return 36;
    case SDLK_LEFT:
        return 37;
    case SDLK_UP:
        return 38;
    case SDLK_RIGHT:
        return 39;
    case SDLK_DOWN:
        return 40;
    case SDLK_INSERT:
        return 45;
    case SDLK_DELETE:
        return 46;
    case SDLK_MINUS:
        return 189;
    case SDLK_EQUALS:
        return 187;
    case SDLK_COMMA:
        return 188;
    case SDLK_PERIOD:
        return 190;
    case SDLK_SLASH:
        return 191;
    default:
        return 0;
    }
}

uint32_t flashCharCode(int32_t k, bool shift)
{
    if (k >= SDLK_a && k <= SDLK_z)
        return uint32_t(shift ? 'A' + (k - SDLK_a) : k);
    if (k == SDLK_RETURN || k == SDLK_KP_ENTER)
        return 13;
    if (k == SDLK_BACKSPACE)
        return 8;
    if (k == SDLK_TAB)
        return 9;
    if (k == SDLK_ESCAPE)
        return 27;
    // Shift is ignored here: Shift+1 still gives '1'. Arrow and function keys have symbols far
    // above 126 and end at 0.
    if (k >= 32 && k < 127)
        return uint32_t(k);
    return 0;
}

} // namespace platform::window
