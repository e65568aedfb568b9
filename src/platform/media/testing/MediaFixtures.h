// Small pictures and sounds made on the spot, for tests, benchmarks and
// fuzz seeds, so no binary fixture has to be kept in the tree.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::testing {

// Colour of pixel (x, y) as straight (not premultiplied) 0xAARRGGBB.
using PixelFunction = std::function<std::uint32_t(std::uint32_t x, std::uint32_t y)>;

std::vector<std::uint8_t> makePng(std::uint32_t width, std::uint32_t height, const PixelFunction& pixel);
std::vector<std::uint8_t> makeJpeg(
    std::uint32_t width, std::uint32_t height, const PixelFunction& pixel, int quality = 90);
// Mono 16-bit PCM at 22050 Hz, a quiet tone.
std::vector<std::uint8_t> makeWav(std::uint32_t milliseconds);
// Enough of an Ogg page header to be taken for one; not playable.
std::vector<std::uint8_t> makeOggLookalike();

} // namespace platform::testing
