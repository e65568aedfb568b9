#include "modules/account/LoadMed.h"

#include "modules/account/AccountContext.h"
#include "modules/account/SignInHandOff.h"
#include "modules/account/requests.h"
#include "platform/core/Log.h"
#include "platform/media/AssetInstance.h"
#include "platform/media/AssetLibrary.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Tovalo.h"
#include "ui/boxes/AlertManager.h"
#include "ui/components/ScreenParts.h"
#include "ui/pictures/PicCollection.h"
#include "ui/pictures/PicData.h"

#include <random>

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

int cacheBuster()
{
    static std::mt19937 random {std::random_device {}()};
    return std::uniform_int_distribution<int>(0, 999)(random);
}

} // namespace

LoadMed::LoadMed(std::shared_ptr<LoadFrame> frame)
    : Mediator(std::string(kName), frame)
    , m_frame(std::move(frame))
{
    m_frame->addEventListener(platform::Event::ADDED_TO_STAGE, this, &LoadMed::onAddedToStage);
    m_frame->addEventListener(platform::Event::ENTER_FRAME, this, &LoadMed::onEnterFrame);
}

LoadMed::~LoadMed()
{
    *m_alive = false;
    m_frame->removeEventListener(platform::Event::ADDED_TO_STAGE, this, &LoadMed::onAddedToStage);
    m_frame->removeEventListener(platform::Event::ENTER_FRAME, this, &LoadMed::onEnterFrame);
}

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
    return 3 + int(startupSets(client).size());
}

void LoadMed::onAddedToStage(platform::Event&)
{
    ++m_run;
    m_counter = 1;
    JiSuanZongShu();
    loadPictureList();
}

void LoadMed::JiSuanZongShu()
{
    ++m_counter;
    if (GameConfig::client == 1 && m_counter == 8 && isPhoneEntryTerrace(GameConfig::terrace)) {
        shell::FacadeCollection::startFacade(shell::FacadeCollection::lumora().id());
        shell::EventBus::dispatchEvent("LumoraBegin");
    }
    m_frame->setAll(m_counter, counterTotal(GameConfig::client));
}

void LoadMed::fetchFile(const std::string& url, std::function<void(std::optional<ui::Bytes>)> done)
{
    auto* source = AccountContext::get().source;
    if (!source)
        return platform::log::warn(kArea, "no picture source; the loading screen stays");
    const auto run = m_run;
    std::weak_ptr<bool> alive = m_alive;
    source->fetch(
        url,
        [this, alive, run](std::uint64_t loaded, std::uint64_t total) {
            if (alive.lock() && current(run))
                m_frame->setValue(total ? double(loaded) / double(total) : 0);
        },
        [this, alive, run, done = std::move(done)](std::optional<ui::Bytes> bytes) {
            if (alive.lock() && current(run))
                done(std::move(bytes));
        });
}

void LoadMed::loadPictureList()
{
    fetchFile(shell::UserConfig::url.value_or("") + "picXml.xml?=" + std::to_string(cacheBuster()),
        [this](std::optional<ui::Bytes> bytes) { onPictureList(std::move(bytes)); });
}

void LoadMed::onPictureList(std::optional<ui::Bytes> bytes)
{
    if (!bytes)
        return loadFailed("picXml.xml", &LoadMed::loadPictureList);
    auto rows = ui::PicCollection::readPicXml(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    if (!rows) {
        platform::log::warn(kArea, "picXml.xml: ", rows.error());
        return loadFailed("picXml.xml", &LoadMed::loadPictureList);
    }
    JiSuanZongShu();
    if (auto* pictures = AccountContext::get().pictures)
        pictures->data(*rows, "id", "name", "src", "isZip");
    loadLibrary();
}

void LoadMed::loadLibrary()
{
    fetchFile(GameConfig::picSrc + "?=" + GameConfig::version, [this](std::optional<ui::Bytes> bytes) {
        if (!bytes)
            return loadFailed("main library", &LoadMed::loadLibrary);
        const auto run = m_run;
        std::weak_ptr<bool> alive = m_alive;
        AccountContext::get().source->openLibrary(
            std::move(*bytes), [this, alive, run](ui::LibraryPtr library) {
                if (alive.lock() && current(run))
                    onLibrary(std::move(library));
            });
    });
}

void LoadMed::onLibrary(ui::LibraryPtr library)
{
    if (!library)
        return loadFailed("main library", &LoadMed::loadLibrary);
    JiSuanZongShu();
    ui::DSData::pics.data = library;
    if (!shell::Tovalo::sound) {
        shell::Tovalo::sound = std::make_unique<shell::SoundMaster>(shell::Tovalo::services().mixer);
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
    auto* pictures = AccountContext::get().pictures;
    if (!pictures)
        return gotoLogin();
    pictures->progressFunction = [this](double fraction) { m_frame->setValue(fraction); };
    pictures->proComplete = [this] { JiSuanZongShu(); };
    m_waitingForSets = true;
    std::weak_ptr<bool> alive = m_alive;
    const auto run = m_run;
    pictures->getCanves(
        [this, alive, run] {
            if (alive.lock() && current(run))
                gotoLogin();
        },
        startupSets(GameConfig::client));
}

void LoadMed::onEnterFrame(platform::Event&)
{
    // The picture sets stop without a word when a file fails; seen here, on
    // the next frame, the player gets a box and a retry instead of a screen
    // that waits for ever.
    if (!m_waitingForSets)
        return;
    auto* pictures = AccountContext::get().pictures;
    if (pictures && !pictures->fetching())
        loadFailed("picture sets", &LoadMed::loadSets);
}

void LoadMed::loadFailed(std::string_view what, void (LoadMed::*retry)())
{
    platform::log::warn(kArea, what, " could not be loaded");
    m_waitingForSets = false;
    if (auto* pictures = AccountContext::get().pictures) {
        pictures->progressFunction = nullptr;
        pictures->proComplete = nullptr;
    }
    const auto run = m_run;
    std::weak_ptr<bool> alive = m_alive;
    ui::AlertManager::showAlertMessage("资源加载失败，请点击确定重试。", "", [this, alive, run, retry] {
        if (alive.lock() && current(run))
            (this->*retry)();
    });
}

void LoadMed::gotoLogin()
{
    m_waitingForSets = false;
    if (auto* pictures = AccountContext::get().pictures) {
        pictures->progressFunction = nullptr;
        pictures->proComplete = nullptr;
    }
    if (GameConfig::terrace == 1) {
        dispatchAction(shell::ActionCollection::GOLOGIN);
    } else if (GameConfig::client == 1 && isPhoneEntryTerrace(GameConfig::terrace)) {
        shell::EventBus::dispatchEvent("LumoraShow");
        shell::EventBus::dispatchEvent("LumoraLoadOver");
    } else {
        std::weak_ptr<bool> alive = m_alive;
        requestZellLogin([this, alive](int result) {
            if (alive.lock())
                onZellLogin(result);
        });
    }
    shell::EventBus::dispatchEvent("LoadingOver");
    if (auto* app = shell::Application::interese())
        app->popupManager().removeAllPopUp(); // the loading screen goes
}

void LoadMed::onZellLogin(int result)
{
    if (result == 1) {
        shell::FacadeCollection::startFacade(shell::FacadeCollection::creatTeamFacade().id());
    } else if (result == 2) {
        runSignInHandOff();
        shell::FacadeCollection::loadFacade().dispose();
    } else {
        // Left alone, the player would face an empty background for good.
        platform::log::info(kArea, "web sign-in refused with ", result);
        ui::AlertManager::showAlertMessage("登录失败，请点击确定重新登录。", "", [] { ui::restartClient(); });
    }
}

} // namespace account
