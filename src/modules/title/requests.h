// The title bar's requests, one function each: build the envelope, send it
// through the gateway it is handed, read the reply once into what the bar
// draws.
//
//   requestTitle(m_context.gateway, callbacks().wrap([this](const std::optional<TitleSummary>& s) { ... }));
//   requestEnergyTopUp(m_context.gateway, callbacks().wrap([this](EnergyTopUpResult r) { ... }));
#pragma once

#include "platform/core/Value.h"
#include "shell/gateway/Gateway.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace title {

// The announcement of a summary (`messageInfo`).
struct Announcement {
    std::string content;
    double lastTime = 0; // ms of one run
    int boradNum = 0; // repeats after the first run
    uint32_t color = 0; // RGB; 0 means white
    double spacingTime = 0; // tells a new announcement from the one running
};

// The club summary of request 2002, as the bar draws it. Texts are shown as
// they come; the numbers beside them (0 when a field is no number) are for
// the bars and the rise checks.
struct TitleSummary {
    std::string teamName;
    std::string badge;
    int level = 0;
    std::string expText;
    std::string expmaxText;
    double exp = 0;
    double expmax = 0;
    std::string coin; // gold
    double gold = 0;
    std::string bindCoin; // bound gold
    std::string coin2; // funds
    double fund = 0;
    std::string coin3Text; // energy
    double coin3 = 0;
    double coin3max = 0;
    std::string comprehensivepower; // the power index
    double power = 0;
    int vip = 0;
    platform::Value body; // the body as it came (TitleVO is read from it)
    std::optional<Announcement> messageInfo;
    platform::Value openPanlResult; // undefined when absent or no object
};

// Reads a summary body; nullopt when the body is missing or no object.
std::optional<TitleSummary> readTitleSummary(const platform::Value& body);

// 2002: the club summary, answered whatever its result; a body that is
// missing or no object reads as nullopt (nothing to draw).
void requestTitle(shell::Gateway& gateway, std::function<void(const std::optional<TitleSummary>&)> onReply);

// 3113: the periodic energy top-up.
enum class EnergyTopUpResult {
    Applied = 1, // the summary is worth asking for again
    Refused, // any other code
};
void requestEnergyTopUp(shell::Gateway& gateway, std::function<void(EnergyTopUpResult)> onReply);

} // namespace title
