// The premium-membership module of the edition on channel 0: a pop-up
// with the newcomer gift, the daily gift and the membership bonus, the
// claims of the first two and the way to the platform's page to open or
// renew the membership. Its frame and mediator live for the run, and with
// them what the last state said (member, gifts claimed, the platform id).
#pragma once

#include "modules/rewards/GlimraFrame.h"
#include "modules/rewards/requests.h"
#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace rewards {

class GlimraMed : public shell::MediatorOf<GlimraFrame> {
public:
    static constexpr std::string_view kName = "vkMed";

    GlimraMed(ui::ModuleContext& context, std::shared_ptr<GlimraFrame> frame);
    void onRegister() override;
    void onRemove() override;

    int typeID() const { return m_typeID; }
    bool vkboo() const { return m_vkboo; }
    bool xinshouboo() const { return m_xinshouboo; }
    bool meiriboo() const { return m_meiriboo; }
    const std::optional<std::string>& openId() const { return m_openId; }
    // The state and claim answers handled so far, for tests to wait on.
    int answers() const { return m_answers; }

private:
    void onShown(platform::Event& event);
    void askState();
    void onState(const GlimraState& state);
    void onTab(platform::Event& event);
    void onClaim(platform::display::MouseEvent& event);
    void onClaimed(const GlimraClaim& claim);
    void openPage(platform::display::MouseEvent& event);
    void onClose(platform::display::MouseEvent& event);
    void applyClaimRule();

    ui::ModuleContext& m_context;
    int m_typeID = 1;
    bool m_vkboo = false;
    bool m_xinshouboo = true;
    bool m_meiriboo = true;
    std::optional<std::string> m_openId;
    int m_answers = 0;
};

class GlimraFacade : public shell::Facade {
public:
    explicit GlimraFacade(ui::ModuleContext& context);
    ~GlimraFacade() override;
    void dispose() override;

    const std::shared_ptr<GlimraFrame>& frame() const { return m_frame; }
    const std::shared_ptr<GlimraMed>& med() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<GlimraFrame> m_frame;
    std::shared_ptr<GlimraMed> m_med;
};

} // namespace rewards
