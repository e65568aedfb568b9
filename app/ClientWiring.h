// Everything above the platform that the client runs on, set up in one
// order and taken down in the reverse one: the toolkit's boxes, the
// families' calls and the registry's services, the screen families (from
// the one list in Families.cpp), the root's start-up hooks (text styles,
// picture services with the bitmap loader, the frame timer), and the root.
// The client's main() and the family test kit both make one.
//
//   platform::MainLoop loop(clock);  ...               // the platform first
//   app::ClientWiring wiring({loop, loader, store, page, *stage, mixer});
//   wiring.startRoot(shell::LaunchParameters::fromArguments(arguments));
//   loop.run();
//   // the wiring goes before the platform it runs on
#pragma once

#include "platform/core/TweenEngine.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/SpendGuard.h"
#include "shell/records/LaunchParameters.h"
#include "shell/root/ClientGateway.h"
#include "ui/kit/ModuleContext.h"

#include <memory>

namespace platform {
class ChannelSdk;
class Device;
class NativeExtensions;
class SoundMixer;
namespace display {
class DisplayObject;
}
} // namespace platform

namespace shell {
class Tovalo;
}

namespace app {

// The platform the client runs on; all of it outlives the wiring.
struct ClientPlatform {
    platform::MainLoop& loop;
    platform::net::HttpLoader& loader;
    platform::LocalStore& store;
    platform::PageBridge& page;
    platform::display::Stage& stage;
    std::shared_ptr<platform::SoundMixer> mixer;
    // The machine: the browser for outside links, leaving (none: links stay shut).
    platform::Device* device = nullptr;
    // A channel build's SDK: the root then starts inside the channel build's
    // entry, with the channel host (none: a build without a channel).
    platform::ChannelSdk* channelSdk = nullptr;
    // The phone's native extensions (none: the device extension answers "failed").
    platform::NativeExtensions* extensions = nullptr;
};

class ClientWiring {
public:
    explicit ClientWiring(ClientPlatform platform);
    ~ClientWiring();
    ClientWiring(const ClientWiring&) = delete;
    ClientWiring& operator=(const ClientWiring&) = delete;

    // Makes the root and puts it on the stage (inside the channel build's
    // entry when there is a channel), where its start-up begins.
    void startRoot(shell::LaunchParameters parameters);
    // Takes the root off the stage and drops it with the gateway it made;
    // nothing it started runs after this.
    void stopRoot();

    ui::ModuleContext& context() { return m_context; }
    const std::shared_ptr<shell::Tovalo>& root() const { return m_root; }

private:
    ClientPlatform m_platform;
    platform::TweenEngine m_tweens;
    shell::ClientGateway m_gateway;
    shell::SpendGuard m_spend;
    shell::Navigator m_navigator;
    shell::FamilyCalls m_calls;
    ui::PictureKit m_pictures;
    ui::ModuleContext m_context;
    std::shared_ptr<shell::Tovalo> m_root;
    // What is on the stage: the root, or the channel build's entry holding it.
    std::shared_ptr<platform::display::DisplayObject> m_entry;
};

} // namespace app
