// The phone entry's own mediator: shows the entry screen on "LumoraShow"
// (the server list fetched for the default server and the update check),
// posts the two pings, and runs both sign-in buttons: the gateway switched
// to the chosen server, then the guest's quick registration or the account
// screen on the publisher-account editions, or the channel's login (its
// result on "AneDis", exchanged for the bound account) on the others.
#pragma once

#include "modules/phone/ChannelStatus.h"
#include "modules/phone/LumoraMain.h"
#include "modules/phone/PhoneEntry.h"
#include "platform/core/MainLoop.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/BaseEvent.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <optional>
#include <string>

namespace phone {

class lumoraMed : public shell::MediatorOf<LumoraMain> {
public:
    static constexpr std::string_view kName = "lumora";
    // How long a channel's login may take before the flow gives up waiting.
    static constexpr int64_t kChannelLoginTimeoutMs = 120'000;

    lumoraMed(PhoneEntry& entry, std::shared_ptr<LumoraMain> frame);

    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    // The channel account of the last successful channel login (tests).
    const std::string& channelUid() const { return m_channelUid; }

private:
    void onBegin(shell::BaseEvent& event);
    void onShow(shell::BaseEvent& event);
    void onLoadOver(shell::BaseEvent& event);
    void onStatus(shell::BaseEvent& event);
    void onAddedToStage(platform::Event& event);
    void onServerClick(platform::display::MouseEvent& event);
    void onLoginClick(platform::display::MouseEvent& event);
    void onGuestClick(platform::display::MouseEvent& event);

    void setV(const ServerList& list);
    void checkClient(const ServerList& list);
    void openDownload();
    // The sign-in buttons' common start; false when no server is chosen.
    bool useChosenServer();
    void accountLogin();
    void zhuce();
    void onQuickRegistration(AccountAnswer answer);
    void onChannelRegistration(AccountAnswer answer);
    void channelLogin();
    void endChannelWait();
    void onSignInReply(PublisherSignInResult result);
    void showOnMainLayer();
    void takeOff();

    PhoneEntry& m_entry;
    // A channel login the flow started and still waits for.
    bool m_channelPending = false;
    std::optional<platform::TimeoutId> m_channelTimeout;
    std::string m_channelUid;
    std::optional<platform::Secret> m_channelToken;
    // Replies to the fetch started last only.
    uint64_t m_fetch = 0;
};

} // namespace phone
