// Shared by the AMF0 fuzz targets.
#pragma once

#include "platform/core/Value.h"

#include <unordered_set>
#include <vector>

namespace amf0_fuzz {

// Decoded input may hold cycles, which reference counting never frees:
// empty every object and array reachable from VALUE.
inline void breakCycles(const platform::Value& value)
{
    std::vector<platform::Value> open{value};
    std::vector<platform::Value> containers;
    std::unordered_set<const void*> seen;
    while (!open.empty()) {
        platform::Value next = open.back();
        open.pop_back();
        if ((!next.isObject() && !next.isArray()) || !seen.insert(next.identity()).second)
            continue;
        containers.push_back(next);
        for (const auto& member : next.members())
            open.push_back(member.second);
        for (const auto& element : next.elements())
            open.push_back(element);
    }
    for (const auto& container : containers)
        container.clear();
}

} // namespace amf0_fuzz
