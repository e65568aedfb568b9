#include "modules/friends/FriendMed.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/root/Application.h"
#include "ui/kit/ModuleContext.h"
#include "ui/paging/FlipPageEvent.h"

namespace friends {

using platform::Value;
using platform::display::MouseEvent;

namespace {

constexpr double kOpenEnd = 646;

} // namespace

FriendMed::FriendMed(ui::ModuleContext& context, std::shared_ptr<FriendFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
    addInterest(shell::ActionCollection::ADDFriendSucc);
}

void FriendMed::hearForLife()
{
    if (!m_forLife.empty())
        return;
    using namespace shell::ActionCollection;
    m_forLife.push_back(
        shell::EventBus::addEvent(Friend_main, [this](shell::BaseEvent&) { setMode(Mode::Main); }));
    m_forLife.push_back(
        shell::EventBus::addEvent(Friend_sheshi, [this](shell::BaseEvent&) { setMode(Mode::Stadium); }));
    m_forLife.push_back(
        shell::EventBus::addEvent(ENTER_SHESHI_WITH_FRIEND, [this](shell::BaseEvent&) { snapShut(); }));
    m_forLife.push_back(shell::EventBus::addEvent(UPFriend, [this](shell::BaseEvent&) {
        // Only a drawer on the stage reloads; the next visit loads afresh anyway.
        if (m_onStage)
            ask(Sort::Level);
    }));
}

void FriendMed::onRegister()
{
    FriendFrame& drawer = frame();
    listen(drawer, platform::Event::ADDED_TO_STAGE, &FriendMed::onShown);
    listen(drawer, platform::Event::REMOVED_FROM_STAGE, &FriendMed::onLeft);
    listen(*drawer.btn_FriendShow, MouseEvent::CLICK, &FriendMed::onPullTab);
    listen<MouseEvent>(*drawer.btn_addFriend, MouseEvent::CLICK,
        [this](MouseEvent&) { dispatchAction(shell::ActionCollection::ADDFriend); });
    listen<MouseEvent>(*drawer.btn_addFriend2, MouseEvent::CLICK, [](MouseEvent&) {
        shell::FacadeCollection::startFacade(shell::FacadeCollection::tuijianFacade().id());
    });
    listen<MouseEvent>(*drawer.btn_dengji, MouseEvent::CLICK, [this](MouseEvent&) { pressLevel(); });
    listen<MouseEvent>(*drawer.btn_shengwang, MouseEvent::CLICK, [this](MouseEvent&) { pressReputation(); });
    listen(*drawer.filp, ui::FlipPageEvent::FLIP_PAGE_EVENT, &FriendMed::onPage);
    listen(*drawer.fix, FriendRowEvent::FRIEND_TAP, &FriendMed::onRow);
    // On top of the main layer, above the screen that started the drawer.
    shell::Application::interese()->mainFrame()->addChild(framePtr());
}

void FriendMed::onRemove()
{
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
    // The frame may have left the stage before this mediator: the visit ends here at the latest.
    stopSlide();
    m_round.cancelAll();
}

void FriendMed::onShown(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    hearForLife();
    m_onStage = true;
    m_round.cancelAll();
    m_arr = Value();
    m_page = 0;
    frame().clearRows();
    stopSlide();
    _show = false;
    frame().setX(FriendFrame::kClosedX);
    frame().setMode(m_mode);
    frame().showTab(false, m_mode);
}

void FriendMed::onLeft(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    m_onStage = false;
    m_round.cancelAll();
    m_arr = Value();
    stopSlide();
}

void FriendMed::onPullTab(MouseEvent&)
{
    m_context.calls.tutorial().HelpNewUser();
    _show = !_show;
    if (_show && m_arr.isUndefined())
        pressLevel();
    if (!m_slide.active())
        m_slide
            = frame().addEventListener(platform::Event::ENTER_FRAME, [this](platform::Event&) { onFrame(); });
}

void FriendMed::onFrame()
{
    FriendFrame& drawer = frame();
    if (_show) {
        drawer.setX(drawer.x() - kStep);
        if (drawer.x() < kOpenEnd) {
            drawer.setX(FriendFrame::kOpenX);
            stopSlide();
            drawer.showTab(true, m_mode);
        }
        return;
    }
    drawer.setX(drawer.x() + kStep);
    if (drawer.x() >= FriendFrame::kClosedX) {
        drawer.setX(FriendFrame::kClosedX);
        stopSlide();
        drawer.showTab(false, m_mode);
    }
}

void FriendMed::stopSlide()
{
    m_slide.reset();
}

void FriendMed::snapShut()
{
    _show = false;
    stopSlide();
    frame().setX(FriendFrame::kClosedX);
    frame().showTab(false, m_mode);
}

void FriendMed::setMode(Mode mode)
{
    if (mode != m_mode) {
        // A list of the other mode is no list of this one: it neither draws nor counts as loaded.
        m_round.cancelAll();
        m_arr = Value();
        m_page = 0;
        frame().clearRows();
    }
    m_mode = mode;
    frame().setMode(mode);
    frame().showTab(false, mode);
}

void FriendMed::pressLevel()
{
    frame().pressSort(true);
    ask(Sort::Level);
}

void FriendMed::pressReputation()
{
    frame().pressSort(false);
    ask(Sort::Reputation);
}

void FriendMed::ask(Sort sort)
{
    // Only the answer to the latest request of this visit and mode is drawn.
    m_round.cancelAll();
    requestFriendList(m_context.gateway, m_mode, sort, callbacks().wrap(m_round.wrap([this](FriendList list) {
        ++m_answers;
        if (list.result == ListResult::Shown)
            showList(list.rows);
    })));
}

void FriendMed::showList(const Value& rows)
{
    m_arr = rows.isArray() ? rows : Value::array();
    m_page = 1;
    frame().showPage(m_arr, m_page);
}

void FriendMed::handleAction(shell::Action& action)
{
    if (action.type() != shell::ActionCollection::ADDFriendSucc)
        return;
    // The list after an add is newer than any list still on its way.
    m_round.cancelAll();
    showList(friendRows(action.body()));
}

void FriendMed::onPage(platform::Event& event)
{
    auto* flip = dynamic_cast<shell::BaseEvent*>(&event);
    if (!flip)
        return;
    const int page = flip->data().toInt32();
    if (!m_arr.isArray() || page < 1 || page > pagesOf(m_arr.length())) {
        // No list held, or a page outside it: the bar goes back to what is shown.
        frame().filp->setCurrentCount(m_page);
        return;
    }
    m_page = page;
    frame().showPage(m_arr, m_page);
}

void FriendMed::onRow(platform::Event& event)
{
    auto* tap = dynamic_cast<FriendRowEvent*>(&event);
    if (!tap)
        return;
    // Both events' data are made before the first goes out: a listener of the
    // first may close the drawer, and the second is still sent as it was.
    auto dataOf = [row = tap->_obj] {
        Value data = Value::object();
        data.set("uid", row["friendUUid"]);
        data.set("teamId", row["teamId"]);
        data.set("_name", row["friendName"]);
        return data;
    };
    const Value first = dataOf();
    const Value second = dataOf();
    shell::EventBus::dispatchEvent(shell::ActionCollection::BEGIN_MATCH_WITH_FRIEND, first);
    shell::EventBus::dispatchEvent(shell::ActionCollection::ENTER_SHESHI_WITH_FRIEND, second);
}

} // namespace friends
