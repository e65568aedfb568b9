/*
 * Loads the two guide tables one after the other, joins them in the guide, and then passes step
 * events from the bus to it. The guide answers through show, hide and draw, which this object
 * implements as its overlay. Success and failure of either load both lead to startGame. The
 * followed task and its place live in the shared UserConfig and outlast a registration, so
 * followPlayer decides whether they still apply.
 */
#include "modules/tutorial/NewUserMed.h"

#include "modules/tutorial/requests.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/net/HttpLoader.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/kit/ModuleContext.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace tutorial {

namespace {

constexpr const char* kArea = "newUser";

} // namespace

using platform::display::MouseEvent;
using shell::UserConfig;

NewUserMed::NewUserMed(ui::ModuleContext& context, std::shared_ptr<newUserFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
    , m_guide(*this)
{
    this->frame().btn_Step->setVisible(shell::GameConfig::debug == 0);
}

bool NewUserMed::shown() const
{
    return frame().parent() != nullptr;
}

void NewUserMed::onRegister()
{
    followPlayer();
    // Drops a step table left by an earlier registration whose task file failed.
    m_loadedSteps.reset();
    const std::string base = UserConfig::url.value_or("");
    m_context.loader.load(platform::net::HttpRequest::get(base + "newUser.xml"),
        callbacks().wrap([this](const platform::net::HttpResult& result) { onSteps(result); }));
    if (auto* pictures = m_context.pictures.bitmapLoader())
        pictures->load(shell::GameConfig::resourcePath + "newUser/arrow.png", frame().arrow);
}

void NewUserMed::onRemove()
{
    hide();
}

// The first registration has no earlier player and keeps the task as set. With u1 before and u2
// now, task "100003" becomes "-1"; a "#1" with battleResult true is set again and begins at its
// first entry.
void NewUserMed::followPlayer()
{
    const std::string uuid = shell::readText(UserConfig::obj, "uuid");
    if (m_player && *m_player != uuid) {
        // Another account: its guide is not the last one's. The hand-off
        // may just have chosen the first-login guide for it.
        const bool firstLogin = UserConfig::taskId() == "#1" && UserConfig::battleResult();
        UserConfig::setTaskId(firstLogin ? "#1" : "-1");
        UserConfig::taskCom = false;
        m_guide.forgetLastEntry();
        hide();
    }
    m_player = uuid;
}

void NewUserMed::onSteps(const platform::net::HttpResult& result)
{
    if (!result.ok())
        return withoutGuide("newUser.xml: " + result.describe());
    auto steps = readSteps(result.body);
    if (!steps)
        return withoutGuide(steps.error());
    // Held until the task file arrives, because addTables takes both tables together.
    m_loadedSteps = std::move(*steps);
    m_context.loader.load(platform::net::HttpRequest::get(UserConfig::url.value_or("") + "TaskPoint.xml"),
        callbacks().wrap([this](const platform::net::HttpResult& tasks) { onTasks(tasks); }));
}

void NewUserMed::onTasks(const platform::net::HttpResult& result)
{
    if (!result.ok())
        return withoutGuide("TaskPoint.xml: " + result.describe());
    auto tasks = readTasks(result.body);
    if (!tasks)
        return withoutGuide(tasks.error());
    m_guide.addTables(std::move(*m_loadedSteps), std::move(*tasks));
    // Moving the table out leaves the optional engaged, so only the reset empties it.
    m_loadedSteps.reset();
    listenBus(shell::ActionCollection::new_Clear, &NewUserMed::onClear);
    listenBus(shell::ActionCollection::new_Step, &NewUserMed::onStep);
    listen(*frame().btn_Step, MouseEvent::CLICK, &NewUserMed::onSkip);
    startGame();
}

// This path adds no listeners, so the guide gets no step events from this registration, even if an
// earlier one filled its tables.
void NewUserMed::withoutGuide(std::string_view why)
{
    platform::log::warn(kArea, why, "; the game starts without the tutorial's guide");
    startGame();
}

void NewUserMed::startGame()
{
    using shell::FacadeCollection;
    FacadeCollection::startFacade(FacadeCollection::mainInterFaceFacade().id());
    FacadeCollection::startFacade(FacadeCollection::titleFacade().id());
}

void NewUserMed::onStep(shell::BaseEvent& event)
{
    const platform::Value& data = event.data();
    // Both kinds reach the guide as text, so a code can meet an entry such as "1055:14". Other
    // data is ignored.
    if (data.isString() || data.isNumber()) // a class name, or a request code
        m_guide.onStep(data.toString());
}

void NewUserMed::onClear(shell::BaseEvent&)
{
    hide();
}

void NewUserMed::show()
{
    if (!shown())
        shell::Application::interese()->newLayer()->addChild(framePtr());
}

void NewUserMed::hide()
{
    // Without a parent there is nothing to remove, so repeated calls do no harm.
    if (auto* layer = frame().parent())
        layer->removeChild(&frame());
}

void NewUserMed::draw(const GuideStep* step)
{
    // The player summary may be absent. Level 29 leaves the button as it was, 30 shows it, and no
    // later step hides it again.
    const auto& summary = UserConfig::userDate;
    if (summary && summary->level >= kSkipLevel)
        frame().btn_Step->setVisible(true);
    frame().setValue(step);
}

void NewUserMed::onSkip(MouseEvent&)
{
    // The guide ends here at once; the request goes out last and its reply is ignored.
    UserConfig::setTaskId("-1");
    hide();
    UserConfig::set_battleResult(false);
    UserConfig::set_oneTaskResult(false);
    UserConfig::set_twoTaskResult(false);
    UserConfig::set_threeTaskResult(false);
    requestOverNewS(m_context.gateway);
}

} // namespace tutorial
