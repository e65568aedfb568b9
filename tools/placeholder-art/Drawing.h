// What a placeholder looks like: a clean panel in a calm colour picked from
// its name (the same on every build), the name in small text, and the size
// where there is room. Buttons get lighter and darker states; sounds are
// short sine tones.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace placeholder {

enum class Look { Panel, Up, Over, Down, Selected };

using Bytes = std::vector<std::uint8_t>;

// A PNG of WIDTH x HEIGHT showing LABEL.
Bytes panelPng(std::string_view label, int width, int height, Look look = Look::Panel);
// A PNG holding FRAMES frames of WIDTH x HEIGHT in COLUMNS columns, row by
// row, each numbered, so a playing clip shows its progress.
Bytes clipPng(std::string_view label, int width, int height, int frames, int columns);
// A 16-bit mono WAV at 22,050 Hz: a sine tone with soft ends.
Bytes toneWav(int milliseconds, int hertz);

} // namespace placeholder
