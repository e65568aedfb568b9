// The edition switches of this run, as the data hub's lookups take them.
#pragma once

#include "data/Edition.h"
#include "shell/records/GameConfig.h"

namespace ui {

inline data::Edition currentEdition()
{
    return {shell::GameConfig::client, shell::GameConfig::iosOrAnd};
}

} // namespace ui
