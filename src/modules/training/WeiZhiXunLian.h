// The position-training module: a pop-up over the player detail that
// trains the player of `UserConfig::playerID` position by position. Its
// frame and mediator are built at the first start and live for the run;
// every start puts the pop-up up alone and asks for the player's positions
// afresh. Its dispose takes away exactly its own pop-up.
#pragma once

#include "modules/training/WeiZhiXunLianFrame.h"
#include "modules/training/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace training {

// Holds the grid's entries, the selected cell and the training target of
// this opening; until this opening's positions come there is none, and
// "训  练" stays off.
class WeiZhiXunLianMed : public shell::MediatorOf<WeiZhiXunLianFrame> {
public:
    static constexpr std::string_view kName = "weiZhiXunLian";

    WeiZhiXunLianMed(ui::ModuleContext& context, std::shared_ptr<WeiZhiXunLianFrame> frame);

    void onRegister() override;
    void onRemove() override;

    // The position "训  练" trains; none before this opening's positions came.
    std::optional<int> target() const { return m_target; }
    std::optional<size_t> selected() const { return m_selected; }

private:
    void onShown(platform::Event& event);
    void onPositions(const Positions& positions);
    void onPick(platform::Event& event);
    void onTrain(platform::display::MouseEvent& event);
    void onTrained(const PositionTraining& answer, size_t index);
    void onClose(platform::display::MouseEvent& event);
    void select(size_t index);
    void refreshTrain();

    ui::ModuleContext& m_context;
    std::string m_playerid;
    std::vector<PositionEntry> m_entries;
    std::optional<size_t> m_selected;
    std::optional<int> m_target;
    bool m_canTrain = false;
    // Answers of one opening: those still out when it closes do nothing.
    shell::CallbackScope m_opening;
};

class WeiZhiXunLianFacade : public shell::Facade {
public:
    explicit WeiZhiXunLianFacade(ui::ModuleContext& context);
    ~WeiZhiXunLianFacade() override;
    void dispose() override;

    const std::shared_ptr<WeiZhiXunLianFrame>& frame() const { return m_frame; }
    const std::shared_ptr<WeiZhiXunLianMed>& med() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<WeiZhiXunLianFrame> m_frame;
    std::shared_ptr<WeiZhiXunLianMed> m_med;
};

} // namespace training
