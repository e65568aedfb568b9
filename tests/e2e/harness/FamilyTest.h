// The family test kit: the real client (the app's wiring, the root, the
// toolkit, every installed family) on a headless stage with a fake clock,
// against the stand-in server serving our resources and the placeholder
// art, driven through the screens. A family's end-to-end tests derive their
// fixture from it.
//
//   class ShopRoads : public e2e::FamilyTest { };
//   TEST_F(ShopRoads, BuyingSendsOneRequest)
//   {
//       start(R"({"requests": {"3051": {"reply": {"result": 1}}}})", 0, 1);
//       ASSERT_TRUE(waitFor([&] { return kit.findByName("ShopFrame"); }, "the shop"));
//       clickButton("btn_buy");
//       ...
//   }
//
// Each test starts from one reset of all shared state (registry, records,
// gateway, sound, pictures) and ends with another.
#pragma once

#include "app/ClientWiring.h"
#include "devserver/DevServer.h"
#include "platform/device/ChannelSdk.h"
#include "platform/device/Device.h"
#include "platform/device/NativeExtension.h"
#include "platform/device/PageBridge.h"
#include "platform/display/TextField.h"
#include "platform/media/SilentSoundMixer.h"
#include "platform/net/HttpLoader.h"
#include "platform/store/LocalStore.h"
#include "platform/testkit/ScreenKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class Alert;
class KaPianFrame;
class messageAlert;
class PromptTextWithBG;
} // namespace ui

namespace e2e {

class FamilyTest : public ::testing::Test {
protected:
    FamilyTest();
    ~FamilyTest() override;
    void SetUp() override;
    void TearDown() override;

    // Every process-wide record back to its first state.
    static void resetAll();

    // Starts the stand-in server with SCENARIO and the client against it,
    // with a configuration of edition CLIENT (1 phone, 0 web) and channel
    // TERRACE; LAUNCH adds launch parameters; the resource base is the
    // server's root followed by CDN_FOLDER; the main library is LIBRARY
    // under the server's root.
    void start(const std::string& scenario, int client, int terrace, std::vector<std::string> launch = {},
        const std::string& cdnFolder = "", const std::string& library = "assets/main.lib");

    // Runs the loop until DONE holds; fails (with WHAT) when it never does.
    bool waitFor(const std::function<bool()>& done, const char* what);
    // As waitFor, but the fake clock stands still: for what is timed from
    // before the wait (a count-down drawn, a time-out armed).
    bool holdUntil(const std::function<bool()>& done, const char* what);
    // Lets tweens and slides end (900 ms of the fake clock).
    void settle() { kit.advanceMs(900); }

    template <class T> T* find(std::string_view name) { return dynamic_cast<T*>(kit.findByName(name)); }
    void typeInto(std::string_view name, std::string_view text);
    void clickButton(std::string_view name);
    // The message box showing TEXT, or null.
    ui::messageAlert* box(std::string_view text);
    // The box of any kind (a message, a question) showing TEXT, or null.
    ui::Alert* anyBox(std::string_view text);
    // Waits for a message box showing TEXT.
    bool boxShows(std::string_view text);
    // Presses OK on the message box showing TEXT and lets two frames run.
    void closeBox(std::string_view text);
    // Presses BUTTON ("btn_ok", "btn_cancel") of the box showing TEXT and lets a frame run.
    void press(std::string_view text, std::string_view button);

    // How a floating message is matched: its whole line (the line pads its
    // text with one blank), the line's start, or any part of it.
    enum class Line { Whole, Start, Part };
    // Whether a floating message now shows TEXT.
    static bool prompted(std::string_view text, Line match = Line::Whole);
    // The floating messages' texts, oldest first, without the line's blank.
    static std::vector<std::string> promptLines();
    // The newest floating message, to tell a new one from an earlier; or null.
    static const ui::PromptTextWithBG* newestPrompt();

    // Waits until no call is out.
    void waitIdle();
    // Lets what was just sent be answered: two frames, no call out, two frames.
    void answered();
    // Clicks TARGET, waits for the answer to request CODE with no call out,
    // and lets two frames run.
    void tapFor(platform::display::DisplayObject* target, uint32_t code);
    // A click that reaches CONTROL whatever lies over it, as a quick second
    // tap does under another call's busy veil.
    static void quickTap(platform::display::DisplayObject* control);
    // Waits for the main screen with no call out.
    bool waitForMainScreen();
    // The layer the family screens stand on.
    static platform::display::DisplayObjectContainer& mainLayer();
    // The carousel card KEY on the stage, or null.
    ui::KaPianFrame* card(std::string_view key) const;
    // Whether no call to the server is out: the busy indicator (the web
    // edition's or the phones') is down, so nothing covers the screen.
    bool idle() const;

    // What the server was asked: request codes in order, the last body of
    // request CODE, the number of GETs of a file.
    std::vector<uint32_t> gatewayCodes() const;
    size_t countOf(uint32_t code) const;
    platform::Value lastBodyOf(uint32_t code) const;
    int getsOf(std::string_view file) const;

    // The account service's posts of OPERATION ("client.quickreg.php"), oldest first.
    std::vector<platform::Value> posts(std::string_view operation) const;

    // Where screenshots go (build/<preset>/screenshots/NAME).
    static std::string screenshotPath(std::string_view name);
    // A screenshot of the stage to screenshotPath(NAME), its folder made.
    void shot(std::string_view name);
    // The built placeholder art (build/<preset>/placeholder-art).
    static std::filesystem::path placeholderArtDir();

    platform::testkit::ScreenKit kit;
    std::unique_ptr<platform::net::HttpLoader> loader;
    platform::RecordingPageBridge page;
    // The machine: links opened, leaving.
    platform::RecordingDevice device;
    // A channel build, when a test makes one before start(): the channel
    // host starts the client over it (a FakeChannelSdk answers as a
    // signed-in player's channel; tests may call back through it too).
    std::unique_ptr<platform::RecordingChannelSdk> channelSdk;
    // The phone's native extensions; a test installs the device extension.
    platform::RecordingNativeExtensions extensions;
    // The client's sound device: what was played, stopped and turned down.
    std::shared_ptr<platform::RecordingSoundMixer> mixer = std::make_shared<platform::RecordingSoundMixer>();
    std::filesystem::path dir;
    std::unique_ptr<platform::LocalStore> store;
    std::unique_ptr<devserver::DevServer> server;
    std::unique_ptr<app::ClientWiring> wiring;
};

} // namespace e2e
