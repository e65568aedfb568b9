// Writes the seed corpora of the picture, ZIP and asset-library fuzz targets:
// PNG and JPEG pictures of several kinds, archives with stored and deflated
// entries in nested folders, and libraries of every class kind, each also
// with a damaged picture inside a sound archive. Run it again after a
// change of the formats, from the source folder:
//
//   build/default/tests/fuzz/make_fuzz_seeds tests/fuzz/corpus
#include "platform/formats/ZipWriter.h"
#include "platform/media/testing/MediaFixtures.h"

#include <jpeglib.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
namespace fs = std::filesystem;
using platform::ZipWriter;

// Gives a pixel as 0xAARRGGBB from its position alone, so each run draws the same pictures. Every
// color channel keeps the low byte of its product: pattern(1, 1) is 0xFF253B00, that is red 37,
// green 59, blue 0.
std::uint32_t pattern(std::uint32_t x, std::uint32_t y)
{
    // One pixel in three along a row is half transparent: (0, 0) and (1, 2) get 0x80, (1, 0) gets
    // 0xFF.
    const std::uint32_t alpha = (x + y) % 3 == 0 ? 0x80 : 0xFF;
    return alpha << 24 | ((x * 37) & 0xFF) << 16 | ((y * 59) & 0xFF) << 8 | ((x ^ y) * 23 & 0xFF);
}

// A PNG through libpng's full writer, which can do what the simplified one
// cannot: palettes with transparency, 16-bit and low bit depths, interlacing.
Bytes writePng(std::uint32_t width, std::uint32_t height, int colorType, int bitDepth, bool interlaced)
{
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back here, after its default handler has printed a
    // message of its own. The jump target has to be set before the calls below, which may raise
    // one.
    if (setjmp(png_jmpbuf(png))) {
        std::fprintf(stderr, "png: cannot write\n");
        std::exit(1);
    }
    // libpng hands the address of the output vector back through png_get_io_ptr, so the vector
    // must stay in place until png_write_end has returned.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t size) {
            auto* bytes = static_cast<Bytes*>(png_get_io_ptr(p));
            bytes->insert(bytes->end(), data, data + size);
        },
        nullptr);
    // The header comes first because the permitted palette length depends on its bit depth.
    png_set_IHDR(png, info, width, height, bitDepth, colorType,
        interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
        PNG_FILTER_TYPE_DEFAULT);
    if (colorType == PNG_COLOR_TYPE_PALETTE) {
        png_color palette[16];
        png_byte alpha[16];
        for (int i = 0; i < 16; ++i) {
            palette[i] = {png_byte(i * 16), png_byte(255 - i * 16), png_byte(i * 7)};
            alpha[i] = png_byte(i * 17);
        }
        // A palette may hold no more entries than the bit depth can index: 2 bits give 4 and 4
        // bits give 16. Greater depths stop at the 16 entries the arrays hold.
        png_set_PLTE(png, info, palette, 1 << std::min(bitDepth, 4));
        png_set_tRNS(png, info, alpha, 1 << std::min(bitDepth, 4), nullptr);
    }
    if (colorType == PNG_COLOR_TYPE_RGB) {
        png_color_16 key {};
        key.red = 37;
        key.green = 59;
        key.blue = 0;
        // A picture with neither palette nor alpha channel marks transparency by one key color, so
        // the alpha array is null and its count zero.
        png_set_tRNS(png, info, nullptr, 0, &key);
        png_set_gAMA(png, info, 0.45455);
    }
    // Writes out the header and the chunks set so far, so palette, transparency and gamma must be
    // in place by now.
    png_write_info(png, info);
    const int channels = colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_PALETTE ? 1
        : colorType == PNG_COLOR_TYPE_GRAY_ALPHA                                                 ? 2
        : colorType == PNG_COLOR_TYPE_RGB                                                        ? 3
                                                                                                 : 4;
    // Pixels below 8 bits are packed and each row is rounded up to whole bytes: 7 pixels of 1 bit
    // take 1 byte, 11 of 4 bits take 6, and 10 RGBA pixels of 16 bits take 80.
    const size_t rowBytes = (size_t(width) * channels * bitDepth + 7) / 8;
    std::vector<Bytes> rows(height, Bytes(rowBytes));
    for (std::uint32_t y = 0; y < height; ++y) {
        // Fills raw bytes rather than pixels, so one loop serves all color types and depths. Bytes
        // 0 to 3 take the pattern's blue, green, red and alpha in turn, then the cycle repeats.
        for (size_t i = 0; i < rowBytes; ++i)
            rows[y][i] = std::uint8_t(pattern(std::uint32_t(i), y) >> (8 * (i % 4)));
    }
    std::vector<png_bytep> pointers;
    for (auto& row : rows)
        pointers.push_back(row.data());
    // Interlacing passes over the rows several times, so libpng gets the whole picture at once.
    // The pointers lead into the row vectors, which must not be resized before this call.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Choices for one JPEG. The defaults give a sequential, Huffman-coded color picture.
struct JpegKind {
    bool gray = false;
    bool progressive = false;
    bool arithmetic = false;
    // Restart interval in rows of coded blocks; 0 turns restarts off.
    int restartRows = 0;
    // 2 halves the chroma in both directions (4:2:0), 1 keeps it at full size (4:4:4). Gray
    // pictures ignore it.
    int sampling = 2; // horizontal and vertical factor of luma
    int quality = 85;
};

Bytes writeJpeg(std::uint32_t width, std::uint32_t height, const JpegKind& kind)
{
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    // The standard handler ends the process on a fatal error, so this writer needs no jump target
    // as the PNG one does.
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Given a null buffer, the library allocates one and may replace it as the data grows. Pointer
    // and size are final only after jpeg_finish_compress.
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = width;
    cinfo.image_height = height;
    cinfo.input_components = kind.gray ? 1 : 3;
    cinfo.in_color_space = kind.gray ? JCS_GRAYSCALE : JCS_RGB;
    // Reads the input color space, so that is set first. It also resets quality, sampling and
    // coding mode, so those follow it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, kind.quality, TRUE);
    if (!kind.gray) {
        cinfo.comp_info[0].h_samp_factor = kind.sampling;
        cinfo.comp_info[0].v_samp_factor = kind.sampling;
    }
    if (kind.progressive)
        jpeg_simple_progression(&cinfo);
    cinfo.arith_code = kind.arithmetic ? TRUE : FALSE;
    // Optimized tables belong to Huffman coding and are turned off when arithmetic coding is on.
    cinfo.optimize_coding = kind.arithmetic ? FALSE : TRUE;
    cinfo.restart_in_rows = kind.restartRows;
    jpeg_start_compress(&cinfo, TRUE);
    const char comment[] = "fuzz seed";
    // A marker may be written only after the start and before the first scanline. The length
    // leaves out the closing zero, giving 9 bytes.
    jpeg_write_marker(&cinfo, JPEG_COM, reinterpret_cast<const JOCTET*>(comment), sizeof comment - 1);
    // Three bytes a pixel is enough for either kind; a gray row uses the first third.
    Bytes row(size_t(width) * 3);
    // jpeg_write_scanlines advances next_scanline, which both ends this loop and selects the
    // pattern row.
    while (cinfo.next_scanline < cinfo.image_height) {
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::uint32_t p = pattern(x, cinfo.next_scanline);
            // Red, green and blue sit at shifts 16, 8 and 0, and alpha is dropped. With one
            // component, only red is used as the gray level.
            for (int c = 0; c < cinfo.input_components; ++c)
                row[size_t(x) * cinfo.input_components + c] = std::uint8_t(p >> (16 - 8 * c));
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&cinfo, rows, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    // Destroying the compressor leaves the output buffer to the caller, so it is copied here and
    // then freed with the C allocator that made it.
    Bytes jpeg(buffer, buffer + size);
    std::free(buffer);
    return jpeg;
}

// FILL only adds entries; finishing the archive and ending the program on failure happen here, so
// the callers below need no error path.
Bytes zipOf(const std::function<void(ZipWriter&)>& fill)
{
    ZipWriter zip;
    fill(zip);
    auto archive = zip.finish();
    if (!archive) {
        std::fprintf(stderr, "zip: %s\n", archive.error().c_str());
        std::exit(1);
    }
    return *archive;
}

// Creates the folders on the way and replaces a file of the same name, so a repeated run refreshes
// the corpus in place.
void save(const fs::path& file, const Bytes& bytes)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Keeps the first KEEP bytes. The minimum matters: resizing past the end would append zeros
// instead of leaving short input alone.
Bytes cut(Bytes bytes, size_t keep)
{
    bytes.resize(std::min(keep, bytes.size()));
    return bytes;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_fuzz_seeds CORPUS_DIR\n");
        return 2;
    }
    const fs::path corpus = argv[1];
    const fs::path pictures = corpus / "picture";
    const fs::path zips = corpus / "zip";
    const fs::path libraries = corpus / "asset_library";

    // Pictures.
    save(pictures / "gray_1bit_7x5.png", writePng(7, 5, PNG_COLOR_TYPE_GRAY, 1, false));
    // Two bytes a sample make 18-byte rows, spread over the interlacing passes.
    save(pictures / "gray_16bit_interlaced_9x9.png", writePng(9, 9, PNG_COLOR_TYPE_GRAY, 16, true));
    save(pictures / "gray_alpha_8x3.png", writePng(8, 3, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false));
    save(pictures / "palette_4bit_trns_11x6.png", writePng(11, 6, PNG_COLOR_TYPE_PALETTE, 4, false));
    // Five 2-bit pixels need 10 bits, so the second byte of each row is only partly used.
    save(pictures / "palette_2bit_interlaced_5x13.png", writePng(5, 13, PNG_COLOR_TYPE_PALETTE, 2, true));
    save(pictures / "rgb_trns_gamma_6x4.png", writePng(6, 4, PNG_COLOR_TYPE_RGB, 8, false));
    save(pictures / "rgba_16bit_interlaced_10x7.png", writePng(10, 7, PNG_COLOR_TYPE_RGB_ALPHA, 16, true));
    save(pictures / "rgb_444_16x8.jpg", writeJpeg(16, 8, {.sampling = 1}));
    save(pictures / "gray_progressive_13x9.jpg", writeJpeg(13, 9, {.gray = true, .progressive = true}));
    // 4:2:0 codes blocks of 16 by 16 pixels, so a 17 by 11 picture needs two across and padding at
    // both edges.
    save(pictures / "rgb_progressive_420_17x11.jpg", writeJpeg(17, 11, {.progressive = true}));
    save(pictures / "rgb_arithmetic_restarts_24x16.jpg",
        writeJpeg(24, 16, {.arithmetic = true, .restartRows = 1, .quality = 40}));
    save(pictures / "rgb_cut_short.jpg", cut(writeJpeg(20, 12, {}), 300));
    // Signature and header take 33 bytes and the next chunk's length and type 8 more, so 80 keeps
    // 39 bytes of pixel data.
    save(pictures / "rgba_cut_in_idat.png", cut(writePng(12, 12, PNG_COLOR_TYPE_RGB_ALPHA, 8, false), 80));

    // Archives.
    const Bytes png = platform::testing::makePng(6, 4, pattern);
    const Bytes jpg = writeJpeg(8, 8, {});
    // The same PNG goes in twice, stored and with the default method, so one archive holds both
    // forms. The empty entry covers a length of zero.
    save(zips / "nested_folders_mixed.zip", zipOf([&](ZipWriter& zip) {
        zip.add("readme.txt", std::string_view("俱乐部 assets, deflated\n"));
        zip.add("pics/ui/buttons/ok.png", png, ZipWriter::Compression::Store);
        zip.add("pics/ui/buttons/ok_over.png", png);
        zip.add("pics/players/2001.jpg", jpg, ZipWriter::Compression::Store);
        zip.add("data/empty.bin", std::string_view(""), ZipWriter::Compression::Store);
        zip.add("data/deep/a/b/c/d/text.xml", std::string_view("<a><b c=\"1\"/></a>"));
    }));
    save(zips / "repetitive_deflated.zip", zipOf([&](ZipWriter& zip) {
        // The 6005-byte text repeats far beyond deflate's longest match of 258 bytes, so it takes
        // many back references. The temporary string lives until the call returns, which keeps the
        // view valid.
        zip.add("rows.tsv", std::string_view(std::string(4000, 'x') + "\t1\t2\n" + std::string(2000, 'y')));
        zip.add("rows2.tsv", std::string_view("id\tname\n1\t王\n2\t李\n"));
    }));
    save(zips / "damaged_png_inside.zip", zipOf([&](ZipWriter& zip) {
        // The picture is cut before it is added, so the archive describes the short bytes
        // correctly and the damage shows only when the picture is decoded.
        zip.add("pics/broken.png", cut(png, png.size() / 2), ZipWriter::Compression::Store);
        zip.add("pics/good.png", png);
    }));

    // Libraries.
    const Bytes wav = platform::testing::makeWav(20);
    // Each file named here must be added under the same path by the archives below. Badge uses
    // ball, and TitleBar uses Badge and coinSpin, so making one class leads to others. Fill colors
    // appear both as text and as a number: 65280 is 0x00FF00.
    const std::string everyKind = R"({"format": "tovalo-assets", "version": 1, "classes": [
 {"name": "ball", "kind": "bitmap", "file": "pics/ball.png"},
 {"name": "photo", "kind": "bitmap", "file": "pics/photos/face.jpg"},
 {"name": "whistle", "kind": "sound", "file": "sound/whistle.wav"},
 {"name": "anthem", "kind": "sound", "file": "sound/anthem.ogg"},
 {"name": "coinSpin", "kind": "clip", "file": "clips/coin.png", "frameWidth": 2, "frameHeight": 2,
  "frameCount": 6, "columns": 3, "frameRate": 12, "labels": [{"name": "loop", "frame": 3}, {"name": "end", "frame": 6}]},
 {"name": "Badge", "kind": "display", "children": [
  {"type": "shape", "shape": "roundRect", "width": 30, "height": 20, "fill": "#1A3350", "alpha": 0.8, "radius": 4},
  {"type": "bitmap", "class": "ball", "name": "icon", "x": 4, "y": 4}]},
 {"name": "TitleBar", "kind": "display", "children": [
  {"type": "class", "class": "Badge", "x": 1},
  {"type": "text", "name": "title", "text": "俱乐部", "x": 44, "y": 8, "width": 200, "height": 24, "size": 16,
   "color": "#FFCC00", "bold": true, "align": "center"},
  {"type": "shape", "shape": "rect", "width": 10, "height": 3, "fill": 65280, "lineColor": "#000000", "lineWidth": 2},
  {"type": "shape", "shape": "ellipse", "width": 5, "height": 5},
  {"type": "class", "class": "coinSpin", "x": 260, "y": 4}]}]})";
    // A 6 by 4 sheet cut into 2 by 2 frames gives 3 columns and 2 rows, the 6 frames the manifest
    // states for coinSpin. Its labels, 3 and 6, lie within that count.
    const Bytes clip = platform::testing::makePng(6, 4, pattern);
    save(libraries / "every_kind_deflated.lib", zipOf([&](ZipWriter& zip) {
        zip.add("library.json", std::string_view(everyKind));
        zip.add("pics/ball.png", png);
        zip.add("pics/photos/face.jpg", jpg);
        zip.add("sound/whistle.wav", wav);
        zip.add("sound/anthem.ogg", platform::testing::makeOggLookalike());
        zip.add("clips/coin.png", clip);
    }));
    // The manifest goes in last here and first in the deflated library, so the seeds cover both
    // positions.
    save(libraries / "every_kind_stored.lib", zipOf([&](ZipWriter& zip) {
        zip.add("pics/ball.png", png, ZipWriter::Compression::Store);
        zip.add("pics/photos/face.jpg", jpg, ZipWriter::Compression::Store);
        zip.add("sound/whistle.wav", wav, ZipWriter::Compression::Store);
        zip.add("sound/anthem.ogg", platform::testing::makeOggLookalike(), ZipWriter::Compression::Store);
        zip.add("clips/coin.png", clip, ZipWriter::Compression::Store);
        zip.add("library.json", std::string_view(everyKind), ZipWriter::Compression::Store);
    }));
    save(libraries / "pictures_of_several_kinds.lib", zipOf([&](ZipWriter& zip) {
        // The strip states no column count: its 8 by 3 picture holds exactly four 2 by 3 frames
        // side by side.
        zip.add("library.json", std::string_view(R"({"format": "tovalo-assets", "version": 1, "classes": [
 {"name": "p1", "kind": "bitmap", "file": "a/palette.png"},
 {"name": "p2", "kind": "bitmap", "file": "a/b/gray16.png"},
 {"name": "p3", "kind": "bitmap", "file": "a/b/c/progressive.jpg"},
 {"name": "strip", "kind": "clip", "file": "a/gray_alpha.png", "frameWidth": 2, "frameHeight": 3, "frameCount": 4}]})"));
        zip.add("a/palette.png", writePng(11, 6, PNG_COLOR_TYPE_PALETTE, 4, false),
            ZipWriter::Compression::Store);
        zip.add("a/b/gray16.png", writePng(9, 9, PNG_COLOR_TYPE_GRAY, 16, true));
        zip.add("a/b/c/progressive.jpg", writeJpeg(17, 11, {.progressive = true}));
        zip.add("a/gray_alpha.png", writePng(8, 3, PNG_COLOR_TYPE_GRAY_ALPHA, 8, false));
    }));
    // Holder shows the class whose picture is cut, so the damage concerns a bitmap class and a
    // display class built on it.
    save(libraries / "damaged_png_inside.lib", zipOf([&](ZipWriter& zip) {
        zip.add("library.json", std::string_view(R"({"format": "tovalo-assets", "version": 1, "classes": [
 {"name": "ball", "kind": "bitmap", "file": "ball.png"},
 {"name": "Holder", "kind": "display", "children": [{"type": "bitmap", "class": "ball"}]}]})"));
        zip.add("ball.png", cut(png, png.size() / 2), ZipWriter::Compression::Store);
    }));
    std::printf("seeds written under %s\n", corpus.c_str());
    return 0;
}
