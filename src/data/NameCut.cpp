#include "data/NameCut.h"

namespace data {
namespace {

bool continues(unsigned char byte) noexcept
{
    return (byte & 0xC0) == 0x80;
}

// Byte offset after the first COUNT characters of TEXT (its size when it has fewer).
std::size_t offsetAfter(std::string_view text, std::size_t count) noexcept
{
    std::size_t at = 0;
    for (std::size_t n = 0; n < count && at < text.size(); ++n) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // The lead byte says how long the sequence is; a stray byte stands alone.
        std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::size_t end = at + 1;
        while (end < text.size() && end < at + length && continues(static_cast<unsigned char>(text[end]))) {
            ++end;
        }
        at = end;
    }
    return at;
}

} // namespace

std::size_t characterCount(std::string_view text) noexcept
{
    std::size_t count = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        at = offsetAfter(text.substr(at), 1) + at;
        ++count;
    }
    return count;
}

std::string cutName(std::string_view name, std::size_t maxChars, std::string_view mark)
{
    const std::size_t end = offsetAfter(name, maxChars);
    std::string out(name.substr(0, end));
    if (end < name.size()) {
        out += mark;
    }
    return out;
}

} // namespace data
