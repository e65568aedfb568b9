// The client's entry point: sets up the platform (loop, loader, store, sound,
// fonts, a window or the headless backend), puts the root on the stage and
// runs the loop until the window closes or --quit-after-ms runs out.
//
//   tovalo --cdnpath=http://127.0.0.1:8860/ --Configpath=http://127.0.0.1:8860/
//   tovalo --headless --screenshot first.png --quit-after-ms 3000 ...
//   tovalo --open honor ...                          // a module no screen opens
//   tovalo --open weiZhixunLianFacade --player 200002 ...
#include "app/ClientWiring.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/device/ChannelSdk.h"
#include "platform/device/DesktopDevice.h"
#include "platform/device/PageBridge.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/media/SoundMixer.h"
#include "platform/net/HttpLoader.h"
#include "platform/store/LocalStore.h"
#include "platform/window/FrameDriver.h"
#include "platform/window/HeadlessBackend.h"
#include "platform/window/SdlWindow.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/records/LaunchParameters.h"
#include "shell/records/PublicGameConfig.h"
#include "shell/records/UserConfig.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct ClientOptions {
    std::string presets;
    bool headless = false;
    std::string screenshot;
    std::optional<int64_t> quitAfterMs;
    int windowWidth = 960;
    int windowHeight = 640;
    platform::window::WindowScale scale = platform::window::WindowScale::Fit;
    // A module to start in place of the first main screen, by its registry field.
    std::string open;
    // The player in focus for it, whose detail is shown first.
    std::string player;
    // A channel build's SDK: "fake" answers as a signed-in player's channel,
    // "none" never answers; empty: a build without a channel.
    std::string channelSdk;
    // A friend whose stadium the stadium opens as its friend drawer would
    // ("UID" or "UID:NAME"), without the drawer.
    std::string visit;
    // A friend whose club the main screen opens as a tap on the friend's row
    // in the drawer would ("UID:TEAMID" or "UID:TEAMID:NAME").
    std::string friendClub;
};

void usage()
{
    std::fprintf(stderr,
        "usage: tovalo [--sessionKey=K] [--serverId=ID] [--openid=ID] [--cdnpath=URL] [--os=OS]\n"
        "              [--Configpath=URL] [--v=VERSION]\n"
        "              [--presets FILE] [--headless] [--screenshot FILE] [--quit-after-ms N] [--window "
        "WxH]\n"
        "              [--scale fit|none] [--open MODULE [--player ID]] [--channel-sdk fake|none]\n"
        "              [--visit UID[:NAME]] [--friend UID:TEAMID[:NAME]]\n");
}

// The client's own options; the rest are launch parameters.
bool readOptions(
    const std::vector<std::string>& arguments, ClientOptions& options, std::vector<std::string>& rest)
{
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size())
                return false;
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (argument == "--presets") {
            if (!value(options.presets))
                return false;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--screenshot") {
            if (!value(options.screenshot))
                return false;
        } else if (argument == "--quit-after-ms") {
            if (!value(text))
                return false;
            char* end = nullptr;
            const long long ms = std::strtoll(text.c_str(), &end, 10);
            if (end == text.c_str() || *end != '\0' || ms < 0)
                return false;
            options.quitAfterMs = ms;
        } else if (argument == "--scale") {
            if (!value(text) || (text != "fit" && text != "none"))
                return false;
            options.scale
                = text == "fit" ? platform::window::WindowScale::Fit : platform::window::WindowScale::None;
        } else if (argument == "--channel-sdk") {
            if (!value(options.channelSdk) || (options.channelSdk != "fake" && options.channelSdk != "none"))
                return false;
        } else if (argument == "--window") {
            if (!value(text)
                || std::sscanf(text.c_str(), "%dx%d", &options.windowWidth, &options.windowHeight) != 2
                || options.windowWidth < 1 || options.windowHeight < 1 || options.windowWidth > 8192
                || options.windowHeight > 8192)
                return false;
        } else if (argument == "--open") {
            if (!value(options.open) || options.open.empty())
                return false;
        } else if (argument == "--player") {
            if (!value(options.player) || options.player.empty()
                || options.player.find_first_not_of("0123456789") != std::string::npos)
                return false;
        } else if (argument == "--visit") {
            if (!value(options.visit) || options.visit.empty() || options.visit.front() == ':')
                return false;
        } else if (argument == "--friend") {
            if (!value(options.friendClub) || options.friendClub.empty() || options.friendClub.front() == ':'
                || options.friendClub.find(':') == std::string::npos)
                return false;
        } else if (argument == "--help" || argument == "-h") {
            return false;
        } else {
            rest.push_back(argument);
        }
    }
    return true;
}

// Once the main screen first shows, closes it and starts the module OPEN
// through the registry, as a tile would, so that modules no screen opens
// (position training, the honor hall) can be reached. With a PLAYER, the
// squad and that player's detail come first and he is the player in focus,
// as the detail's own buttons would have him.
platform::ListenerToken openOnMainScreen(ui::ModuleContext& context, const ClientOptions& options)
{
    if (options.open.empty())
        return {};
    auto done = std::make_shared<bool>(false);
    return shell::EventBus::addEvent("mainShow", [&context, options, done](shell::BaseEvent&) {
        if (*done)
            return;
        *done = true;
        if (!shell::FacadeCollection::byField(options.open)) {
            platform::log::warn("app", "--open: no module ", options.open, " in the registry");
            return;
        }
        std::vector<shell::Step> steps {shell::Step::closerFacade("mainInterFaceFacade")};
        if (!options.player.empty()) {
            steps.push_back(shell::Step::startFacade("playersFacade"));
            steps.push_back(shell::Step::then([&context, player = options.player] {
                shell::UserConfig::playerID = player;
                context.calls.squad().showPlayerDetail(std::strtod(player.c_str(), nullptr));
            }));
        }
        steps.push_back(shell::Step::startFacade(options.open));
        context.navigator.go(std::move(steps));
    });
}

// Once the main screen first shows, sends on the next turn what a tap on a
// friend's row in the friend drawer sends, so that a friend's club can be
// opened without the drawer.
platform::ListenerToken friendFromMainScreen(ui::ModuleContext& context, const ClientOptions& options)
{
    if (options.friendClub.empty())
        return {};
    auto done = std::make_shared<bool>(false);
    return shell::EventBus::addEvent("mainShow", [&context, options, done](shell::BaseEvent&) {
        if (*done)
            return;
        *done = true;
        const std::string& text = options.friendClub;
        const size_t first = text.find(':');
        const size_t second = text.find(':', first + 1);
        platform::Value row = platform::Value::object();
        row.set("uid", text.substr(0, first));
        row.set("teamId",
            text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1));
        row.set("_name", second == std::string::npos ? "好友" : text.substr(second + 1));
        context.navigator.go({shell::Step::then([row] {
            shell::EventBus::dispatchEvent(shell::ActionCollection::BEGIN_MATCH_WITH_FRIEND, row);
        })});
    });
}

// The first time the stadium puts the friend drawer into its stadium form,
// sends on the next turn what a tap on the friend's row in the drawer sends,
// so that a friend's stadium can be visited without the drawer.
platform::ListenerToken visitFromStadium(ui::ModuleContext& context, const ClientOptions& options)
{
    if (options.visit.empty())
        return {};
    auto done = std::make_shared<bool>(false);
    return shell::EventBus::addEvent(
        shell::ActionCollection::Friend_sheshi, [&context, options, done](shell::BaseEvent&) {
            if (*done)
                return;
            *done = true;
            const size_t colon = options.visit.find(':');
            platform::Value row = platform::Value::object();
            row.set("uid", options.visit.substr(0, colon));
            row.set("teamId", 0);
            row.set("_name", colon == std::string::npos ? "好友" : options.visit.substr(colon + 1));
            context.navigator.go({shell::Step::then([row] {
                shell::EventBus::dispatchEvent(shell::ActionCollection::ENTER_SHESHI_WITH_FRIEND, row);
            })});
        });
}

} // namespace

int main(int argc, char** argv)
{
    ClientOptions options;
    std::vector<std::string> launchArguments;
    if (!readOptions(std::vector<std::string>(argv + 1, argv + argc), options, launchArguments)) {
        usage();
        return 2;
    }
    if (!options.presets.empty()) {
        // A host's presets, as an embedding page would set them.
        std::ifstream file(options.presets);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        if (!file) {
            std::fprintf(stderr, "tovalo: cannot read the presets file %s\n", options.presets.c_str());
            return 2;
        }
        if (auto error = shell::PublicGameConfig::readSettings(text)) {
            std::fprintf(stderr, "tovalo: %s: %s\n", options.presets.c_str(), error->c_str());
            return 2;
        }
    }
    if (!platform::display::fonts::useDefaultFonts())
        platform::log::warn("app", "the bundled font did not load; text falls back to the machine's fonts");

    platform::SteadyClock clock;
    const int64_t startedMs = clock.nowMs();
    platform::MainLoop loop(clock);
    platform::net::HttpLoader loader(loop, {.maxParallel = 5});
    platform::LocalStore store(platform::LocalStore::defaultPath());
    platform::NullPageBridge page;

    auto stage = std::make_shared<platform::display::Stage>(960, 640);
    stage->setBackgroundColor(0x1E2A36);
    std::unique_ptr<platform::window::SdlWindow> window;
    std::unique_ptr<platform::window::HeadlessBackend> headless;
    if (!options.headless) {
        window = platform::window::SdlWindow::open(
            *stage, {"Tovalo", options.windowWidth, options.windowHeight, true, options.scale});
        if (!window)
            platform::log::warn("app", "no window could be opened; running headless");
    }
    if (!window)
        headless = std::make_unique<platform::window::HeadlessBackend>(
            *stage, options.windowWidth, options.windowHeight, 1.0, options.scale);
    // The first frame drawn after the loading module handed over to sign-in
    // is logged once: bench/startup.sh times the client up to that line.
    bool loadingOver = false;
    bool signInLogged = false;
    auto loadingOverToken
        = shell::EventBus::addEvent("LoadingOver", [&](shell::BaseEvent&) { loadingOver = true; });
    platform::window::FrameDriver driver(loop, *stage, [&] {
        if (!window) {
            headless->present();
        } else {
            if (!window->pumpEvents(clock.nowMs()))
                loop.quit();
            window->present();
        }
        if (loadingOver && !signInLogged) {
            signInLogged = true;
            platform::log::info(
                "startup", "sign-in screen drawn ", clock.nowMs() - startedMs, " ms after start");
        }
    });

    // Everything above the platform, then the root on the stage; the wiring
    // is declared after the platform it runs on, so it goes first.
    // The sound device opens on a worker thread, after the window (SDL starts
    // its parts one at a time).
    const std::shared_ptr<platform::SoundMixer> mixer = platform::openSoundMixer();
    platform::DesktopDevice device([&loop](int) { loop.quit(); });
    std::unique_ptr<platform::ChannelSdk> channelSdk;
    if (options.channelSdk == "fake")
        channelSdk = std::make_unique<platform::FakeChannelSdk>(loop);
    else if (options.channelSdk == "none")
        channelSdk = std::make_unique<platform::NullChannelSdk>();
    app::ClientWiring wiring({loop, loader, store, page, *stage, mixer, &device, channelSdk.get()});
    const auto openToken = openOnMainScreen(wiring.context(), options);
    const auto visitToken = visitFromStadium(wiring.context(), options);
    const auto friendToken = friendFromMainScreen(wiring.context(), options);
    wiring.startRoot(shell::LaunchParameters::fromArguments(launchArguments));

    if (options.quitAfterMs)
        loop.setTimeout([&] { loop.quit(); }, *options.quitAfterMs);
    loop.run();
    // Waits for the sound device's opening, so it is over before the window closes.
    mixer->audible();

    int status = 0;
    if (!options.screenshot.empty()) {
        const bool written
            = window ? window->screenshot(options.screenshot) : headless->screenshot(options.screenshot);
        if (written) {
            platform::log::info("app", "screenshot written to ", options.screenshot);
        } else {
            platform::log::error("app", "could not write the screenshot ", options.screenshot);
            status = 1;
        }
    }
    wiring.stopRoot(); // with a call in flight too: the gateway goes before the loader
    return status;
}
