// The star table: unlike the others its mapping is an array indexed by `di`
// (0 to 50), walked in index order to rate a strength.
#pragma once

#include "data/records/Star.h"

#include <span>
#include <vector>

namespace data {

class StarList {
public:
    explicit StarList(std::span<const Star> source = Star::rows()) noexcept
        : m_source(source)
    {
    }

    const std::vector<Star>& dataMapping()
    {
        initData();
        return _dataMapping;
    }

    void initData()
    {
        if (isInit)
            return;
        isInit = true;
        // The linter holds every file's `di` equal to its row index.
        _dataMapping.assign(m_source.begin(), m_source.end());
    }

    bool built() const noexcept { return isInit; }

private:
    std::span<const Star> m_source;
    bool isInit = false;
    std::vector<Star> _dataMapping;
};

} // namespace data
