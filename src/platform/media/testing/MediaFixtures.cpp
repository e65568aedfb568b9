/*
 * Builds PNG, JPEG, WAV and Ogg-like data in memory. The picture makers ask the pixel function for
 * each pixel, row by row from the top, and hand the colour bytes to libpng or libjpeg. The WAV is
 * written field by field through put16() and put32(), which keep its numbers little-endian on any
 * machine.
 */
#include "platform/media/testing/MediaFixtures.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

#include <jpeglib.h>
#include <png.h>

namespace platform::testing {

std::vector<std::uint8_t> makePng(std::uint32_t width, std::uint32_t height, const PixelFunction& pixel)
{
    std::vector<std::uint8_t> rgba(std::size_t(width) * height * 4);
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            std::uint32_t p = pixel(x, y);
            // Four bytes a pixel: at width 4, pixel (1, 2) starts at (2 * 4 + 1) * 4 = 36.
            std::uint8_t* out = &rgba[(std::size_t(y) * width + x) * 4];
            out[0] = (p >> 16) & 0xFF;
            out[1] = (p >> 8) & 0xFF;
            out[2] = p & 0xFF;
            out[3] = p >> 24;
        }
    }
    png_image image {};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer, this call only works out the size; the second one writes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("makePng: cannot size");
    std::vector<std::uint8_t> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error("makePng: cannot write");
    // The second call sets size to the bytes really written, so the vector is cut to that.
    png.resize(size);
    return png;
}

std::vector<std::uint8_t> makeJpeg(
    std::uint32_t width, std::uint32_t height, const PixelFunction& pixel, int quality)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    // Starting from null makes libjpeg allocate the buffer itself; it belongs to the caller, hence
    // the std::free() below once the bytes are copied.
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<std::uint8_t> row(std::size_t(width) * 3);
    while (cinfo.next_scanline < cinfo.image_height) {
        for (std::uint32_t x = 0; x < width; ++x) {
            // JPEG has no alpha, so the top byte is dropped.
            std::uint32_t p = pixel(x, cinfo.next_scanline);
            row[x * 3] = (p >> 16) & 0xFF;
            row[x * 3 + 1] = (p >> 8) & 0xFF;
            row[x * 3 + 2] = p & 0xFF;
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::vector<std::uint8_t> jpeg(buffer, buffer + size);
    std::free(buffer);
    return jpeg;
}

namespace {

// Lowest byte first: 0x01020304 is stored as 04 03 02 01.
void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back((v >> (8 * i)) & 0xFF);
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(v & 0xFF);
    out.push_back(v >> 8);
}

} // namespace

std::vector<std::uint8_t> makeWav(std::uint32_t milliseconds)
{
    const std::uint32_t rate = 22050;
    // Rounds down: 10 ms gives 220 samples, not 220.5. The product fits 32 bits up to 194,783 ms.
    const std::uint32_t samples = rate * milliseconds / 1000;
    std::vector<std::uint8_t> wav;
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    // Counts what follows this field: 36 more header bytes and two for each sample, so 476 for 10
    // ms.
    put32(wav, 36 + samples * 2);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(wav, 16);
    put16(wav, 1); // PCM
    put16(wav, 1); // mono
    put32(wav, rate);
    put32(wav, rate * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    put32(wav, samples * 2);
    // A step of 0.1 radians takes about 63 samples a cycle, near 351 Hz; the peak of 2000 is far
    // below the 32767 a sample can hold.
    for (std::uint32_t i = 0; i < samples; ++i)
        put16(wav, static_cast<std::uint16_t>(static_cast<std::int16_t>(2000 * std::sin(i * 0.1))));
    return wav;
}

std::vector<std::uint8_t> makeOggLookalike()
{
    std::vector<std::uint8_t> ogg = {'O', 'g', 'g', 'S', 0, 2};
    ogg.resize(64, 0);
    return ogg;
}

} // namespace platform::testing
