// Reads the HTML subset of text fields into characters with formats: font
// (color, size, face), b, i, u, br, p (align), a (href), textformat
// (leading, indent, margins), span; the usual entities and numeric ones.
// Unknown tags keep their content; stray closing tags are ignored. Input
// that is not HTML at all (an unterminated tag, nesting past the limit)
// gives no result, and the field shows it as plain text.
#pragma once

#include "platform/display/TextFormat.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::display {

struct StyledText {
    std::u32string text;
    std::vector<uint32_t> formatOf; // one per character
    std::vector<ResolvedTextFormat> formats;

    uint32_t intern(const ResolvedTextFormat& format);
    void append(std::u32string_view chars, const ResolvedTextFormat& format);
};

constexpr size_t kMaxHtmlBytes = 1u << 20;
constexpr int kMaxHtmlDepth = 64;

std::optional<StyledText> parseHtmlText(std::string_view html, const ResolvedTextFormat& base);

// UTF-8 to code points (bad bytes become U+FFFD) and back.
std::u32string utf8ToU32(std::string_view utf8);
// The same into OUT, whose room is kept.
void utf8ToU32(std::string_view utf8, std::u32string& out);
std::string u32ToUtf8(std::u32string_view text);

} // namespace platform::display
