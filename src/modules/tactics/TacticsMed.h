// The tactics screen's mediator: loads the line-up at every opening (only
// this opening's answer draws; until it is drawn the automatic line-up and
// the save do nothing), switches formation and bench view, places, moves and
// swaps players (taps on phones, drags on the web), keeps the totals and the
// star columns current, fills the line-up automatically, saves, and asks
// before unsaved changes are dropped on the way back.
#pragma once

#include "modules/tactics/Lineup.h"
#include "modules/tactics/TacticsFrame.h"
#include "modules/tactics/requests.h"
#include "platform/core/MainLoop.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <optional>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace tactics {

class TacticsMed : public shell::MediatorOf<TacticsFrame> {
public:
    static constexpr std::string_view kName = "tacticsMediator";
    static constexpr double PLAYER_IMG_WIDTH = 112;
    static constexpr double PLAYER_IMG_HEIGHT = 83;

    enum class Pending { Idle, Placing, Exchanging };

    TacticsMed(ui::ModuleContext& context, std::shared_ptr<TacticsFrame> frame);

    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    const Lineup& lineup() const { return m_lineup; }
    bool drawn() const { return m_drawn; }
    bool isTiBu() const { return m_isTiBu; }
    Pending pending() const { return m_pending; }

    // The drop slot of VIEW under the stage point (x, y), if any.
    std::optional<size_t> dropSlot(View view, double x, double y) const;

private:
    void init();
    void onLoaded(const TacticsLoad& load);
    void drawRows();
    void drawFormations();
    void layoutPitch();
    void drawCards();
    void updateCompositeQuota();
    void cancelPending();
    void showView(bool bench);
    View shownView() const { return m_isTiBu ? View::Bench : View::Pitch; }
    std::shared_ptr<PlayerOnSite> card(View view, size_t slot) const;
    size_t slotCount(View view) const { return view == View::Pitch ? kStarterSlots : kBenchSlots; }
    void maskCards(bool on);
    // Wires (or unwires) the player tooltip on the sixteen cards and the shown rows.
    void bindCardTips(bool on);
    void bindRowTips(bool on);

    void onFormation(FormationElement& cell);
    void onRowTap(PlayerOnListElement& row);
    void onCardTap(size_t slot);
    void placeOn(size_t slot);
    void clearRowSelection();

    // The web edition's drags.
    void onRowPress(PlayerOnListElement& row, double stageY);
    void onCardPress(size_t slot, double stageX, double stageY);
    void onStageMove(platform::display::MouseEvent& event);
    void onStageUp(platform::display::MouseEvent& event);
    void moveDrag(double x, double y);

    void onBack(platform::display::MouseEvent& event);
    void onAuto(platform::display::MouseEvent& event);
    void onSave(platform::display::MouseEvent& event);
    void onToggle(platform::display::MouseEvent& event);
    void onStrengthen(platform::display::MouseEvent& event);
    void onStudy(platform::display::MouseEvent& event);
    void save(bool andQuit);
    void quit();
    void leaveFor(std::string_view field);
    void missionCue();

    ui::ModuleContext& m_context;
    Lineup m_lineup;
    bool m_drawn = false;
    bool m_isTiBu = false;
    Pending m_pending = Pending::Idle;
    std::optional<std::string> m_selectPlayer; // the chosen list player
    std::optional<size_t> m_sourceSlot; // the source card of a move
    bool m_dragging = false;
    bool m_dragFromCard = false;
    bool m_buttonDown = false;
    double m_pressX = 0;
    double m_pressY = 0;
    double m_pointerX = 0;
    double m_pointerY = 0;
    // The callbacks of one opening: its 2000 answer.
    shell::CallbackScope m_opening;
    std::vector<platform::ListenerToken> m_rowEars;
    std::vector<platform::ListenerToken> m_cellEars;
};

} // namespace tactics
