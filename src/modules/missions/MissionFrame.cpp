/*
 * Turns mission entries into the Values a fixed list of rows works on, and reads the rows back.
 * setValueEx replaces the list's data as a whole; shownRows then counts the filled cells.
 */
#include "modules/missions/MissionFrame.h"

#include "modules/missions/names.h"

#include <algorithm>

namespace missions {

MissionFrame::MissionFrame(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
    , list(std::make_shared<ui::FixedList>(1, kRows, 0, kRowStep))
    , tip(std::make_shared<ui::stageTip>())
{
    setName(std::string(names::strip));
    // The factory makes each cell a MissionElements, and shownRows relies on that in its
    // static_cast.
    list->build(
        [&pictures](ui::FixedList& owner) { return std::make_shared<MissionElements>(owner, pictures); });
    addChild(list);
}

void MissionFrame::setValueEx(const std::vector<MissionEntry>& missions)
{
    platform::Value items = platform::Value::array();
    for (const auto& mission : missions)
        items.push(mission.toValue());
    list->setDataProvider(items);
}

std::vector<MissionElements*> MissionFrame::shownRows() const
{
    std::vector<MissionElements*> rows;
    // The data may outnumber the cells or fall short of them: six missions in four cells give 4,
    // two missions give 2.
    const int count = std::min(list->length(), int(list->listElementArr.size()));
    for (int i = 0; i < count; ++i)
        rows.push_back(static_cast<MissionElements*>(list->listElementArr[size_t(i)].get()));
    return rows;
}

} // namespace missions
