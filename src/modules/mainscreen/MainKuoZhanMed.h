// The shortcut bar's mediator ("kuozhanMed"). Registered with the main
// screen, it puts the bar on the main layer above the tiles, starts the
// friend drawer (whose view lies above both), asks which buttons show (30)
// and the online reward's state (3073), and wires the buttons: each opens
// its module (closing the main screen first for some), the settings button
// the settings' system page, the online button the reward's pop-up once
// the count-down has run out. Removed, it takes the bar, the tip and the
// pop-up away; the count-down and what it keeps go on for the next showing.
#pragma once

#include "modules/mainscreen/MainKuoZhanFrame.h"
#include "modules/mainscreen/OnLineFrame.h"
#include "modules/mainscreen/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"
#include "ui/timers/CountDownTimer.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace mainscreen {

class MainKuoZhanMed : public shell::MediatorOf<MainKuoZhanFrame> {
public:
    static constexpr std::string_view kName = "kuozhanMed";

    MainKuoZhanMed(ui::ModuleContext& context, std::shared_ptr<MainKuoZhanFrame> frame);

    void onRegister() override;
    void onRemove() override;

    // The bar's rankings entry (other families ask for it).
    void paihang();

    // What the bar keeps: the time until the online reward (none until a
    // state reply gives one), the tip's lines and this showing's pop-up.
    std::optional<double> keptTime() const { return m_kept; }
    const std::string& tipText() const { return m_tipText; }
    const std::shared_ptr<OnLineFrame>& popup() const { return m_popup; }
    // The tip's HTML.
    std::string tipHtml() const;

private:
    void open(const BarButton& button);
    void openSettings();
    void onMainButtons(const MainButtonsReply& reply);
    void onOnlineState(const OnlineStateReply& reply);
    void startCounting(double ms);
    void onCountDownStep(int leftMs);
    void onOnlineTap();
    void onClaim();
    void onClaimReply(const OnlineClaimReply& reply);
    void closePopup();
    void endOnlineReward();

    ui::ModuleContext& m_context;
    ui::CountDownTimer m_countDown; // for the life of the module
    std::optional<double> m_kept;
    std::string m_tipText; // each line preceded by a line break
    std::shared_ptr<OnLineFrame> m_popup;
    int m_listAsked = 0; // the newest list request: only its reply is drawn
    // Claims are applied by the server: their replies count after the bar has left.
    shell::CallbackScope m_claims;
};

} // namespace mainscreen
