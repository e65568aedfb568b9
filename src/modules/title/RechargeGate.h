// Where every recharge button and every accepted offer to recharge goes:
// by edition, payment switch, platform and account kind it asks the
// embedding page for its buy dialog, opens the recharge screen, or shows
// the notice that says why not. It keeps no state: each call decides from
// the configuration and sign-in records of that moment.
//
//   context.calls.rechargeGate().open(AdmitIos::Yes, FullNotice::Yes);   // the title bar's button
#pragma once

#include "shell/framework/FamilyCalls.h"

#include <string_view>

namespace platform {
class PageBridge;
}
namespace shell {
class Navigator;
}

namespace title {

class RechargeGate : public shell::calls::RechargeGate {
public:
    static constexpr std::string_view kClosed = "充值尚未开启";
    static constexpr std::string_view kGuestBind = "游客无法开启充值，请绑定账号";
    static constexpr std::string_view kGuest = "游客无法开启充值";

    RechargeGate(platform::PageBridge& page, shell::Navigator& navigator, shell::FamilyCalls& calls);

    void open(shell::calls::AdmitIos admitIos, shell::calls::FullNotice fullNotice) override;

    // What a call decides, for the title bar's tests and the table above.
    enum class Outcome { PageBuyDialog, RechargeScreen, ClosedNotice, GuestBindNotice, GuestNotice };
    static Outcome decide(shell::calls::AdmitIos admitIos, shell::calls::FullNotice fullNotice);

private:
    platform::PageBridge& m_page;
    shell::Navigator& m_navigator;
    shell::FamilyCalls& m_calls;
};

} // namespace title
