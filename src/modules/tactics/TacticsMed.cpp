/*
 * Runs a visit to the tactics screen, from reset and loading to editing, saving and leaving. init
 * clears the last visit and requests the data; onLoaded turns the answer into m_lineup and draws
 * it. After that, gestures change m_lineup first and the rows, cards and totals are redrawn from
 * it. The web edition moves players by dragging, the others by two taps tracked in m_pending.
 * m_isTiBu decides whether pitch or bench cards are shown and which of them a gesture means.
 * Saving sends a snapshot, and leaving goes through the navigator.
 */
#include "modules/tactics/TacticsMed.h"

#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/BaseEvent.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/AMFCollection.h"
#include "shell/gateway/DastroObject.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/Edition.h"
#include "ui/kit/ModuleContext.h"
#include "ui/utils/DsUtilsTips.h"

#include <cmath>

namespace tactics {

using platform::display::MouseEvent;
using shell::Step;

namespace {

// How long a row must be held before the press becomes a drag. Releasing or moving vertically
// within this time leaves it an ordinary press.
constexpr std::int64_t kPressCheckMs = 10;

// Chooses the input style: client 0 drags with the mouse, and other values tap a row or card and
// then a target.
bool web()
{
    return shell::GameConfig::client == 0;
}

} // namespace

TacticsMed::TacticsMed(ui::ModuleContext& context, std::shared_ptr<TacticsFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void TacticsMed::onRegister()
{
    // The interest has to be registered before the dispatch, since the action sent next is what
    // brings handleAction to call init.
    addInterest(shell::ActionCollection::TACTICS);
    dispatchAction(shell::ActionCollection::TACTICS);
}

void TacticsMed::handleAction(shell::Action& action)
{
    if (action.type() == shell::ActionCollection::TACTICS)
        init();
}

void TacticsMed::init()
{
    // Nothing of the last visit: the lists empty and the actions inert until this opening's answer is drawn.
    m_opening.cancelAll();
    // Stays false until onLoaded has drawn everything; onAuto and save return early while it is
    // false.
    m_drawn = false;
    m_lineup = Lineup {};
    m_pending = Pending::Idle;
    m_selectPlayer.reset();
    m_sourceSlot.reset();
    m_dragging = false;
    TacticsFrame& screen = frame();
    // Must come before showRows({}), because bindRowTips finds the rows to unbind through the
    // frame's current row list.
    bindRowTips(false);
    screen.tip->setMouseFollow(false);
    screen.showRows({});
    screen.showFormations({});
    m_rowEars.clear();
    m_cellEars.clear();
    for (auto& card : screen.onSitePlayerList) {
        card->clear();
        card->setCanMoveToStatus(false);
    }
    for (auto& card : screen.tibuList) {
        card->clear();
        card->setCanMoveToStatus(false);
    }
    for (auto* text : {&screen.txt_jingong, &screen.txt_fangshou, &screen.txt_sudu, &screen.txt_jishu,
             &screen.txt_liliang, &screen.txt_zonghe})
        (*text)->setText("");
    // Runs after the line-up was emptied: without a current formation the pitch cards stay hidden
    // until layoutPitch shows them.
    showView(false);

    shell::Application::interese()->mainFrame()->addChild(framePtr());
    m_context.calls.titleBar().changStatus("战术");
    listen(*screen.btn_fanhui, MouseEvent::CLICK, &TacticsMed::onBack);
    listen(*screen.btn_zidongshezhi, MouseEvent::CLICK, &TacticsMed::onAuto);
    listen(*screen.btn_baochizhenrong, MouseEvent::CLICK, &TacticsMed::onSave);
    listen(*screen.btn_qiehuantibu, MouseEvent::CLICK, &TacticsMed::onToggle);
    listen(*screen.btn_zhenxingqianghua, MouseEvent::CLICK, &TacticsMed::onStrengthen);
    listen(*screen.btn_zhanshuyanjiu, MouseEvent::CLICK, &TacticsMed::onStudy);
    for (size_t slot = 0; slot < screen.onSitePlayerList.size(); ++slot) {
        // Pitch and bench cards both keep their listeners for the whole visit. The flag is read
        // when the event arrives, so toggling the view needs no rebinding.
        listen<MouseEvent>(*screen.onSitePlayerList[slot], MouseEvent::CLICK, [this, slot](MouseEvent&) {
            if (!m_isTiBu)
                onCardTap(slot);
        });
        listen<MouseEvent>(
            *screen.onSitePlayerList[slot], MouseEvent::MOUSE_DOWN, [this, slot](MouseEvent& e) {
                if (!m_isTiBu)
                    onCardPress(slot, e.stageX(), e.stageY());
            });
    }
    for (size_t slot = 0; slot < screen.tibuList.size(); ++slot) {
        listen<MouseEvent>(*screen.tibuList[slot], MouseEvent::CLICK, [this, slot](MouseEvent&) {
            if (m_isTiBu)
                onCardTap(slot);
        });
        listen<MouseEvent>(*screen.tibuList[slot], MouseEvent::MOUSE_DOWN, [this, slot](MouseEvent& e) {
            if (m_isTiBu)
                onCardPress(slot, e.stageX(), e.stageY());
        });
    }
    // Move and release are heard on the stage, not on the card or row, because a drag usually ends
    // away from the object it began on.
    listen(m_context.stage, MouseEvent::MOUSE_MOVE, &TacticsMed::onStageMove);
    listen(m_context.stage, MouseEvent::MOUSE_UP, &TacticsMed::onStageUp);

    shell::Application::interese()->tipLayer()->addChild(screen.tip);
    bindCardTips(true);

    // Wrapping in m_opening ties the answer to this opening: the next init or onRemove cancels it,
    // so a late reply cannot draw over a newer visit.
    requestTactics(
        m_context.gateway, callbacks().wrap(m_opening.wrap([this](TacticsLoad load) { onLoaded(load); })));

    // The flag is cleared before the event goes out, so this cue is given once. It also takes
    // precedence: the mission cue below is considered only when formationResult is not set.
    if (shell::UserConfig::formationResult()) {
        shell::UserConfig::set_formationResult(false);
        shell::EventBus::dispatchEvent(shell::ActionCollection::new_zhanshu);
    } else if (shell::UserConfig::threeTaskResult()) {
        // Only arrow 1 is moved on, to 13; another value is sent as it stands.
        if (shell::UserConfig::MissionArrow == 1)
            shell::UserConfig::MissionArrow = 13;
        shell::EventBus::dispatchEvent(shell::NewUserEvents::new_Mission, shell::UserConfig::MissionArrow);
    }
}

// Tips are unbound first, while the frame still lists its rows. The tip is taken away separately
// because it hangs on the tip layer and does not leave with the frame.
void TacticsMed::onRemove()
{
    m_opening.cancelAll();
    bindCardTips(false);
    bindRowTips(false);
    frame().tip->setMouseFollow(false);
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
    if (auto* parent = frame().tip->parent())
        parent->removeChild(frame().tip.get());
    m_rowEars.clear();
    m_cellEars.clear();
    frame().showRows({});
    frame().showFormations({});
    frame().dragPlayerImg->setVisible(false);
    m_dragging = false;
}

void TacticsMed::onLoaded(const TacticsLoad& load)
{
    if (load.result != LoadResult::Loaded)
        return; // nothing is drawn; save and automatic stay inert
    m_lineup = Lineup::fromReply(load.body, ui::currentEdition());
    // The pitch is laid out before the cards are filled, and m_drawn is set last, so the guarded
    // buttons start working only on a complete screen.
    drawRows();
    drawFormations();
    layoutPitch();
    drawCards();
    updateCompositeQuota();
    m_drawn = true;
}

void TacticsMed::drawRows()
{
    // The rows go, and with them a tooltip one of them showed.
    bindRowTips(false);
    frame().tip->setMouseFollow(false);
    // Listener handles go before the rows they belong to; their handlers hold plain pointers to
    // those rows.
    m_rowEars.clear();
    std::vector<std::shared_ptr<PlayerOnListElement>> rows;
    for (const data::PlayerVO* player : m_lineup.playerDataOnList()) {
        auto row = std::make_shared<PlayerOnListElement>(m_context.pictures.bitmapLoader(), *player);
        // The handler captures a plain pointer on purpose: a shared pointer kept in the row's own
        // listener would hold the row alive after it left the list.
        PlayerOnListElement* raw = row.get();
        m_rowEars.push_back(
            row->template addEventListener<MouseEvent>(MouseEvent::CLICK, [this, raw](MouseEvent&) {
                // Each row has both listeners and the edition decides which one acts: a click
                // selects the row outside the web, a press starts a possible drag on the web.
                if (!web())
                    onRowTap(*raw);
            }));
        m_rowEars.push_back(
            row->template addEventListener<MouseEvent>(MouseEvent::MOUSE_DOWN, [this, raw](MouseEvent& e) {
                if (web())
                    onRowPress(*raw, e.stageY());
            }));
        rows.push_back(std::move(row));
    }
    frame().showRows(std::move(rows));
    // Binding has to wait for showRows, since the new rows are reached through the frame's list.
    bindRowTips(true);
    if (!web())
        frame().playerScorll->setEvents();
}

namespace {

// The tooltip's show and hide for the cards (ONCARD) or the rows.
ui::DsUtilsTips::TipHandler tipShow(std::shared_ptr<ui::stageTip> tip, bool onCard)
{
    // One handler serves cards and rows by testing the type of the event's target. The player
    // pointer refers into that target and is used only during the call. A card without data fails
    // both casts and ends at the null check.
    return [tip, onCard](MouseEvent* event) {
        const data::PlayerVO* player = nullptr;
        auto* target = event ? event->currentTarget() : nullptr;
        if (auto* card = dynamic_cast<PlayerOnSite*>(target); card && card->data)
            player = &*card->data;
        else if (auto* row = dynamic_cast<PlayerOnListElement*>(target))
            player = &row->data;
        if (!player)
            return; // an empty place shows none
        platform::Value value = platform::Value::object();
        value.set("description", tooltipHtml(*player, onCard));
        tip->setValue(value);
        tip->setMouseFollow(true);
    };
}

ui::DsUtilsTips::TipHandler tipHide(std::shared_ptr<ui::stageTip> tip)
{
    return [tip](MouseEvent*) { tip->setMouseFollow(false); };
}

} // namespace

void TacticsMed::bindCardTips(bool on)
{
    // The eleven pitch cards and five bench cards are joined into one list of 16, so both views
    // share the same handlers.
    ui::DsUtilsTips::Markers cards(frame().onSitePlayerList.begin(), frame().onSitePlayerList.end());
    cards.insert(cards.end(), frame().tibuList.begin(), frame().tibuList.end());
    ui::DsUtilsTips::setArrayTipEvent(cards, on, tipShow(frame().tip, true), tipHide(frame().tip));
}

void TacticsMed::bindRowTips(bool on)
{
    ui::DsUtilsTips::Markers rows(frame().rows.begin(), frame().rows.end());
    ui::DsUtilsTips::setArrayTipEvent(rows, on, tipShow(frame().tip, false), tipHide(frame().tip));
}

void TacticsMed::drawFormations()
{
    m_cellEars.clear();
    std::vector<std::shared_ptr<FormationElement>> cells;
    for (const data::FormationVO& formation : m_lineup.formationDataList) {
        auto cell = std::make_shared<FormationElement>(formation);
        FormationElement* raw = cell.get();
        m_cellEars.push_back(cell->template addEventListener<MouseEvent>(
            MouseEvent::CLICK, [this, raw](MouseEvent&) { onFormation(*raw); }));
        // The mark follows the line-up's own formation, which may differ from the saved one when
        // the club does not own that.
        cell->setSelected(formation.formationid == m_lineup.currentFormationID);
        cells.push_back(std::move(cell));
    }
    frame().showFormations(std::move(cells));
}

void TacticsMed::layoutPitch()
{
    const data::FormationVO* formation = m_lineup.currentFormation();
    for (size_t slot = 0; slot < frame().onSitePlayerList.size(); ++slot) {
        PlayerOnSite& card = *frame().onSitePlayerList[slot];
        // A slot needs both a point and a role from the formation; without either it is hidden.
        // With no current formation this hides all eleven cards.
        if (!formation || slot >= formation->points.size() || slot >= formation->pointID.size()) {
            card.setVisible(false);
            continue;
        }
        card.setX(formation->points[slot].x);
        card.setY(formation->points[slot].y);
        card.setPlayerRole(formation->pointID[slot]);
        card.showStart(formation->pointID[slot]);
        card.setVisible(!m_isTiBu);
    }
}

void TacticsMed::drawCards()
{
    for (size_t slot = 0; slot < kStarterSlots; ++slot) {
        const auto& list = m_lineup.onSiteplayerDataList;
        // A slot past the end of the list passes null, so a card that held a player earlier is
        // updated too. Walking the fixed slot count rather than the list is what reaches those
        // cards.
        frame().onSitePlayerList[slot]->update(slot < list.size() ? m_lineup.player(list[slot]) : nullptr);
    }
    for (size_t slot = 0; slot < kBenchSlots; ++slot) {
        const auto& list = m_lineup.tiBuplayerDataList;
        frame().tibuList[slot]->update(slot < list.size() ? m_lineup.player(list[slot]) : nullptr);
    }
}

void TacticsMed::updateCompositeQuota()
{
    const Totals totals = m_lineup.totals();
    TacticsFrame& screen = frame();
    // The text fields follow the order of Totals::values, so reordering either side would put
    // numbers beside the wrong heading.
    screen.txt_jingong->setText(std::to_string(totals.values[0]));
    screen.txt_fangshou->setText(std::to_string(totals.values[1]));
    screen.txt_sudu->setText(std::to_string(totals.values[2]));
    screen.txt_jishu->setText(std::to_string(totals.values[3]));
    screen.txt_liliang->setText(std::to_string(totals.values[4]));
    screen.txt_zonghe->setText(std::to_string(totals.composite));
}

std::shared_ptr<PlayerOnSite> TacticsMed::card(View view, size_t slot) const
{
    // An index outside the view's slot count gives null instead of reading past the array.
    if (view == View::Pitch)
        return slot < kStarterSlots ? frame().onSitePlayerList[slot] : nullptr;
    return slot < kBenchSlots ? frame().tibuList[slot] : nullptr;
}

void TacticsMed::maskCards(bool on)
{
    // Marks only the view on screen, since a move begins and ends within that view.
    for (size_t slot = 0; slot < slotCount(shownView()); ++slot)
        card(shownView(), slot)->setCanMoveToStatus(on);
}

void TacticsMed::clearRowSelection()
{
    for (auto& row : frame().rows)
        row->setSelected(false);
    // The chosen id is dropped along with the highlight. A caller that still needs it must copy it
    // first, as onCardTap does.
    m_selectPlayer.reset();
}

void TacticsMed::cancelPending()
{
    // Both views are cleared, not just the shown one, so no target mark is left behind when the
    // view switches afterwards.
    for (auto& each : frame().onSitePlayerList)
        each->setCanMoveToStatus(false);
    for (auto& each : frame().tibuList)
        each->setCanMoveToStatus(false);
    clearRowSelection();
    m_sourceSlot.reset();
    m_pending = Pending::Idle;
}

void TacticsMed::showView(bool bench)
{
    m_isTiBu = bench;
    if (bench)
        frame().btn_qiehuantibu->btnUp();
    else
        frame().btn_qiehuantibu->btnDwon();
    const data::FormationVO* formation = m_lineup.currentFormation();
    // A pitch card returns only if the formation has a point for its slot, while all five bench
    // cards have fixed places and simply follow the flag.
    for (size_t slot = 0; slot < kStarterSlots; ++slot)
        frame().onSitePlayerList[slot]->setVisible(!bench && formation && slot < formation->points.size());
    for (auto& each : frame().tibuList)
        each->setVisible(bench);
}

void TacticsMed::onFormation(FormationElement& cell)
{
    if (cell.selected())
        return; // the list ignores a click on its selected cell
    for (auto& each : frame().cells)
        each->setSelected(each.get() == &cell);
    // Set before the calls below, which read the formation from the line-up. The starters keep
    // their slot numbers: the player in slot 3 stays in slot 3 but takes that slot's new place and
    // role.
    m_lineup.currentFormationID = cell.data.formationid;
    cancelPending();
    showView(false);
    layoutPitch();
    drawCards();
    updateCompositeQuota();
}

void TacticsMed::onRowTap(PlayerOnListElement& row)
{
    if (row.selected())
        return; // the list ignores a click on its selected row
    for (auto& each : frame().rows)
        each->setSelected(each.get() == &row);
    m_selectPlayer = row.data.playerId.value_or("");
    // Tapping a row while a card exchange is pending abandons the exchange and turns the move into
    // a placing.
    m_sourceSlot.reset();
    maskCards(true);
    m_pending = Pending::Placing;
}

void TacticsMed::onCardTap(size_t slot)
{
    if (web())
        return;
    const View view = shownView();
    switch (m_pending) {
    case Pending::Idle: {
        const auto& list = m_lineup.listOf(view);
        // The slot may lie past the end of a short bench list or hold an id without a player;
        // neither can be the source of an exchange.
        if (slot >= list.size() || !m_lineup.player(list[slot]))
            return; // an empty card starts nothing
        m_sourceSlot = slot;
        maskCards(true);
        // Comes after maskCards, which marks all shown cards as targets, so that the source card's
        // own mark is the last one set.
        card(view, slot)->setSelectMoveStatus();
        m_pending = Pending::Exchanging;
        return;
    }
    case Pending::Placing: {
        maskCards(false);
        // Copied because clearRowSelection resets m_selectPlayer, while placeOn reads the id from
        // that field. It is put back just for that call and then dropped.
        const std::string chosen = m_selectPlayer.value_or("");
        clearRowSelection();
        m_pending = Pending::Idle;
        m_selectPlayer = chosen;
        placeOn(slot);
        m_selectPlayer.reset();
        return;
    }
    case Pending::Exchanging:
        maskCards(false);
        m_pending = Pending::Idle;
        // Source and target belong to the same view, because onToggle and onFormation cancel a
        // pending move before switching views.
        if (m_sourceSlot)
            m_lineup.exchange(view, *m_sourceSlot, slot);
        m_sourceSlot.reset();
        drawCards();
        updateCompositeQuota();
        return;
    }
}

void TacticsMed::placeOn(size_t slot)
{
    // Takes the player from m_selectPlayer, so callers must set it first and clear it afterwards.
    // An injured player brings only a message and leaves the line-up unchanged.
    const data::PlayerVO* chosen = m_lineup.player(m_selectPlayer.value_or(""));
    if (chosen && chosen->injured)
        ui::PromptText::show("受伤球员不能上阵");
    else if (chosen)
        m_lineup.place(shownView(), slot, *chosen->playerId);
    drawCards();
    updateCompositeQuota();
    // Placing changes who is on the list, as a displaced player returns to it. This replaces the
    // row objects, so callers must not use an earlier row afterwards.
    drawRows();
}

void TacticsMed::onRowPress(PlayerOnListElement& row, double stageY)
{
    m_buttonDown = true;
    m_pressY = stageY;
    m_pointerY = stageY;
    const std::string id = row.data.playerId.value_or("");
    // The rows may be rebuilt before the timer fires. A weak pointer lets the callback notice that
    // its row is gone and start no drag; the loop finds the shared owner of the row passed by
    // reference.
    std::weak_ptr<PlayerOnListElement> held;
    for (auto& each : frame().rows)
        if (each.get() == &row)
            held = each;
    m_context.loop.setTimeout(callbacks().wrap([this, held, id] {
        auto shown = held.lock();
        // Only the vertical position is compared: a press at y 200 that has reached 203 when the
        // timer fires starts no drag, while a sideways move alone does not stop it.
        if (!shown || !m_buttonDown || m_pointerY != m_pressY)
            return;
        for (auto& each : frame().rows)
            each->setSelected(each.get() == shown.get());
        m_selectPlayer = id;
        m_dragFromCard = false;
        m_dragging = true;
        frame().dragPlayerImg->setBitmapData(shown->bmp_image->bitmapData());
        frame().dragPlayerImg->setVisible(true);
        moveDrag(m_pointerX, m_pointerY);
    }),
        kPressCheckMs);
}

void TacticsMed::onCardPress(size_t slot, double stageX, double stageY)
{
    if (!web())
        return;
    m_buttonDown = true;
    m_pressX = stageX;
    m_pressY = stageY;
    m_pointerX = stageX;
    m_pointerY = stageY;
    // With a delay of 0 the check runs from the loop after this press has been handled. A release
    // or a move in either direction before then cancels the drag, and so does a card without a
    // player.
    m_context.loop.setTimeout(callbacks().wrap([this, slot] {
        const View view = shownView();
        auto pressed = card(view, slot);
        if (!m_buttonDown || !pressed || !pressed->data || m_pointerX != m_pressX || m_pointerY != m_pressY)
            return;
        m_sourceSlot = slot;
        m_dragFromCard = true;
        m_dragging = true;
        frame().dragPlayerImg->setBitmapData(pressed->player->bitmapData());
        frame().dragPlayerImg->setVisible(true);
        moveDrag(m_pointerX, m_pointerY);
    }),
        0);
}

void TacticsMed::onStageMove(MouseEvent& event)
{
    // Recorded even when nothing is dragged, because the delayed press checks compare these values
    // with the press position.
    m_pointerX = event.stageX();
    m_pointerY = event.stageY();
    if (m_dragging)
        moveDrag(m_pointerX, m_pointerY);
}

void TacticsMed::moveDrag(double x, double y)
{
    // Keeps the pointer at the middle of the 62 by 83 picture: pointer 300, 200 puts its corner at
    // 269, 158.5.
    frame().dragPlayerImg->setX(x - 31);
    frame().dragPlayerImg->setY(y - 41.5);
}

std::optional<size_t> TacticsMed::dropSlot(View view, double x, double y) const
{
    for (size_t slot = 0; slot < slotCount(view); ++slot) {
        auto place = card(view, slot);
        // Hidden cards keep their coordinates, so they must be skipped or a drop could land on a
        // slot nobody sees.
        if (!place || !place->visible())
            continue;
        // Truncation makes the edge exclusive by a whole pixel: an offset of 0.6 becomes 0 and
        // misses, 1.4 becomes 1 and hits. Where cards overlap, the lowest slot wins.
        const double dx = std::trunc(x - place->x());
        const double dy = std::trunc(y - place->y());
        if (dx > 0 && dx < PLAYER_IMG_WIDTH && dy > 0 && dy < PLAYER_IMG_HEIGHT)
            return slot;
    }
    return std::nullopt;
}

void TacticsMed::onStageUp(MouseEvent& event)
{
    // Cleared before the drag test, so a quick release also stops a press whose timer has not
    // fired yet.
    m_buttonDown = false;
    m_pointerX = event.stageX();
    m_pointerY = event.stageY();
    if (!m_dragging)
        return;
    m_dragging = false;
    frame().dragPlayerImg->setVisible(false);
    const View view = shownView();
    const std::optional<size_t> target = dropSlot(view, m_pointerX, m_pointerY);
    // A player dragged from the list is placed only if dropped on a card; elsewhere just the
    // selection goes. placeOn must run before the clearing because it reads the selected id.
    if (!m_dragFromCard) {
        if (target)
            placeOn(*target);
        clearRowSelection();
        return;
    }
    const double x = TacticsFrame::kListX;
    const double y = TacticsFrame::kListY;
    // The list area spans x 5 to 177 and y 129 to 536, edges excluded. It is tested before the
    // card target, so a drop inside it sends the player back even if a card lies there too.
    const bool overList = m_pointerX > x && m_pointerX < x + TacticsFrame::kListWidth && m_pointerY > y
        && m_pointerY < y + TacticsFrame::kListHeight;
    if (m_sourceSlot && overList) {
        m_lineup.sendBack(view, *m_sourceSlot);
        drawRows();
    } else if (m_sourceSlot && target) {
        // An exchange swaps two slots of one view and leaves the squad list as it was, so unlike
        // sendBack it needs no new rows.
        m_lineup.exchange(view, *m_sourceSlot, *target);
    }
    m_sourceSlot.reset();
    drawCards();
    updateCompositeQuota();
}

void TacticsMed::onToggle(MouseEvent&)
{
    // Cancels first so that a source slot picked in one view is not applied to the same number in
    // the other.
    cancelPending();
    showView(!m_isTiBu);
}

void TacticsMed::onAuto(MouseEvent&)
{
    if (!m_drawn)
        return; // this opening's line-up is not drawn yet
    cancelPending();
    m_context.gateway.call(shell::DastroObject(shell::AMFCollection::newUser), nullptr);
    // Failure still changes the line-up: too few fit players leave empty slots. The cards, rows
    // and totals are therefore redrawn whatever the result.
    const bool success = m_lineup.autoLineup();
    drawCards();
    drawRows();
    ui::PromptText::show(success
            ? "自动设置成功"
            : "球员体力不足，上场人数不足，自动设置失败，请补充球员体力后再设置上场球员");
    updateCompositeQuota();
    missionCue();
}

void TacticsMed::missionCue()
{
    if (shell::UserConfig::threeTaskResult())
        shell::EventBus::dispatchEvent(shell::NewUserEvents::new_Mission, shell::UserConfig::MissionArrow);
}

void TacticsMed::onSave(MouseEvent&)
{
    save(false);
}

void TacticsMed::save(bool andQuit)
{
    if (!m_drawn)
        return; // this opening's line-up is not drawn yet
    // An empty starter slot stops the save with a warning and sends nothing. With andQuit set the
    // screen also stays open.
    if (m_lineup.hasEmptyStarter()) {
        ui::AlertManager::showAlertMessage("场上球员不足或有球员体力不足或有球员受伤", "警告");
    } else {
        // What is sent becomes the saved copy on success, whatever changed on screen meanwhile.
        const SavedLineup sent = m_lineup.toSave();
        // The snapshot is captured by value, since the answer arrives after this function has
        // returned.
        requestPreserveTactics(
            m_context.gateway, sent, callbacks().wrap([this, sent, andQuit](SaveResult result) {
                switch (result) {
                case SaveResult::Saved:
                    // Marked before quitting or reporting. Edits made after sending still differ
                    // from the snapshot and so remain unsaved changes.
                    m_lineup.markSaved(sent);
                    if (andQuit)
                        return quit();
                    ui::PromptText::show("保存阵容成功 ");
                    return;
                case SaveResult::NotFull:
                    ui::PromptText::show("当前阵型球员未满，请上阵球员");
                    return;
                case SaveResult::Ignored:
                    return;
                }
            }));
    }
    // Runs without waiting for the answer, and after the warning as well. When quitting, the cue
    // is left to the last navigator step in quit.
    if (!andQuit)
        missionCue();
}

void TacticsMed::onBack(MouseEvent&)
{
    // With nothing changed it leaves without asking. Otherwise yes does not leave at once:
    // save(true) quits only on a Saved answer, so a rejected save keeps the screen and its edits.
    if (!m_lineup.hasUnsavedChanges())
        return quit();
    ui::AlertManager::showYesNoAndCancelAlert("您的战术已更改，点击是保存并离开，点击否不保存离开", "提示",
        callbacks().wrap([this] { save(true); }), callbacks().wrap([this] { quit(); }));
}

void TacticsMed::quit()
{
    if (m_isTiBu)
        showView(false);
    // The steps are listed in the order needed: this screen goes, the main interface starts, and
    // then the mission cue is sent. The cue's condition is read when that step runs, not when quit
    // is called.
    m_context.navigator.go(
        {Step::dispose("tacticsFacade"), Step::startFacade("mainInterFaceFacade"), Step::then([] {
             if (shell::UserConfig::threeTaskResult())
                 shell::EventBus::dispatchEvent(
                     shell::NewUserEvents::new_Mission, shell::UserConfig::MissionArrow);
         })});
}

void TacticsMed::onStrengthen(MouseEvent&)
{
    leaveFor("zhengxingQianghuaFacade");
}

void TacticsMed::onStudy(MouseEvent&)
{
    leaveFor("tacticsStudyFacade");
}

// Shared exit of the two module buttons; field names the facade to start after this one's closing
// step. The bench view is switched back to the pitch first, as in quit.
void TacticsMed::leaveFor(std::string_view field)
{
    if (m_isTiBu)
        showView(false);
    m_context.navigator.go({Step::closerFacade("tacticsFacade"), Step::startFacade(field)});
}

} // namespace tactics
