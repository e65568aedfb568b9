// The channel build's host module ("pelago"), which the registry does not
// hold: the channel build's entry (`shell::Tovalo_pelago`) makes it and
// starts it once the root is on the stage. Its first start builds the
// splash view and the mediator, whose bus listeners stay for the run; each
// start registers the mediator, and dispose removes it.
#pragma once

#include "modules/channel/PelagoFrame.h"
#include "shell/framework/Facade.h"

#include <memory>

namespace platform {
class ChannelSdk;
}

namespace ui {
struct ModuleContext;
}

namespace channel {

class PelagoMed;

class PelagoFacade : public shell::Facade {
public:
    PelagoFacade(ui::ModuleContext& context, platform::ChannelSdk& sdk);
    ~PelagoFacade() override;
    void dispose() override;

    PelagoMed* med() const { return m_med.get(); }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    platform::ChannelSdk& m_sdk;
    std::shared_ptr<PelagoFrame> m_frame;
    std::shared_ptr<PelagoMed> m_med;
};

} // namespace channel
