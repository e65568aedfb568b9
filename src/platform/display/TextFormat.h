// Character and paragraph formatting of text fields, as Flash's TextFormat:
// every field is optional, and applying a format changes only the fields it
// sets. ResolvedTextFormat is the complete format of one character.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform::display {

enum class TextAlign { Left, Center, Right, Justify };

struct TextFormat {
    std::optional<std::string> font;
    std::optional<double> size;
    std::optional<uint32_t> color;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<std::string> url;
    std::optional<TextAlign> align;
    std::optional<double> leading;
    std::optional<double> letterSpacing;
    std::optional<double> indent;
    std::optional<double> leftMargin;
    std::optional<double> rightMargin;
    bool operator==(const TextFormat&) const = default;
};

struct ResolvedTextFormat {
    std::string font = "Times New Roman";
    double size = 12;
    uint32_t color = 0x000000;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::string url;
    TextAlign align = TextAlign::Left;
    double leading = 0;
    double letterSpacing = 0;
    double indent = 0;
    double leftMargin = 0;
    double rightMargin = 0;

    // This format with the fields the other sets (bad numbers are skipped).
    ResolvedTextFormat with(const TextFormat& change) const;
    TextFormat asTextFormat() const;
    bool operator==(const ResolvedTextFormat&) const = default;
};

} // namespace platform::display
