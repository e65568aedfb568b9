/*
 * Turns the `openPanlResult` of a reply into at most one call on the embedding page. offer() puts
 * the body through the caller's guard and then hands it to show(), which finds the table row by
 * causeId and lets the row's trigger value choose the page function and its arguments. A caller
 * that goes straight to show() skips the guard.
 */
#include "modules/title/SharePrompt.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "platform/device/PageBridge.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"

#include <string>
#include <vector>

namespace title {

using platform::Value;

namespace {

constexpr const char* kArea = "share";

} // namespace

SharePrompt::SharePrompt(platform::PageBridge& page, data::ClientData& tables)
    : m_page(page)
    , m_tables(tables)
{
}

bool SharePrompt::passes(shell::calls::ShareCaller caller, const Value& body)
{
    using enum shell::calls::ShareCaller;
    if (!body.isObject() || !body["openPanlResult"].isObject() || shell::GameConfig::client != 0)
        return false;
    switch (caller) {
    case TitleBar:
    case LoginAward:
        return true;
    case Signing:
        // A causeId of 0 or -3 stops the signing prompt here, while 1001 lets it through.
        return shell::readInt(body["openPanlResult"], "causeId") > 0;
    case LeagueSignUp:
    case MatchResult:
        return shell::GameConfig::terrace != 1;
    }
    return false;
}

void SharePrompt::offer(shell::calls::ShareCaller caller, const Value& body)
{
    if (passes(caller, body))
        show(body["openPanlResult"]);
}

void SharePrompt::show(const Value& openPanlResult)
{
    if (!openPanlResult.isObject())
        return;
    // Reading the id as text lets the number 1001 and the text "1001" find the same row.
    const std::string causeId = shell::readText(openPanlResult, "causeId");
    const data::Openpanl* row = m_tables.findOpenPanl(causeId);
    if (!row) {
        platform::log::debug(kArea, "配置表中没有ID为 ", causeId, "的 炫耀的对象");
        return;
    }
    std::string function;
    std::vector<Value> arguments;
    switch (row->tiggerValue) {
    case 1:
        function = "invite";
        arguments = {openPanlResult["userUUid"]};
        break;
    case 2:
    case 3:
        function = "brag";
        // The empty fourth argument holds its place, so that eneUUid arrives as the fifth.
        arguments = {std::string(row->type), std::string(row->desc1), std::string(row->desc2), std::string(),
            openPanlResult["eneUUid"]};
        break;
    case 4:
        function = "sendStory";
        arguments = {std::string(row->desc1), std::string(row->desc2)};
        break;
    default:
        // A trigger value outside 1 to 4 ends here, with no page call and no log line.
        return;
    }
    const auto answer = m_page.call(function, arguments);
    if (!answer.ok)
        platform::log::debug(kArea, "the page's ", function, ": ", answer.error);
}

} // namespace title
