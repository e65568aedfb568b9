// The wizard's wiring: badge, then jersey, then star and club name; the
// club-creation request and the hand-off to the tutorial door. The forward
// button is off while a carousel slides, so the choice taken is always the
// item in the window.
#pragma once

#include "modules/account/CreatTeamFrame.h"
#include "modules/account/requests.h"
#include "shell/framework/Mediator.h"
#include "ui/choice/SelectEvent.h"

#include <memory>
#include <string>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace account {

class CreatTeamMed : public shell::MediatorOf<CreatTeamFrame> {
public:
    static constexpr std::string_view kName = "creatTeamMed";
    enum class Page { Badge, Jersey, Star };

    CreatTeamMed(ui::ModuleContext& context, std::shared_ptr<CreatTeamFrame> frame);

    void onRegister() override;
    void onRemove() override;

    Page page() const { return m_page; }
    // The name check: the language key of the refusal, or empty when NAME may be sent.
    static std::string nameRefusal(const std::string& name);
    // The name field's first text for the sign-in record RECORD.
    static std::string firstName(const platform::Value& record);

private:
    void onAddedToStage(platform::Event& event);
    void onForward(platform::display::MouseEvent& event);
    void onNameFocusIn(platform::Event& event);
    void onNameFocusOut(platform::Event& event);
    void onStarPrev(ui::SelectEvent& event);
    void onStarNext(ui::SelectEvent& event);
    void onSliding(bool sliding);
    void toJerseyPage();
    void toStarPage();
    void sendClub();
    void onReply(CreatTeamResult result);
    void finish();
    void showStarAt(int index);

    ui::ModuleContext& m_context;
    std::vector<CreationRow> m_rows;
    std::vector<CreationRow> m_starRows;
    Page m_page = Page::Badge;
    std::string m_badge;
    std::string m_jersey;
    int m_slidesRunning = 0;
};

} // namespace account
