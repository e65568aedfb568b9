/*
 * Measures and cuts UTF-8 text by stepping through it one character at a time. The three public
 * functions share one decoder, which returns how many bytes to move on and hands back the code
 * point, so they agree on where characters begin even in malformed text. The decoder moves on by
 * at least one byte, which is what ends their loops.
 */
#include "platform/core/Utf8Length.h"

namespace platform {
namespace {

bool continues(unsigned char byte) noexcept
{
    return (byte & 0xC0) == 0x80;
}

// The bytes of the character at AT: a well-formed sequence whole, anything
// else one byte on its own. Overlong forms pass, as the text fields take them.
std::size_t sequenceAt(std::string_view text, std::size_t at, char32_t& codePoint) noexcept
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1
        : (lead >> 5) == 0x6               ? 2
        : (lead >> 4) == 0xE               ? 3
        : (lead >> 3) == 0x1E              ? 4
                                           : 0;
    // Set before the checks, so each early return below reports U+FFFD for the one byte it skips.
    codePoint = 0xFFFD;
    // AT lies inside TEXT, so the subtraction cannot wrap.
    if (length == 0 || length > text.size() - at)
        return 1;
    // Strips the length marker from the lead byte: the mask is 0x1F for two bytes, 0x0F for three
    // and 0x07 for four.
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (!continues(next))
            return 1;
        value = (value << 6) | (next & 0x3F);
    }
    if (value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 1;
    codePoint = value;
    return length;
}

} // namespace

std::size_t utf16Length(std::string_view text) noexcept
{
    std::size_t units = 0;
    char32_t codePoint = 0;
    for (std::size_t at = 0; at < text.size();) {
        at += sequenceAt(text, at, codePoint);
        units += codePoint > 0xFFFF ? 2 : 1;
    }
    return units;
}

std::size_t codePointCount(std::string_view text) noexcept
{
    std::size_t count = 0;
    char32_t codePoint = 0;
    for (std::size_t at = 0; at < text.size(); at += sequenceAt(text, at, codePoint))
        ++count;
    return count;
}

std::string_view firstCodePoints(std::string_view text, std::size_t count) noexcept
{
    std::size_t at = 0;
    char32_t codePoint = 0;
    for (std::size_t n = 0; n < count && at < text.size(); ++n)
        at += sequenceAt(text, at, codePoint);
    return text.substr(0, at);
}

} // namespace platform
