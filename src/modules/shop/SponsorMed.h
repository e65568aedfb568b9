// The sponsors' mediator ("sponsorMediator"): builds one row state per
// sponsor of the table once, asks for the forced collection's price and
// the list on each registration, and runs signing (for energy, one in
// flight per button), collecting one fee or all, and forcing the
// collection for gold (once the price is in, one in flight), with the fee
// messages. A reply's sponsor outside the table is skipped.
#pragma once

#include "modules/shop/SponsorFrame.h"
#include "modules/shop/requests.h"
#include "shell/framework/Mediator.h"

#include <optional>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace shop {

class SponsorMed : public shell::MediatorOf<SponsorFrame> {
public:
    static constexpr std::string_view kName = "sponsorMediator";

    SponsorMed(ui::ModuleContext& context, std::shared_ptr<SponsorFrame> frame);

    void onRegister() override;
    void onRemove() override;

    const std::vector<SponderVO>& states() const { return m_states; }
    // The forced collection's price of the last 4001 answer; none before.
    const std::optional<double>& currNum() const { return m_currNum; }
    bool yIJianLingQuEnable() const { return m_collectAllOn; }

    // The text of a fee message for SPONSOR's FEE.
    static std::string feeMessage(const data::Sponsor& sponsor, double fee);

private:
    // The row state of SPONSOR_ID; null (with a debug line) outside the table.
    SponderVO* stateOf(int sponsorId);
    void askPrice();
    void drawList();
    void refreshForce();
    void onList(SponsorReply reply);
    void onRowEvent(platform::Event& event);
    void onOneKeyEnable(platform::Event& event);
    void onCollectAll(platform::display::MouseEvent& event);
    void onForce(platform::display::MouseEvent& event);
    void onBack(platform::display::MouseEvent& event);
    // A fee of 3012 or 3013: 1.2 times with the premium membership.
    double paidFee(const data::Sponsor& sponsor) const;

    ui::ModuleContext& m_context;
    std::vector<SponderVO> m_states;
    std::optional<double> m_currNum;
    // Whether this registration's price has come (and no newer one is asked for).
    bool m_priceIn = false;
    // Whether this registration's list has been drawn: until then the rows
    // and "一键领取" of the last visit do nothing.
    bool m_listIn = false;
    bool m_collectAllOn = false;
};

} // namespace shop
