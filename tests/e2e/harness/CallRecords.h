// Stand-ins for the calls one family makes into another (the title bar, the
// recharge gate, the friendly match), recording what they were asked. A
// family's end-to-end fixture provides the ones whose calls it checks:
//
//   start(scenario, 0, 2, {"--openid=web-demo"});
//   wiring->context().calls.provide<shell::calls::TitleBar>(&title);
//   ...
//   EXPECT_EQ(title.captions.back(), "球队阵容");
#pragma once

#include "shell/framework/FamilyCalls.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace e2e {

// The title bar: its summaries asked for, its captions, and the club level
// it answers (0, as before a first summary, unless the test gives one).
struct TitleBarRecord : shell::calls::TitleBar {
    explicit TitleBarRecord(int level = 0)
        : clubLevel(level)
    {
    }
    int updates = 0;
    std::vector<std::string> captions;
    int clubLevel;
    void update() override { ++updates; }
    void changStatus(std::string_view caption) override { captions.emplace_back(caption); }
    int level() const override { return clubLevel; }
};

// The recharge gate: each opening's variant.
struct RechargeGateRecord : shell::calls::RechargeGate {
    std::vector<std::pair<shell::calls::AdmitIos, shell::calls::FullNotice>> opened;
    void open(shell::calls::AdmitIos admitIos, shell::calls::FullNotice fullNotice) override
    {
        opened.emplace_back(admitIos, fullNotice);
    }
};

// The friendly match's road to a club: "uid|teamId|name" a call.
struct MatchRoadRecord : shell::calls::MatchRoad {
    std::vector<std::string> calls;
    void mainToBattle(const std::string& uid, const std::string& teamId, const std::string& name) override
    {
        calls.push_back(uid + "|" + teamId + "|" + name);
    }
};

} // namespace e2e
