/*
 * Opens the detail pop-up when a GOTOTASKDATEIL action brings a mission, and answers its three
 * buttons. show() keeps the mission that onGet() later passes to the board, while onGo() reads the
 * target id that setValue() left in the pop-up. Leaving by any button goes through close(), which
 * takes the pop-up down but keeps the object for the next opening.
 */
#include "modules/missions/MissionDetailMed.h"

#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/Navigator.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/kit/ModuleContext.h"

namespace missions {

using platform::display::MouseEvent;
using shell::FacadeCollection;

MissionDetailMed::MissionDetailMed(
    ui::ModuleContext& context, std::shared_ptr<MissionDetailAlert> frame, MissionBoard& board)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
    , m_board(board)
{
    addInterest(shell::ActionCollection::GOTOTASKDATEIL);
}

std::optional<std::string> MissionDetailMed::reachableField(std::string_view id)
{
    for (const auto& entry : FacadeCollection::table()) {
        // The first module with the id decides: if it is not installed the result is empty, and
        // the search does not go on.
        const shell::Facade* module = FacadeCollection::byField(entry.field);
        if (module && module->id() == id)
            return FacadeCollection::installed(entry.field) ? std::optional<std::string>(entry.field)
                                                            : std::nullopt;
    }
    return std::nullopt;
}

void MissionDetailMed::handleAction(shell::Action& action)
{
    if (action.type() == shell::ActionCollection::GOTOTASKDATEIL)
        show(action.body());
}

void MissionDetailMed::show(const platform::Value& data)
{
    auto mission = MissionEntry::from(data);
    const data::Taskinfo* row = mission ? data::ClientData::shared().getTaskById(mission->taskId) : nullptr;
    // A row is looked up only for a mission that was read, so this one test also covers the uses
    // of *mission below.
    if (!row)
        return; // the strip shows only missions the table has
    MissionDetailAlert& alert = frame();
    alert.setValue(*mission, *row);
    m_mission = mission;
    // Another mission starts its guide from the first step; the same one keeps its place.
    if (shell::UserConfig::taskId() != mission->taskId) {
        shell::UserConfig::setTaskId(mission->taskId);
        shell::UserConfig::taskCom = mission->completed;
    }
    listen(*alert.btn_get, MouseEvent::CLICK, &MissionDetailMed::onGet);
    listen(*alert.btn_go, MouseEvent::CLICK, &MissionDetailMed::onGo);
    listen(*alert.btn_cancel, MouseEvent::CLICK, &MissionDetailMed::onCancel);
    shell::Application::interese()->popupManager().addPopUp(framePtr());
}

void MissionDetailMed::onGet(MouseEvent&)
{
    if (!m_mission)
        return;
    // Off before the request leaves, so a second tap cannot claim again while the answer is
    // pending. setValue() sets it anew at the next opening.
    frame().btn_get->setEnable(false);
    // This wrap covers only the pop-up's part; the board applies the new list under its own
    // callbacks.
    m_board.claim(*m_mission, callbacks().wrap([this](bool claimed) {
        if (!claimed)
            return; // the button stays off until the detail is opened again
        close();
        ui::AlertManager::showGifAlert("task");
    }));
}

void MissionDetailMed::onGo(MouseEvent&)
{
    const std::string target = frame().fowardId;
    // Checked before the registry search, as a mission without a target has no module to find.
    if (!hasTarget(target))
        return;
    const auto field = reachableField(target);
    if (!field) {
        // Closing the main screen for a module that is not there would leave
        // the player on an empty screen: stay.
        platform::log::info("missions", "no screen for the mission target ", target, "; staying");
        return;
    }
    close();
    // The steps are listed in order: the main screen closes, then the target starts.
    m_context.navigator.go(
        {shell::Step::closerFacade("mainInterFaceFacade"), shell::Step::startFacade(*field)});
}

void MissionDetailMed::onCancel(MouseEvent&)
{
    close();
}

void MissionDetailMed::close()
{
    shell::Application::interese()->popupManager().removePopUp(&frame());
}

void MissionDetailMed::onRemove()
{
    // With no parent the pop-up is already down and there is nothing to remove.
    if (frame().parent())
        close();
}

} // namespace missions
