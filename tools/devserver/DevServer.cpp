#include "devserver/DevServer.h"

#include "devserver/AccountService.h"
#include "devserver/StaticFiles.h"

#include "platform/core/Log.h"
#include "platform/net/RemotingPacket.h"
#include "platform/net/detail/BreakCycles.h"

#include <atomic>
#include <httplib.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>

namespace devserver {

using platform::Value;
using platform::net::RemotingMessage;
using platform::net::RemotingPacket;
namespace log = platform::log;

namespace {

constexpr const char* kAmfType = "application/x-amf";
// A game request is a few hundred bytes; anything near this is not one.
constexpr size_t kMaxRequestBytes = 4u << 20;
constexpr size_t kKeepAliveRequests = 100;
// Faults that change the whole HTTP exchange rather than one reply message.
bool isTransportFault(FaultKind kind)
{
    return kind == FaultKind::Delay || kind == FaultKind::Stall || kind == FaultKind::Close
        || kind == FaultKind::Http500 || kind == FaultKind::Truncate;
}

// The body of an "/onStatus" message, by which remoting reports a failed call.
Value statusObject(const std::string& code, const std::string& description)
{
    Value fault = Value::object();
    fault.set("level", "error");
    fault.set("code", code);
    fault.set("description", description);
    return fault;
}

// "/7" -> 7; 0 when the client sent something else.
uint32_t callNumber(const std::string& responseUri)
{
    if (responseUri.size() < 2 || responseUri[0] != '/')
        return 0;
    uint32_t n = 0;
    for (size_t i = 1; i < responseUri.size(); ++i) {
        const char c = responseUri[i];
        // The limit is tested before the multiplication: with n at most 400000000 the next value
        // is at most 4000000009, which still fits 32 bits.
        if (c < '0' || c > '9' || n > 400000000u)
            return 0;
        n = n * 10 + uint32_t(c - '0');
    }
    return n;
}

// A reply addressed to the call that RESPONSE_URI names.
RemotingMessage replyTo(const std::string& responseUri, const char* kind, Value body)
{
    // "/7" with "/onResult" gives "/7/onResult". The "null" says that the reply itself expects no
    // answer.
    return {responseUri + kind, "null", std::move(body)};
}

} // namespace

// What the server shares between the caller's thread and the threads that run the handlers. The
// handlers capture this object by pointer, so it must outlive the listening thread.
struct DevServer::Impl {
    // The parameter has been moved from by the time the later members are built, so they read
    // this->options.
    Impl(Scenario scenario, DevServerOptions options)
        : options(std::move(options))
        , player(std::move(scenario), this->options.world)
        , log(this->options.recordFile)
        , files(this->options.resources)
    {
    }

    // Must stay the first member: members are built in the order they are declared, and the
    // player, log and files take their settings from it.
    DevServerOptions options;
    ScenarioPlayer player;
    RequestLog log;
    StaticFiles files;
    httplib::Server http;
    std::thread thread;
    // Set by the listening thread when it gives up or ends, so that start() does not wait for a
    // server that will never run.
    std::atomic<bool> listenEnded = false;
    // The port bound, or 0 while there is none.
    int port = 0;

    // Guards releases and stopping.
    std::mutex stallMutex;
    std::condition_variable stallEnded;
    // Each release ends the stalls held at that moment; stopping ends all for good.
    uint64_t releases = 0;
    // Once set it is not cleared, so after stop() each later hold() returns at once.
    bool stopping = false;

    // Waits MS milliseconds (0: until released); true when released first.
    bool hold(int64_t ms)
    {
        std::unique_lock lock(stallMutex);
        // Remembering the count means that only a release after this point ends the wait; earlier
        // ones do not carry over.
        const uint64_t seen = releases;
        auto released = [&] { return stopping || releases != seen; };
        if (ms == 0) {
            stallEnded.wait(lock, released);
            return true;
        }
        // wait_for gives the condition's value when it returns, so a wait that runs its full time
        // yields false.
        return stallEnded.wait_for(lock, std::chrono::milliseconds(ms), released);
    }

    void release(bool forGood)
    {
        {
            // The change is made under the mutex so that a waiter cannot test the condition, miss
            // the change and then sleep through the notification.
            std::lock_guard lock(stallMutex);
            ++releases;
            stopping = stopping || forGood;
        }
        stallEnded.notify_all();
    }

    void routes()
    {
        http.set_payload_max_length(kMaxRequestBytes);
        // The header and the body go out as separate writes; with Nagle's
        // algorithm on, the body waits for the client's delayed ACK (about
        // 40 ms) on every answer of a kept-alive connection.
        http.set_tcp_nodelay(true);
        // The client fetches its start-up files over a few kept-alive
        // connections; the library's default closes one after 5 requests.
        http.set_keep_alive_max_count(kKeepAliveRequests);
        // The gateway path, and any one name below it ("/gateway/2"): one
        // server stands in for all the game servers of a server list.
        http.Post(player.gatewayPath() + "(/[0-9A-Za-z_.-]+)?",
            [this](const httplib::Request& req, httplib::Response& res) { serveGateway(req, res); });
        // The captured rest of the path is the operation that serveAccount reads back from
        // req.matches.
        http.Post(std::string(AccountService::kPathPrefix) + "(.*)",
            [this](const httplib::Request& req, httplib::Response& res) { serveAccount(req, res); });
        http.Get(".*", [this](const httplib::Request& req, httplib::Response& res) { serveFile(req, res); });
    }

    // Turns one HTTP request into one reply packet, with the calls answered in the order they
    // came. An unreadable packet still gets a remoting fault, so the client sees a status message
    // and not a bare HTTP error.
    void serveGateway(const httplib::Request& req, httplib::Response& res)
    {
        const auto decoded = platform::net::decodeRemotingPacket(req.body);
        if (!decoded.ok() || decoded.packet.messages.empty()) {
            const std::string why = decoded.ok() ? "a packet without calls" : decoded.describe();
            log::warn("devserver", "unreadable remoting request (", req.body.size(), " bytes): ", why);
            RecordedRequest record {
                .method = "POST", .path = req.path, .problem = "unreadable packet: " + why};
            log.add(std::move(record));
            // The call's number is unknown, so the fault answers call 0.
            RemotingPacket packet;
            packet.messages.push_back(replyTo("/0", "/onStatus", statusObject("Devserver.BadRequest", why)));
            res.set_content(platform::net::encodeRemotingPacket(packet).value_or(""), kAmfType);
            return;
        }

        RemotingPacket reply;
        // One HTTP response carries the replies to all calls of the packet, so it can play just
        // one transport fault: the first that a call brings.
        Fault transport;
        for (const RemotingMessage& call : decoded.packet.messages) {
            // The arguments come as an array whose first element is the envelope; a body that is
            // no array is taken as the envelope itself.
            const Value envelope = call.body.isArray() ? Value(call.body[0]) : call.body;
            RecordedRequest record {.method = "POST",
                .path = req.path,
                .target = call.targetUri,
                .responseUri = call.responseUri,
                .envelope = envelope};
            if (!envelope.isObject()) {
                record.processCode = 0;
                record.problem = "a call without an envelope object";
                log::warn(
                    "devserver", "call ", call.responseUri, " to ", call.targetUri, " carries no envelope");
                reply.messages.push_back(replyTo(
                    call.responseUri, "/onStatus", statusObject("Devserver.BadRequest", record.problem)));
                log.add(std::move(record));
                // The packet's other calls are still answered.
                continue;
            }
            record.processCode = envelope["processCode"].toUint32();
            Answer answer = player.answer(envelope);
            record.unexpected = answer.unexpected;
            record.problem = answer.problem;
            if (!answer.unexpected.empty())
                log::warn("devserver", answer.unexpected);
            if (!answer.problem.empty())
                log::warn("devserver", "call ", call.responseUri, ": ", answer.problem);
            // Logged before sendReply can delay or stall, so a test can see the request while its
            // answer is being held.
            log.add(std::move(record));

            if (isTransportFault(answer.fault.kind) && !transport.any())
                transport = answer.fault;
            // A call with a transport fault still adds its normal reply here; the fault is applied
            // to the finished packet.
            addReply(reply, call.responseUri, answer);
        }
        // The envelopes live on in the record; nothing else of the request does.
        for (const auto& header : decoded.packet.headers)
            platform::net::detail::breakCycles(header.value);
        for (const RemotingMessage& call : decoded.packet.messages) {
            // Starts at 1 because argument 0 is the envelope, which the record still uses.
            for (size_t i = 1; i < call.body.length(); ++i)
                platform::net::detail::breakCycles(call.body[i]);
            call.body.clear();
        }
        sendReply(reply, transport, res);
    }

    // Puts the outcome of one call into the packet: none, one or two messages. A problem is
    // reported ahead of any fault, as there is no reply to play the fault on.
    void addReply(RemotingPacket& packet, const std::string& responseUri, const Answer& answer)
    {
        if (!answer.problem.empty()) {
            packet.messages.push_back(
                replyTo(responseUri, "/onStatus", statusObject("Devserver.NoReply", answer.problem)));
            return;
        }
        switch (answer.fault.kind) {
        case FaultKind::Status:
            packet.messages.push_back(
                replyTo(responseUri, "/onStatus", statusObject(answer.fault.code, answer.fault.description)));
            return;
        // A call "/7" is answered as "/8/onResult", a number the client did not use for this call.
        // A uri that callNumber cannot read counts as 0 and is answered as call 1.
        case FaultKind::WrongNumber:
            packet.messages.push_back(
                replyTo("/" + std::to_string(callNumber(responseUri) + 1), "/onResult", answer.reply));
            return;
        case FaultKind::Duplicate:
            packet.messages.push_back(replyTo(responseUri, "/onResult", answer.reply));
            // The copy gives the second message a body of its own instead of the same object
            // twice.
            packet.messages.push_back(replyTo(responseUri, "/onResult", answer.reply.clone()));
            return;
        default:
            // An undefined reply adds nothing, so the packet can end up empty; sendReply allows
            // for that when a stall runs out.
            if (!answer.reply.isUndefined())
                packet.messages.push_back(replyTo(responseUri, "/onResult", answer.reply));
            return;
        }
    }

    // Plays the faults that wait or replace the answer first, then encodes the packet, then cuts
    // it if asked.
    void sendReply(const RemotingPacket& packet, const Fault& fault, httplib::Response& res)
    {
        switch (fault.kind) {
        case FaultKind::Delay:
            // The result is ignored: a delay that is released early still sends its answer, unlike
            // a stall.
            hold(fault.ms);
            break;
        case FaultKind::Stall:
            // Released (the server stops, or a test lets go): the client gets no answer.
            if (hold(fault.ms) || packet.messages.empty())
                return closeConnection(res);
            break;
        case FaultKind::Close:
            return closeConnection(res);
        case FaultKind::Http500:
            res.status = 500;
            res.set_content("fault played by the scenario", "text/plain");
            return;
        default:
            break;
        }
        std::optional<std::string> bytes = platform::net::encodeRemotingPacket(packet);
        if (!bytes) {
            log::warn("devserver", "a scenario reply cannot be written as AMF0");
            // Without bytes to send, the client sees a broken connection rather than an empty
            // success.
            return closeConnection(res);
        }
        // The HTTP length is that of the shortened body, so the exchange itself is complete and
        // the packet inside it breaks off: 101 bytes become 50.
        if (fault.kind == FaultKind::Truncate)
            bytes->resize(bytes->size() / 2);
        res.set_content(*bytes, kAmfType);
    }

    // Promises a body and sends none, so the client sees the connection end mid-reply.
    static void closeConnection(httplib::Response& res)
    {
        // The provider returns false at its first call, which makes the library drop the
        // connection with the 64 announced bytes unsent.
        res.set_content_provider(64, kAmfType, [](size_t, size_t, httplib::DataSink&) { return false; });
    }

    // The account service's counterpart of serveGateway: plain text instead of packets, and the
    // fault is played right here since a post holds a single operation.
    void serveAccount(const httplib::Request& req, httplib::Response& res)
    {
        // A repeated field keeps the last value set, because set() replaces the one before.
        Value form = Value::object();
        for (const auto& [key, value] : req.params)
            form.set(key, value);
        const std::string operation = req.matches.size() > 1 ? std::string(req.matches[1]) : std::string();
        AccountAnswer answer = player.answerAccount(operation, form);
        // The logged status tells known operations from unknown ones; an operation with a fault
        // counts as known even if it has no text.
        const bool known = answer.text || answer.fault.any();
        log.add(
            RecordedRequest {.method = "POST", .path = req.path, .form = form, .status = known ? 200 : 404});
        switch (answer.fault.kind) {
        case FaultKind::Delay:
            hold(answer.fault.ms);
            break;
        case FaultKind::Stall:
            // As in sendReply: released, or with nothing to say once the time is up, the client
            // gets no answer.
            if (hold(answer.fault.ms) || !answer.text)
                return closeConnection(res);
            break;
        case FaultKind::Close:
            return closeConnection(res);
        case FaultKind::Http500:
            res.status = 500;
            res.set_content("fault played by the scenario", "text/plain");
            return;
        default:
            break;
        }
        // Also reached after a delay for an operation that has no text.
        if (!answer.text) {
            res.status = 404;
            return;
        }
        res.set_content(*answer.text, "text/plain; charset=utf-8");
    }

    std::string withOwnPort(std::string text) const
    {
        static constexpr std::string_view kConfigured = "127.0.0.1:8860";
        const std::string own = "127.0.0.1:" + std::to_string(port);
        for (size_t at = text.find(kConfigured); at != std::string::npos;
             at = text.find(kConfigured, at + own.size()))
            text.replace(at, kConfigured.size(), own);
        return text;
    }

    void serveFile(const httplib::Request& req, httplib::Response& res)
    {
        // No path means the request names nothing to serve, which ends as a 404 below.
        std::optional<std::filesystem::path> file = files.resolve(req.path);
        std::string bytes;
        if (file) {
            std::ifstream in(*file, std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            // Tests the input stream on purpose: copying an empty file sets the failure flag of
            // the output stream, not of this one, so an empty file is served with 200. A file that
            // could not be opened fails here and becomes a 404.
            if (in)
                bytes = text.str();
            else
                file.reset();
        }
        // The server list names the game servers' gateways as this server
        // on the run configuration's port; they are this server's own.
        if (file && req.path.ends_with("/serverList.txt"))
            bytes = withOwnPort(std::move(bytes));
        res.status = file ? 200 : 404;
        log.add(RecordedRequest {.method = req.method, .path = req.path, .status = res.status});
        if (file)
            res.set_content(bytes, StaticFiles::contentType(*file));
    }
};

// Nothing is opened or bound yet; that waits for start().
DevServer::DevServer(Scenario scenario, DevServerOptions options)
    : m_impl(std::make_unique<Impl>(std::move(scenario), std::move(options)))
{
}

DevServer::~DevServer()
{
    // A std::thread destroyed while still joinable ends the program, so the thread is joined
    // before the members go.
    stop();
}

// Returns once the server accepts connections or its listening has ended; on false, error says why
// and no new thread was started.
bool DevServer::start(std::string& error)
{
    // The thread stays joinable until stop() joins it, so this refuses a second start of a running
    // server.
    if (m_impl->thread.joinable()) {
        error = "already started";
        return false;
    }
    if (!m_impl->log.open(error))
        return false;
    m_impl->routes();
    // Loopback only: the stand-in server is never reachable from elsewhere.
    if (m_impl->options.port == 0) {
        // The system picks a free port; a failure gives a negative number, which the check below
        // catches.
        m_impl->port = m_impl->http.bind_to_any_port("127.0.0.1");
    } else if (m_impl->http.bind_to_port("127.0.0.1", m_impl->options.port)) {
        m_impl->port = m_impl->options.port;
    }
    if (m_impl->port <= 0) {
        error = "cannot listen on 127.0.0.1:" + std::to_string(m_impl->options.port);
        // Clears the negative number so that port() reports 0 for a server that is not bound.
        m_impl->port = 0;
        return false;
    }
    m_impl->listenEnded = false;
    // The plain pointer is enough because stop(), which the destructor calls too, joins the thread
    // before the Impl is destroyed.
    m_impl->thread = std::thread([impl = m_impl.get()] {
        impl->http.listen_after_bind();
        impl->listenEnded = true;
    });
    // stop() before the server runs would do nothing, leaving its thread in
    // accept() for good (a test that ends at once, on a loaded machine); so
    // wait until it runs.
    while (!m_impl->http.is_running() && !m_impl->listenEnded)
        std::this_thread::yield();
    return true;
}

// May be called again or without a start: there is then no thread left to join.
void DevServer::stop()
{
    // Comes first, because a handler waiting in hold() without a limit would keep the listening
    // thread from finishing, and join() would not return.
    m_impl->release(true);
    if (m_impl->thread.joinable()) {
        m_impl->http.stop();
        m_impl->thread.join();
    }
}

int DevServer::port() const
{
    return m_impl->port;
}

// The path has to bring its own leading "/". The port is known only after start(), so a url made
// earlier names port 0.
std::string DevServer::url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(m_impl->port) + std::string(path);
}

std::string DevServer::gatewayUrl() const
{
    return url(m_impl->player.gatewayPath());
}

// Handlers use the same player from the server's threads while a caller holds this reference.
ScenarioPlayer& DevServer::player()
{
    return m_impl->player;
}

const RequestLog& DevServer::requests() const
{
    return m_impl->log;
}

// Ends the delays and stalls waiting now; requests that come later are held afresh.
void DevServer::releaseStalls()
{
    m_impl->release(false);
}

} // namespace devserver
