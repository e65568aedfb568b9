/*
 * Collects the handlers of every family into one table and looks them up by name, and holds the
 * helpers those handlers share. The family list is included twice under different macros: first to
 * declare each addHandlers, then to call it. A new line in the list is therefore enough to do
 * both.
 */
#include "devserver/Handlers.h"

#include <cassert>
#include <chrono>

namespace devserver {

#define TV_HANDLER_FAMILY(family)                                                                            \
    namespace handlers::family {                                                                             \
    void addHandlers(HandlerTable& table);                                                                   \
    }
#include "devserver/handlers/families.inc"
#undef TV_HANDLER_FAMILY

void HandlerTable::add(std::string name, Handler handler)
{
    // emplace keeps the first handler when a name comes twice; the assert stops a debug build
    // there.
    const bool added = m_handlers.emplace(std::move(name), std::move(handler)).second;
    assert(added && "two handlers of one name");
    (void)added;
}

const Handler* HandlerTable::find(std::string_view name) const
{
    auto found = m_handlers.find(name);
    return found == m_handlers.end() ? nullptr : &found->second;
}

namespace {

const HandlerTable& handlerTable()
{
    // Built by the first lookup, and only once even if threads race for it. It never changes
    // afterwards, so pointers from find() stay valid.
    static const HandlerTable table = [] {
        HandlerTable all;
#define TV_HANDLER_FAMILY(family) handlers::family::addHandlers(all);
#include "devserver/handlers/families.inc"
#undef TV_HANDLER_FAMILY
        return all;
    }();
    return table;
}

} // namespace

const Handler* findHandler(std::string_view name)
{
    return handlerTable().find(name);
}

Account* HandlerCall::caller() const
{
    return world.byUuid(envelope["userUUID"].toString());
}

Club* HandlerCall::club() const
{
    Account* account = caller();
    // Points into the account itself, so changes made through it change the world.
    return account && account->club ? &*account->club : nullptr;
}

int64_t nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

platform::Value reply(int result, platform::Value body)
{
    platform::Value out = platform::Value::object();
    out.set("result", result);
    out.set("body", std::move(body));
    return out;
}

} // namespace devserver
