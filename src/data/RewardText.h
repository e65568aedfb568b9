// A reward row as one text: its first five items in item order, each whose
// count is not -1 as its name directly followed by its count, then a blank.
// The rows of the ranking and cup reward tables carry their items this way.
//
//   rewardText(*ClientData::shared().findPvpCupRewardList("1"))  // "资金3000000 经验100000 ... "
#pragma once

#include <string>
#include <string_view>

namespace data {

template <class Row> std::string rewardText(const Row& row)
{
    std::string out;
    auto add = [&out](std::string_view name, int count) {
        if (count == -1)
            return;
        out.append(name);
        out += std::to_string(count);
        out += ' ';
    };
    add(row.item1name, row.item1count);
    add(row.item2name, row.item2count);
    add(row.item3name, row.item3count);
    add(row.item4name, row.item4count);
    add(row.item5name, row.item5count);
    return out;
}

} // namespace data
