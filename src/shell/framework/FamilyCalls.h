// The operations one screen family calls on another, as small interfaces:
// the owning family provides its implementation when it is installed, and
// until it exists a harmless default stands (it does nothing, or answers
// as a family that has shown nothing yet would).
//
//   context.calls.titleBar().update();                  // the title bar's summary again
//   context.calls.rechargeGate().openFor(RechargeCaller::SquadCap);
//   context.calls.sharePrompt().offer(ShareCaller::Signing, reply.body);
//
//   // in the title bar's install:
//   context.calls.provide<calls::TitleBar>(&facade->titleCalls());
#pragma once

#include "platform/core/Value.h"

#include <string>
#include <string_view>
#include <tuple>

namespace shell {

namespace calls {

// The title bar (`TitleFacade`): its club summary, caption and help.
class TitleBar {
public:
    virtual ~TitleBar() = default;
    // Asks the server for the club summary again and redraws the currencies.
    virtual void update() { }
    // The caption of the screen in front.
    virtual void changStatus(std::string_view caption) { (void)caption; }
    // The help button for module ID.
    virtual void changBangZhu(std::string_view id) { (void)id; }
    // The club level of the last summary; 0 before the first.
    virtual int level() const { return 0; }
};

// The friendly-match module (`MatchFacde.mainToBattle`): opens a club's
// team detail in its friend form.
class MatchRoad {
public:
    virtual ~MatchRoad() = default;
    virtual void mainToBattle(const std::string& uid, const std::string& teamId, const std::string& name)
    {
        (void)uid, (void)teamId, (void)name;
    }
};

// The settings pop-up (`SheZhiFacade.start`): shows the page of ACTION
// ("shezhi", "shezhi_login").
class Settings {
public:
    virtual ~Settings() = default;
    virtual void start(std::string_view action) { (void)action; }
};

// The main screen: its rankings entry.
class MainScreen {
public:
    virtual ~MainScreen() = default;
    virtual void paihang() { }
};

enum class AdmitIos { No, Yes };
enum class FullNotice { No, Yes };

// Where a recharge is asked for; each place has its variant of the gate.
enum class RechargeCaller {
    TitleBar, // the recharge button of the title bar
    ShopButton, // the shop's bottom bar
    ShopShortage, // the offer after a gold purchase the gold does not cover
    SigningShortage, // the offer after a refresh or signing refused for gold
    SquadCap, // the offer after raising the squad cap was refused for gold
    FirstCharge, // the first-charge pop-up's button
    Vip, // the VIP pop-up's recharge button
};

// The recharge gate (`RechargeGate.open`): the recharge screen, the page's
// buy dialog or the notice of the edition and account.
class RechargeGate {
public:
    virtual ~RechargeGate() = default;
    virtual void open(AdmitIos admitIos, FullNotice fullNotice) { (void)admitIos, (void)fullNotice; }
    // The gate with CALLER's variant: whether a bound iOS account is let
    // through, and whether the own-account edition is, with the guest
    // notice that offers binding.
    void openFor(RechargeCaller caller)
    {
        using enum RechargeCaller;
        const bool ios = caller == TitleBar || caller == ShopButton || caller == ShopShortage
            || caller == SigningShortage;
        const bool full
            = caller == TitleBar || caller == ShopButton || caller == FirstCharge || caller == Vip;
        open(ios ? AdmitIos::Yes : AdmitIos::No, full ? FullNotice::Yes : FullNotice::No);
    }
};

// The replies that may carry a share prompt; each has its own guard. The
// caller offers it where its handling of the reply says (first, or last,
// and only for the results named here).
enum class ShareCaller {
    TitleBar, // 2002, any result
    LoginAward, // 1044, result 1
    Signing, // 3021, result 1; a causeId above 0 only
    LeagueSignUp, // 1051, result 1; not the own-account edition
    MatchResult, // the match body the result screen shows; not the own-account edition
};

// The share prompt (`SharePrompt.show`) of a reply's `openPanlResult`.
class SharePrompt {
public:
    virtual ~SharePrompt() = default;
    virtual void show(const platform::Value& openPanlResult) { (void)openPanlResult; }
    // Shows BODY's `openPanlResult`, when it has one and CALLER's guard
    // (the web edition, and the caller's own condition) lets it through.
    virtual void offer(ShareCaller caller, const platform::Value& body) { (void)caller, (void)body; }
};

// The tutorial (`NewUserMed.HelpNewUser`): the step cue of request 1055.
class Tutorial {
public:
    virtual ~Tutorial() = default;
    virtual void HelpNewUser() { }
};

// The squad (`PlayersListMed.showPlayerDetail`): the detail of a player again.
class Squad {
public:
    virtual ~Squad() = default;
    virtual void showPlayerDetail(double playerid) { (void)playerid; }
};

// The stored-report viewer (`MatchOverMed.look_up`): opens the report of a
// message (`messageType`, `messageUUid`).
class StoredReport {
public:
    virtual ~StoredReport() = default;
    virtual void look_up(const platform::Value& message) { (void)message; }
};

} // namespace calls

class FamilyCalls {
public:
    // The family's operations of kind CALL: the provided ones, else the default.
    template <class Call> Call& get() { return slot<Call>().get(); }
    // Provides CALL (null: back to the default); the provider outlives its use.
    template <class Call> void provide(Call* call) { slot<Call>().given = call; }
    // Whether something was provided for CALL (else the default answers).
    template <class Call> bool provided() { return slot<Call>().given != nullptr; }

    calls::TitleBar& titleBar() { return get<calls::TitleBar>(); }
    calls::MatchRoad& matchRoad() { return get<calls::MatchRoad>(); }
    calls::Settings& settings() { return get<calls::Settings>(); }
    calls::MainScreen& mainScreen() { return get<calls::MainScreen>(); }
    calls::RechargeGate& rechargeGate() { return get<calls::RechargeGate>(); }
    calls::SharePrompt& sharePrompt() { return get<calls::SharePrompt>(); }
    calls::Tutorial& tutorial() { return get<calls::Tutorial>(); }
    calls::Squad& squad() { return get<calls::Squad>(); }
    calls::StoredReport& storedReport() { return get<calls::StoredReport>(); }

private:
    template <class Call> struct Slot {
        Call* given = nullptr;
        Call fallback;
        Call& get() { return given ? *given : fallback; }
    };
    template <class Call> Slot<Call>& slot() { return std::get<Slot<Call>>(m_slots); }

    std::tuple<Slot<calls::TitleBar>, Slot<calls::MatchRoad>, Slot<calls::Settings>, Slot<calls::MainScreen>,
        Slot<calls::RechargeGate>, Slot<calls::SharePrompt>, Slot<calls::Tutorial>, Slot<calls::Squad>,
        Slot<calls::StoredReport>>
        m_slots;
};

} // namespace shell
