/*
 * Drives the start-up load from the first file to sign-in. The picture list and the main library
 * are fetched together but handled in a fixed order, list first, with libraryTurn as the meeting
 * point; the picture sets follow, then gotoLogin. m_counter is the number of the step in progress,
 * and both the counter text and the bar are worked out from it. A failed step shows an alert whose
 * callback runs that step again.
 */
#include "modules/account/LoadMed.h"

#include "modules/account/SignInHandOff.h"
#include "platform/core/Log.h"
#include "platform/media/AssetInstance.h"
#include "platform/media/AssetLibrary.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/Navigator.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PublicGameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Tovalo.h"
#include "ui/boxes/AlertManager.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"
#include "ui/pictures/PicCollection.h"
#include "ui/pictures/PicData.h"

#include <algorithm>
#include <random>
#include <utility>

namespace account {

using shell::GameConfig;

namespace {

constexpr const char* kArea = "load";

bool isPhoneEntryTerrace(int terrace)
{
    switch (terrace) {
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
        return true;
    default:
        return false;
    }
}

// The generator is seeded once and kept, and the number varies the list's address so that an old
// cached copy is less likely to be used. The library's address changes with its version instead.
int cacheBuster()
{
    static std::mt19937 random {std::random_device {}()};
    return std::uniform_int_distribution<int>(0, 999)(random);
}

} // namespace

LoadMed::LoadMed(ui::ModuleContext& context, std::shared_ptr<LoadFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void LoadMed::onRegister()
{
    listen(frame(), platform::Event::ADDED_TO_STAGE, &LoadMed::onAddedToStage);
}

// The ids are fetched ahead and later loaded from this same list. Client 1 has 20 sets, the two
// extra being "23" and "27"; the others have 18.
std::vector<std::string> LoadMed::startupSets(int client)
{
    if (client == 1)
        return {"4", "23", "1", "9", "208", "207", "2070", "2071", "2072", "2073", "20103", "202", "2", "3",
            "27", "201", "203", "2030", "2031", "2032"};
    return {"4", "1", "9", "208", "207", "2070", "2071", "2072", "2073", "20103", "202", "2", "3", "201",
        "203", "2030", "2031", "2032"};
}

int LoadMed::counterTotal(int client)
{
    // The list is step 2 and the library step 3, so the first set is step 4 and the last of 20
    // sets is step 23, which equals the total.
    return 3 + int(startupSets(client).size());
}

void LoadMed::onAddedToStage(platform::Event&)
{
    // JiSuanZongShu raises this to 2 at once, the number loadPictureList passes as its step. Both
    // fields are reset because the screen can arrive on the stage again.
    m_counter = 1;
    m_listIn = false;
    JiSuanZongShu();
    // The list and the library do not depend on each other: both load at once.
    loadPictureList();
    loadLibrary();
}

void LoadMed::JiSuanZongShu()
{
    ++m_counter;
    // The list and the library bring the counter to 4, so 8 comes with the fourth proComplete
    // call, while sets are still loading.
    if (GameConfig::client == 1 && m_counter == 8 && isPhoneEntryTerrace(GameConfig::terrace)) {
        shell::FacadeCollection::startFacade(shell::FacadeCollection::lumora().id());
        shell::EventBus::dispatchEvent("LumoraBegin");
    }
    frame().setAll(m_counter, counterTotal(GameConfig::client));
    showProgress(0);
}

// Counter - 2 steps are finished, out of total - 1. With counter 3, total 23 and half a file
// loaded this is 1.5 / 22, about 0.068, so the bar shows 6%. A total below 2 returns 1 and avoids
// dividing by zero.
double LoadMed::overallFraction(int counter, int total, double fileFraction)
{
    if (total < 2)
        return 1;
    if (!(fileFraction > 0))
        fileFraction = 0;
    const double done = double(counter - 2) + std::min(fileFraction, 1.0);
    return std::clamp(done / double(total - 1), 0.0, 1.0);
}

void LoadMed::showProgress(double fileFraction)
{
    frame().setValue(overallFraction(m_counter, counterTotal(GameConfig::client), fileFraction));
}

void LoadMed::fetchFile(const std::string& url, int step, std::function<void(std::optional<ui::Bytes>)> done)
{
    // Without a source done is never called, so no alert or retry follows.
    auto* source = m_context.pictures.source();
    if (!source)
        return platform::log::warn(kArea, "no picture source; the loading screen stays");
    source->fetch(url, callbacks().wrap([this, step](std::uint64_t loaded, std::uint64_t total) {
        // Two files load at once, and only the one whose step is current may move the bar. The
        // library's progress stays hidden until the list is in. An unknown total counts as 0.
        if (m_counter == step)
            showProgress(total ? double(loaded) / double(total) : 0);
    }),
        callbacks().wrap(
            [done = std::move(done)](std::optional<ui::Bytes> bytes) { done(std::move(bytes)); }));
}

void LoadMed::loadPictureList()
{
    fetchFile(shell::UserConfig::url.value_or("") + "picXml.xml?=" + std::to_string(cacheBuster()), 2,
        [this](std::optional<ui::Bytes> bytes) { onPictureList(std::move(bytes)); });
}

void LoadMed::onPictureList(std::optional<ui::Bytes> bytes)
{
    // Missing bytes and an unreadable list both end in the same retry. The counter has not moved
    // yet, so the list is still step 2 when it is fetched again.
    if (!bytes)
        return loadFailed("picXml.xml", &LoadMed::loadPictureList);
    auto rows = ui::PicCollection::readPicXml(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!rows) {
        platform::log::warn(kArea, "picXml.xml: ", rows.error());
        return loadFailed("picXml.xml", &LoadMed::loadPictureList);
    }
    JiSuanZongShu();
    m_listIn = true;
    if (auto* pictures = m_context.pictures.collection()) {
        pictures->data(*rows, "id", "name", "src", "isZip");
        // The sets' files come while the library opens; they are
        // registered when their turn comes.
        pictures->prefetch(startupSets(GameConfig::client));
    }
    libraryTurn();
}

void LoadMed::loadLibrary()
{
    m_libraryState = LibraryState::Loading;
    m_library.reset();
    fetchFile(GameConfig::picSrc + "?=" + GameConfig::version, 3, [this](std::optional<ui::Bytes> bytes) {
        if (!bytes)
            return onLibraryOpened(nullptr);
        m_context.pictures.source()->openLibrary(std::move(*bytes),
            callbacks().wrap([this](ui::LibraryPtr library) { onLibraryOpened(std::move(library)); }));
    });
}

void LoadMed::onLibraryOpened(ui::LibraryPtr library)
{
    // The result is stored even when the list is not in yet; onPictureList then calls libraryTurn
    // itself. A library failure is therefore reported only after the list has been read.
    m_libraryState = library ? LibraryState::Opened : LibraryState::Failed;
    m_library = std::move(library);
    if (m_listIn)
        libraryTurn();
}

void LoadMed::libraryTurn()
{
    switch (m_libraryState) {
    case LibraryState::Loading:
    case LibraryState::Handled:
        return; // Handled when it is open, or already.
    case LibraryState::Failed:
        return loadFailed("main library", &LoadMed::loadLibrary);
    case LibraryState::Opened:
        // Marked before the work starts, so another call finds Handled and cannot run onLibrary
        // twice for one library.
        m_libraryState = LibraryState::Handled;
        return onLibrary(std::exchange(m_library, nullptr));
    }
}

void LoadMed::onLibrary(ui::LibraryPtr library)
{
    JiSuanZongShu();
    ui::DSData::pics.data = library;
    // The sound master is made only once, so a later load keeps the existing one. The lookup
    // captures the library and gives null for a track it does not have.
    if (!shell::Tovalo::sound) {
        shell::Tovalo::sound = std::make_unique<shell::SoundMaster>(m_context.mixer);
        const auto& tracks = shell::SoundMaster::gameTracks();
        shell::Tovalo::sound->createAllSound(tracks.size(), tracks,
            [library](std::string_view name) -> std::shared_ptr<const platform::SoundData> {
                auto instance = library->getDefinition(name);
                return instance ? instance->sound : nullptr;
            });
    }
    loadSets();
}

void LoadMed::loadSets()
{
    auto* pictures = m_context.pictures.collection();
    if (!pictures)
        return gotoLogin();
    // Both hooks are set on each attempt, because loadFailed clears them before offering the
    // retry.
    pictures->progressFunction = callbacks().wrap([this](double fraction) { showProgress(fraction); });
    pictures->proComplete = callbacks().wrap([this] { JiSuanZongShu(); });
    pictures->getCanves(callbacks().wrap([this] { gotoLogin(); }), startupSets(GameConfig::client),
        callbacks().wrap([this] { loadFailed("picture sets", &LoadMed::loadSets); }));
}

// The collection belongs to the context, not to this screen, so hooks left behind would let later
// set loads move the loading counter.
void LoadMed::stopSetProgress()
{
    if (auto* pictures = m_context.pictures.collection()) {
        pictures->progressFunction = nullptr;
        pictures->proComplete = nullptr;
    }
}

void LoadMed::loadFailed(std::string_view what, void (LoadMed::*retry)())
{
    platform::log::warn(kArea, what, " could not be loaded");
    stopSetProgress();
    ui::AlertManager::showAlertMessage(
        "资源加载失败，请点击确定重试。", "", callbacks().wrap([this, retry] { (this->*retry)(); }));
}

// Three ways on: terrace 1 opens the sign-in action, phone-entry terraces on client 1 are handed
// over by events, and the rest send the web sign-in request, with empty text for a missing openid
// or session key. Each way then announces the end of loading and closes the pop-ups.
void LoadMed::gotoLogin()
{
    stopSetProgress();
    if (GameConfig::terrace == 1) {
        dispatchAction(shell::ActionCollection::GOLOGIN);
    } else if (GameConfig::client == 1 && isPhoneEntryTerrace(GameConfig::terrace)) {
        shell::EventBus::dispatchEvent("LumoraShow");
        shell::EventBus::dispatchEvent("LumoraLoadOver");
    } else {
        const auto& key = shell::PublicGameConfig::sessionKey;
        requestZellLogin(m_context.gateway, shell::UserConfig::openid.value_or(""),
            key ? key->reveal() : std::string(),
            callbacks().wrap([this](ZellLoginResult result) { onZellLogin(result); }));
    }
    shell::EventBus::dispatchEvent("LoadingOver");
    if (auto* app = shell::Application::interese())
        app->popupManager().removeAllPopUp(); // the loading screen goes
}

void LoadMed::onZellLogin(ZellLoginResult result)
{
    using shell::Step;
    switch (result) {
    case ZellLoginResult::NoClub:
        return m_context.navigator.go({Step::startFacade("creatTeamFacade")});
    case ZellLoginResult::ClubExists: {
        auto steps = signInHandOff(m_context.gateway);
        // Disposing of this module is the last step, after those of the hand-off.
        steps.push_back(Step::dispose("loadFacade"));
        return m_context.navigator.go(std::move(steps));
    }
    case ZellLoginResult::Refused:
    case ZellLoginResult::Incomplete:
        // Left alone, the player would face an empty background for good.
        platform::log::info(kArea, "web sign-in refused or incomplete");
        return ui::AlertManager::showAlertMessage(
            "登录失败，请点击确定重新登录。", "", [] { ui::restartClient(); });
    }
}

} // namespace account
