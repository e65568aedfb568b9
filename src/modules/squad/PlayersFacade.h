// The squad module: the list screen and the player detail page, built once
// on the first start and reused. Every start registers both mediators, the
// list's first (the list shows itself); dispose takes away exactly the
// squad's two screens, so a module beneath keeps its view.
#pragma once

#include "modules/squad/PlayersDetailFrame.h"
#include "modules/squad/PlayersListFrame.h"
#include "shell/framework/Facade.h"
#include "shell/framework/FamilyCalls.h"

#include <memory>

namespace ui {
struct ModuleContext;
}

namespace squad {

class PlayersListMed;
class PlayersDetailMed;

class PlayersFacade : public shell::Facade {
public:
    explicit PlayersFacade(ui::ModuleContext& context);
    ~PlayersFacade() override;
    void dispose() override;

    // What other families call: a player's detail again (special training's close).
    shell::calls::Squad& squadCalls() { return m_calls; }

    const std::shared_ptr<PlayersListFrame>& listFrame() const { return m_listFrame; }
    const std::shared_ptr<PlayersDetailFrame>& detailFrame() const { return m_detailFrame; }
    // Public so that other modules reach showPlayerDetail, as the game has it.
    std::shared_ptr<PlayersListMed> playerlistMed;
    const std::shared_ptr<PlayersDetailMed>& playerDetailMed() const { return m_detailMed; }

protected:
    void onInit() override;
    void onStart() override;

private:
    class Calls : public shell::calls::Squad {
    public:
        explicit Calls(PlayersFacade& facade)
            : m_facade(facade)
        {
        }
        void showPlayerDetail(double playerid) override;

    private:
        PlayersFacade& m_facade;
    };

    ui::ModuleContext& m_context;
    Calls m_calls {*this};
    std::shared_ptr<PlayersListFrame> m_listFrame;
    std::shared_ptr<PlayersDetailFrame> m_detailFrame;
    std::shared_ptr<PlayersDetailMed> m_detailMed;
};

} // namespace squad
