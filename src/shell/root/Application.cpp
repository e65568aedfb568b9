#include "shell/root/Application.h"

#include "platform/display/BitmapData.h"
#include "shell/language/Lang_CN.h"
#include "shell/language/LanguageRunner.h"
#include "shell/records/GameConfig.h"
#include "shell/root/StandInBoxes.h"

namespace shell {

namespace {

Application* s_registered = nullptr;
BusyIndicator* s_busy = nullptr;

// A function-local static is built on first use, so the hook can be set or read before any
// Application exists.
PictureLookup& lookupHook()
{
    static PictureLookup lookup;
    return lookup;
}

StandInBusyIndicator& standInBusy()
{
    static StandInBusyIndicator indicator;
    return indicator;
}

} // namespace

Application::Application()
    : Sprite("Application")
{
    s_registered = this;
    // The order of these calls is the stacking order, since layer() appends each sprite above the
    // earlier ones. The pop-up manager needs its layer and so comes after them.
    m_mainFrame = layer("mainFrame", true);
    m_titleFrame = layer("titleFrame", true);
    m_popUpLayer = layer("popUpLayer", true);
    m_newLayer = layer("newLayer", true);
    m_textLayer = layer("textLayer", false);
    m_tipLayer = layer("tipLayer", false);
    m_popupManager = std::make_unique<PopupManager>(m_popUpLayer);
    m_webLoading = makeLoadingPicture();
    LanguageRunner::install(Lang_CN());
}

Application::~Application()
{
    // A later instance may have registered itself meanwhile; destroying an older one must not
    // remove it.
    if (s_registered == this)
        s_registered = nullptr;
}

Application* Application::interese()
{
    if (!s_registered) {
        static std::shared_ptr<Application> madeOnAsking;
        // The new instance registers itself before the assignment releases any earlier one, whose
        // destructor then leaves the registration alone.
        madeOnAsking = std::make_shared<Application>();
    }
    return s_registered;
}

std::shared_ptr<platform::display::Sprite> Application::layer(const char* name, bool takesPointer)
{
    auto sprite = std::make_shared<platform::display::Sprite>();
    sprite->setName(name);
    sprite->setMouseEnabled(takesPointer);
    // Switched off together with the layer's own input, so that children of the text and tip
    // layers do not take the pointer either.
    sprite->setMouseChildren(takesPointer);
    addChild(sprite);
    return sprite;
}

void Application::clipMainFrame()
{
    m_mainFrame->setScrollRect(platform::display::Rectangle {0, 0, 960, 640});
}

void Application::drawBg()
{
    auto& g = graphics();
    g.clear();
    const auto picture = lookupHook() ? lookupHook()("TongYongBg") : nullptr;
    if (!picture)
        return; // nothing to paint with: the stage colour shows
    g.beginBitmapFill(picture, {}, true, false);
    g.drawRect(0, 0, 960, 640);
    g.endFill();
}

void Application::showLoading(double)
{
    // Null serves as an ordinary holder, so two showLoading calls are undone by one closeLoading.
    // The progress value is not used.
    holdLoading(nullptr);
}

void Application::closeLoading()
{
    releaseLoading(nullptr);
}

void Application::holdLoading(const void* holder)
{
    Application* app = interese();
    // A set, not a count: a holder that asks twice is entered once and lets go with one release.
    app->m_loadingHolders.insert(holder);
    if (GameConfig::client == 0) {
        // A second holder finds the picture already on the pop-up layer and must not add it again.
        if (app->m_webLoading->parent() != app->m_popUpLayer.get())
            app->m_popupManager->addPopUp(app->m_webLoading, {.modal = true, .removeOthers = false});
        return;
    }
    (s_busy ? *s_busy : standInBusy()).showLoading();
}

void Application::releaseLoading(const void* holder)
{
    Application* app = interese();
    app->m_loadingHolders.erase(holder);
    // With holders A and B, releasing A returns here and the display stays up; releasing B empties
    // the set and closes it.
    if (!app->m_loadingHolders.empty())
        return; // another holder still waits
    if (GameConfig::client == 0) {
        app->m_popupManager->removePopUp(app->m_webLoading.get());
        return;
    }
    (s_busy ? *s_busy : standInBusy()).closeLoading();
}

void Application::setBusyIndicator(BusyIndicator* indicator)
{
    s_busy = indicator;
}

void Application::setPictureLookup(PictureLookup lookup)
{
    lookupHook() = std::move(lookup);
}

const PictureLookup& Application::pictureLookup()
{
    return lookupHook();
}

// Replaces the previous line, so at most one is shown; null just clears the layer.
void Application::setPromptText(std::shared_ptr<platform::display::DisplayObject> line)
{
    m_textLayer->removeChildren();
    if (line)
        m_textLayer->addChild(std::move(line));
}

} // namespace shell
