// The client's entry point: reads the launch parameters and runs the root.
// For now it opens the empty 960 x 640 stage, in a window or headless:
//   tovalo [--window WxH] [--headless] [--screenshot FILE] [--quit-after-ms N]
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/window/FrameDriver.h"
#include "platform/window/HeadlessBackend.h"
#include "platform/window/SdlWindow.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct Options {
    int width = 960;
    int height = 640;
    bool headless = false;
    std::string screenshot;
    std::optional<long> quitAfterMs;
};

std::optional<long> number(std::string_view text)
{
    long value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<Options> parse(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--screenshot" && hasValue) {
            o.screenshot = argv[++i];
        } else if (arg == "--quit-after-ms" && hasValue) {
            o.quitAfterMs = number(argv[++i]);
            if (!o.quitAfterMs)
                return std::nullopt;
        } else if (arg == "--window" && hasValue) {
            const std::string_view size = argv[++i];
            const size_t x = size.find('x');
            const auto w = x == std::string_view::npos ? std::nullopt : number(size.substr(0, x));
            const auto h = x == std::string_view::npos ? std::nullopt : number(size.substr(x + 1));
            if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384)
                return std::nullopt;
            o.width = int(*w);
            o.height = int(*h);
        } else {
            return std::nullopt;
        }
    }
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace platform;
    const auto options = parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
            "usage: tovalo [--window WxH] [--headless] [--screenshot FILE] [--quit-after-ms N]\n");
        return 2;
    }
    if (!display::fonts::useDefaultFonts())
        log::warn("app", "the bundled font is missing; text uses no font");
    SteadyClock clock;
    MainLoop loop(clock);
    auto stage = std::make_shared<display::Stage>(960, 640);
    std::unique_ptr<window::SdlWindow> shown;
    std::unique_ptr<window::HeadlessBackend> headless;
    if (!options->headless) {
        shown = window::SdlWindow::open(*stage, {"Tovalo", options->width, options->height});
        if (!shown)
            log::warn("app", "no window could be opened; running headless");
    }
    if (!shown)
        headless = std::make_unique<window::HeadlessBackend>(*stage, options->width, options->height);
    window::FrameDriver driver(loop, *stage, [&] {
        if (shown) {
            if (!shown->pumpEvents(clock.nowMs()))
                loop.quit();
            shown->present();
        } else {
            headless->present();
        }
    });
    if (options->quitAfterMs)
        loop.setTimeout([&] { loop.quit(); }, *options->quitAfterMs);
    log::info("app", "tovalo client: empty 960x640 stage");
    loop.run();
    if (!options->screenshot.empty()) {
        const bool written = shown ? shown->target().writePng(options->screenshot)
                                   : headless->screenshot(options->screenshot);
        if (!written) {
            log::error("app", "cannot write the screenshot ", options->screenshot);
            return 1;
        }
    }
    return 0;
}
