#include "platform/net/RemotingConnection.h"

#include "platform/core/Log.h"
#include "platform/net/RemotingPacket.h"

#include <optional>
#include <unordered_map>

namespace platform::net {

struct RemotingConnection::State {
    struct Pending {
        RemotingResponder responder;
        HttpLoader::LoadId load = 0;
    };

    explicit State(HttpLoader& loader)
        : loader(loader)
    {
    }

    HttpLoader& loader;
    std::string gatewayUrl;
    uint32_t lastCall = 0;
    std::unordered_map<uint32_t, Pending> pending;
    bool closed = false;

    // Takes call N out of the pending list; its responder, or none.
    std::optional<RemotingResponder> take(uint32_t number)
    {
        auto found = pending.find(number);
        if (found == pending.end())
            return std::nullopt;
        RemotingResponder responder = std::move(found->second.responder);
        pending.erase(found);
        return responder;
    }

    void fail(uint32_t number, HttpError httpError, std::string reason)
    {
        auto responder = take(number);
        if (!responder)
            return;
        log::info("net", "remoting call /" + std::to_string(number) + " failed: " + reason);
        if (responder->onFailure)
            responder->onFailure(RemotingFailure {httpError, std::move(reason)});
    }

    // Runs on the main thread when the POST of call NUMBER ends.
    void onAnswer(uint32_t number, const HttpResult& http)
    {
        if (!http.ok())
            return fail(number, http.error, http.describe());
        RemotingDecoded decoded = decodeRemotingPacket(http.body);
        if (!decoded.ok())
            return fail(number, HttpError::None, "unreadable reply: " + decoded.describe());

        for (RemotingMessage& message : decoded.packet.messages) {
            if (closed)
                return; // A handler closed the connection.
            // Each POST carries one call, so its answer may only end that
            // call: a reply naming another pending call is not taken as its.
            const auto target = parseReplyTarget(message.targetUri);
            auto responder = target && target->callNumber == number ? take(number) : std::nullopt;
            if (!responder) {
                log::info("net", "remoting reply for no pending call dropped: \"" + message.targetUri + "\"");
                continue;
            }
            if (target->kind == RemotingReplyTarget::Kind::Result) {
                if (responder->onResult)
                    responder->onResult(message.body);
            } else if (responder->onStatus) {
                const Value& body = message.body;
                auto text
                    = [&](const char* key) { return body.has(key) ? body[key].toString() : std::string(); };
                responder->onStatus(RemotingFault {text("level"), text("code"), text("description"), body});
            }
        }
        if (!closed)
            fail(number, HttpError::None, "the reply did not answer the call");
    }
};

RemotingConnection::RemotingConnection(HttpLoader& loader)
    : m_state(std::make_shared<State>(loader))
{
}

RemotingConnection::~RemotingConnection()
{
    m_state->closed = true;
    for (const auto& [number, call] : m_state->pending)
        m_state->loader.cancel(call.load);
    m_state->pending.clear();
}

void RemotingConnection::connect(std::string gatewayUrl)
{
    m_state->gatewayUrl = std::move(gatewayUrl);
}

const std::string& RemotingConnection::gatewayUrl() const noexcept
{
    return m_state->gatewayUrl;
}

size_t RemotingConnection::pendingCalls() const noexcept
{
    return m_state->pending.size();
}

uint32_t RemotingConnection::call(
    std::string_view method, RemotingResponder responder, std::vector<Value> arguments)
{
    const uint32_t number = ++m_state->lastCall;
    RemotingPacket packet;
    packet.messages.push_back(
        {std::string(method), "/" + std::to_string(number), Value::array(std::move(arguments))});
    std::optional<std::string> bytes = encodeRemotingPacket(packet);

    // Only a web gateway takes calls: a local path would read a file instead.
    const std::string& url = m_state->gatewayUrl;
    std::string refusal;
    if (!url.starts_with("http://") && !url.starts_with("https://"))
        refusal = "not an http(s) gateway: \"" + url + "\"";
    else if (!bytes)
        refusal = "the arguments cannot be written as AMF0";

    // A refused call still ends in a later turn, as a failed send would; an
    // empty path is what the loader fails on without touching anything.
    HttpRequest request = refusal.empty()
        ? HttpRequest::postBody(url, std::move(*bytes), std::string(kContentType))
        : HttpRequest::get("");
    auto& pending = m_state->pending[number];
    pending.responder = std::move(responder);
    pending.load = m_state->loader.load(std::move(request),
        [weak = std::weak_ptr<State>(m_state), number, refusal = std::move(refusal)](const HttpResult& http) {
            auto state = weak.lock();
            if (!state || state->closed)
                return;
            if (!refusal.empty())
                return state->fail(number, HttpError::Transport, refusal);
            state->onAnswer(number, http);
        });
    return number;
}

} // namespace platform::net
