// Draws the placeholders in one theme (what each shows is decided by
// Theme.h's rules): night-blue plates with gold rims, pale fields, glossy
// buttons coloured by where they lead, a floodlit pitch behind full
// screens, and badges, jerseys, portraits and icons that tell their kind
// and tell choices apart. Every picture with room carries its name in small
// print in the bottom-right corner. Sounds are short sine tones.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace placeholder {

enum class Look { Picture, ButtonUp, ButtonOver, ButtonDown, TabUp, TabSelected };

using Bytes = std::vector<std::uint8_t>;

// A PNG of WIDTH x HEIGHT for the picture at PATH (a class name, or a loose
// picture's path under the served root), as LOOK for a skin's state.
Bytes picturePng(std::string_view path, int width, int height, Look look = Look::Picture);
// A PNG holding FRAMES frames of WIDTH x HEIGHT in COLUMNS columns, row by
// row, each numbered, so a playing clip shows its progress; a frame larger
// than a card (420 x 160) is clear around the card in its middle.
Bytes clipPng(std::string_view label, int width, int height, int frames, int columns);
// A PNG of FRAMES frames of WIDTH x HEIGHT side by side, each showing LABEL
// large, a little lighter frame by frame, for pictures cut into frames.
Bytes stripPng(std::string_view label, int width, int height, int frames);
// FRAMES see-through frames of WIDTH x HEIGHT side by side, a soft light
// crossing them from left to right: an effect laid over a scene, which must
// leave what lies under it readable.
Bytes effectPng(int width, int height, int frames);
// A 16-bit mono WAV at 22,050 Hz: a sine tone with soft ends.
Bytes toneWav(int milliseconds, int hertz);

} // namespace placeholder
