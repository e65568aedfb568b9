/*
 * Ties the missions strip to the board, the stage and the tip layer. Registration empties the
 * strip, puts it and its tip on the screen and asks the board for the list; showList later draws
 * what the board holds. While the strip is on the stage, a frame listener times the bounce and a
 * list listener passes taps on as an action. The m_registered flag decides whether tips may be
 * bound, so a list drawn after removal fills the rows without touching their tips.
 */
#include "modules/missions/MissionFrameMed.h"

#include "modules/missions/MissionEvent.h"
#include "platform/core/MainLoop.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/root/Application.h"
#include "ui/components/DastroStyle.h"
#include "ui/kit/ModuleContext.h"
#include "ui/utils/DsUtilsTips.h"

namespace missions {

using platform::display::MouseEvent;

MissionFrameMed::MissionFrameMed(
    ui::ModuleContext& context, std::shared_ptr<MissionFrame> frame, MissionBoard& board)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
    , m_board(board)
{
}

std::string MissionFrameMed::dailyTip(int taskNum)
{
    auto font = [](std::string_view color, std::string_view text) {
        return "<font color='" + std::string(color) + "'>" + std::string(text) + "</font>";
    };
    return font(ui::DastroStyle::FristColor, "日常任务:") + "<br>"
        + font(ui::DastroStyle::SecondColor, "今天可完成日常任务")
        + font(ui::DastroStyle::ThirdColor, std::to_string(taskNum))
        + font(ui::DastroStyle::SecondColor, "个。");
}

void MissionFrameMed::onRegister()
{
    // Set before anything else, because bindTips does nothing while the flag is down.
    m_registered = true;
    MissionFrame& strip = frame();
    // The last visit's missions (perhaps another club's) are not shown again.
    strip.setValueEx({});
    strip.setX(MissionFrame::kX);
    strip.setY(MissionFrame::kY);
    // Both stage listeners go on before addChild below; added later, they would miss the strip's
    // arrival on the stage and no bounce or tap would be handled.
    listen(strip, platform::Event::ADDED_TO_STAGE, &MissionFrameMed::onAddedToStage);
    listen(strip, platform::Event::REMOVED_FROM_STAGE, &MissionFrameMed::onRemovedFromStage);
    auto* app = shell::Application::interese();
    app->mainFrame()->addChild(framePtr());
    app->tipLayer()->addChild(strip.tip);
    m_board.askList();
}

void MissionFrameMed::onRemove()
{
    // This must come before the flag is cleared: with m_registered false, bindTips returns at once
    // and the tip handlers would stay on the rows.
    bindTips(false);
    m_registered = false;
    m_onStage.clear();
    MissionFrame& strip = frame();
    strip.tip->setMouseFollow(false);
    // The tip hangs in the tip layer, not under the strip, so taking the strip off the screen
    // would not take the tip along.
    if (auto* holder = strip.tip->parent())
        holder->removeChild(strip.tip.get());
    if (auto* holder = strip.parent())
        holder->removeChild(&strip);
}

void MissionFrameMed::onAddedToStage(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    // Dropping the old tokens first keeps a second arrival on the stage from doubling the tap and
    // frame listeners.
    m_onStage.clear();
    m_lastBounce = m_context.loop.clock().nowMs();
    MissionFrame& strip = frame();
    m_onStage.push_back(strip.list->addEventListener(
        MissionEvent::LookDetail, [this](platform::Event& event) { onLookDetail(event); }));
    m_onStage.push_back(strip.addEventListener(
        platform::Event::ENTER_FRAME, [this](platform::Event& event) { onFrame(event); }));
}

void MissionFrameMed::onRemovedFromStage(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    m_onStage.clear();
}

void MissionFrameMed::onFrame(platform::Event&)
{
    const std::int64_t now = m_context.loop.clock().nowMs();
    // The gap must exceed 3000 ms: 3000 still waits, 3001 bounces. The time is then set to now, so
    // a pause of ten seconds brings one bounce and not three.
    if (now - m_lastBounce <= kBounceEveryMs)
        return;
    m_lastBounce = now;
    MissionEvent jump(MissionEvent::Jump);
    frame().list->dispatchEvent(jump);
}

void MissionFrameMed::onLookDetail(platform::Event& event)
{
    auto& look = static_cast<MissionEvent&>(event);
    frame().tip->setMouseFollow(false); // the pop-up covers the row it explained
    dispatchAction(shell::ActionCollection::GOTOTASKDATEIL, look._obj);
}

void MissionFrameMed::showList()
{
    // The handlers come off before the rows get new data and go back on afterwards, so redrawing
    // does not bind them twice.
    bindTips(false);
    frame().setValueEx(m_board.missions());
    bindTips(true);
}

void MissionFrameMed::bindTips(bool on)
{
    if (!m_registered)
        return;
    MissionFrame& strip = frame();
    auto tip = strip.tip;
    auto show = [this, tip](MouseEvent* event) {
        auto* row = event ? dynamic_cast<MissionElements*>(event->currentTarget()) : nullptr;
        if (!row || row->taskType() == 1)
            return; // main-line missions have no tip
        platform::Value data = platform::Value::object();
        // Built at each roll-over, so the tip gives the board's present count and not the one at
        // binding time.
        data.set("description", dailyTip(m_board.taskNum()));
        tip->setValue(data);
        tip->setMouseFollow(true);
    };
    auto hide = [tip](MouseEvent*) { tip->setMouseFollow(false); };
    ui::DsUtilsTips::setFixedListTipEvent(*strip.list, on, show, hide);
}

} // namespace missions
