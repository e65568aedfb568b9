/*
 * Runs the seven-day pop-up: it asks for a day's page, draws the answer into the frame and sends
 * the claims pressed there. Each showing starts in onShown, which drops the last opening's answers
 * and asks for day 1; a tab press asks for another day through the same askDay. Two counters sort
 * late answers: m_asked marks the latest request and m_page the page on display. The facade builds
 * the frame and mediator in onInit and registers the mediator at each start.
 */
#include "modules/rewards/SevenDaysReward.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/Navigator.h"
#include "shell/root/Application.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"
#include "ui/lists/ListEvent.h"

namespace rewards {

using platform::display::MouseEvent;

namespace {

constexpr std::string_view kField = "sevenDaysRewardFacade";

} // namespace

SevenDaysRewardMed::SevenDaysRewardMed(
    ui::ModuleContext& context, std::shared_ptr<SevenDaysRewardFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void SevenDaysRewardMed::onRegister()
{
    SevenDaysRewardFrame& popup = frame();
    // The listener has to be in place before addPopUp, because onShown, which asks for the first
    // page, runs from the event that putting the frame on stage raises.
    listen(popup, platform::Event::ADDED_TO_STAGE, &SevenDaysRewardMed::onShown);
    shell::Application::interese()->popupManager().addPopUp(
        framePtr(), {.removeOthers = false, .centre = false, .x = 112, .y = 117});
}

void SevenDaysRewardMed::onRemove()
{
    m_opening.cancelAll();
    // onClose takes the pop-up down itself, so it is removed here only while it still has a
    // parent.
    if (frame().parent())
        shell::Application::interese()->popupManager().removePopUp(&frame());
}

void SevenDaysRewardMed::onShown(platform::Event& event)
{
    SevenDaysRewardFrame& popup = frame();
    if (event.target() != &popup)
        return;
    listen(*popup.btn_close, MouseEvent::CLICK, &SevenDaysRewardMed::onClose);
    listen(*popup.fix, ui::FixListEvent::SET_CLICK, &SevenDaysRewardMed::onTab);
    listen(popup, SevenRewardEvents::LING_QU, &SevenDaysRewardMed::onClaim);
    // Nothing of the last opening's page can be claimed before this one's comes.
    m_opening.cancelAll();
    ++m_page;
    popup.clear();
    askDay(1);
}

void SevenDaysRewardMed::askDay(int day)
{
    // The number travels with the request. If day 2 is asked as 5 and day 3 as 6, the answer
    // carrying 5 is not drawn, whichever comes first.
    const std::uint64_t asked = ++m_asked;
    requestSevenDay(m_context.gateway, day,
        callbacks().wrap(m_opening.wrap([this, asked](SevenDayPage page) { onPage(page, asked); })));
}

void SevenDaysRewardMed::onPage(const SevenDayPage& page, std::uint64_t asked)
{
    ++m_answers;
    // A refusal is reported even when a later page has been asked for; the check against m_asked
    // comes after it.
    if (page.result == SevenDayResult::Refused) {
        if (const std::string_view message = sevenDayMessage(page); !message.empty())
            ui::PromptText::show(message);
        return;
    }
    // Of two pages asked for, only the latest is drawn.
    if (page.result != SevenDayResult::Shown || asked != m_asked)
        return;
    SevenDaysRewardFrame& popup = frame();
    ++m_page;
    popup.setValue(page);
    if (page.currentDay == 1)
        if (SevenItems* first = popup.tab(0)) {
            first->setCurrentTask(true);
            m_selected = 0;
        }
    // setValue enables buttons by the task's state alone. This pass also disables one whose claim
    // is still under way, for instance after leaving a day and coming back.
    for (size_t b = 0; b < popup.btn_get.size(); ++b)
        refreshButton(b);
}

void SevenDaysRewardMed::onTab(platform::Event& event)
{
    auto* pressed = dynamic_cast<ui::FixListEvent*>(&event);
    if (!pressed)
        return;
    SevenDaysRewardFrame& popup = frame();
    const int days = pressed->_obj["days"].toInt32();
    for (size_t i = 0; i < popup.tabsShown(); ++i) {
        SevenItems* tab = popup.tab(i);
        if (!tab || tab->days() != days)
            continue;
        // The old tab is switched off before the new one is switched on, so pressing the selected
        // tab again leaves it selected and just asks for its page anew.
        if (m_selected)
            if (SevenItems* before = popup.tab(*m_selected))
                before->setCurrentTask(false);
        m_selected = i;
        askDay(days);
        tab->setCurrentTask(true);
        return;
    }
}

void SevenDaysRewardMed::onClaim(platform::Event& event)
{
    auto* claim = dynamic_cast<SevenRewardEvents*>(&event);
    if (!claim)
        return;
    SevenDaysRewardFrame& popup = frame();
    const size_t button = claim->button;
    std::weak_ptr<SevenDaysRewardFrame> weak = std::static_pointer_cast<SevenDaysRewardFrame>(framePtr());
    // The answer keeps the page number of the moment of the press. If another page is drawn
    // meanwhile, the message still shows but the button, which now belongs to another task, is not
    // relabelled.
    requestSevenClaim(m_context.spend, popup.btn_get[button].get(), claim->taskid, claim->taskday,
        callbacks().wrap(m_opening.wrap(
            [this, button, page = m_page](SevenClaim answer) { onClaimed(answer, button, page); })),
        [this, weak, button](bool) {
            if (weak.lock())
                refreshButton(button);
        });
}

void SevenDaysRewardMed::refreshButton(size_t button)
{
    SevenDaysRewardFrame& popup = frame();
    ui::Button& claim = *popup.btn_get[button];
    claim.setEnable(popup.done[button] && !m_context.spend.busy(&claim));
}

void SevenDaysRewardMed::onClaimed(const SevenClaim& claim, size_t button, std::uint64_t page)
{
    ++m_answers;
    if (const std::string_view message = sevenClaimMessage(claim); !message.empty())
        ui::PromptText::show(message);
    // A page drawn since leaves its buttons as it drew them.
    if (claim.result == SevenClaimResult::Claimed && page == m_page)
        frame().setBtn(button);
}

void SevenDaysRewardMed::onClose(MouseEvent&)
{
    SevenDaysRewardFrame& popup = frame();
    if (m_selected)
        if (SevenItems* tab = popup.tab(*m_selected))
            tab->setCurrentTask(false);
    shell::Application::interese()->popupManager().removePopUp(&popup);
    // The step finds the facade by name, so kField must also be the name given to the Facade
    // constructor.
    m_context.navigator.go({shell::Step::closerFacade(kField)});
}

SevenDaysRewardFacade::SevenDaysRewardFacade(ui::ModuleContext& context)
    : Facade(std::string(kField))
    , m_context(context)
{
}

SevenDaysRewardFacade::~SevenDaysRewardFacade() = default;

void SevenDaysRewardFacade::onInit()
{
    m_frame = std::make_shared<SevenDaysRewardFrame>(m_context.pictures);
    m_med = std::make_shared<SevenDaysRewardMed>(m_context, m_frame);
}

void SevenDaysRewardFacade::onStart()
{
    registerMediator(m_med);
}

void SevenDaysRewardFacade::dispose()
{
    // The frame and mediator pointers stay set, so the next start registers the same pair.
    disposeMediators();
}

} // namespace rewards
