// The VIP levels' mediator ("vipMed"): shows the pop-up alone and, each
// time it comes on the stage, builds the nine levels' pages from the VIP
// table and asks for the club's state (21). A state reply draws the level,
// the progress and its bar, turns to the club's own page (1 to 9) and takes
// each level's gift flag and reward id; previous and next turn the pages;
// "领  取" claims the shown level's gift (1058) and asks for the state
// again; "充值" runs the recharge gate in the VIP screen's variant.
#pragma once

#include "modules/recharge/VipFrame.h"
#include "modules/recharge/requests.h"
#include "shell/framework/Mediator.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace recharge {

class VipMed : public shell::MediatorOf<VipFrame> {
public:
    static constexpr std::string_view kName = "vipMed";
    static constexpr int kTopLevel = 9;

    struct Page {
        std::vector<std::string> lines; // "k." + description k, for those not "a"
        std::string item; // the gift's item id
        int itemnumber = 0;
        bool claimable = false;
        std::string rewardId;
    };

    VipMed(ui::ModuleContext& context, std::shared_ptr<VipFrame> frame);

    void onRegister() override;
    void onRemove() override;

    int page() const { return m_page; }
    // The text under the bar for a club at VIPLV with EXP of EXPMAX.
    static std::string tipText(int viplv, double exp, double expmax);

private:
    void onAddedToStage(platform::Event& event);
    void onRemovedFromStage(platform::Event& event);
    void askState();
    void onState(std::uint64_t request, const VipState& state);
    void showPage();
    void onPrevious(platform::display::MouseEvent& event);
    void onNext(platform::display::MouseEvent& event);
    void onClaim(platform::display::MouseEvent& event);
    void onRecharge(platform::display::MouseEvent& event);
    void onClose(platform::display::MouseEvent& event);

    ui::ModuleContext& m_context;
    std::vector<Page> m_pages; // level k at k - 1
    int m_page = 1;
    int m_activityId = 0;
    bool m_drawn = false; // this opening's state has been drawn
    std::uint64_t m_stateRequest = 0;
};

} // namespace recharge
