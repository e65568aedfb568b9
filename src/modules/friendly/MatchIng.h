// The replay of a match the server has played: the 90 minutes run along a
// bar over MatchTime display frames; each side's events pop up as icons at
// their minute with the player's name, goals count up on the two big
// scores, a ball and a runner move along the bar and four animations loop.
// On the last frame whatever is still queued is shown, then the result is
// asked for. A replay cut short by another pop-up opens the result once
// that pop-up is gone.
#pragma once

#include "shell/framework/Mediator.h"
#include "ui/matchshows/MatchBody.h"
#include "ui/matchshows/ScoreDigits.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/pictures/PlayBitmapData.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace ui {
class BitmapDataLoader;
struct ModuleContext;
} // namespace ui

namespace friendly {

using matchshows::MatchEvent;
using matchshows::MatchNumCompents;
using matchshows::ReplayQueues;
using matchshows::Side;

class MatchIngFrame : public platform::display::Sprite {
public:
    MatchIngFrame();

    // Draws the bar and moves the ball and the runner for progress P (0 to 1).
    void setValue(double progress);
    // The next picture of the ball's and of the runner's strip (wrapping).
    void nextPictures();
    // Draws ICON at the bar's place of progress P on the kept icon layer.
    void drawIcon(std::string_view icon, double progress);

    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::Shape> bar;
    std::shared_ptr<platform::display::Shape> shape;
    std::shared_ptr<MatchNumCompents> num1;
    std::shared_ptr<MatchNumCompents> num2;
    std::shared_ptr<platform::display::TextField> txt_team1;
    std::shared_ptr<platform::display::TextField> txt_team2;
    std::shared_ptr<ui::MxBitmap> bmp_duihui1;
    std::shared_ptr<ui::MxBitmap> bmp_duihui2;
    std::array<std::shared_ptr<ui::PlayBitmapData>, 4> bmp;
    std::shared_ptr<platform::display::Bitmap> bollBmp;
    std::shared_ptr<platform::display::Bitmap> humenBmp;
    std::vector<ui::BitmapDataPtr> boll;
    std::vector<ui::BitmapDataPtr> humen;

private:
    size_t m_ball = 0;
    size_t m_runner = 0;
};

class MatchIngMed : public shell::MediatorOf<MatchIngFrame> {
public:
    static constexpr std::string_view kName = "matchIngMed";

    MatchIngMed(ui::ModuleContext& context, std::shared_ptr<MatchIngFrame> frame);
    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    // One display frame of the replay (the frame tick calls it).
    void step();

    int frameCount() const { return m_n; }
    int length() const { return m_length; }
    bool playing() const { return m_stepping.active(); }
    // A replay cut short waits to open its result.
    bool resultPending() const { return m_pending.active(); }

private:
    void onAddedToStage(platform::Event& event);
    void onRemovedFromStage(platform::Event& event);
    // Shows the first event of QUEUE when its minute is reached (ALL: whatever its minute).
    void serve(std::deque<MatchEvent>& queue, Side side, double progress, bool all);
    void show(const MatchEvent& event, Side side, double progress);
    void endPlay();
    void waitForPopUps();

    ui::ModuleContext& m_context;
    platform::Value m_body;
    ReplayQueues m_queues;
    int m_n = 0;
    int m_length = 0;
    bool m_finishing = false;
    platform::ListenerToken m_stepping;
    platform::ListenerToken m_pending;
};

} // namespace friendly
