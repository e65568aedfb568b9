// Picture decoding and asset-library opening, the two costs of a start-up.
#include "platform/formats/ZipWriter.h"
#include "platform/media/AssetLibrary.h"
#include "platform/media/testing/MediaFixtures.h"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;

// A stage-sized background: gradients with some noise, so it compresses
// about as well as real art does.
std::vector<std::uint8_t> stagePng()
{
    // The seed is fixed and the unsigned arithmetic wraps, so each call makes the same picture and
    // runs can be compared.
    std::uint32_t noise = 12345;
    return testing::makePng(960, 640, [&](std::uint32_t x, std::uint32_t y) {
        noise = noise * 1103515245 + 12345;
        // Red rises with x and green with y, each from 0 to 254: x = 480, y = 320 gives 127 for
        // both. Blue takes six bits from the middle of the noise word, since the lowest bits of
        // such a generator repeat after a short cycle.
        return 0xFF000000 | ((x * 255 / 960) << 16) | ((y * 255 / 640) << 8) | ((noise >> 16) & 0x3F);
    });
}

void decodeStagePng(benchmark::State& state)
{
    auto png = stagePng();
    for (auto _ : state) {
        auto picture = decodePicture(png);
        benchmark::DoNotOptimize(picture);
    }
    // Counts the compressed PNG's bytes, not the decoded pixels, so the rate is megabytes of file
    // per second.
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(png.size()));
}
BENCHMARK(decodeStagePng)->Unit(benchmark::kMillisecond);

// About 5 MB: 100 noisy 128 x 112 pictures and 10 display classes over them.
std::vector<std::uint8_t> fiveMegabyteLibrary()
{
    ZipWriter zip;
    std::string classes;
    std::uint32_t noise = 99;
    for (int i = 0; i < 100; ++i) {
        auto png = testing::makePng(128, 112, [&](auto, auto) {
            // Noise fills all three colour channels, so the PNGs hardly shrink; that is what
            // brings the library to its size.
            noise = noise * 1664525 + 1013904223;
            return noise | 0xFF000000;
        });
        std::string name = "pic" + std::to_string(i);
        zip.add(name + ".png", png, ZipWriter::Compression::Store);
        classes += (i ? "," : "") + std::string(R"({"name": ")") + name + R"(", "kind": "bitmap", "file": ")"
            + name + ".png\"}";
    }
    for (int i = 0; i < 10; ++i) {
        std::string children;
        // Panel i shows pictures 10i to 10i + 9, 20 pixels apart: Panel3 holds pic30 to pic39 at x
        // = 0 to 180.
        for (int k = 0; k < 10; ++k)
            children += std::string(k ? "," : "") + R"({"type": "bitmap", "class": "pic)"
                + std::to_string(i * 10 + k) + R"(", "x": )" + std::to_string(k * 20) + "}";
        // The leading comma needs no condition, because the hundred picture entries already stand
        // before the first panel.
        classes += R"(, {"name": "Panel)" + std::to_string(i) + R"(", "kind": "display", "children": [)"
            + children + R"(, {"type": "text", "text": "标题"}]})";
    }
    zip.add("library.json", R"({"format": "tovalo-assets", "version": 1, "classes": [)" + classes + "]}");
    return *zip.finish();
}

void openLibraryAndGet100Definitions(benchmark::State& state)
{
    auto bytes = fiveMegabyteLibrary();
    for (auto _ : state) {
        // Opened anew in each pass, and the library's release at the end of the pass is timed too.
        auto library = AssetLibrary::fromBytes(bytes);
        for (int i = 0; i < 90; ++i)
            benchmark::DoNotOptimize((*library)->getDefinition("pic" + std::to_string(i)));
        for (int i = 0; i < 10; ++i)
            benchmark::DoNotOptimize((*library)->getDefinition("Panel" + std::to_string(i)));
    }
    state.counters["libraryMB"] = double(bytes.size()) / 1e6;
}
BENCHMARK(openLibraryAndGet100Definitions)->Unit(benchmark::kMillisecond);

void get100DefinitionsOfAnOpenLibrary(benchmark::State& state)
{
    auto library = *AssetLibrary::fromBytes(fiveMegabyteLibrary());
    for (auto _ : state) {
        // Indexes 0 to 89 ask for pictures and 90 to 99 for Panel0 to Panel9. The library stays
        // open across passes, so whatever it keeps from earlier lookups counts here.
        for (int i = 0; i < 100; ++i)
            benchmark::DoNotOptimize(library->getDefinition(
                i < 90 ? "pic" + std::to_string(i) : "Panel" + std::to_string(i - 90)));
    }
}
BENCHMARK(get100DefinitionsOfAnOpenLibrary)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
