// The one-line text of a competition's rank reward row (the daily league's
// and the daily cup's placing and weekly rows): for items 1 to 5 in order,
// each whose count is not -1 as its name directly followed by its count,
// then one blank. A row without such an item gives an empty text.
//
//   label->setText(data::rankRewardText(ClientData::shared().getPvpRewardList("1")));
#pragma once

#include <string>

namespace data {

template <class Row> std::string rankRewardText(const Row& row)
{
    std::string out;
    const auto add = [&out](const auto& name, int count) {
        if (count != -1)
            out.append(name).append(std::to_string(count)).append(" ");
    };
    add(row.item1name, row.item1count);
    add(row.item2name, row.item2count);
    add(row.item3name, row.item3count);
    add(row.item4name, row.item4count);
    add(row.item5name, row.item5count);
    return out;
}

} // namespace data
