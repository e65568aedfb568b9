// The edition switches the data hub needs, passed in by the caller (the hub
// never reads the shell's configuration): `Client` (1 phone, 0 web) and
// `iosOrAnd` (1 iOS, 2 Android) of "GameConfig.xml".
#pragma once

#include <cstdint>

namespace data {

struct Edition {
    int32_t client = 0;
    int32_t iosOrAnd = 0;
};

} // namespace data
