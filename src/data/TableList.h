// The accessor of one static table (`ItemsList`, `SiteList`, ...): it builds
// all of its rows on the first read of dataMapping() and returns the same
// mapping ever after. Rows come from the generated constant data of the
// table's file; a test may hand in rows of its own.
//
//   ItemsList items;                       // nothing built yet
//   items.dataMapping().find("100001");    // builds the 463 rows, then looks up
//
// The mapping is a RowMap (rows by key text) for every table but the star
// table, whose mapping is an array indexed by `di`.
#pragma once

#include "data/RowMap.h"

#include <span>
#include <vector>

namespace data {

template <class Record> void buildRows(RowMap<Record>& mapping, std::span<const Record> source)
{
    mapping.build(source);
}

// An index-addressed table: the linter holds each file's key equal to its row index.
template <class Record> void buildRows(std::vector<Record>& mapping, std::span<const Record> source)
{
    mapping.assign(source.begin(), source.end());
}

template <class Record, class Mapping = RowMap<Record>> class TableList {
public:
    explicit TableList(std::span<const Record> source = Record::rows()) noexcept
        : m_source(source)
    {
    }

    // The mapping itself, not a copy; the first read builds it.
    Mapping& dataMapping()
    {
        initData();
        return _dataMapping;
    }

    void initData()
    {
        if (isInit)
            return;
        isInit = true;
        buildRows(_dataMapping, m_source);
    }

    bool built() const noexcept { return isInit; }

private:
    std::span<const Record> m_source;
    bool isInit = false;
    Mapping _dataMapping;
};

} // namespace data
