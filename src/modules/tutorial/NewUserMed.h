// The tutorial's mediator ("med"). Each registration loads "newUser.xml"
// and then "TaskPoint.xml" from the resource base (and the arrow picture),
// then follows "new_Step" and "new_Clear" on the bus and starts the main
// screen (with the missions) and the title bar: so the main screen's own
// step event is the first the guide sees. A guide file that cannot be had
// leaves the game without a guide, never without its main screen.
//
// The guide state belongs to the signed-in player: when another uuid signs
// in, the followed task and its place are forgotten (the new sign-in may
// choose the first-login guide "#1" again).
#pragma once

#include "modules/tutorial/Guide.h"
#include "modules/tutorial/newUserFrame.h"
#include "shell/framework/Mediator.h"

#include <optional>
#include <string>
#include <string_view>

namespace platform::net {
struct HttpResult;
}
namespace platform::display {
class MouseEvent;
}
namespace ui {
struct ModuleContext;
}

namespace tutorial {

class NewUserMed : public shell::MediatorOf<newUserFrame>, private GuideOverlay {
public:
    static constexpr std::string_view kName = "med";
    static constexpr int kSkipLevel = 30;

    NewUserMed(ui::ModuleContext& context, std::shared_ptr<newUserFrame> frame);

    void onRegister() override;
    void onRemove() override;

    const Guide& guide() const { return m_guide; }
    // Whether the overlay is on the tutorial layer.
    bool shown() const;

private:
    void show() override;
    void hide() override;
    void draw(const GuideStep* step) override;

    void followPlayer();
    void onSteps(const platform::net::HttpResult& result);
    void onTasks(const platform::net::HttpResult& result);
    void withoutGuide(std::string_view why);
    void startGame();
    void onStep(shell::BaseEvent& event);
    void onClear(shell::BaseEvent& event);
    void onSkip(platform::display::MouseEvent& event);

    ui::ModuleContext& m_context;
    Guide m_guide;
    std::optional<StepTable> m_loadedSteps;
    // The uuid of the player whose guide state this is.
    std::optional<std::string> m_player;
};

} // namespace tutorial
