// The channel builds' entry: a plain container that makes the channel
// host's facade ("pelago") first, then puts a Tovalo inside itself, then
// starts the host, which then starts the loading module after its splash.
//
//   auto entry = std::make_shared<Tovalo_pelago>(services, parameters, makeHost());
//   stage->addChild(entry);
#pragma once

#include "platform/display/Sprite.h"
#include "shell/framework/Facade.h"
#include "shell/root/Tovalo.h"

#include <memory>

namespace shell {

class Tovalo_pelago : public platform::display::Sprite {
public:
    // HOST is the channel-build host facade (named "pelago"); null makes
    // the stand-in host.
    Tovalo_pelago(
        Tovalo::Services services, LaunchParameters parameters, std::unique_ptr<Facade> host = nullptr);
    ~Tovalo_pelago() override;

    const std::shared_ptr<Tovalo>& root() const { return m_root; }
    Facade& host() { return *m_host; }

private:
    void onAddedToStage();

    Tovalo::Services m_services;
    LaunchParameters m_parameters;
    std::unique_ptr<Facade> m_host;
    std::shared_ptr<Tovalo> m_root;
    platform::ListenerToken m_added;
};

// The least a channel host does until the real one is built: on "app_init"
// it shows its splash on the title layer and 3000 ms later starts the
// loading module and takes the splash away.
class StandInChannelHost : public Facade {
public:
    static constexpr int64_t kSplashMs = 3000;

    explicit StandInChannelHost(platform::MainLoop& loop);
    ~StandInChannelHost() override;
    void dispose() override;

protected:
    void onStart() override;

private:
    void onAppInit(BaseEvent& event);

    platform::MainLoop& m_loop;
    std::shared_ptr<platform::display::Sprite> m_splash;
    platform::TimeoutId m_timeout = 0;
    bool m_listening = false;
};

} // namespace shell
