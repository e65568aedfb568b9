// The rows of one built table: kept in row order (every walk follows it, as
// the game walks its tables) and found by the exact decimal text of their key.
//
//   const Items* item = mapping.find("100001"); // nullptr when absent
//   for (const Items& row : mapping) ...          // row order, never key order
#pragma once

#include "data/KeyText.h"

#include <cassert>
#include <cstdint>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace data {

template <class Record> class RowMap {
public:
    using iterator = typename std::vector<Record>::iterator;
    using const_iterator = typename std::vector<Record>::const_iterator;

    // Creates every row at once, in table order.
    void build(std::span<const Record> source)
    {
        m_rows.assign(source.begin(), source.end());
        m_index.reserve(m_rows.size());
        for (uint32_t i = 0; i < m_rows.size(); ++i) {
            [[maybe_unused]] const bool fresh = m_index.emplace(m_rows[i].key(), i).second;
            assert(fresh && "table keys are unique (the linter checks the files)");
        }
    }

    Record* find(std::string_view keyText) noexcept
    {
        const auto key = parseKeyText(keyText);
        if (!key)
            return nullptr;
        const auto it = m_index.find(*key);
        return it == m_index.end() ? nullptr : &m_rows[it->second];
    }
    const Record* find(std::string_view keyText) const noexcept
    {
        return const_cast<RowMap*>(this)->find(keyText);
    }

    std::size_t size() const noexcept { return m_rows.size(); }
    bool empty() const noexcept { return m_rows.empty(); }
    iterator begin() noexcept { return m_rows.begin(); }
    iterator end() noexcept { return m_rows.end(); }
    const_iterator begin() const noexcept { return m_rows.begin(); }
    const_iterator end() const noexcept { return m_rows.end(); }

private:
    std::vector<Record> m_rows;
    std::unordered_map<int32_t, uint32_t> m_index;
};

} // namespace data
