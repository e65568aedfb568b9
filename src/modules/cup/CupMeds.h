// The daily cup's two mediators.
//
// The sign-up page's ("baomingMed") asks for the cup's state at every start
// of the module and shows the page only once it is drawn; a refused state
// goes back to the choice of matches, after its box when it has one. The
// sign-up is one request at a time on its button.
//
// The bracket page's ("saichengMed") shows the page on the module's
// GOTORICHANGBEISAISAICHENG and asks for the view of 64 as the page arrives
// on the stage. Of the views asked for (the two view buttons, the name
// links), only the latest request's answer is drawn.
#pragma once

#include "modules/cup/CupFrames.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace cup {

// The weekly board's rewards (places 1, 2, 3, 4-5, 6-10, 11-20) and the
// cup's placing rewards (rows "1" to "6"), as texts; a row the tables lack
// gives an empty text.
std::array<std::string, 6> weekRewardTexts();
std::array<std::string, 6> cupRewardTexts();

class RiChangBeiSaiBaoMingMed : public shell::MediatorOf<BeiSaiBaoMingFrame> {
public:
    static constexpr std::string_view kName = "baomingMed";
    RiChangBeiSaiBaoMingMed(ui::ModuleContext& context, std::shared_ptr<BeiSaiBaoMingFrame> frame);

    void onRegister() override;
    void onRemove() override;

    const std::shared_ptr<JiFenJiangLiAlert>& weekAlert() const { return m_weekAlert; }
    const std::shared_ptr<BeiSaiJiangLiAlert>& cupAlert() const { return m_cupAlert; }

private:
    void onState(const CupState& state);
    void addEvents(platform::Event& event);
    void baoming(platform::Event& event);
    void back(platform::Event& event);
    void JiangLi(platform::Event& event);
    void JiangLi2(platform::Event& event);
    void closeAlert(platform::Event& event);
    void toChoice();
    void removeFrame();

    ui::ModuleContext& m_context;
    std::shared_ptr<JiFenJiangLiAlert> m_weekAlert;
    std::shared_ptr<BeiSaiJiangLiAlert> m_cupAlert;
};

class SaiChengMed : public shell::MediatorOf<BeiSaiSaiChengFrame> {
public:
    static constexpr std::string_view kName = "saichengMed";
    SaiChengMed(ui::ModuleContext& context, std::shared_ptr<BeiSaiSaiChengFrame> frame);

    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    // The view of the latest request (64 or 8) and the team it was around (-1 none).
    int askedIndex() const { return m_askedIndex; }

private:
    void addEvents(platform::Event& event);
    void LiuShiSi(platform::Event& event);
    void BaQiang(platform::Event& event);
    void show64(shell::BaseEvent& event);
    void back(platform::Event& event);
    void ask(int index, int seeteamindex);

    ui::ModuleContext& m_context;
    std::array<std::string, 3> m_rewards;
    uint64_t m_lastAsked = 0;
    int m_askedIndex = 0;
    // The answers of one showing of the page.
    shell::CallbackScope m_showing;
};

} // namespace cup
