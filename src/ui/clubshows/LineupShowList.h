// The row list of a formation page, as its driver keeps it: each set of
// formations makes a new list in the page's scroll view, lights the first
// row and shows its formation; a press on another row moves the light there
// and shows that one. The my-team page and the team detail's page share it.
//
//   m_rows.show(frame(), reply.body["formationList"]);
//   m_rows.clear(frame());   // an opening with nothing drawn yet
#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Value.h"
#include "ui/clubshows/LineupShowElements.h"
#include "ui/clubshows/LineupShowFrame.h"

#include <vector>

namespace clubshows {

class LineupShowList {
public:
    // A new list for FORMATIONS ({formationId, formationLevel} each) on PAGE;
    // none or an empty array draws the empty page.
    void show(LineupShowFrame& page, const platform::Value& formations);
    // Drops the list and draws the empty page.
    void clear(LineupShowFrame& page);

    // The lit row, or null.
    LineupShowElements* lit() const { return m_lit; }

private:
    void dropList(LineupShowFrame& page);

    LineupShowFrame* m_page = nullptr;
    LineupShowElements* m_lit = nullptr;
    std::vector<platform::ListenerToken> m_ears;
};

} // namespace clubshows
