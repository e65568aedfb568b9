// The named handlers a scenario step may use for what data cannot say:
// replies that depend on what earlier requests did (an account registered,
// a club created). They share one DemoWorld.
//
//   "255": {"handler": "registerAccount"}
//   "15":  {"handler": "signIn"}
//
// Each screen family keeps its handlers in its own file,
// handlers/<family>.cpp, with one function that adds them to the table:
//
//   namespace devserver::handlers::squad {
//   void addHandlers(HandlerTable& table)
//   {
//       table.add("squadList", [](HandlerCall& call) { return reply(1, squadOf(call.world)); });
//   }
//   }
//
// and one line in handlers/families.inc. Handlers run under the server's
// lock, one at a time; the server keeps the world's file after each one.
#pragma once

#include "devserver/DemoWorld.h"

#include "platform/core/Value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace devserver {

struct HandlerCall {
    const platform::Value& envelope;
    const platform::Value& body;
    // The step's "params", undefined when it gives none.
    const platform::Value& params;
    DemoWorld& world;

    // The sender's account (the envelope's "userUUID"), or nullptr.
    Account* caller() const;
    // The sender's club, or nullptr when the sender has none.
    Club* club() const;
};

// Returns the whole reply object.
using Handler = std::function<platform::Value(HandlerCall&)>;

class HandlerTable {
public:
    // Each name once, across all families.
    void add(std::string name, Handler handler);
    // The handler of that name, or nullptr.
    const Handler* find(std::string_view name) const;

private:
    std::map<std::string, Handler, std::less<>> m_handlers;
};

// The handler of that name in every family's table (gathered on first
// use), or nullptr.
const Handler* findHandler(std::string_view name);

// The machine's wall clock in milliseconds since the epoch: the demo
// world's count-downs and expiry times are kept in it.
int64_t nowMs();

// A reply: {result: RESULT, body: BODY}.
platform::Value reply(int result, platform::Value body = nullptr);

// The per-screen help entries the sign-in record carries as `help`, each
// {chengxuid, title, body} (handlers/title.cpp).
platform::Value helpEntries();

} // namespace devserver
