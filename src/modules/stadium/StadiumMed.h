// The stadium's mediator: shows the own stadium or a friend's, opens the
// build dialog for a picked building, builds and upgrades (one request in
// flight on the dialog's button), collects or steals one building or all,
// and keeps the collect-all button current. Each opening starts empty until
// its list is drawn; of two stadium lists asked for, only the latest
// request's answer is drawn; every other answer applies to the list on show
// only while that is still the list it was sent from, and a build's answer
// to the slot it was sent for.
#pragma once

#include "modules/stadium/StadiumFrame.h"
#include "modules/stadium/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace stadium {

class StadiumMed : public shell::MediatorOf<StadiumFrame> {
public:
    static constexpr std::string_view kName = "stadiumMediator";

    StadiumMed(ui::ModuleContext& context, std::shared_ptr<StadiumFrame> frame);

    void onRegister() override;
    void onRemove() override;

    const std::vector<std::shared_ptr<BuildVO>>& buildingDataList() const { return m_list; }
    bool isMe() const { return m_isMe; }
    bool drawn() const { return m_drawn; }
    const std::string& frienduuid() const { return m_frienduuid; }
    int32_t selectBuildingLocalID() const { return m_selectBuildingLocalID; }
    bool yIJianLingQuEnable() const { return m_yIJianLingQuEnable; }
    const std::shared_ptr<BuildingDialog>& dialog() const { return m_dialog; }

private:
    void askOwn();
    void onList(const StadiumList& list, bool isMe, uint64_t request);
    void showList(const StadiumList& list, bool isMe);
    bool checkYIJianLingQuState() const;
    void setYIJianLingQuEnable(bool enable);
    void updateBuilding(const Collected& collected);
    std::shared_ptr<BuildVO> byFacility(const std::string& facilityId) const;
    std::shared_ptr<BuildVO> bySlot(int32_t slot) const;
    static int vip();

    void onShown(platform::Event& event);
    void onSelect(shell::BaseEvent& event);
    void onGetGold(shell::BaseEvent& event);
    void onOneKeyEnable(platform::Event& event);
    void onVisit(shell::BaseEvent& event);
    void onBack(platform::display::MouseEvent& event);
    void onOneKey(platform::display::MouseEvent& event);
    void onMyStadium(platform::display::MouseEvent& event);
    void onLevelUp(platform::display::MouseEvent& event);
    void onCancel(platform::display::MouseEvent& event);
    void onLevelUpReply(const LevelUp& reply, int32_t slot, uint64_t list);

    ui::ModuleContext& m_context;
    std::shared_ptr<BuildingDialog> m_dialog;
    std::vector<std::shared_ptr<BuildVO>> m_list;
    bool m_isMe = false;
    bool m_drawn = false;
    std::string m_frienduuid;
    std::string m_friendName;
    std::string m_selectBuildingID;
    int32_t m_selectBuildingLocalID = 0;
    bool m_yIJianLingQuEnable = false;
    // The latest stadium list asked for, and the list on show (one more at each list drawn).
    uint64_t m_lastAsked = 0;
    uint64_t m_shownList = 0;
    // The callbacks of one opening.
    shell::CallbackScope m_opening;
};

} // namespace stadium
