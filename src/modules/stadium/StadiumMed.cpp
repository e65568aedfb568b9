/*
 * Runs the stadium screen between the user's clicks, the gateway and the cells. A request's
 * callback carries the counter value of its moment, which is compared with the current one before
 * the answer changes a building. The BuildVO objects are shared between m_list and the cells, so a
 * count-down that ends in a cell marks the building ready for the mediator too. Changes to a
 * building go into its BuildVO first and then to the cell through update().
 */
#include "modules/stadium/StadiumMed.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/SpendGuard.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "shell/root/SoundMaster.h"
#include "shell/root/Tovalo.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"

namespace stadium {

using platform::display::MouseEvent;
using shell::Step;

namespace {

constexpr std::string_view kArea = "stadium";
constexpr std::string_view kCaption = "体育场";
constexpr std::string_view kMusic = "sheshi_music";
constexpr int kOneKeyVip = 3;

} // namespace

StadiumMed::StadiumMed(ui::ModuleContext& context, std::shared_ptr<StadiumFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
    , m_dialog(std::make_shared<BuildingDialog>(context.pictures.bitmapLoader()))
{
}

int StadiumMed::vip()
{
    return shell::UserConfig::userDate ? shell::UserConfig::userDate->vip : 0;
}

void StadiumMed::onRegister()
{
    // Nothing of the last visit: no buildings, no friend, nothing to press until this opening's list is
    // drawn.
    m_opening.cancelAll();
    // m_lastAsked and m_shownList are not reset with the rest: they only grow, so a number from an
    // earlier opening cannot match a new one.
    m_list.clear();
    m_isMe = false;
    m_drawn = false;
    m_frienduuid.clear();
    m_friendName.clear();
    m_selectBuildingID.clear();
    m_selectBuildingLocalID = 0;
    frame().clear();
    // The bar as at home, its one-key button off, until a list says otherwise.
    m_yIJianLingQuEnable = false;
    frame().downBar->btn_yijianlingqu->setEnable(false);
    frame().downBar->layout(true, true);

    StadiumFrame& screen = frame();
    // This listener has to be in place before addChild() below, since that call can put the frame
    // on the stage and raise the event that starts the music.
    listen(screen, platform::Event::ADDED_TO_STAGE, &StadiumMed::onShown);
    shell::Application::interese()->mainFrame()->addChild(framePtr());
    if (shell::UserConfig::buildingResult()) {
        shell::UserConfig::set_buildingResult(false);
        shell::EventBus::dispatchEvent(shell::ActionCollection::new_sheshi);
    }
    shell::FacadeCollection::friendFacade().startup();
    shell::EventBus::dispatchEvent(shell::ActionCollection::Friend_sheshi);
    m_context.calls.titleBar().changStatus(kCaption);

    listen(screen, BuildingSelectEvent::BUILDING_SELECTED_EVENT, &StadiumMed::onSelect);
    listen(screen, ShowGetGoldEvent::SHOW_GET_GOLD_EVENT, &StadiumMed::onGetGold);
    listen(screen, ui::OneKeyEnableEvent::ONE_KEY_ENABLE, &StadiumMed::onOneKeyEnable);
    listen(*screen.downBar->btn_fanhui, MouseEvent::CLICK, &StadiumMed::onBack);
    listen(*screen.downBar->btn_yijianlingqu, MouseEvent::CLICK, &StadiumMed::onOneKey);
    listen(*screen.downBar->btn_wodesheshi, MouseEvent::CLICK, &StadiumMed::onMyStadium);
    listen(*m_dialog->btn_buildingLevelUp, MouseEvent::CLICK, &StadiumMed::onLevelUp);
    listen(*m_dialog->btn_buildingQuXiao, MouseEvent::CLICK, &StadiumMed::onCancel);
    listenBus(shell::ActionCollection::ENTER_SHESHI_WITH_FRIEND, &StadiumMed::onVisit);
    askOwn();
}

// Cancelling comes first so that no answer still out can draw on a closed screen. The dialog is
// shown by the popup manager, not inside the frame, so it needs its own removal.
void StadiumMed::onRemove()
{
    m_opening.cancelAll();
    if (m_dialog->parent())
        shell::Application::interese()->popupManager().removePopUp(m_dialog.get());
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
    shell::FacadeCollection::closerFacade(shell::FacadeCollection::friendFacade().id());
}

void StadiumMed::onShown(platform::Event& event)
{
    // Only the frame's own arrival counts; the same event aimed at another object is passed over.
    if (event.target() != &frame())
        return;
    auto& sound = shell::Tovalo::sound;
    if (sound && sound->nowSound() != kMusic)
        sound->playOnly(kMusic, 9999);
}

void StadiumMed::askOwn()
{
    // The request takes its number before it is sent. If the own list is asked for as 4 and a
    // friend's as 5, m_lastAsked is 5 and answer 4 is dropped whenever it comes in.
    const uint64_t request = ++m_lastAsked;
    requestStadium(m_context.gateway,
        callbacks().wrap(m_opening.wrap([this, request](StadiumList list) { onList(list, true, request); })));
}

void StadiumMed::onList(const StadiumList& list, bool isMe, uint64_t request)
{
    if (request != m_lastAsked)
        return; // a later stadium was asked for since: only its answer is drawn
    switch (list.result) {
    case ListResult::Shown:
        showList(list, isMe);
        return;
    case ListResult::Refused:
        ui::AlertManager::showAlertMessage("获取体育场数据失败", "警告");
        return;
    case ListResult::Ignored:
        return;
    }
}

void StadiumMed::showList(const StadiumList& list, bool isMe)
{
    m_isMe = isMe;
    ++m_shownList;
    m_drawn = true;
    m_list.clear();
    for (const auto& entry : list.slots) {
        const data::Building* row
            = entry ? data::ClientData::shared().getBuildingByID(entry->facilityId) : nullptr;
        if (entry && !row)
            platform::log::debug(kArea, "no facility row ", entry->facilityId, ": its slot stays empty");
        if (!row) {
            // An empty slot keeps its place as null, because the frame pairs entries with cells by
            // index; leaving it out would move each later building to the wrong cell.
            m_list.push_back(nullptr);
            continue;
        }
        auto vo = std::make_shared<BuildVO>();
        vo->facilityId = entry->facilityId;
        vo->building = row;
        vo->getReward = entry->getReward;
        vo->openStatus = entry->openStatus;
        vo->overTime = entry->overTime;
        vo->isMe = isMe;
        m_list.push_back(std::move(vo));
    }
    // A slot's count-down that has already ended marks it ready as it is drawn.
    frame().update(m_list);
    // Has to follow the drawing: a building with overTime 0 and getReward false becomes ready only
    // inside the frame's update(), so an earlier check could miss it.
    setYIJianLingQuEnable(checkYIJianLingQuState());
    m_context.calls.titleBar().update();
    if (!isMe)
        m_context.calls.titleBar().changStatus(m_friendName + "的" + std::string(kCaption));
}

// At home one ready building is enough. At a friend's the level is tested first: level 2 gives
// false whatever is ready, level 3 goes on to the buildings.
bool StadiumMed::checkYIJianLingQuState() const
{
    if (!m_isMe && vip() < kOneKeyVip)
        return false;
    for (const auto& vo : m_list)
        if (vo && vo->getReward)
            return true;
    return false;
}

// Enabled and shown are separate: at a friend's with level 3 and nothing ready, the button is
// visible but greyed.
void StadiumMed::setYIJianLingQuEnable(bool enable)
{
    m_yIJianLingQuEnable = enable;
    FollowingMenuBar& bar = *frame().downBar;
    bar.btn_yijianlingqu->setEnable(enable);
    bar.layout(m_isMe, m_isMe || vip() >= kOneKeyVip);
}

std::shared_ptr<BuildVO> StadiumMed::byFacility(const std::string& facilityId) const
{
    for (const auto& vo : m_list)
        if (vo && vo->facilityId == facilityId)
            return vo;
    return nullptr;
}

// Serves the build replies: an upgrade brings a new facility id that the list does not hold yet,
// while the slot stays the same. Empty slots are skipped, and no match gives null.
std::shared_ptr<BuildVO> StadiumMed::bySlot(int32_t slot) const
{
    for (const auto& vo : m_list)
        if (vo && vo->slot() == slot)
            return vo;
    return nullptr;
}

// Cells can raise this while a list is still being drawn. That works because showList() fills
// m_list and sets m_drawn and m_isMe before it updates the frame.
void StadiumMed::onOneKeyEnable(platform::Event&)
{
    if (m_drawn && m_isMe)
        setYIJianLingQuEnable(checkYIJianLingQuState());
}

void StadiumMed::onSelect(shell::BaseEvent& event)
{
    if (!m_isMe || !m_drawn)
        return;
    const std::string id = event.data().isString() ? event.data().asString() : event.data().toString();
    const auto vo = byFacility(id);
    if (!vo)
        return;
    m_selectBuildingID = id;
    m_selectBuildingLocalID = vo->slot();
    // The dialog's update() turns the build button on each time, so the busy test has to come
    // after it.
    m_dialog->update(*vo, m_context.calls.titleBar().level());
    // A build still out keeps the button greyed until its answer.
    if (m_context.spend.busy(m_dialog->btn_buildingLevelUp.get()))
        m_dialog->btn_buildingLevelUp->setEnable(false);
    shell::Application::interese()->popupManager().addPopUp(
        m_dialog, {.removeOthers = false, .centre = false, .x = 180, .y = 100});
}

void StadiumMed::onCancel(MouseEvent&)
{
    shell::Application::interese()->popupManager().removeAllPopUp();
}

void StadiumMed::onLevelUp(MouseEvent&)
{
    if (!m_isMe || m_selectBuildingLocalID <= 0)
        return;
    // Slot and list number are copied now, because the user may pick another building or change
    // stadium before the reply arrives.
    const int32_t slot = m_selectBuildingLocalID;
    const uint64_t list = m_shownList;
    auto* button = m_dialog->btn_buildingLevelUp.get();
    requestLevelUp(m_context.spend, button, slot,
        callbacks().wrap(
            m_opening.wrap([this, slot, list](LevelUp reply) { onLevelUpReply(reply, slot, list); })));
}

// A building is written only if the list is still the same and the new row belongs to the same
// slot. The success text and the closing of the popups do not depend on that, since the build is
// done even when its building is no longer on show.
void StadiumMed::onLevelUpReply(const LevelUp& reply, int32_t slot, uint64_t list)
{
    if (reply.result == LevelUpResult::Done) {
        // The slot the build was sent for, in the list it was sent from.
        const auto vo = list == m_shownList && m_isMe ? bySlot(slot) : nullptr;
        const data::Building* row = data::ClientData::shared().getBuildingByID(reply.slot.facilityId);
        if (!row)
            platform::log::debug(
                kArea, "no facility row ", reply.slot.facilityId, " for the build of slot ", slot);
        if (vo && row && row->locationID == slot) {
            vo->facilityId = reply.slot.facilityId;
            vo->building = row;
            vo->getReward = reply.slot.getReward;
            vo->openStatus = reply.slot.openStatus;
            vo->overTime = reply.slot.overTime;
            if (auto* cell = frame().cellOfSlot(slot))
                cell->update(vo);
        }
        shell::Application::interese()->popupManager().removeAllPopUp();
        ui::PromptText::show("升级成功！");
    } else if (const std::string message = levelUpMessage(reply.result); !message.empty()) {
        ui::PromptText::show(message);
    }
    if (m_drawn)
        setYIJianLingQuEnable(checkYIJianLingQuState());
    m_context.calls.titleBar().update();
}

void StadiumMed::onGetGold(shell::BaseEvent& event)
{
    if (!m_drawn)
        return;
    const int32_t slot = event.data().toInt32();
    m_selectBuildingLocalID = slot;
    const uint64_t list = m_shownList;
    // Remembered with the request, as m_isMe may have changed by the time the reply comes. A
    // failure shows its message, if there is one, and changes no building.
    const bool home = m_isMe;
    auto done = callbacks().wrap(m_opening.wrap([this, list, home](Collect reply) {
        if (reply.result != CollectResult::Collected) {
            if (const std::string message = collectMessage(reply.result); !message.empty())
                ui::PromptText::show(message);
            return;
        }
        if (list == m_shownList) {
            updateBuilding(reply.collected);
            if (home)
                setYIJianLingQuEnable(checkYIJianLingQuState());
        }
        m_context.calls.titleBar().update();
    }));
    if (home)
        requestCollect(m_context.gateway, slot, std::move(done));
    else
        requestSteal(m_context.gateway, m_frienduuid, slot, std::move(done));
}

// vo->building is not null here: showList() puts a BuildVO in m_list only with a row, and a build
// reply replaces that only with another row.
void StadiumMed::updateBuilding(const Collected& collected)
{
    const auto vo = byFacility(collected.facilityId);
    if (!vo) {
        platform::log::debug(kArea, "a collection names ", collected.facilityId, ", which is not on show");
        return;
    }
    vo->getReward = false;
    // The wait starts over at a full round: with round 3600, the cell finds getReward false and
    // counts down 3600 seconds.
    vo->overTime = vo->building->round;
    if (auto* cell = frame().cellOfSlot(vo->slot()))
        cell->update(vo);
    auto float_ = std::make_shared<PormtShowGetGold>();
    float_->showNum(vo->slot(), collected.getRewardMoney, *shell::Application::interese()->tipLayer());
}

void StadiumMed::onOneKey(MouseEvent&)
{
    if (!m_drawn)
        return;
    const uint64_t list = m_shownList;
    auto done = callbacks().wrap(m_opening.wrap([this, list](OneKey reply) {
        if (reply.result == OneKeyResult::Collected && list == m_shownList) {
            for (const Collected& each : reply.collected)
                updateBuilding(each);
            setYIJianLingQuEnable(false);
        } else if (reply.result == OneKeyResult::Nothing) {
            ui::PromptText::show("目前没有可收获的建筑");
        }
        m_context.calls.titleBar().update();
    }));
    if (m_isMe)
        requestOneKeyCollect(m_context.gateway, std::move(done));
    else
        requestOneKeySteal(m_context.gateway, m_frienduuid, std::move(done));
}

void StadiumMed::onVisit(shell::BaseEvent& event)
{
    const platform::Value& data = event.data();
    if (!data.isObject() || data["teamId"].isUndefined())
        return;
    m_frienduuid = data["uid"].isString() ? data["uid"].asString() : data["uid"].toString();
    m_friendName = data["_name"].isString() ? data["_name"].asString() : data["_name"].toString();
    frame().downBar->btn_yijianlingqu->setEnable(vip() >= kOneKeyVip);
    // The former stadium stays drawn, and m_isMe with it, until showList() takes the friend's
    // list.
    const uint64_t request = ++m_lastAsked;
    requestFriendStadium(m_context.gateway, m_frienduuid,
        callbacks().wrap(
            m_opening.wrap([this, request](StadiumList list) { onList(list, false, request); })));
}

void StadiumMed::onMyStadium(MouseEvent&)
{
    askOwn();
    // showList() writes a caption only for a friend, so the own one has to be set here. A friend's
    // answer still out cannot overwrite it, as askOwn() has already made its number stale.
    m_context.calls.titleBar().changStatus(kCaption);
}

void StadiumMed::onBack(MouseEvent&)
{
    m_context.navigator.go({Step::closerFacade("stadiumFacade"), Step::startFacade("mainInterFaceFacade")});
}

} // namespace stadium
