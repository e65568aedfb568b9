// The first-charge pop-up's mediator ("frame"): shows the pop-up alone and,
// each time it comes on the stage, starts inert as "点击充值" and asks for
// the club's first-charge state (2009). State 1 labels the button "领   取"
// and claims the gift (1058; success shows "领取成功" and disables it),
// state 2 keeps "点击充值" and runs the recharge gate in the first-charge
// variant, state 3 shows the disabled "领   取".
#pragma once

#include "modules/recharge/ShouChongFrame.h"
#include "modules/recharge/requests.h"
#include "shell/framework/Mediator.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace recharge {

class ShouChongMed : public shell::MediatorOf<ShouChongFrame> {
public:
    static constexpr std::string_view kName = "frame";
    static constexpr std::string_view kRecharge = "点击充值";
    static constexpr std::string_view kClaim = "领   取";

    ShouChongMed(ui::ModuleContext& context, std::shared_ptr<ShouChongFrame> frame);

    void onRegister() override;
    void onRemove() override;

    int state() const { return m_state.state; }

private:
    void onAddedToStage(platform::Event& event);
    void onState(std::uint64_t request, const FirstCharge& state);
    void onAction(platform::display::MouseEvent& event);
    void onClose(platform::display::MouseEvent& event);

    ui::ModuleContext& m_context;
    FirstCharge m_state; // state 0 before this opening's reply: the button does nothing
    std::uint64_t m_stateRequest = 0;
};

} // namespace recharge
