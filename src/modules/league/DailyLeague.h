// The daily league (`RiChangLianSaiFacade`, registry field
// "richangliansaiFacade"): the sign-up screen with its board and reward
// pop-up, and, once the club has signed up, the tab frame with the points
// table and the fixtures (DailyPages.h). Entered only from the
// choose-a-match screen, which sets the area; every way out leads back
// there. The frames are built once; dispose takes off exactly these.
#pragma once

#include "modules/league/DailyPages.h"
#include "modules/league/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/tabs/TabNavigator.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace ui {
struct ModuleContext;
class PictureKit;
} // namespace ui

namespace league {

inline constexpr std::string_view kDailyField = "richangliansaiFacade";

// One board row: name (bold), score and goal difference.
class BaoMingElements : public ui::IListElement {
public:
    static constexpr double kRowStep = 32;
    explicit BaoMingElements(ui::FixedList& list);
    void setValue(const platform::Value& entry) override;

    std::shared_ptr<platform::display::TextField> txt_name, txt_score, txt_jingSheng;
};

// The reward pop-up: the four reward lines (champion, runner-up, third,
// every other place) and the rules.
class LianSaiJiangLiAlert : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.ui.match.pvp.LianSai::LianSaiJiangLiAlert";
    static constexpr double kWidth = 640;
    static constexpr double kHeight = 500;
    explicit LianSaiJiangLiAlert(ui::PictureKit& pictures);
    void setValue(const std::array<std::string, 4>& lines);

    std::array<std::shared_ptr<platform::display::TextField>, 4> txt_lines;
    std::shared_ptr<platform::display::TextField> txt_5;
    std::shared_ptr<ui::Button> btn_close;
};

// The four lines of the daily league's rank rewards ("1" to "4"); a rank
// the table lacks gives an empty line.
std::array<std::string, 4> dailyRewardLines();

class LianSaiBaoMingFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.ui.match.pvp.LianSai::LianSaiBaoMingFrame";
    static constexpr int kBoardRows = 12;
    explicit LianSaiBaoMingFrame(ui::PictureKit& pictures);

    // Draws the status reply's body: own line, sign-up button, board, status line.
    void setValue(const platform::Value& body);

    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<ui::Button> btn_BaoMing, btn_chakansaichenganpai, btn_Back;
    std::shared_ptr<LianSaiJiangLiAlert> alert_JiangLi2;

    const std::shared_ptr<platform::display::TextField>& showTime() const { return txt_ShowTime; }
    const std::shared_ptr<platform::display::TextField>& notOnBoard() const { return txt_weiShangBang; }
    std::array<std::shared_ptr<platform::display::TextField>, 4> ownLine() const
    {
        return {txt_Id, txt_Name, txt_Score, txt_JingSheng};
    }
    BaoMingElements* rowAt(int index) const;

private:
    std::shared_ptr<platform::display::TextField> txt_rules, txt_ShowTime, txt_Id, txt_Name, txt_Score,
        txt_JingSheng, txt_weiShangBang;
};

// The frame a signed-up club follows the league on: "积分榜" then "赛程安排".
class LianSaiBaoMingHouTabFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName
        = "com.dastro.ui.match.pvp.LianSai::LianSaiBaoMingHouTabFrame";
    LianSaiBaoMingHouTabFrame(ui::PictureKit& pictures, ui::BitmapDataLoader* loader);

    std::shared_ptr<ui::TabNavigator> tabNav;
    std::shared_ptr<ui::Tab> tab1, tab2;
    std::shared_ptr<SaiChengFrame> saiCheng;
    std::shared_ptr<LianSaiJiFen> jifen;
};

// The sign-up screen's mediator: asks for the state at every start and
// shows the screen only with its answer; a refused state goes back to the
// choose-a-match screen (after its box, where the refusal has one).
class RiChangLianSaiBaoMingMed : public shell::MediatorOf<LianSaiBaoMingFrame> {
public:
    static constexpr std::string_view kName = "baomingMed";
    RiChangLianSaiBaoMingMed(ui::ModuleContext& context, std::shared_ptr<LianSaiBaoMingFrame> frame);
    void onRegister() override;
    void onRemove() override;

private:
    void onAdded(platform::Event& event);
    void onBaoMing(platform::Event& event);
    void onReward(platform::Event& event);
    void onCloseReward(platform::Event& event);
    void onBack(platform::Event& event);
    void onSignUp(const SignUp& reply);

    ui::ModuleContext& m_context;
};

class RiChangLianSaiFacade : public shell::Facade {
public:
    explicit RiChangLianSaiFacade(ui::ModuleContext& context);
    ~RiChangLianSaiFacade() override;
    void dispose() override;

    const std::shared_ptr<LianSaiBaoMingFrame>& baoming() const { return m_baoming; }
    const std::shared_ptr<LianSaiBaoMingHouTabFrame>& baomingHou() const { return m_baomingHou; }
    const std::shared_ptr<RiChangSaiChengMed>& saichengMed() const { return m_saichengMed; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<LianSaiBaoMingFrame> m_baoming;
    std::shared_ptr<RiChangLianSaiBaoMingMed> m_baomingMed;
    std::shared_ptr<LianSaiBaoMingHouTabFrame> m_baomingHou;
    std::shared_ptr<RiChangSaiChengMed> m_saichengMed;
    std::shared_ptr<RiChangJiFenBangMed> m_jifenMed;
};

} // namespace league
