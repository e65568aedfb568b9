// Builds the values of one decoded document (a reply, a stored record) side
// by side in one arena, for decoders. What it makes is freed all at once
// when the last handle into any of it goes, cycles among it included; a
// value stored in one of its objects or arrays from the same arena costs
// no count there.
//
//   ValueArena arena(bytes.size());
//   Value row = arena.object();
//   Member* room = arena.memberRoom(2);
//   new (room) Member("id", 7);
//   new (room + 1) Member("name", arena.string("北京"));
//   arena.adoptMembers(row, room, 2, previousRow);
//   Value list = arena.array({row});
//   return Value(list); // a counted handle for the world
//
// The handles it returns are its own: uncounted, valid only while this
// builder lives, and only to be stored in what it builds or passed back to
// it. Copying one (Value v = made) gives an ordinary counted handle, the
// only kind that may leave the decoder.
#pragma once

#include "platform/core/Value.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace detail {
class Arena;
}

class ValueArena {
public:
    // SIZEHINT: the bytes being decoded, which size the arena's first block.
    explicit ValueArena(size_t sizeHint) noexcept
        : m_sizeHint(sizeHint)
    {
    }
    ~ValueArena();
    ValueArena(const ValueArena&) = delete;
    ValueArena& operator=(const ValueArena&) = delete;

    // TEXT as it stands (decoders check their UTF-8 first).
    Value string(std::string_view text);
    Value object(std::string_view className = {});
    // ELEMENTS: values made by this builder, or counted handles of any others.
    Value array(std::vector<Value>&& elements);
    // Uninitialised room for COUNT members, to build an object's members in.
    Member* memberRoom(size_t count);
    // Room for COUNT members (more than USED), the USED members of ROOM moved in.
    Member* growMemberRoom(Member* room, size_t used, size_t count);
    // What the caller knows of members it hands over.
    enum class Members : uint8_t {
        Any,
        // Every key short enough to be kept in the string itself, every
        // value without a cell or one of this builder's own: nothing to
        // check, and nothing to let go of when the arena goes.
        Plain,
    };
    // Gives OBJECT (new, made by this builder) the COUNT members built in
    // ROOM (from memberRoom), which are its from now on. Their keys are
    // indexed once, or share the index of SAMEKEYS, an object the caller
    // found to have the same keys in the same order (undefined when none).
    // A key given twice keeps its first place and takes the last value.
    void adoptMembers(const Value& object, Member* room, size_t count, const Value& sameKeys,
        Members members = Members::Any);
    // Another uncounted handle of MADE (one of this builder's); any other
    // value is simply copied.
    Value share(const Value& made) const noexcept
    {
        if (made.m_cell && made.m_cell->owner == m_counted)
            return handle(made.m_cell, made.m_type);
        return made;
    }

private:
    detail::Arena& arena();
    Value handle(detail::CellHead* cell, Value::Type type) const noexcept
    {
        Value v;
        v.m_type = type;
        v.m_cell = cell;
        v.m_borrowed = true;
        return v;
    }

    detail::Arena* m_arena = nullptr;
    detail::RefCount* m_counted = nullptr; // the same arena, as what handles count on
    size_t m_sizeHint;
};

} // namespace platform
