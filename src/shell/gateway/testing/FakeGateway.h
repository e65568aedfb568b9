// A gateway for testing one family's mediators alone: it keeps every call
// (code, body and handlers) and answers only when the test says, as the
// server would: a reply, a remote fault or a lost call.
//
//   shell::FakeGateway gateway;
//   requestLoginIn(gateway, "player01", "secret1", onReply);
//   ASSERT_EQ(gateway.calls().size(), 1u);
//   gateway.reply(0, reply); // { result: 1, uuid: "u1", ... }
#pragma once

#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/gateway/AMFInterface.h"
#include "shell/gateway/Gateway.h"

#include <cassert>
#include <vector>

namespace shell {

class FakeGateway final : public Gateway {
public:
    struct Call {
        uint32_t processCode = 0;
        platform::Value body;
        platform::Value envelope;
        Success success;
        Wrong wrong;
        Settled settled;
        bool answered = false;
    };

    void call(const DastroObject& envelope, Success success, Wrong wrong = nullptr,
        Settled settled = nullptr) override
    {
        EventBus::dispatchEvent(ActionCollection::new_Step, envelope.processCode);
        if (!success)
            return;
        m_calls.push_back({envelope.processCode, envelope.body, envelope.toValue(), std::move(success),
            std::move(wrong), std::move(settled)});
    }

    const std::vector<Call>& calls() const { return m_calls; }
    // Calls of request CODE sent so far.
    size_t count(uint32_t code) const
    {
        size_t n = 0;
        for (const auto& call : m_calls)
            n += call.processCode == code;
        return n;
    }
    const Call& last() const
    {
        assert(!m_calls.empty());
        return m_calls.back();
    }

    // Answers call INDEX with REPLY; a gateway error (above 250) reaches no handler.
    void reply(size_t index, const platform::Value& reply)
    {
        Call& call = answer(index);
        if (call.settled)
            call.settled();
        if (!AMFInterface::isGatewayError(reply))
            call.success(reply);
    }
    void fault(size_t index, const platform::Value& fault)
    {
        Call& call = answer(index);
        if (call.settled)
            call.settled();
        if (call.wrong)
            call.wrong(fault);
    }
    // Answers the last call.
    void replyLast(const platform::Value& value) { reply(m_calls.size() - 1, value); }

private:
    Call& answer(size_t index)
    {
        assert(index < m_calls.size() && !m_calls[index].answered);
        m_calls[index].answered = true;
        return m_calls[index];
    }

    std::vector<Call> m_calls;
};

} // namespace shell
