// The channel builds' entry: a plain container that is handed the channel
// host's facade ("pelago"), makes the root, and once on the stage puts the
// root inside itself (the root's start-up begins) and starts the host, whose
// splash then leads to the loading module.
//
//   auto entry = std::make_shared<Tovalo_pelago>(services, parameters, channel::makeHost(context, sdk));
//   ui::installToolkit(*entry->root(), clock);
//   stage->addChild(entry);
#pragma once

#include "platform/display/Sprite.h"
#include "shell/framework/Facade.h"
#include "shell/root/Tovalo.h"

#include <memory>

namespace shell {

class Tovalo_pelago : public platform::display::Sprite {
public:
    Tovalo_pelago(Tovalo::Services services, LaunchParameters parameters, std::unique_ptr<Facade> host);
    ~Tovalo_pelago() override;

    const std::shared_ptr<Tovalo>& root() const { return m_root; }
    Facade& host() { return *m_host; }

private:
    void onAddedToStage();

    std::unique_ptr<Facade> m_host;
    std::shared_ptr<Tovalo> m_root;
    platform::ListenerToken m_added;
};

} // namespace shell
