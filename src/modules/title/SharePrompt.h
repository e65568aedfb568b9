// The share prompt: a reply's `openPanlResult` names a row of the
// share-prompt table, whose trigger value asks the embedding page to invite
// friends, to publish a boast or to post a story. Each caller guards it
// (the web edition, sometimes more); it keeps no record of prompts made.
//
//   context.calls.sharePrompt().offer(ShareCaller::LoginAward, reply.body);   // guarded
//   context.calls.sharePrompt().show(body["openPanlResult"]);                 // as it stands
//
// An id the table lacks prompts nothing: a debug line, and the caller goes on.
#pragma once

#include "shell/framework/FamilyCalls.h"

namespace data {
class ClientData;
}
namespace platform {
class PageBridge;
}

namespace title {

class SharePrompt : public shell::calls::SharePrompt {
public:
    SharePrompt(platform::PageBridge& page, data::ClientData& tables);

    // OPENPANLRESULT: { causeId, userUUid, eneUUid }.
    void show(const platform::Value& openPanlResult) override;
    // BODY's `openPanlResult`, where CALLER's guard lets it through.
    void offer(shell::calls::ShareCaller caller, const platform::Value& body) override;

    // Whether CALLER's guard lets BODY's prompt through in this edition.
    static bool passes(shell::calls::ShareCaller caller, const platform::Value& body);

private:
    platform::PageBridge& m_page;
    data::ClientData& m_tables;
};

} // namespace title
