// The seven-day road module: a pop-up over the main screen with the day
// tabs of a new club's first week, the chosen day's three tasks and its day
// reward, and their claims. Its frame and mediator are built at the first
// start and live for the run; every showing asks for day 1.
//
// Each page answer is drawn only when it is the latest asked for; each
// claim carries its button and its day, and relabels that button only while
// the page it was pressed on is still shown.
#pragma once

#include "modules/rewards/SevenDaysRewardFrame.h"
#include "modules/rewards/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace rewards {

class SevenDaysRewardMed : public shell::MediatorOf<SevenDaysRewardFrame> {
public:
    static constexpr std::string_view kName = "sevendaysRewardMed";

    SevenDaysRewardMed(ui::ModuleContext& context, std::shared_ptr<SevenDaysRewardFrame> frame);
    void onRegister() override;
    void onRemove() override;

    std::optional<size_t> selectedTab() const { return m_selected; }
    // The page and claim answers handled so far, for tests to wait on.
    int answers() const { return m_answers; }

private:
    void onShown(platform::Event& event);
    void askDay(int day);
    void onPage(const SevenDayPage& page, std::uint64_t asked);
    void onTab(platform::Event& event);
    void onClaim(platform::Event& event);
    void onClaimed(const SevenClaim& claim, size_t button, std::uint64_t page);
    void onClose(platform::display::MouseEvent& event);
    void refreshButton(size_t button);

    ui::ModuleContext& m_context;
    std::optional<size_t> m_selected;
    std::uint64_t m_asked = 0; // the latest page asked for
    int m_answers = 0;
    std::uint64_t m_page = 0; // the page drawn; a new one makes earlier claims' answers relabel nothing
    shell::CallbackScope m_opening;
};

class SevenDaysRewardFacade : public shell::Facade {
public:
    explicit SevenDaysRewardFacade(ui::ModuleContext& context);
    ~SevenDaysRewardFacade() override;
    void dispose() override;

    const std::shared_ptr<SevenDaysRewardFrame>& frame() const { return m_frame; }
    const std::shared_ptr<SevenDaysRewardMed>& med() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<SevenDaysRewardFrame> m_frame;
    std::shared_ptr<SevenDaysRewardMed> m_med;
};

} // namespace rewards
