// The accessor of one static table (`ItemsList`, `SiteList`, ...): it builds
// all of its rows on the first read of dataMapping() and returns the same
// mapping ever after. Rows come from the generated constant data of the
// table's file; a test may hand in rows of its own.
//
//   ItemsList items;                       // nothing built yet
//   items.dataMapping().find("100001");    // builds the 463 rows, then looks up
#pragma once

#include "data/RowMap.h"

#include <span>

namespace data {

template <class Record> class TableList {
public:
    explicit TableList(std::span<const Record> source = Record::rows()) noexcept
        : m_source(source)
    {
    }

    // The mapping itself, not a copy; the first read builds it.
    RowMap<Record>& dataMapping()
    {
        initData();
        return _dataMapping;
    }

    void initData()
    {
        if (isInit)
            return;
        isInit = true;
        _dataMapping.build(m_source);
    }

    bool built() const noexcept { return isInit; }

private:
    std::span<const Record> m_source;
    bool isInit = false;
    RowMap<Record> _dataMapping;
};

} // namespace data
