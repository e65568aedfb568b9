// The star table: unlike the others its mapping is an array indexed by `di`
// (0 to 50), walked in index order to rate a strength.
#pragma once

#include "data/TableList.h"
#include "data/records/Star.h"

#include <vector>

namespace data {

using StarList = TableList<Star, std::vector<Star>>;

} // namespace data
