/*
 * Empties a whole graph of containers in two passes: an explicit stack walks it and collects each
 * object and array once, then all are cleared.
 */
#include "platform/net/detail/BreakCycles.h"

#include <unordered_set>
#include <vector>

namespace platform::net::detail {

void breakCycles(const Value& root)
{
    std::vector<Value> open {root};
    std::vector<Value> containers;
    std::unordered_set<const void*> seen;
    while (!open.empty()) {
        Value next = std::move(open.back());
        open.pop_back();
        if ((!next.isObject() && !next.isArray()) || !seen.insert(next.identity()).second)
            continue;
        for (const auto& member : next.members())
            open.push_back(member.second);
        for (const auto& element : next.elements())
            open.push_back(element);
        containers.push_back(std::move(next));
    }
    // Clearing waits until the list holds every container, so emptying one drops links without
    // setting off a nested chain of frees.
    for (const Value& container : containers)
        container.clear();
}

} // namespace platform::net::detail
