/*
 * Checks the gate in two halves. The first runs decide() over a table of editions and callers,
 * taking each caller's switches from the real openFor() through a recording gate. The second calls
 * open() once for each outcome and looks at what it touched: the page bridge, the facades, the
 * message box and the settings call. Both write to static records, which the fixture resets after
 * each test.
 */
#include "modules/title/RechargeGate.h"

#include "platform/device/PageBridge.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PublicGameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/Alert.h"
#include "ui/kit/testing/TestContext.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using shell::GameConfig;
using shell::calls::AdmitIos;
using shell::calls::FullNotice;
using Outcome = title::RechargeGate::Outcome;

// The table fills this by position, so {1, 0, 2, 3, "1"} reads client 1, shoufei 0, iosOrAnd 2,
// terrace 3, kuaike "1". An empty kuaike stands for an account without that record.
struct Edition {
    int client;
    int shoufei;
    int iosOrAnd;
    int terrace;
    std::optional<std::string> kuaike;
};

// Sets all five values decide() reads, so nothing carries over from the previous row. The open id,
// server id and token are left alone.
void use(const Edition& e)
{
    GameConfig::client = e.client;
    GameConfig::shoufei = e.shoufei;
    GameConfig::iosOrAnd = e.iosOrAnd;
    GameConfig::terrace = e.terrace;
    shell::UserConfig::kuaike = e.kuaike;
}

class RechargeGateTest : public ::testing::Test {
protected:
    // The records and facades are static and outlive the fixture; without the resets a started
    // facade or a switch would leak into the next test.
    void TearDown() override
    {
        GameConfig::reset();
        shell::UserConfig::reset();
        shell::PublicGameConfig::reset();
        shell::FacadeCollection::resetForTests();
    }
};

// The switches a caller's variant hands the gate.
struct Variant {
    AdmitIos admitIos = AdmitIos::No;
    FullNotice fullNotice = FullNotice::No;
};
Variant variantOf(shell::calls::RechargeCaller caller)
{
    // Overrides open() to keep its arguments instead of acting on them, so the mapping from caller
    // to switches is the one the base class uses, not a copy kept here.
    struct Recorder : shell::calls::RechargeGate {
        Variant last;
        void open(AdmitIos admitIos, FullNotice fullNotice) override { last = {admitIos, fullNotice}; }
    } recorder;
    recorder.openFor(caller);
    return recorder.last;
}

TEST_F(RechargeGateTest, EveryEditionAccountAndCaller)
{
    using enum shell::calls::RechargeCaller;
    struct Caller {
        const char* name;
        shell::calls::RechargeCaller caller;
        int column; // in the outcomes below
    };
    // The callers fall in four kinds: the title bar and the shop's button;
    // the shop's and the signing market's shortages; the squad cap; the
    // first-charge and VIP pop-ups.
    const Caller callers[] = {{"title bar", TitleBar, 0}, {"shop button", ShopButton, 0},
        {"shop shortage", ShopShortage, 1}, {"signing shortage", SigningShortage, 1},
        {"squad cap", SquadCap, 2}, {"first charge", FirstCharge, 3}, {"VIP", Vip, 3}};
    struct Case {
        const char* what;
        Edition edition;
        // By kind of caller: title bar, shortage, squad cap, first charge / VIP.
        Outcome outcomes[4];
    };
    const auto page = Outcome::PageBuyDialog;
    const auto screen = Outcome::RechargeScreen;
    const auto closed = Outcome::ClosedNotice;
    const auto bind = Outcome::GuestBindNotice;
    const auto guest = Outcome::GuestNotice;
    // The outcomes show which switches each column stands for. The Android guest row gives bind
    // where the full notice is Yes, columns 0 and 3; the iOS row gives the screen where admitIos
    // is Yes, columns 0 and 1. Column 2 therefore has both at No. For example, column 3 on iOS has
    // admitIos No, fails the bound check and ends at bind.
    const Case cases[] = {
        {"web, payments open", {0, 0, 2, 0, "2"}, {page, page, page, page}},
        {"web own-account, payments open", {0, 0, 2, 1, std::nullopt}, {page, page, page, page}},
        {"web, payments closed", {0, 1, 2, 0, "1"}, {screen, screen, screen, screen}},
        {"phone, payments closed, bound", {1, 1, 2, 3, "2"}, {closed, closed, closed, closed}},
        {"phone, payments closed, own account", {1, 1, 2, 1, std::nullopt}, {closed, closed, closed, closed}},
        {"phone, guest on Android", {1, 0, 2, 3, "1"}, {bind, guest, guest, bind}},
        {"phone, bound on Android", {1, 0, 2, 3, "2"}, {screen, screen, screen, screen}},
        {"phone, bound on iOS", {1, 0, 1, 3, "2"}, {screen, screen, guest, bind}},
        {"phone, bound on another platform", {1, 0, 0, 3, "2"}, {bind, guest, guest, bind}},
        {"phone, own account", {1, 0, 2, 1, std::nullopt}, {screen, guest, guest, screen}},
        // A switch that is neither open nor closed keeps payments shut.
        {"phone, switch 2, bound", {1, 2, 2, 3, "2"}, {closed, closed, closed, closed}},
        {"phone, switch -1, own account", {1, -1, 2, 1, std::nullopt}, {closed, closed, closed, closed}},
    };
    for (const Case& c : cases) {
        use(c.edition);
        for (const Caller& caller : callers) {
            // Names the row and the caller in a failure, since the expectation below is the same
            // line for every pair.
            SCOPED_TRACE(std::string(c.what) + " / " + caller.name);
            const Variant variant = variantOf(caller.caller);
            EXPECT_EQ(
                title::RechargeGate::decide(variant.admitIos, variant.fullNotice), c.outcomes[caller.column]);
        }
    }
}

// The message box on show, or null.
ui::messageAlert* shownBox()
{
    const auto& layer = shell::Application::interese()->popUpLayer();
    // Searches from the topmost child down, so with several boxes the newest on top is found;
    // children of other types are skipped.
    for (int i = layer->numChildren() - 1; i >= 0; --i)
        if (auto* box = dynamic_cast<ui::messageAlert*>(layer->getChildAt(i)))
            return box;
    return nullptr;
}

// Sends the click straight to the button, with no pointer position involved. What the click queues
// on the loop still has to be run by the caller.
void press(ui::Button& button)
{
    platform::display::MouseEvent click(platform::display::MouseEvent::CLICK);
    button.dispatchEvent(click);
}

// Stands in for the settings and keeps the actions in order. Each is copied into a string, as a
// view need not outlive the call.
struct RecordingSettings : shell::calls::Settings {
    std::vector<std::string> pages;
    void start(std::string_view action) override { pages.emplace_back(action); }
};

TEST_F(RechargeGateTest, EachOutcomeDoesItsOneThing)
{
    ui::TestContext test;
    platform::RecordingPageBridge page;
    RecordingSettings settings;
    test.calls.provide<shell::calls::Settings>(&settings);
    title::RechargeGate gate(page, test.navigator, test.calls);

    // The web's buy dialog: the open id, the host's server id and the token; nothing else.
    use({0, 0, 2, 0, "2"});
    shell::UserConfig::openid = "o-77";
    shell::PublicGameConfig::serverid = "s-3";
    GameConfig::buyDialogToken = platform::Secret("Tq7Wz2Rk");
    gate.open(AdmitIos::No, FullNotice::No);
    // Runs what is already due without moving the clock on, so a step queued by open() has had its
    // chance before the checks.
    test.loop.runFor(0);
    EXPECT_EQ(page.calls(), (std::vector<std::string> {R"(dialogBuy("o-77", "s-3", "Tq7Wz2Rk"))"}));
    EXPECT_EQ(shownBox(), nullptr);
    // Has to be checked before the next block, which starts this facade; nothing resets it until
    // the test ends.
    EXPECT_FALSE(shell::FacadeCollection::chongzhi().started());

    // The recharge screen.
    use({0, 1, 2, 0, "2"});
    // Client 0 with shoufei 1 goes to the screen whatever the account.
    gate.open(AdmitIos::Yes, FullNotice::Yes);
    test.loop.runFor(0);
    EXPECT_TRUE(shell::FacadeCollection::chongzhi().started());
    EXPECT_EQ(shownBox(), nullptr);

    // Closed: a notice titled "提示" whose button only closes it.
    use({1, 1, 2, 3, "2"});
    // Both switches are Yes and the account is bound on Android, so only shoufei 1 can be what
    // keeps the screen away.
    gate.open(AdmitIos::Yes, FullNotice::Yes);
    ASSERT_NE(shownBox(), nullptr);
    // The wording is spelled out here rather than taken from kClosed, so a change to the constant
    // fails the test.
    EXPECT_EQ(shownBox()->txt_message->text(), "充值尚未开启");
    EXPECT_EQ(shownBox()->txt_title->text(), "提示");
    press(*shownBox()->btn_ok);
    test.loop.runFor(0);
    // The box must be gone before the next block, or shownBox() could find this one instead of the
    // new notice.
    EXPECT_EQ(shownBox(), nullptr);
    EXPECT_TRUE(settings.pages.empty());

    // A guest without the full notice: no way to binding.
    use({1, 0, 2, 3, "1"});
    // The account is not bound and the full notice is No, so the decision falls through every
    // check to GuestNotice.
    gate.open(AdmitIos::Yes, FullNotice::No);
    ASSERT_NE(shownBox(), nullptr);
    EXPECT_EQ(shownBox()->txt_message->text(), "游客无法开启充值");
    press(*shownBox()->btn_ok);
    test.loop.runFor(0);
    EXPECT_TRUE(settings.pages.empty());
    // Checked after the press, because a callback on this notice would only have shown itself
    // then. The next block does start the facade.
    EXPECT_FALSE(shell::FacadeCollection::shezhiFacade().started());

    // With it, OK leads to the settings' binding page.
    gate.open(AdmitIos::Yes, FullNotice::Yes);
    ASSERT_NE(shownBox(), nullptr);
    EXPECT_EQ(shownBox()->txt_message->text(), "游客无法开启充值，请绑定账号");
    // Showing the notice must not start anything yet; the settings are called only once the button
    // is pressed.
    EXPECT_TRUE(settings.pages.empty());
    press(*shownBox()->btn_ok);
    test.loop.runFor(0);
    EXPECT_EQ(settings.pages, (std::vector<std::string> {"shezhi_login"}));
    EXPECT_EQ(shell::FacadeCollection::lastFacade, &shell::FacadeCollection::shezhiFacade());
    // Counts over the whole test: the one call is the buy dialog of the first block, so none of
    // the later outcomes reached the page.
    EXPECT_EQ(page.calls().size(), 1u);
}

} // namespace
