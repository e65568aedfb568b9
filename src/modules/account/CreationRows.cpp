/*
 * Turns the creation table into plain rows by counting keys up from 10001, looking up each row's
 * star on the way and logging whatever is missing.
 */
#include "modules/account/CreationRows.h"

#include "platform/core/Log.h"

namespace account {

std::vector<CreationRow> readCreationRows(data::ClientData& hub, const data::Edition& edition)
{
    std::vector<CreationRow> rows;
    const size_t count = hub._create.dataMapping().size();
    for (size_t i = 1; i <= count; ++i) {
        // The key is built from the running number, so i = 3 asks for "10003".
        const std::string key = std::to_string(10000 + i);
        const data::Create* row = hub.getCreateID(key);
        if (!row) {
            platform::log::warn("creatTeam", "no creation row ", key, "; skipped");
            continue;
        }
        CreationRow out;
        out.key = key;
        out.teamLogo = std::string(row->teamLogo);
        out.jerseyLogo = std::string(row->jerseyLogo);
        out.starLogo = std::string(row->starLogo);
        out.starDesc = std::string(row->starDesc);
        out.site = row->site;
        // The texts above are copies, but the star is a borrowed pointer that the row does not
        // own, and it may be null.
        out.star = hub.getPlayerNatureByID(std::to_string(row->starId), edition);
        if (!out.star)
            platform::log::warn("creatTeam", "creation row ", key, " names the unknown star ", row->starId);
        rows.push_back(std::move(out));
    }
    return rows;
}

} // namespace account
