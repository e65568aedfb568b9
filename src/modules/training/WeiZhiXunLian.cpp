/*
 * Runs one pop-up from start to dispose: the facade builds frame and mediator in onInit and
 * registers the mediator in onStart. Registering puts the frame up, its arrival on the stage runs
 * onShown, and that asks for the positions. The answer fills the grid and selects the first cell;
 * a pick moves the selection, and a training answer goes back through onTrained. m_entries runs
 * parallel to the grid's cells, so one index serves both, and refreshTrain derives the button's
 * state from m_canTrain, m_target and the spend guard.
 */
#include "modules/training/WeiZhiXunLian.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/Navigator.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"
#include "ui/lists/ListEvent.h"

namespace training {

using platform::display::MouseEvent;

WeiZhiXunLianMed::WeiZhiXunLianMed(ui::ModuleContext& context, std::shared_ptr<WeiZhiXunLianFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void WeiZhiXunLianMed::onRegister()
{
    WeiZhiXunLianFrame& popup = frame();
    listen(popup, platform::Event::ADDED_TO_STAGE, &WeiZhiXunLianMed::onShown);
    listen(*popup.btn_close, MouseEvent::CLICK, &WeiZhiXunLianMed::onClose);
    listen(*popup.btn_train, MouseEvent::CLICK, &WeiZhiXunLianMed::onTrain);
    listen(*popup.fix, ui::FixListEvent::SET_CLICK, &WeiZhiXunLianMed::onPick);
    // Comes last: putting the pop-up up is what raises ADDED_TO_STAGE, and without the listener
    // above onShown would miss it and no positions would be asked for.
    shell::Application::interese()->popupManager().addPopUp(framePtr());
}

void WeiZhiXunLianMed::onRemove()
{
    m_opening.cancelAll();
    // After onClose the frame may already be off its parent, so it is removed here only while it
    // still has one.
    if (frame().parent())
        shell::Application::interese()->popupManager().removePopUp(&frame());
}

void WeiZhiXunLianMed::onShown(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    // A new opening shows nothing of the last player and trains nothing
    // until its own positions come.
    m_opening.cancelAll();
    m_entries.clear();
    m_selected.reset();
    m_target.reset();
    m_canTrain = false;
    frame().clear();
    // Kept for the whole opening, so onTrain sends the same player the positions were asked for.
    m_playerid = shell::UserConfig::playerID.value_or("");
    requestPositions(m_context.gateway, m_playerid,
        callbacks().wrap(m_opening.wrap([this](Positions positions) { onPositions(positions); })));
}

void WeiZhiXunLianMed::onPositions(const Positions& positions)
{
    if (positions.result != PositionsResult::Shown)
        return;
    m_entries = positions.entries;
    // Fill the frame before select(0): cell() gives null until setValue has counted the cells
    // shown.
    frame().setValue(m_entries);
    m_selected.reset();
    m_target.reset();
    if (!m_entries.empty())
        select(0);
    refreshTrain();
}

// Dims the old cell before lighting the new one; in the other order, picking the selected cell
// again would leave it dark. Callers follow with refreshTrain, since only the fields change here.
void WeiZhiXunLianMed::select(size_t index)
{
    if (m_selected)
        if (auto* last = frame().cell(*m_selected))
            last->drawBG();
    auto* cell = frame().cell(index);
    if (!cell || index >= m_entries.size())
        return;
    cell->drawBG(1);
    m_selected = index;
    m_target = m_entries[index].id;
    m_canTrain = m_entries[index].levelup;
}

void WeiZhiXunLianMed::onPick(platform::Event& event)
{
    auto* picked = dynamic_cast<ui::FixListEvent*>(&event);
    if (!picked)
        return;
    // The click brings the raw value its cell was given, so the entry is found by comparing raws;
    // a value that matches none leaves the selection alone.
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].raw.sameAs(picked->_obj)) {
            select(i);
            refreshTrain();
            return;
        }
}

void WeiZhiXunLianMed::refreshTrain()
{
    WeiZhiXunLianFrame& popup = frame();
    popup.btn_train->setEnable(m_canTrain && m_target && !m_context.spend.busy(popup.btn_train.get()));
}

void WeiZhiXunLianMed::onTrain(MouseEvent&)
{
    if (!m_target || !m_selected || !m_canTrain)
        return;
    auto button = frame().btn_train;
    // The index is captured at sending, as another cell may be picked before the answer comes. The
    // busy callback is not wrapped in m_opening, so it can refresh the button even after the
    // opening's answers were cancelled.
    requestPositionTrain(m_context.spend, button.get(), m_playerid, *m_target,
        callbacks().wrap(m_opening.wrap(
            [this, index = *m_selected](PositionTraining answer) { onTrained(answer, index); })),
        [this, weak = std::weak_ptr<WeiZhiXunLianFrame>(framePtr())](bool) {
            if (weak.lock())
                refreshTrain();
        });
}

void WeiZhiXunLianMed::onTrained(const PositionTraining& answer, size_t index)
{
    auto celebrate = [](bool raised) {
        if (raised)
            ui::AlertManager::showGifAlert("weizhi");
        else
            ui::PromptText::show("训练成功");
    };
    switch (answer.result) {
    case PositionTrainResult::AllTrained: {
        // Tested for empty first, because back() on an empty vector is undefined.
        celebrate(!answer.entries.empty() && answer.entries.back().uplevel);
        m_entries = answer.entries;
        frame().setValue(m_entries);
        // The selection and the target stay; the button follows the selected entry.
        const std::optional<size_t> kept = m_selected;
        m_selected.reset();
        m_canTrain = false;
        if (kept && *kept < m_entries.size()) {
            // select() overwrites m_target with the entry's id, so the old target is saved here
            // and put back after it. With cell 3 selected and fifteen entries back, cell 3 is lit
            // again; with two entries back, nothing is selected and the button goes off.
            const int target = m_target.value_or(m_entries[*kept].id);
            select(*kept);
            m_target = target;
        } else {
            m_target.reset();
        }
        break;
    }
    case PositionTrainResult::OneTrained: {
        // The cell the training was sent for, with its new figures.
        if (index < m_entries.size()) {
            m_entries[index] = answer.trained;
            if (auto* cell = frame().cell(index))
                cell->setValue(answer.trained.raw);
            // Sent for cell 4 while cell 7 is now selected: cell 4 gets its new figures, but
            // m_canTrain still speaks for cell 7.
            if (m_selected == index)
                m_canTrain = answer.trained.levelup;
        }
        celebrate(answer.trained.uplevel);
        break;
    }
    case PositionTrainResult::Refused:
    case PositionTrainResult::Lacking:
        // A refusal code without a text gives an empty message, and then no prompt appears.
        if (const std::string message = positionTrainMessage(answer); !message.empty())
            ui::PromptText::show(message);
        break;
    case PositionTrainResult::Other:
        break;
    }
    refreshTrain();
}

void WeiZhiXunLianMed::onClose(MouseEvent&)
{
    if (m_selected)
        if (auto* cell = frame().cell(*m_selected))
            cell->drawBG();
    shell::Application::interese()->popupManager().removePopUp(&frame());
    m_context.navigator.go({shell::Step::closerFacade("weiZhixunLianFacade")});
}

WeiZhiXunLianFacade::WeiZhiXunLianFacade(ui::ModuleContext& context)
    : Facade("weiZhixunLianFacade")
    , m_context(context)
{
}

WeiZhiXunLianFacade::~WeiZhiXunLianFacade() = default;

void WeiZhiXunLianFacade::onInit()
{
    m_frame = std::make_shared<WeiZhiXunLianFrame>(m_context.pictures);
    m_med = std::make_shared<WeiZhiXunLianMed>(m_context, m_frame);
}

void WeiZhiXunLianFacade::onStart()
{
    registerMediator(m_med);
}

void WeiZhiXunLianFacade::dispose()
{
    disposeMediators();
}

} // namespace training
