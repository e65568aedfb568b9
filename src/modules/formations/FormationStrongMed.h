// Formation strengthening's mediator: asks for the club's formations at
// every opening, shows the one the reply names (on the web its row is
// selected without a request; on phones the first row is, and asked for),
// asks for a row's state when one is chosen, previews other levels' bonuses
// with the pager, strengthens the current formation one level (the title bar
// refreshes and the animation plays), and goes back to the tactics screen.
#pragma once

#include "modules/formations/FormationStrongFrame.h"
#include "modules/formations/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <optional>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace formations {

class FormationStrongMed : public shell::MediatorOf<FormationStrongFrame> {
public:
    static constexpr std::string_view kName = "formationStrongMed";

    FormationStrongMed(ui::ModuleContext& context, std::shared_ptr<FormationStrongFrame> frame);

    void onRegister() override;
    void onRemove() override;

    // The formation on show, once a reply has named one.
    const std::optional<FormationStrongVO>& current() const { return m_current; }

private:
    void onList(FormationList list);
    void show(FormationStrongVO state);
    void onRowClick(platform::Event& event);
    void askInfo(const FormationEntry& entry);
    void onPage(platform::Event& event);
    void onStrengthen(platform::display::MouseEvent& event);
    void onBack(platform::display::MouseEvent& event);
    FormationStrongElement* rowOf(std::string_view formationId) const;

    ui::ModuleContext& m_context;
    std::optional<FormationStrongVO> m_current;
    // One opening's answers: a reply for an earlier visit draws nothing.
    shell::CallbackScope m_visit;
    platform::ListenerToken m_rowEar;
    uint64_t m_infoAsked = 0;
};

} // namespace formations
