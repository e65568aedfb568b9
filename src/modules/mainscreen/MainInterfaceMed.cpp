/*
 * Connects the tiles to the navigator for as long as the mediator is registered. onRegister shows
 * the frame, resets what the last visit left on it and starts listening; onRemove takes the frame
 * off its parent. Tile clicks and friend taps both become a list of steps handed to the navigator.
 */
#include "modules/mainscreen/MainInterfaceMed.h"

#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/language/LanguageRunner.h"
#include "shell/root/Application.h"
#include "shell/root/Tovalo.h"
#include "ui/kit/ModuleContext.h"

namespace mainscreen {

using platform::display::MouseEvent;
using shell::Step;

namespace {

constexpr std::string_view kMainScreen = "mainInterFaceFacade";

} // namespace

MainInterfaceMed::MainInterfaceMed(ui::ModuleContext& context, std::shared_ptr<MainInterfaceFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void MainInterfaceMed::onRegister()
{
    // Must come before addChild below, which can fire this event at once; listening later would
    // miss it and the music would not start.
    listen(frame(), platform::Event::ADDED_TO_STAGE, &MainInterfaceMed::onAddedToStage);
    shell::Application::interese()->mainFrame()->addChild(framePtr());
    m_context.calls.titleBar().update();
    shell::EventBus::dispatchEvent(shell::ActionCollection::Friend_main);
    // The frame is reused, and a tile such as "bisai" switched all hexagons off on the way out;
    // without this they would stay dead.
    frame().setTilesEnabled(true);
    frame().restTiles(); // the pointer over a tile when the screen was left is long gone
    m_context.calls.titleBar().changStatus(shell::LanguageRunner::getLanguageText("ZHU_JIE_MIAN"));
    for (const auto& tile : frame().btnArray)
        listen(*tile, MouseEvent::CLICK, &MainInterfaceMed::onTileClick);
    listenBus(
        shell::ActionCollection::BEGIN_MATCH_WITH_FRIEND, &MainInterfaceMed::enterMatchWithFriendHandler);
}

void MainInterfaceMed::onRemove()
{
    // The frame may already be off the display list, in which case there is nothing to detach.
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
}

void MainInterfaceMed::onAddedToStage(platform::Event&)
{
    // Coming back from a screen that kept the main music leaves it playing on.
    auto* sound = shell::Tovalo::sound.get();
    if (sound && sound->nowSound() != kMusic)
        sound->playOnly(kMusic, 9999);
}

void MainInterfaceMed::onTileClick(MouseEvent& event)
{
    // The press hits the hexagon inside the tile, so the event's target is maskSprite;
    // currentTarget is the tile that was listened on.
    auto* tile = dynamic_cast<MainInterFaceButton*>(event.currentTarget());
    const Tile* what = tile ? tileOf(tile->key()) : nullptr;
    if (!what)
        return;
    // Stops further tile clicks while the navigator works; the next onRegister switches the
    // hexagons on again.
    if (what->disablesTiles)
        frame().setTilesEnabled(false);
    // "bisai" gives two steps, close the main screen and start "selectMatchFacade"; "xinwen" gives
    // only the start of "xinwenFacade".
    std::vector<Step> steps;
    if (what->closesMainScreen)
        steps.push_back(Step::closerFacade(kMainScreen));
    steps.push_back(Step::startFacade(what->field));
    m_context.navigator.go(std::move(steps));
}

// Data: { uid, teamId, _name } of the friend row tapped; a uid of -1 asks
// for that club's stadium.
void MainInterfaceMed::enterMatchWithFriendHandler(shell::BaseEvent& event)
{
    // Held by value and copied into the steps, so they don't depend on the event still existing
    // when they run.
    const platform::Value data = event.data();
    if (data["uid"].toNumber() == -1) {
        m_context.navigator.go({
            Step::startFacade("stadiumFacade"),
            Step::closerFacade(kMainScreen),
            Step::then([data] {
                // Listed after the stadium's start step, so the stadium comes first and the
                // friend's data follows.
                shell::EventBus::dispatchEvent(shell::ActionCollection::ENTER_SHESHI_WITH_FRIEND, data);
            }),
            Step::startup("friendFacade"),
            Step::then([] { shell::EventBus::dispatchEvent(shell::ActionCollection::Friend_sheshi); }),
        });
        return;
    }
    auto& calls = m_context.calls;
    // Here the battle call is listed before the close, the reverse of a tile click. The lambda
    // holds a reference into the module context, not to this mediator.
    m_context.navigator.go({
        Step::then([&calls, data] {
            calls.matchRoad().mainToBattle(
                data["uid"].toString(), data["teamId"].toString(), data["_name"].toString());
        }),
        Step::closerFacade(kMainScreen),
    });
}

} // namespace mainscreen
