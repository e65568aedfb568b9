// The client's start-up wiring of everything above the shell: the account
// modules in the registry, the toolkit's boxes and busy indicator, the
// start-up hooks of the root (text styles, picture services with the bitmap
// loader, frame timer), and what the account screens take (picture source,
// page, tweens). The app makes one before the root; screen tests do the
// same. Undoes its registrations when it goes.
//
//   account::StartupWiring wiring(loop, *stage, loader, &page);
//   auto root = std::make_shared<shell::Tovalo>(services, parameters);
#pragma once

#include "platform/core/TweenEngine.h"

#include <memory>

namespace platform {
class MainLoop;
class PageBridge;
namespace display {
class Stage;
}
namespace net {
class HttpLoader;
}
} // namespace platform

namespace ui {
class NetPictureSource;
class PictureServices;
} // namespace ui

namespace account {

class StartupWiring {
public:
    StartupWiring(platform::MainLoop& loop, platform::display::Stage& stage,
        platform::net::HttpLoader& loader, platform::PageBridge* page);
    ~StartupWiring();
    StartupWiring(const StartupWiring&) = delete;
    StartupWiring& operator=(const StartupWiring&) = delete;

    // Made once the configuration is read (the edition sets the downloaders).
    ui::PictureServices* pictures() const { return m_pictures.get(); }

private:
    platform::TweenEngine m_tweens;
    // The loading module's own source of the picture list and the main library.
    std::unique_ptr<ui::NetPictureSource> m_source;
    std::unique_ptr<ui::PictureServices> m_pictures;
};

} // namespace account
