// Where each table of a hub takes its rows from: the generated constant rows
// of its file, unless a test hands in rows of its own.
//
//   constexpr Formationstreng rows[] = {{1, 101, 1, 1, "4-4-2", ...}};
//   ClientData hub(TableSources().use<Formationstreng>(rows));
#pragma once

#include "data/records/AllRecords.h"

#include <optional>
#include <span>
#include <tuple>

namespace data {

template <class... Records> class TableSourcePack {
public:
    // Every table empty: the start for a test that gives only the rows it needs.
    static TableSourcePack allEmpty()
    {
        TableSourcePack sources;
        (sources.template use<Records>({}), ...);
        return sources;
    }

    template <class Record> TableSourcePack& use(std::span<const Record> rows)
    {
        std::get<Slot<Record>>(m_slots).rows = rows;
        return *this;
    }

    template <class Record> std::span<const Record> rowsOf() const noexcept
    {
        const auto& slot = std::get<Slot<Record>>(m_slots);
        return slot.rows ? *slot.rows : Record::rows();
    }

private:
    template <class Record> struct Slot {
        std::optional<std::span<const Record>> rows;
    };
    std::tuple<Slot<Records>...> m_slots;
};

using TableSources = ForAllRecords<TableSourcePack>;

} // namespace data
