#include "shell/root/Tovalo_pelago.h"

namespace shell {

Tovalo_pelago::Tovalo_pelago(
    Tovalo::Services services, LaunchParameters parameters, std::unique_ptr<Facade> host)
    : m_host(std::move(host))
    , m_root(std::make_shared<Tovalo>(std::move(services), std::move(parameters)))
{
    setClassName("Tovalo_pelago");
    m_added
        = addEventListener(platform::Event::ADDED_TO_STAGE, [this](platform::Event&) { onAddedToStage(); });
}

Tovalo_pelago::~Tovalo_pelago()
{
    if (m_host)
        m_host->dispose();
}

void Tovalo_pelago::onAddedToStage()
{
    m_added.reset();
    // The root's start-up runs inside addChild (this entry is on the stage
    // already); the host subscribes to "app_init" right after, before the
    // configuration can have arrived.
    addChild(m_root);
    if (m_host)
        m_host->startup();
}

} // namespace shell
