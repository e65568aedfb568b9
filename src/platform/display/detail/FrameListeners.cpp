#include "platform/display/detail/FrameListeners.h"

#include "platform/display/DisplayObject.h"

#include <cstdint>
#include <map>

namespace platform::display::detail {

namespace {

struct Members {
    // Keyed by the order of joining; the objects take themselves out before
    // they go, so the plain pointers never dangle.
    std::map<uint64_t, DisplayObject*> byPlace;
    uint64_t nextPlace = 1;
};

Members& members()
{
    // Never destroyed: objects held by other statics leave it as the
    // process ends, in whatever order those go.
    static Members* list = new Members;
    return *list;
}

} // namespace

void FrameListeners::join(DisplayObject& object)
{
    if (object.m_framePlace != 0)
        return;
    Members& list = members();
    object.m_framePlace = list.nextPlace++;
    list.byPlace.emplace(object.m_framePlace, &object);
}

void FrameListeners::leave(DisplayObject& object)
{
    if (object.m_framePlace == 0)
        return;
    members().byPlace.erase(object.m_framePlace);
    object.m_framePlace = 0;
}

std::vector<std::weak_ptr<DisplayObject>> FrameListeners::listening()
{
    Members& list = members();
    std::vector<std::weak_ptr<DisplayObject>> out;
    out.reserve(list.byPlace.size());
    for (auto it = list.byPlace.begin(); it != list.byPlace.end();) {
        DisplayObject* object = it->second;
        if (!object->hasEventListener(Event::ENTER_FRAME)) {
            object->m_framePlace = 0;
            it = list.byPlace.erase(it);
            continue;
        }
        // Empty for an object no shared pointer owns (yet, or any more).
        out.push_back(object->weak_from_this());
        ++it;
    }
    return out;
}

} // namespace platform::display::detail
