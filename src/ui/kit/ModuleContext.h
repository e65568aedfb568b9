// What a screen family is handed when it is made: the services of the
// running client, so that a family keeps no globals of its own and a test
// hands it fakes (the family test kit builds one over a headless stage, a
// fake clock and a fake or stand-in gateway).
//
//   LoadFacade::LoadFacade(ui::ModuleContext& context) : Facade("loadFacade"), m_context(context) { }
//   ...
//   requestLoginIn(m_context.gateway, name, password, callbacks().wrap(...));
//   m_context.navigator.go({Step::dispose("loadFacade"), Step::startup("creatTeamFacade")});
//
// It lives in the toolkit because it carries the toolkit's picture
// services, which the shell cannot name; everything else in it is the
// shell's or the platform's.
#pragma once

#include "ui/kit/PageSlots.h"
#include "ui/kit/PictureKit.h"

#include <memory>

namespace platform {
class Device;
class LocalStore;
class MainLoop;
class PageBridge;
class SoundMixer;
class TweenEngine;
namespace display {
class Stage;
}
namespace net {
class HttpLoader;
}
} // namespace platform

namespace shell {
class FamilyCalls;
class Gateway;
class Navigator;
class SpendGuard;
} // namespace shell

namespace ui {

struct ModuleContext {
    platform::MainLoop& loop; // and its clock: loop.clock()
    platform::net::HttpLoader& loader; // files
    shell::Gateway& gateway; // the game server
    shell::SpendGuard& spend; // one request in flight per spending control
    shell::Navigator& navigator; // moving between families, on the next turn
    shell::FamilyCalls& calls; // other families' operations
    PictureKit& pictures;
    platform::TweenEngine& tweens;
    platform::PageBridge& page; // the embedding page (a null one on the desktop)
    platform::LocalStore& store;
    platform::display::Stage& stage;
    std::shared_ptr<platform::SoundMixer>
        mixer; // the sound player's device (the loading module makes the player)
    platform::Device* device = nullptr; // the browser for outside links, leaving; none in some tests
    PageSlots pageSlots {}; // pages families put into other families' tab frames
};

} // namespace ui
