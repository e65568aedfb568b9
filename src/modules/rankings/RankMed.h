// A board's mediator: it hangs on its page's tab selection for its whole
// life. Selecting the tab empties the page, wires the page's controls and
// asks for page 1; leaving the tab unwires them and drops whatever answer
// is on its way. Of the pages asked for, only the latest request's answer
// is drawn; a refusal after an arrow puts the page bar back on the page
// drawn last. The last-page button stays inert until a page count is known.
#pragma once

#include "modules/rankings/RankingsFrame.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace rankings {

class RankMed : public shell::MediatorOf<BoardPage> {
public:
    RankMed(ui::ModuleContext& context, std::shared_ptr<BoardPage> page);
    void onRemove() override;

    // The page asked for last, and the one drawn last (0 before any).
    int askedPage() const { return m_askedPage; }
    int drawnPage() const { return m_drawn ? m_drawnIndex : 0; }

private:
    void addEvents();
    void removeEvents();
    void ask(int index);
    void onPage(const RankPage& page, uint64_t request);

    ui::ModuleContext& m_context;
    std::vector<platform::ListenerToken> m_tabEars;
    std::vector<platform::ListenerToken> m_controls;
    // The answers of one visit of the tab.
    shell::CallbackScope m_visit;
    uint64_t m_lastAsked = 0;
    int m_askedPage = 0;
    bool m_drawn = false;
    int m_drawnIndex = 0;
    int m_drawnCount = 0;
};

} // namespace rankings
