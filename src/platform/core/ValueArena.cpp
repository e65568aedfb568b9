#include "platform/core/ValueArena.h"

#include "platform/core/detail/ValueCells.h"

#include <algorithm>
#include <memory>

namespace platform {

namespace detail {

namespace {

// A document's cells take about four times its bytes (a list of records
// of short keys and numbers); the first block holds five times, within
// these bounds, and the blocks after it double.
constexpr size_t kBytesPerInputByte = 5;
constexpr size_t kSmallestBlock = 1024;
constexpr size_t kLargestFirstBlock = 1u << 20;
constexpr size_t kLargestBlock = 4u << 20;

} // namespace

Arena* Arena::create(size_t firstBlock)
{
    const size_t size = std::clamp(firstBlock, kSmallestBlock, kLargestFirstBlock);
    char* memory = static_cast<char*>(::operator new(size));
    auto* block = new (memory) Block {nullptr};
    char* at = alignUp(memory + sizeof(Block), alignof(Arena));
    auto* arena = new (at) Arena();
    arena->m_blocks = block;
    arena->m_next = at + sizeof(Arena);
    arena->m_end = memory + size;
    arena->m_nextBlock = std::min(size * 2, kLargestBlock);
    return arena;
}

void Arena::grow(size_t size)
{
    const size_t blockSize = std::max(m_nextBlock, size + sizeof(Block));
    char* memory = static_cast<char*>(::operator new(blockSize));
    m_blocks = new (memory) Block {m_blocks};
    m_next = memory + sizeof(Block);
    m_end = memory + blockSize;
    m_nextBlock = std::min(m_nextBlock * 2, kLargestBlock);
}

void Arena::destroy(Arena* arena) noexcept
{
    // The handles among these cells are uncounted, so the order does not
    // matter; what they hold from elsewhere is let go as they go.
    for (CellHead* cell = arena->m_cells; cell;) {
        CellHead* next = cell->next;
        runDestructor(cell);
        cell = next;
    }
    Block* block = arena->m_blocks;
    arena->~Arena();
    while (block) {
        Block* previous = block->previous;
        ::operator delete(block);
        block = previous;
    }
}

} // namespace detail

ValueArena::~ValueArena()
{
    if (m_arena && m_arena->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
        detail::Arena::destroy(m_arena);
}

detail::Arena& ValueArena::arena()
{
    if (!m_arena) {
        m_arena = detail::Arena::create(
            std::min(m_sizeHint, detail::kLargestFirstBlock) * detail::kBytesPerInputByte);
        m_counted = m_arena;
    }
    return *m_arena;
}

Value ValueArena::string(std::string_view text)
{
    // Strings never change: a short one never has anything to let go of.
    auto* cell = arena().place<detail::StringCell>(text);
    if (!detail::holdsItself(cell->text))
        m_arena->list(cell);
    return handle(cell, Value::Type::String);
}

Value ValueArena::object(std::string_view className)
{
    auto* cell = arena().make<detail::ObjectCell>();
    cell->className = className;
    return handle(cell, Value::Type::Object);
}

Value ValueArena::array(std::vector<Value>&& elements)
{
    auto* cell = arena().make<detail::ArrayCell>(std::vector<Value>());
    Value made = handle(cell, Value::Type::Array);
    for (Value& element : elements)
        made.holdHere(element);
    cell->elements = std::move(elements);
    return made;
}

Member* ValueArena::memberRoom(size_t count)
{
    return static_cast<Member*>(arena().allocate(sizeof(Member) * count, alignof(Member)));
}

Member* ValueArena::growMemberRoom(Member* room, size_t used, size_t count)
{
    Member* larger = memberRoom(count);
    std::uninitialized_move(room, room + used, larger);
    std::destroy_n(room, used);
    return larger;
}

void ValueArena::adoptMembers(
    const Value& object, Member* room, size_t count, const Value& sameKeys, Members known)
{
    const std::span<Member> members(room, count);
    // Without branches on the members' kinds, which vary member by member.
    bool trivial = true;
    for (Member& member : known == Members::Plain ? std::span<Member>() : members) {
        Value& value = member.second;
        const bool counted = (value.m_cell != nullptr) & !value.m_borrowed;
        if (counted) [[unlikely]]
            object.holdHere(value);
        trivial &= detail::holdsItself(member.first) & !(value.m_cell && !value.m_borrowed);
    }
    auto* cell = object.objectCell();
    const auto* model = sameKeys.objectCell();
    if (cell && cell->owner == m_arena && !cell->fixed && cell->more.empty() && count > 0) {
        if (model && model->members().size() == count) {
            if (model->fixed) {
                cell->fixedHashes = model->fixedHashes;
            } else {
                auto* hashes
                    = static_cast<uint32_t*>(arena().allocate(sizeof(uint32_t) * count, alignof(uint32_t)));
                cell->fixedHashes
                    = std::copy(model->hashes.data(), model->hashes.data() + count, hashes) - count;
            }
            cell->fixed = room;
            cell->fixedCount = uint32_t(count);
            cell->fixedTrivial = trivial;
            return;
        }
        auto* hashes = static_cast<uint32_t*>(arena().allocate(sizeof(uint32_t) * count, alignof(uint32_t)));
        if (detail::ObjectCell::indexKeys(members, hashes)) {
            cell->fixedHashes = hashes;
            cell->fixed = room;
            cell->fixedCount = uint32_t(count);
            cell->fixedTrivial = trivial;
            return;
        }
    }
    // No members, not a new object of this arena, or a key given twice: the general way.
    std::vector<Member> moved(
        std::make_move_iterator(members.begin()), std::make_move_iterator(members.end()));
    std::destroy_n(room, count);
    object.setMembers(std::move(moved), sameKeys);
}

} // namespace platform
