/*
 * Plays a match already decided as a timed replay. One action brings the result and fills names,
 * badges and event queues; another puts the screen up as a pop-up, and its arrival on the stage
 * starts a per-frame step. Each step moves the progress bar and takes due events off the queues,
 * until the last one shows what remains and asks for the result page. If something else takes the
 * screen away early, the same request waits until the pop-ups are gone. Ending playback empties
 * the queues, so each showing needs its result delivered anew.
 */
#include "modules/friendly/MatchIng.h"

#include "data/ClientData.h"
#include "modules/friendly/names.h"
#include "shell/framework/ActionCollection.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "shell/root/PopupManager.h"
#include "shell/root/SoundMaster.h"
#include "shell/root/Tovalo.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/components/Toolkit.h"
#include "ui/kit/Edition.h"
#include "ui/kit/ModuleContext.h"
#include "ui/matchshows/Labels.h"
#include "ui/pictures/BitmapDataLoader.h"
#include "ui/pictures/CopyBitmapData.h"

#include <cmath>

namespace friendly {

using matchshows::boxText;
using matchshows::eventIcon;
using matchshows::ReplayGeometry;
using matchshows::replayLength;
using matchshows::teamOf;

using platform::Value;

namespace {

// One looping animation: the picture named by strip is cut into that many frames of width by
// height and placed at x, y.
struct Loop {
    const char* strip;
    int frames;
    int width;
    int height;
    double x;
    double y;
};
// The index here is also the index into the frame's bmp array, so both must hold the same number
// of loops.
constexpr std::array<Loop, 4> kLoops = {{
    {"manxing0", 7, 140, 179, 0, 269},
    {"manxing1", 7, 310, 120, 340, 246},
    {"manxing2", 7, 247, 163, 713, 252},
    {"manxing3", 15, 258, 191, 351, 134},
}};

std::shared_ptr<platform::display::TextField> teamName(MatchIngFrame& frame, double x)
{
    return boxText(frame, x, 288, 180, 18, 0xFFFFFF);
}

std::shared_ptr<ui::MxBitmap> badge(MatchIngFrame& frame, double x)
{
    auto bitmap = std::make_shared<ui::MxBitmap>();
    bitmap->setSize(122, 137);
    bitmap->setX(x);
    bitmap->setY(135);
    frame.addChild(bitmap);
    return bitmap;
}

} // namespace

// Children are stacked in the order they are added, so moving an addChild changes what covers
// what: the runner lies over the ball and the bar, and the event icons lie over both.
MatchIngFrame::MatchIngFrame()
{
    setName(std::string(names::replayFrame));
    ui::addPicture(*this, "MatchIngFrameBg");
    txt_name = ui::DastroComponent::addTextField(
        this, {.x = 0, .y = 475, .width = 200, .size = 18, .color = 0, .autoSize = ui::AutoSize::Center});
    txt_name->setName("txt_name");
    txt_name->setVisible(false);
    bar = std::make_shared<platform::display::Shape>();
    bar->setName("bar");
    addChild(bar);
    boll = ui::copyBitmapData(ui::Toolkit::picture("boll"), 16, 13, 13);
    humen = ui::copyBitmapData(ui::Toolkit::picture("humen"), 18, 60, 60);
    // A strip that yields no pictures leaves an empty bitmap here, and nextPictures then skips it.
    bollBmp = std::make_shared<platform::display::Bitmap>(boll.empty() ? nullptr : boll.front());
    bollBmp->setY(485);
    addChild(bollBmp);
    humenBmp = std::make_shared<platform::display::Bitmap>(humen.empty() ? nullptr : humen.front());
    // At 60 wide, the runner at -100 lies wholly left of the screen until the first setValue
    // places it.
    humenBmp->setX(-100);
    humenBmp->setY(450);
    addChild(humenBmp);
    num1 = std::make_shared<MatchNumCompents>(true);
    num1->setX(173);
    num1->setY(330);
    addChild(num1);
    shape = std::make_shared<platform::display::Shape>();
    shape->setName("icons");
    addChild(shape);
    for (size_t i = 0; i < kLoops.size(); ++i) {
        const Loop& loop = kLoops[i];
        bmp[i] = std::make_shared<ui::PlayBitmapData>();
        bmp[i]->setValue(
            ui::copyBitmapData(ui::Toolkit::picture(loop.strip), loop.frames, loop.width, loop.height));
        bmp[i]->setX(loop.x);
        bmp[i]->setY(loop.y);
        addChild(bmp[i]);
    }
    bmp_duihui1 = badge(*this, 160);
    bmp_duihui2 = badge(*this, 688);
    txt_team1 = teamName(*this, 130);
    txt_team2 = teamName(*this, 658);
    num2 = std::make_shared<MatchNumCompents>(false);
    num2->setX(700);
    num2->setY(330);
    addChild(num2);
}

// Redraws the whole bar for a progress from 0 to 1. The old drawing is cleared first, and only the
// middle piece changes width; the right cap moves along with its end.
void MatchIngFrame::setValue(double progress)
{
    const ReplayGeometry at = ReplayGeometry::at(progress);
    auto& g = bar->graphics();
    g.clear();
    bollBmp->setX(at.ballX);
    humenBmp->setX(at.runnerX);
    ui::GDI::drawBitmap(g, ReplayGeometry::kBarX, ReplayGeometry::kBarY, 4, 7, ui::Toolkit::picture("proA"));
    ui::GDI::drawBitmap(g, 171, ReplayGeometry::kBarY, at.fillWidth, 7, ui::Toolkit::picture("proc"));
    ui::GDI::drawBitmap(g, at.rightCapX, ReplayGeometry::kBarY, 4, 7, ui::Toolkit::picture("proB"));
}

// Advances ball and runner by one picture, each wrapping on its own count: with 16 ball pictures,
// index 15 is followed by 0. The empty checks also keep the modulo from dividing by zero.
void MatchIngFrame::nextPictures()
{
    if (!boll.empty()) {
        m_ball = (m_ball + 1) % boll.size();
        bollBmp->setBitmapData(boll[m_ball]);
    }
    if (!humen.empty()) {
        m_runner = (m_runner + 1) % humen.size();
        humenBmp->setBitmapData(humen[m_runner]);
    }
}

// Nothing is cleared here, so icons collect along the bar as the match goes on; onAddedToStage and
// endPlay wipe them.
void MatchIngFrame::drawIcon(std::string_view icon, double progress)
{
    ui::GDI::drawBitmap(
        shape->graphics(), ReplayGeometry::at(progress).iconX, 500, 15, 15, ui::Toolkit::picture(icon));
}

MatchIngMed::MatchIngMed(ui::ModuleContext& context, std::shared_ptr<MatchIngFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
    addInterest(shell::ActionCollection::TheResultALLHave);
    addInterest(shell::ActionCollection::GOMatchIng);
}

void MatchIngMed::onRegister()
{
    listen(frame(), platform::Event::ADDED_TO_STAGE, &MatchIngMed::onAddedToStage);
    listen(frame(), platform::Event::REMOVED_FROM_STAGE, &MatchIngMed::onRemovedFromStage);
}

void MatchIngMed::onRemove()
{
    // The waiting result request is dropped and playback ended before the pop-up comes down, so
    // this removal does not count as a replay cut short and no result page opens.
    m_pending.reset();
    endPlay();
    m_finishing = true;
    if (frame().parent())
        shell::Application::interese()->popupManager().removePopUp(&frame());
    m_finishing = false;
}

void MatchIngMed::handleAction(shell::Action& action)
{
    if (action.type() == shell::ActionCollection::TheResultALLHave) {
        m_body = action.body();
        // A new result cancels the wait left by an earlier replay, which would otherwise open the
        // result page on its own.
        m_pending.reset();
        const Value& attack = teamOf(m_body, Side::Attack);
        const Value& defend = teamOf(m_body, Side::Defend);
        MatchIngFrame& screen = frame();
        screen.txt_team1->setText(shell::readText(attack, "teamname"));
        screen.txt_team2->setText(shell::readText(defend, "teamname"));
        auto& loader = *m_context.pictures.bitmapLoader();
        for (auto [team, bitmap] : {std::pair {&attack, screen.bmp_duihui1}, {&defend, screen.bmp_duihui2}}) {
            const std::string file = shell::readText(*team, "badge");
            // The previous club's badge is cleared first, so it does not linger when the new club
            // names no file.
            bitmap->setBitmapData(nullptr);
            if (!file.empty())
                loader.load(shell::GameConfig::resourcePath + "xiangxiduihui/" + file, bitmap);
        }
        m_queues = ReplayQueues::of(m_body);
        return;
    }
    if (action.type() == shell::ActionCollection::GOMatchIng) {
        m_pending.reset();
        shell::Application::interese()->popupManager().addPopUp(
            framePtr(), {.modal = true, .removeOthers = true, .centre = false, .x = 0, .y = 0});
    }
}

void MatchIngMed::onAddedToStage(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    // If the "war" sound is already playing it runs on instead of starting over.
    if (auto* sound = shell::Tovalo::sound.get(); sound && sound->nowSound() != "war") {
        sound->stopAllSounds();
        sound->playOnly("war", 1);
    }
    MatchIngFrame& screen = frame();
    m_n = 0;
    screen.txt_name->setVisible(false);
    for (auto& loop : screen.bmp)
        loop->startPlay(true, 100);
    screen.shape->graphics().clear();
    screen.num1->setValue(0);
    screen.num2->setValue(0);
    // The length is counted in frames, as m_n grows by one on each ENTER_FRAME.
    m_length = replayLength(shell::GameConfig::MatchTime);
    m_stepping = screen.addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { step(); });
}

void MatchIngMed::step()
{
    if (!m_stepping.active())
        return;
    // Counting up first makes the opening step 1/m_length and the final one exactly 1. With a
    // length of 900, step 450 gives 0.5, the 45th minute.
    ++m_n;
    const double progress = double(m_n) / double(m_length);
    const bool last = m_n >= m_length;
    serve(m_queues.attack, Side::Attack, progress, false);
    serve(m_queues.defend, Side::Defend, progress, false);
    if (last) {
        // What the minutes left behind (a minute-90 event, a crowded end) shows now, before the result.
        while (!m_queues.attack.empty())
            serve(m_queues.attack, Side::Attack, progress, true);
        while (!m_queues.defend.empty())
            serve(m_queues.defend, Side::Defend, progress, true);
    }
    frame().setValue(last ? 1.0 : progress);
    if (last) {
        dispatchAction(shell::ActionCollection::GOMatchResult);
        m_finishing = true;
        shell::Application::interese()->popupManager().removePopUp(&frame());
        m_finishing = false;
        return;
    }
    frame().nextPictures();
}

// Shows and removes at most one event from the front of the queue, so events of the same minute
// appear on successive frames. With all set the time test is skipped and each call removes one,
// which lets the draining loops in step end.
void MatchIngMed::serve(std::deque<MatchEvent>& queue, Side side, double progress, bool all)
{
    if (queue.empty())
        return;
    const MatchEvent& first = queue.front();
    // The comparison is strict: at progress 0.5 an event of minute 45 still waits, and one of
    // minute 90 is not due even at progress 1.
    if (!all && !(first.time < progress * 90))
        return;
    // The event is a reference into the queue, so it must be shown before it is popped.
    show(first, side, progress);
    queue.pop_front();
}

void MatchIngMed::show(const MatchEvent& event, Side side, double progress)
{
    const auto icon = eventIcon(event.type, side);
    if (!icon)
        return; // a kind the match does not know: no icon, no score
    MatchIngFrame& screen = frame();
    // Type 0 is the kind that scores: it adds one to the attackers' or the defenders' number.
    if (event.type == 0) {
        auto& num = side == Side::Attack ? *screen.num1 : *screen.num2;
        num.setValue(num.currentNum + 1);
    }
    // For an unknown player the score and icon still appear, while the name label keeps its last
    // state.
    if (const auto* player
        = data::ClientData::shared().getPlayerNatureByID(event.playerId, ui::currentEdition())) {
        screen.txt_name->setText(std::string(player->name));
        // The text is set first because the centring needs its width: a label point of 300 and a
        // width of 80 put it at 260.
        screen.txt_name->setX(ReplayGeometry::at(progress).labelX - screen.txt_name->width() / 2);
        screen.txt_name->setVisible(true);
    }
    screen.drawIcon(*icon, progress);
}

void MatchIngMed::onRemovedFromStage(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    // This must be read before endPlay, which resets m_stepping. m_finishing marks the removals
    // this mediator makes itself.
    const bool cutShort = !m_finishing && m_stepping.active();
    endPlay();
    if (cutShort)
        waitForPopUps();
}

// Can run twice without harm, as onRemove and the removal event may both reach it. The scores stay
// until the next showing resets them.
void MatchIngMed::endPlay()
{
    MatchIngFrame& screen = frame();
    for (auto& loop : screen.bmp)
        loop->stopPlay();
    screen.shape->graphics().clear();
    m_stepping.reset();
    m_queues = {};
}

// The match was played: once the pop-up that cut the replay short is gone,
// the result opens. The restart path disposes the module first, which drops this.
void MatchIngMed::waitForPopUps()
{
    auto& layer = *shell::Application::interese()->popUpLayer();
    // The replay screen is already off the stage here, so the wait relies on ENTER_FRAME still
    // reaching it. Each frame looks through the layer again, and any child but the veil counts as
    // an open pop-up.
    m_pending = frame().addEventListener(platform::Event::ENTER_FRAME, [this, &layer](platform::Event&) {
        const auto& veil = shell::Application::interese()->popupManager().veil();
        for (int i = 0; i < layer.numChildren(); ++i)
            if (layer.getChildAt(i) != veil.get())
                return;
        // The listener is dropped before the dispatch, so the result is asked for once and not
        // again on the next frame.
        m_pending.reset();
        dispatchAction(shell::ActionCollection::GOMatchResult);
    });
}

} // namespace friendly
