/*
 * Recommends clubs in a pop-up and befriends the whole batch with one tap. The facade builds frame
 * and mediator, and registering the mediator puts the frame up; its arrival on the stage sends the
 * request for clubs. The reply fills the cards and is kept in the mediator, where the add-all tap
 * takes its ids from. Taking the frame off the stage, by whatever route, makes the mediator ask
 * the navigator to close the facade, so the buttons only need to remove the pop-up.
 */
#include "modules/friends/TuiJian.h"

#include "modules/friends/names.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/BaseEvent.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/Reply.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/PromptText.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"
#include "ui/kit/PictureKit.h"

namespace friends {

using platform::Value;
using platform::display::MouseEvent;

namespace {

// Both the facade's own name and the target of the closing step in onLeft; the two have to stay
// the same.
constexpr std::string_view kField = "tuijianFacade";
// Two columns of four rows give the eight cards.
constexpr int kColumns = 2;
constexpr int kRows = 4;

} // namespace

// ---- TuiJianElements ----

TuiJianElements::TuiJianElements(ui::FixedList&, ui::PictureKit& pictures)
    : IListElement("TuiJianElements")
    , m_pictures(pictures)
{
    const std::string back = pictures.setName("3");
    ui::showPicture(*ui::addPicture(*this, back), back, kWidth, kHeight);
    // An empty badge is there from the start because setValue removes the current one before it
    // adds its own.
    badge = std::make_shared<ui::MxBitmap>();
    addChild(badge);
    txt_name = ui::DastroComponent::addTextField(
        this, {.x = 78, .y = 12, .width = 250, .size = 18, .color = 0xFFFFFF});
    txt_level = ui::DastroComponent::addTextField(
        this, {.x = 78, .y = 40, .width = 120, .size = 16, .color = 0xFFE08A});
}

void TuiJianElements::setValue(const Value& club)
{
    txt_name->setText(shell::readText(club, "friendName"));
    txt_level->setText("Lv." + shell::readText(club, "friendLevel"));
    // A fresh holder: a load still out for the last club lands in one no longer shown.
    removeChild(badge.get());
    badge = std::make_shared<ui::MxBitmap>();
    badge->setSize(48, 52);
    badge->setX(14);
    badge->setY(11);
    addChild(badge);
    // A club without an image keeps the fresh, empty badge, so the picture of the club shown
    // before does not linger on a reused card.
    const std::string file = shell::readText(club, "friendImage");
    if (!file.empty())
        m_pictures.loadLoose("titleduihui/" + file, badge);
}

// ---- TuiJianFrame ----

TuiJianFrame::TuiJianFrame(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
{
    setName(std::string(names::recommend));
    const std::string back = pictures.setName("2");
    ui::showPicture(*ui::addPicture(*this, back), back, kWidth, kHeight);
    txt_JiJi = ui::DastroComponent::addTextField(
        this, {.x = 40, .y = 70, .width = 680, .size = 18, .color = 0xFFFFFF});
    txt_JiJi->setName("txt_JiJi");
    fix = std::make_shared<ui::FixedList>(kColumns, kRows, 352, 78);
    // Each card keeps a reference to the picture kit for its later badge loads, so the kit has to
    // outlive the frame.
    fix->build(
        [&pictures](ui::FixedList& owner) { return std::make_shared<TuiJianElements>(owner, pictures); });
    fix->setName("fix");
    fix->setX(32);
    fix->setY(110);
    addChild(fix);
    btn_Add = ui::DastroComponent::createButton(this,
        {.x = 120,
            .y = kHeight - 80,
            .width = 167,
            .height = 54,
            .skin = "tanChuKuang",
            .label = "一键添加",
            .size = 20});
    btn_Add->setName(std::string(names::recommendAdd));
    // Mirrors the add button: 762 - 120 - 167 puts it at 475, which leaves the same 120 to the
    // right edge.
    btn_Cannel = ui::DastroComponent::createButton(this,
        {.x = kWidth - 120 - 167,
            .y = kHeight - 80,
            .width = 167,
            .height = 54,
            .skin = "tanChuKuang",
            .label = "返回",
            .size = 20});
    btn_Cannel->setName(std::string(names::recommendBack));
}

void TuiJianFrame::setValue(const Value& clubs)
{
    // Anything but an array becomes an empty one, so the list is handed an array in either case.
    fix->setDataProvider(clubs.isArray() ? clubs : Value::array());
    // Without a user record the line speaks of level 0.
    const int level = shell::UserConfig::userDate ? shell::UserConfig::userDate->level : 0;
    txt_JiJi->setText("恭喜您升到" + std::to_string(level) + "级，现在向您推荐几位好友。");
}

// ---- TuiJianFriendMed ----

TuiJianFriendMed::TuiJianFriendMed(ui::ModuleContext& context, std::shared_ptr<TuiJianFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void TuiJianFriendMed::onRegister()
{
    TuiJianFrame& popup = frame();
    listen(popup, platform::Event::ADDED_TO_STAGE, &TuiJianFriendMed::onShown);
    listen(popup, platform::Event::REMOVED_FROM_STAGE, &TuiJianFriendMed::onLeft);
    listen<MouseEvent>(*popup.btn_Add, MouseEvent::CLICK, [this](MouseEvent&) { onAddAll(); });
    listen<MouseEvent>(*popup.btn_Cannel, MouseEvent::CLICK, [this](MouseEvent&) { close(); });
    // Comes last: adding the frame can raise ADDED_TO_STAGE at once, and onShown must be listening
    // by then or no clubs are asked for.
    shell::Application::interese()->popupManager().addPopUp(framePtr());
}

void TuiJianFriendMed::onRemove()
{
    // After a close by button the frame has no parent any more, and there is nothing left to
    // remove.
    if (frame().parent())
        shell::Application::interese()->popupManager().removePopUp(&frame());
}

void TuiJianFriendMed::onShown(platform::Event& event)
{
    // Only the frame's own arrival counts; reacting to one of a child would ask again within the
    // same opening.
    if (event.target() != &frame())
        return;
    requestRecommend(m_context.gateway, callbacks().wrap([this](Recommend reply) { onRecommend(reply); }));
}

void TuiJianFriendMed::onLeft(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    // However the pop-up went (its buttons, another pop-up, the restart path), the module closes.
    m_context.navigator.go({shell::Step::closerFacade(kField)});
}

void TuiJianFriendMed::onRecommend(const Recommend& reply)
{
    // Counted before the result is looked at, so replies that change nothing count too.
    ++m_answers;
    if (reply.result == RecommendResult::Shown) {
        // The frame is reused, so the button may still be disabled from a cool-down met on an
        // earlier opening.
        frame().btn_Add->setEnable(true);
        shell::EventBus::dispatchEvent(shell::ActionCollection::UPTASK);
        _arr = reply.clubs;
        frame().setValue(_arr);
    } else if (reply.result == RecommendResult::Cooling) {
        ui::PromptText::show(coolingMessage(reply.leftMs));
        // _arr and the cards are left as the last successful reply set them; it is the disabled
        // button that stops an add during the cool-down.
        frame().btn_Add->setEnable(false);
    }
}

void TuiJianFriendMed::onAddAll()
{
    if (!_arr.isArray())
        return;
    std::vector<std::string> uids;
    for (size_t i = 0; i < _arr.length(); ++i)
        uids.push_back(shell::readText(_arr[i], "friendUUid"));
    // Wrapped in m_forRun rather than callbacks(), so that the answer is still handled once the
    // pop-up has gone.
    requestAddFriend(m_context.gateway, uids, m_forRun.wrap([this](AddFriend reply) {
        ++m_answers;
        // A refusal leaves the pop-up up and reloads nothing.
        if (reply.result != AddResult::Added)
            return;
        // By now the pop-up may have been closed; then just the two reload events below are due.
        if (frame().parent())
            close();
        shell::EventBus::dispatchEvent(shell::ActionCollection::UPTASK);
        // FriendMed hears this one and, if its drawer is on the stage, loads the list again by
        // level.
        shell::EventBus::dispatchEvent(shell::ActionCollection::UPFriend);
    }));
}

void TuiJianFriendMed::close()
{
    // No navigator call is needed here: the removal raises REMOVED_FROM_STAGE, and onLeft closes
    // the module.
    shell::Application::interese()->popupManager().removePopUp(&frame());
    if (shell::UserConfig::twoTaskResult())
        shell::EventBus::dispatchEvent(shell::NewUserEvents::new_Mission, shell::UserConfig::MissionArrow);
}

// ---- TuiJianFacade ----

TuiJianFacade::TuiJianFacade(ui::ModuleContext& context)
    : Facade(std::string(kField))
    , m_context(context)
{
}

TuiJianFacade::~TuiJianFacade() = default;

void TuiJianFacade::onInit()
{
    // Facade and mediator share this one frame, so the cards survive a close.
    m_frame = std::make_shared<TuiJianFrame>(m_context.pictures);
    m_med = std::make_shared<TuiJianFriendMed>(m_context, m_frame);
}

void TuiJianFacade::onStart()
{
    registerMediator(m_med);
}

void TuiJianFacade::dispose()
{
    // m_frame and m_med stay held, so a later onStart has a mediator to register.
    disposeMediators();
}

} // namespace friends
