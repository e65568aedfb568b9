// The root display container: six layers, bottom to top, so module
// screens, the title bar, pop-ups, the tutorial overlay, floating messages
// and tips always lie in the same order whoever adds them.
//
//   app->mainFrame()->addChild(frame);
//   app->popupManager().addPopUp(box);
//   Application::showLoading(); ... Application::closeLoading();
#pragma once

#include "platform/core/Log.h"
#include "platform/display/Sprite.h"
#include "shell/framework/ModuleServices.h"
#include "shell/root/PopupManager.h"

#include <memory>
#include <set>

namespace shell {

class Application : public platform::display::Sprite {
public:
    Application();
    ~Application() override;

    // The single application: the root registers itself when it is made;
    // asking before any exists makes one.
    static Application* interese();

    const std::shared_ptr<platform::display::Sprite>& mainFrame() const { return m_mainFrame; }
    const std::shared_ptr<platform::display::Sprite>& titleFrame() const { return m_titleFrame; }
    const std::shared_ptr<platform::display::Sprite>& popUpLayer() const { return m_popUpLayer; }
    const std::shared_ptr<platform::display::Sprite>& newLayer() const { return m_newLayer; }
    // Neither of these two takes pointer input.
    const std::shared_ptr<platform::display::Sprite>& textLayer() const { return m_textLayer; }
    const std::shared_ptr<platform::display::Sprite>& tipLayer() const { return m_tipLayer; }
    PopupManager& popupManager() { return *m_popupManager; }

    // Clips the main layer to the 960 x 640 design area (once the stage is fitted).
    void clipMainFrame();
    // Fills the design area with the picture "TongYongBg", repeated.
    void drawBg();

    // The busy display while pictures are fetched: the web edition's own
    // loading picture, or the shared busy indicator elsewhere.
    static void showLoading(double progress = 0);
    static void closeLoading();
    // The same display shared by several holders (the gateway's calls, the
    // picture sets, an animation's download): it stays up while any of them
    // holds it. showLoading and closeLoading hold and let go for no holder.
    static void holdLoading(const void* holder);
    static void releaseLoading(const void* holder);

    // What the toolkit registers at start-up.
    static void setBusyIndicator(BusyIndicator* indicator);
    static void setPictureLookup(PictureLookup lookup);
    static const PictureLookup& pictureLookup();
    // The floating message line, which lives on the text layer.
    void setPromptText(std::shared_ptr<platform::display::DisplayObject> line);

    // The diagnostic sinks: never shown to the player, bounded, and fed
    // nothing secret.
    platform::log::DebugTextSink& txt() { return m_txt; }
    platform::log::DebugTextSink& mobelDebugInfo() { return m_mobelDebugInfo; }

private:
    std::shared_ptr<platform::display::Sprite> layer(const char* name, bool takesPointer);

    std::shared_ptr<platform::display::Sprite> m_mainFrame;
    std::shared_ptr<platform::display::Sprite> m_titleFrame;
    std::shared_ptr<platform::display::Sprite> m_popUpLayer;
    std::shared_ptr<platform::display::Sprite> m_newLayer;
    std::shared_ptr<platform::display::Sprite> m_textLayer;
    std::shared_ptr<platform::display::Sprite> m_tipLayer;
    std::unique_ptr<PopupManager> m_popupManager;
    std::shared_ptr<platform::display::DisplayObject> m_webLoading;
    std::set<const void*> m_loadingHolders;
    platform::log::DebugTextSink m_txt {200};
    platform::log::DebugTextSink m_mobelDebugInfo {200};
};

} // namespace shell
