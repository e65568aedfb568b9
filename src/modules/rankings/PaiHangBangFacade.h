// The rankings module: the frame with its five pages and the five board
// mediators are made on the first start and kept. Every start sets the
// caption, registers the mediators, puts the frame on the main layer and
// selects the world board, which asks for its page 1. Dispose takes away
// the mediators and exactly this frame.
#pragma once

#include "modules/rankings/RankMed.h"
#include "modules/rankings/RankingsFrame.h"
#include "shell/framework/Facade.h"

#include <array>
#include <memory>

namespace ui {
struct ModuleContext;
}

namespace rankings {

class PaiHangBangFacade : public shell::Facade {
public:
    explicit PaiHangBangFacade(ui::ModuleContext& context);
    ~PaiHangBangFacade() override;
    void dispose() override;

    const std::shared_ptr<PaiHangBangFrame>& frame() const { return m_frame; }
    RankMed& mediator(Board which) const { return *m_meds[std::size_t(which)]; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<PaiHangBangFrame> m_frame;
    std::array<std::shared_ptr<RankMed>, kBoards> m_meds;
};

} // namespace rankings
