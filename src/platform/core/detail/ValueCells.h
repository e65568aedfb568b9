// The cells behind Value's handles, and the arena that holds the cells of
// one decoded document. Only Value and ValueArena see them.
#pragma once

#include "platform/core/Value.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <vector>

namespace platform {

namespace detail {

// One hash per member of an object, parallel to its members: lookups scan
// these first. The first kInline live in place: objects rarely have more
// members, and then cost no allocation for their hashes.
class KeyHashes {
public:
    static constexpr size_t kInline = 24;

    size_t size() const noexcept { return m_more.empty() ? m_count : m_more.size(); }
    const uint32_t* data() const noexcept { return m_more.empty() ? m_inline : m_more.data(); }
    uint32_t operator[](size_t i) const noexcept { return data()[i]; }

    void push_back(uint32_t hash)
    {
        if (m_more.empty() && m_count < kInline) {
            m_inline[m_count++] = hash;
            return;
        }
        if (m_more.empty()) {
            m_more.assign(m_inline, m_inline + m_count);
            m_count = 0;
        }
        m_more.push_back(hash);
    }
    void erase(size_t i)
    {
        if (!m_more.empty()) {
            m_more.erase(m_more.begin() + long(i));
            return;
        }
        std::copy(m_inline + i + 1, m_inline + m_count, m_inline + i);
        --m_count;
    }
    void clear() noexcept
    {
        m_more = {};
        m_count = 0;
    }
    // Room for exactly COUNT hashes, to be filled in.
    uint32_t* prepare(size_t count)
    {
        clear();
        if (count <= kInline) {
            m_count = count;
            return m_inline;
        }
        m_more.resize(count);
        return m_more.data();
    }
    void assign(std::span<const uint32_t> hashes)
    {
        std::copy(hashes.begin(), hashes.end(), prepare(hashes.size()));
    }

private:
    uint32_t m_inline[kInline] = {};
    size_t m_count = 0;
    std::vector<uint32_t> m_more; // all of them, once there are more than kInline
};

struct StringCell : CellHead {
    explicit StringCell(std::string value)
        : text(std::move(value))
    {
        kind = uint8_t(Value::Type::String);
    }
    explicit StringCell(std::string_view value)
        : text(value)
    {
        kind = uint8_t(Value::Type::String);
    }
    std::string text;
};

struct ObjectCell : CellHead {
    ObjectCell() { kind = uint8_t(Value::Type::Object); }
    ~ObjectCell()
    {
        if (!fixedTrivial)
            std::destroy_n(fixed, fixedCount);
    }
    ObjectCell(const ObjectCell&) = delete;
    ObjectCell& operator=(const ObjectCell&) = delete;

    std::string className;
    bool ecmaArray = false;
    // An object decoded into an arena keeps its members there (FIXED), and
    // their hashes, which objects of the same keys share; any other object,
    // or one changed in a way that needs other room, keeps them in MORE and
    // HASHES.
    uint32_t fixedCount = 0;
    // FIXED holds nothing to let go of (short keys; values without a cell
    // or uncounted), so its destructors may be skipped.
    bool fixedTrivial = false;
    Member* fixed = nullptr;
    const uint32_t* fixedHashes = nullptr;
    std::vector<Member> more;
    KeyHashes hashes;

    std::span<const uint32_t> keyHashes() const noexcept
    {
        return fixed ? std::span<const uint32_t>(fixedHashes, fixedCount)
                     : std::span<const uint32_t>(hashes.data(), hashes.size());
    }

    std::span<Member> members() noexcept
    {
        return fixed ? std::span<Member>(fixed, fixedCount) : std::span<Member>(more);
    }
    std::span<const Member> members() const noexcept
    {
        return fixed ? std::span<const Member>(fixed, fixedCount) : std::span<const Member>(more);
    }
    // The members, where they can grow and shrink.
    std::vector<Member>& changeable()
    {
        if (fixed) {
            more.reserve(fixedCount + 1);
            for (Member& member : std::span<Member>(fixed, fixedCount))
                more.push_back(std::move(member));
            hashes.assign(keyHashes());
            std::destroy_n(fixed, fixedCount);
            fixed = nullptr;
            fixedHashes = nullptr;
            fixedCount = 0;
        }
        return more;
    }
    // Fills HASHES (as many as MEMBERS); false when a key is given twice.
    static bool indexKeys(std::span<const Member> members, uint32_t* hashes) noexcept;
    // The same keys in the same order.
    static bool sameKeys(std::span<const Member> a, std::span<const Member> b) noexcept;

    // Keys are short; a few multiply-xor rounds over 8-byte words beat a
    // general string hash here. Equal hashes are confirmed by comparing keys.
    static uint32_t hashOf(std::string_view key) noexcept
    {
        const char* p = key.data();
        size_t n = key.size();
        uint64_t h = 0x9E3779B97F4A7C15ULL ^ n;
        while (n >= 8) {
            h = (h ^ load(p, 8)) * 0xFF51AFD7ED558CCDULL;
            h ^= h >> 32;
            p += 8;
            n -= 8;
        }
        if (n) {
            h = (h ^ load(p, n)) * 0xC4CEB9FE1A85EC53ULL;
            h ^= h >> 29;
        }
        return uint32_t(h ^ h >> 32);
    }

    // A == B for short keys without a call to memcmp.
    static bool sameKey(std::string_view a, std::string_view b) noexcept
    {
        size_t n = a.size();
        if (n != b.size())
            return false;
        const char* p = a.data();
        const char* q = b.data();
        for (; n > 8; p += 8, q += 8, n -= 8) {
            if (load(p, 8) != load(q, 8))
                return false;
        }
        return n == 0 || load(p, n) == load(q, n);
    }

    // N (1 to 8) bytes at P as a little-endian word, zero-extended. Fixed
    // loads, overlapping where N is not a power of two, keep this free of a
    // call to memcpy.
    static uint64_t load(const char* p, size_t n) noexcept
    {
        if (n >= 4) {
            uint32_t low, high;
            std::memcpy(&low, p, 4);
            std::memcpy(&high, p + n - 4, 4);
            return uint64_t(low) | uint64_t(high) << ((n - 4) * 8);
        }
        const auto byte = [&](size_t i) { return uint64_t(static_cast<unsigned char>(p[i])); };
        return byte(0) | byte(n / 2) << ((n / 2) * 8) | byte(n - 1) << ((n - 1) * 8);
    }

    long find(std::string_view key) const noexcept
    {
        const uint32_t h = hashOf(key);
        const uint32_t* all = fixed ? fixedHashes : hashes.data();
        const size_t count = fixed ? fixedCount : hashes.size();
        const Member* list = fixed ? fixed : more.data();
        for (size_t i = 0; i < count; ++i) {
            if (all[i] == h && list[i].first == key)
                return long(i);
        }
        return -1;
    }
};

struct ArrayCell : CellHead {
    explicit ArrayCell(std::vector<Value> values)
        : elements(std::move(values))
    {
        kind = uint8_t(Value::Type::Array);
    }
    std::vector<Value> elements;
};

struct XmlCell : CellHead {
    explicit XmlCell(std::string value)
        : text(std::move(value))
    {
        kind = uint8_t(Value::Type::Xml);
    }
    std::string text;
};

// How many characters a string holds in itself, without memory of its own.
inline const size_t kStringInPlace = std::string().capacity();

// TEXT keeps its characters in itself: its destructor has nothing to do.
inline bool holdsItself(const std::string& text) noexcept
{
    return text.capacity() <= kStringInPlace;
}

// Runs the destructor of the cell CELL is the head of, by its kind.
void runDestructor(CellHead* cell) noexcept;

// The cells of one decoded document, made one after another in blocks of
// memory and freed all at once: a handle into any of them counts on the
// arena, and the handles inside them that point into the same arena are
// not counted at all, so building a reply costs no count and no
// allocation per cell, and a cycle among its cells goes with it.
class Arena : public RefCount {
public:
    // A new arena, its first block about FIRSTBLOCK bytes.
    static Arena* create(size_t firstBlock);
    // Runs every cell's destructor, then frees the blocks.
    static void destroy(Arena* arena) noexcept;

    void* allocate(size_t size, size_t align)
    {
        char* at = alignUp(m_next, align);
        if (size + size_t(at - m_next) > size_t(m_end - m_next)) {
            grow(size + align);
            at = alignUp(m_next, align);
        }
        m_next = at + size;
        return at;
    }

    // A new cell, its destructor run when the arena goes.
    template <typename Cell, typename... Args> Cell* make(Args&&... args)
    {
        Cell* cell = place<Cell>(std::forward<Args>(args)...);
        list(cell);
        return cell;
    }
    // A new cell that the arena never destroys: only for one whose
    // destructor has nothing to do, and never will.
    template <typename Cell, typename... Args> Cell* place(Args&&... args)
    {
        auto* cell = new (allocate(sizeof(Cell), alignof(Cell))) Cell(std::forward<Args>(args)...);
        cell->owner = this;
        return cell;
    }
    void list(CellHead* cell) noexcept
    {
        cell->next = m_cells;
        m_cells = cell;
    }

private:
    struct Block {
        Block* previous;
    };

    static char* alignUp(char* p, size_t align) noexcept
    {
        return reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(p) + align - 1) & ~uintptr_t(align - 1));
    }
    // A new block that holds at least SIZE bytes; its room becomes the current one.
    void grow(size_t size);

    CellHead* m_cells = nullptr; // the newest first
    Block* m_blocks = nullptr; // the newest first; the first holds the arena itself
    char* m_next = nullptr;
    char* m_end = nullptr;
    size_t m_nextBlock = 0;
};

} // namespace detail

} // namespace platform
