// The rows the club-creation wizard offers, read from the team-creation
// table by the keys 10001 to 10000 + n in that order. A key the table lacks
// is skipped rather than read as a row, and a row whose star the player
// table lacks offers its badge and jersey but no star.
#pragma once

#include "data/ClientData.h"
#include "data/Edition.h"

#include <string>
#include <vector>

namespace account {

struct CreationRow {
    std::string key;
    std::string teamLogo;
    std::string jerseyLogo;
    std::string starLogo;
    std::string starDesc;
    int site = 0;
    const data::Playernature* star = nullptr; // null when the player table lacks it
};

std::vector<CreationRow> readCreationRows(data::ClientData& hub, const data::Edition& edition);

} // namespace account
