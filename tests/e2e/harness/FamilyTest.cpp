#include "harness/FamilyTest.h"

#include "harness/StandInServer.h"
#include "platform/display/MouseEvent.h"
#include "platform/media/SoundMixer.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PublicGameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "shell/root/ScreenAdm.h"
#include "shell/root/Tovalo.h"
#include "ui/boxes/Alert.h"
#include "ui/boxes/AlertSWF.h"
#include "ui/boxes/PromptText.h"
#include "ui/carousel/KaPianFrame.h"
#include "ui/pictures/PicData.h"

#include <chrono>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace e2e {

namespace fs = std::filesystem;

// The loader runs on the kit's loop, so its answers are delivered while a test steps that loop. At
// most five loads run side by side.
FamilyTest::FamilyTest()
    : kit(960, 640)
    , loader(std::make_unique<platform::net::HttpLoader>(
          kit.loop(), platform::net::HttpLoaderOptions {.maxParallel = 5}))
{
}

FamilyTest::~FamilyTest() = default;

void FamilyTest::SetUp()
{
    // Cleared here as well as in TearDown, because code that ran before this fixture may have left
    // static state behind.
    resetAll();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and the test's name keep test processes that run at the same time out of each
    // other's folders. A folder left by an earlier run is removed first.
    dir = fs::temp_directory_path()
        / ("tv-family-" + std::to_string(getpid()) + "-" + (test ? test->name() : "test"));
    fs::remove_all(dir);
    fs::create_directories(dir / "config");
    store = std::make_unique<platform::LocalStore>((dir / "store.db").string());
}

void FamilyTest::TearDown()
{
    wiring.reset(); // the root and the families go before what they ran on
    channelSdk.reset();
    resetAll();
    loader.reset(); // its kept-alive connections close, so the server stops at once
    server.reset();
    store.reset();
    fs::remove_all(dir);
}

// The shell and the boxes keep much of their state in statics, which would carry one test's
// screens, gateways, sounds and pictures into the next. TearDown calls this while the loader still
// exists.
void FamilyTest::resetAll()
{
    shell::FacadeCollection::clear();
    shell::GameConfig::reset();
    shell::UserConfig::reset();
    shell::PublicGameConfig::reset();
    shell::ScreenAdm::reset();
    shell::Tovalo::dropGateways();
    shell::Tovalo::sound.reset();
    ui::DSData::pics.data.reset();
    // The animations' clips and their source, made over the last test's loader.
    ui::AlertSWF::clearCache();
}

void FamilyTest::start(const std::string& scenario, int client, int terrace, std::vector<std::string> launch,
    const std::string& cdnFolder, const std::string& library)
{
    // The server comes first because the configuration needs its port. The config folder is still
    // empty at this point; the file is written into it before the root starts and asks for it.
    server = InProcessServer::fromJson(
        scenario, {.resources = {dir / "config", sourcePath("resources"), placeholderArtDir()}});
    ASSERT_TRUE(server);
    const std::string base = "http://127.0.0.1:" + std::to_string(server->port()) + "/";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the root can load it.
    std::ofstream(dir / "config" / "GameConfig.xml")
        << "<Config><AMF url=\"" << base << "gateway\"/><ResourcePath>" << base << "assets/</ResourcePath>"
        << "<version>1.0.2</version><Debug>0</Debug><versionTeam>10002</versionTeam>"
        << "<Client>" << client << "</Client><terrace>" << terrace << "</terrace><iosOrAnd>2</iosOrAnd>"
        << "<picSrc>" << base << library << "</picSrc><id>local.tovalo.desktop</id>"
        << "<ServerList url=\"" << base << "\"/><AccountService url=\"" << base << "account/\"/>"
        << "<gameid>1001</gameid><lp>tovalo</lp><testerId>100000001</testerId>"
        << "<ChannelSdk developerId=\"10086\" gameId=\"20017\" serverId=\"1\" appId=\"1234567890\"/>"
        << "<ReachTest url=\"" << base << "ztmobile/serverList.txt\"/><KefuUrl url=\"" << base
        << "kefu.html\"/><Forum terrace0=\"" << base << "forum/zellcorp.html\" edition2=\"" << base
        << "forum/tessal.html\" edition3=\"" << base << "forum/lumora.html\"/></Config>";
    // channelSdk is passed as it stands, so a test that wants one has to set it before calling
    // start().
    wiring = std::make_unique<app::ClientWiring>(app::ClientPlatform {
        kit.loop(), *loader, *store, page, kit.stage(), mixer, &device, channelSdk.get(), &extensions});
    // The test's own arguments come first, and the two addresses that depend on the port are added
    // after them.
    launch.push_back("--cdnpath=" + base + cdnFolder);
    launch.push_back("--Configpath=" + base);
    wiring->startRoot(shell::LaunchParameters::fromArguments(launch));
}

bool FamilyTest::waitFor(const std::function<bool()>& done, const char* what)
{
    // Frames and tweens run on the fake clock; replies and files come over
    // real loopback sockets, so between frames the test yields briefly to
    // them (bounded: about five seconds in all).
    for (int i = 0; i < 5000 && !done(); ++i) {
        // A round moves the fake clock by 16 ms, so 5000 rounds let up to 80 seconds of animation
        // pass.
        kit.loop().runFor(16);
        if (!done())
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    // The condition is asked again here and once more for the result, so it must be free of side
    // effects.
    EXPECT_TRUE(done()) << "never happened: " << what;
    return done();
}

// Like waitFor(), but the fake clock stands still: running for 0 ms lets sockets deliver while
// tweens and timers stay where they are. It suits checks on what is shown before an animation
// moves on.
bool FamilyTest::holdUntil(const std::function<bool()>& done, const char* what)
{
    for (int i = 0; i < 5000 && !done(); ++i) {
        kit.loop().runFor(0);
        if (!done())
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    EXPECT_TRUE(done()) << "never happened: " << what;
    return done();
}

void FamilyTest::typeInto(std::string_view name, std::string_view text)
{
    auto* field = find<platform::display::TextField>(name);
    ASSERT_NE(field, nullptr) << name;
    kit.focus(field);
    // Typing adds to what is there, so the field is emptied first.
    field->setText("");
    kit.type(text);
}

void FamilyTest::clickButton(std::string_view name)
{
    auto* button = kit.require(name);
    ASSERT_NE(button, nullptr);
    kit.click(button);
}

// Finds a box by its text, but only where the text field sits directly in a messageAlert. The
// result is null if the text is not on the stage or has another parent.
ui::messageAlert* FamilyTest::box(std::string_view text)
{
    auto* field = kit.findByText(text);
    return field ? dynamic_cast<ui::messageAlert*>(field->parent()) : nullptr;
}

// Climbs from the text through all its parents, so it also finds boxes that hold their text deeper
// down, and boxes of other Alert kinds.
ui::Alert* FamilyTest::anyBox(std::string_view text)
{
    for (platform::display::DisplayObject* node = kit.findByText(text); node; node = node->parent())
        if (auto* found = dynamic_cast<ui::Alert*>(node))
            return found;
    return nullptr;
}

bool FamilyTest::boxShows(std::string_view text)
{
    // The string copy supplies the closing zero that a string_view does not promise, and it lives
    // until the wait has returned.
    return waitFor([&] { return box(text) != nullptr; }, std::string(text).c_str());
}

void FamilyTest::closeBox(std::string_view text)
{
    auto* shown = box(text);
    ASSERT_NE(shown, nullptr) << text;
    kit.click(shown->btn_ok.get());
    kit.stepFrames(2);
}

void FamilyTest::press(std::string_view text, std::string_view button)
{
    auto* shown = anyBox(text);
    ASSERT_NE(shown, nullptr) << text;
    // The button is looked up by name among the box's direct children.
    auto* control = shown->getChildByName(button);
    ASSERT_NE(control, nullptr) << button;
    kit.click(control);
    kit.stepFrames(1);
}

bool FamilyTest::prompted(std::string_view text, Line match)
{
    auto* line = ui::PromptText::shared();
    if (!line)
        return false;
    for (const auto& shown : line->lines()) {
        const std::string& said = shown->label->text();
        // A prompt's label ends with a space, so the whole-line match adds one: "saved" matches
        // the label "saved ". The other two matches ignore what follows the text.
        const bool found = match == Line::Whole ? said == std::string(text) + " "
            : match == Line::Start              ? said.starts_with(text)
                                                : said.find(text) != std::string::npos;
        if (found)
            return true;
    }
    return false;
}

std::vector<std::string> FamilyTest::promptLines()
{
    std::vector<std::string> out;
    if (auto* line = ui::PromptText::shared())
        for (const auto& shown : line->lines()) {
            const std::string& text = shown->label->text();
            // Takes off the label's closing space, so tests can compare with the plain text; an
            // empty label is passed on as it is.
            out.push_back(text.empty() ? text : text.substr(0, text.size() - 1));
        }
    return out;
}

const ui::PromptTextWithBG* FamilyTest::newestPrompt()
{
    auto* line = ui::PromptText::shared();
    return line && !line->lines().empty() ? line->lines().back().get() : nullptr;
}

void FamilyTest::waitIdle()
{
    ASSERT_TRUE(waitFor([&] { return idle(); }, "no call out"));
}

void FamilyTest::answered()
{
    // Two frames first give the last click time to send its call and put up the loading sign.
    // Without them idle() could be true before anything had started.
    kit.stepFrames(2);
    ASSERT_TRUE(waitFor([&] { return idle(); }, "the answer"));
    kit.stepFrames(2);
}

void FamilyTest::tapFor(platform::display::DisplayObject* target, uint32_t code)
{
    ASSERT_NE(target, nullptr);
    // Counts the requests with this code before the click and waits for one more, because idle()
    // alone would also hold if the click had sent nothing. With 2 before, the wait ends at 3 and
    // no loading sign.
    const size_t before = countOf(code);
    ASSERT_TRUE(kit.click(target));
    ASSERT_TRUE(waitFor([&] { return countOf(code) > before && idle(); }, "the answer"));
    kit.stepFrames(2);
}

// Sends the click event straight to the control, with no frames stepped and no wait, so several
// taps can fall within the same frame.
void FamilyTest::quickTap(platform::display::DisplayObject* control)
{
    ASSERT_NE(control, nullptr);
    platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
    control->dispatchEvent(click);
}

bool FamilyTest::waitForMainScreen()
{
    return waitFor([&] { return shell::FacadeCollection::mainInterFaceFacade().started() && idle(); },
        "the main screen");
}

platform::display::DisplayObjectContainer& FamilyTest::mainLayer()
{
    return *shell::Application::interese()->mainFrame();
}

ui::KaPianFrame* FamilyTest::card(std::string_view key) const
{
    // The predicate has already checked the type of every node, so the plain casts below hold. The
    // first card with the key wins, and null means there is none.
    for (auto* node : kit.findAll([](const platform::display::DisplayObject& n) {
             return dynamic_cast<const ui::KaPianFrame*>(&n) != nullptr;
         }))
        if (static_cast<ui::KaPianFrame*>(node)->_id == key)
            return static_cast<ui::KaPianFrame*>(node);
    return nullptr;
}

// The client counts as idle when neither loading sign is on the stage, so a call made without one
// is not noticed.
bool FamilyTest::idle() const
{
    return !kit.findByName("loadingIndicator") && !kit.findByName("picloading");
}

std::vector<uint32_t> FamilyTest::gatewayCodes() const
{
    std::vector<uint32_t> codes;
    // A call whose process code could not be read is listed as 0, which keeps the list as long as
    // the record.
    for (const auto& call : server->requests().gatewayCalls())
        codes.push_back(call.processCode.value_or(0));
    return codes;
}

size_t FamilyTest::countOf(uint32_t code) const
{
    size_t count = 0;
    for (const auto& call : server->requests().gatewayCalls())
        count += call.processCode == code;
    return count;
}

platform::Value FamilyTest::lastBodyOf(uint32_t code) const
{
    platform::Value body;
    // Later calls overwrite earlier ones, so the latest body remains. With no such call the value
    // stays undefined.
    for (const auto& call : server->requests().gatewayCalls())
        if (call.processCode == code)
            body = call.envelope["body"];
    return body;
}

int FamilyTest::getsOf(std::string_view file) const
{
    int count = 0;
    // The name may stand anywhere in the path: "a.png" also counts a GET for "data.png". Give
    // enough of the path to be clear.
    for (const auto& request : server->requests().all())
        if (request.method == "GET" && request.path.find(file) != std::string::npos)
            ++count;
    return count;
}

std::vector<platform::Value> FamilyTest::posts(std::string_view operation) const
{
    std::vector<platform::Value> out;
    for (const auto& request : server->requests().all())
        if (request.method == "POST" && request.path.ends_with(operation))
            out.push_back(request.form);
    return out;
}

std::string FamilyTest::screenshotPath(std::string_view name)
{
    return std::string(TV_SCREENSHOT_DIR) + "/" + std::string(name);
}

void FamilyTest::shot(std::string_view name)
{
    const std::string path = screenshotPath(name);
    // The name may contain folders, which are created before the picture is written.
    fs::create_directories(fs::path(path).parent_path());
    EXPECT_TRUE(kit.screenshot(path));
}

fs::path FamilyTest::placeholderArtDir()
{
    return fs::path(TV_PLACEHOLDER_ART_DIR);
}

} // namespace e2e
