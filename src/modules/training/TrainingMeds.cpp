/*
 * Connects the pop-up's buttons and tab events with the requests and draws their answers on the
 * pages. For both pages a selection cancels what is still out, takes the player id from
 * UserConfig, clears the page and asks for new figures. Clicks act only while the page is
 * attached, and leaving the tab or removing the mediator cancels the answers still awaited.
 * Training attempts and inheritance both go through the context's spend guard and turn their
 * button off while busy.
 */
#include "modules/training/TrainingMeds.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"
#include "ui/lists/ListEvent.h"
#include "ui/tabs/TabEvent.h"

#include <cstdlib>

namespace training {

using platform::display::MouseEvent;
using shell::Step;

namespace {

void prompt(std::string_view text)
{
    // Some results have no message, such as AttemptResult::Other, and must not bring up a blank
    // prompt.
    if (text.empty())
        return;
    ui::PromptText::show(text);
}

} // namespace

QiuYuanQiangHuaMed::QiuYuanQiangHuaMed(
    ui::ModuleContext& context, std::shared_ptr<QiuYuanQiangHuaFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void QiuYuanQiangHuaMed::onRegister()
{
    // Placed by fixed coordinates instead of centred, because the frame offsets its veil by
    // exactly kX and kY; another position would shift the veil off the stage.
    shell::Application::interese()->popupManager().addPopUp(framePtr(),
        {.modal = true,
            .removeOthers = true,
            .centre = false,
            .x = QiuYuanQiangHuaFrame::kX,
            .y = QiuYuanQiangHuaFrame::kY});
    listen(*frame().btn_close, MouseEvent::CLICK, &QiuYuanQiangHuaMed::onClose);
}

void QiuYuanQiangHuaMed::onRemove()
{
    // The close button has already taken the pop-up down in onClose, so it is removed here only if
    // it still has a parent.
    if (frame().parent())
        shell::Application::interese()->popupManager().removePopUp(&frame());
}

void QiuYuanQiangHuaMed::onClose(MouseEvent&)
{
    shell::Application::interese()->popupManager().removePopUp(&frame());
    // Read before the navigation starts and captured by value, with the context by reference, so
    // the last step needs nothing of this mediator. With no player chosen the text is empty and
    // strtod turns it into 0.
    const std::string playerid = shell::UserConfig::playerID.value_or("");
    auto& context = m_context;
    m_context.navigator.go({Step::closerFacade("qiuYuanQiangHuaFacade"), Step::then([&context, playerid] {
                                context.calls.squad().showPlayerDetail(
                                    std::strtod(playerid.c_str(), nullptr));
                            })});
}

QYqiangHuaMed::QYqiangHuaMed(ui::ModuleContext& context, std::shared_ptr<QiangHuaFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void QYqiangHuaMed::onRegister()
{
    listen(frame(), ui::TabEvent::TAB_SELECTED, &QYqiangHuaMed::onSelected);
    listen(frame(), ui::TabEvent::TAB_REMOVED, &QYqiangHuaMed::onLeft);
}

void QYqiangHuaMed::onRemove()
{
    m_selection.cancelAll();
    m_attached = false;
}

void QYqiangHuaMed::onSelected(platform::Event&)
{
    m_selection.cancelAll();
    // Set before the request goes out. The id beside it is kept for the whole selection, so later
    // attempts name the player shown here even if UserConfig changes meanwhile.
    m_attached = true;
    m_playerid = shell::UserConfig::playerID.value_or("");
    QiangHuaFrame& page = frame();
    // A new opening shows nothing of the last player until its figures come.
    page.clear();
    listen(*page.btn_qianghua, MouseEvent::CLICK, &QYqiangHuaMed::onTrain);
    // The answer is bound to m_selection, so one that arrives after the tab is left or selected
    // again draws nothing. A state other than Shown leaves the page blank, as clear() made it.
    requestTrainingState(m_context.gateway, m_playerid,
        callbacks().wrap(m_selection.wrap([this, playerid = m_playerid](TrainingState state) {
            if (state.result == StateResult::Shown)
                frame().setValue(playerid, state.figures);
        })));
}

void QYqiangHuaMed::onLeft(platform::Event&)
{
    m_attached = false;
    m_selection.cancelAll();
}

void QYqiangHuaMed::onTrain(MouseEvent&)
{
    QiangHuaFrame& page = frame();
    // canTrain() reflects the last figures drawn, so a click before any have come sends nothing.
    if (!m_attached || !page.canTrain())
        return;
    auto button = page.btn_qianghua;
    // The answer belongs to the selection but the busy callback does not: the button must be set
    // again even when the tab was left in between. It holds the page weakly and so does not keep
    // it alive.
    requestTrain(m_context.spend, button.get(), m_playerid,
        callbacks().wrap(m_selection.wrap([this](Attempt attempt) { onAttempt(attempt); })),
        [weak = std::weak_ptr<QiangHuaFrame>(framePtr())](bool busy) {
            // The end of a request alone does not enable the button; the figures on show must
            // allow another attempt too.
            if (auto page = weak.lock())
                page->btn_qianghua->setEnable(!busy && page->canTrain());
        });
}

void QYqiangHuaMed::onAttempt(const Attempt& attempt)
{
    // Done for every result, not just a success.
    m_context.calls.titleBar().update();
    // A failure's body carries the same figures: a lost level shows before its message.
    if (attempt.hasFigures)
        frame().setValue(m_playerid, attempt.figures);
    prompt(attemptMessage(attempt.result));
}

QYchuanChengMed::QYchuanChengMed(ui::ModuleContext& context, std::shared_ptr<ChuanChengFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void QYchuanChengMed::onRegister()
{
    ChuanChengFrame& page = frame();
    listen(page, ui::TabEvent::TAB_SELECTED, &QYchuanChengMed::onSelected);
    listen(page, ui::TabEvent::TAB_REMOVED, &QYchuanChengMed::onLeft);
    listen(*page.fix, ui::FixListEvent::SET_CLICK, &QYchuanChengMed::onPick);
}

void QYchuanChengMed::onRemove()
{
    m_selection.cancelAll();
    m_attached = false;
}

void QYchuanChengMed::onSelected(platform::Event&)
{
    m_selection.cancelAll();
    m_attached = true;
    m_giver = shell::UserConfig::playerID.value_or("");
    // No partner is held until this selection's candidates come.
    m_partner.clear();
    ChuanChengFrame& page = frame();
    page.clear();
    listen(*page.btn_confirm, MouseEvent::CLICK, &QYchuanChengMed::onConfirm);
    listen(*page.btn_add, MouseEvent::CLICK, &QYchuanChengMed::onAddStone);
    listen(*page.btn_cancel, MouseEvent::CLICK, &QYchuanChengMed::onRemoveStone);
    listen(*page.nameBox, MouseEvent::CLICK, &QYchuanChengMed::onNameBox);
    requestInheritancePanel(
        m_context.gateway, m_giver, callbacks().wrap(m_selection.wrap([this](InheritancePanel panel) {
            // Both early returns leave m_partner empty, and with it the name box, the list and the
            // confirm button do nothing.
            if (panel.result != PanelResult::Shown)
                return prompt("界面请求失败");
            m_partner.clear();
            if (panel.figures.candidates.empty())
                return prompt("该球员不能传承，请重新选择！");
            // The first candidate is the partner until the user picks another from the list.
            m_partner = panel.figures.candidates.front();
            frame().setCandidates(panel.figures.candidates);
            frame().setValue(m_giver, m_partner, panel.figures);
        })));
}

void QYchuanChengMed::onLeft(platform::Event&)
{
    m_attached = false;
    m_selection.cancelAll();
}

void QYchuanChengMed::onNameBox(MouseEvent&)
{
    if (!m_attached || m_partner.empty())
        return;
    frame().openDropDown();
}

void QYchuanChengMed::onPick(platform::Event& event)
{
    // The listener receives the base event type; one that is not a list event, or whose entry has
    // no player id, leaves the partner as it was.
    auto* picked = dynamic_cast<ui::FixListEvent*>(&event);
    if (!m_attached || !picked || m_partner.empty())
        return;
    const std::string id = picked->_obj["playerid"].toString();
    if (id.empty())
        return;
    m_partner = id;
    frame().showPartner(id);
}

void QYchuanChengMed::onAddStone(MouseEvent&)
{
    if (m_attached)
        frame().setStone(true);
}

void QYchuanChengMed::onRemoveStone(MouseEvent&)
{
    if (m_attached)
        frame().setStone(false);
}

void QYchuanChengMed::onConfirm(MouseEvent&)
{
    // No request goes out without a partner, so none is sent before the candidates have come or
    // when there are none.
    if (!m_attached || m_partner.empty())
        return;
    auto button = frame().btn_confirm;
    requestInherit(m_context.spend, button.get(), m_giver, m_partner,
        callbacks().wrap(m_selection.wrap([this, partner = m_partner](Inheritance done) {
            // The title bar is refreshed whatever the result, while the page is redrawn only when
            // the inheritance is done.
            m_context.calls.titleBar().update();
            if (done.result == InheritResult::Done)
                frame().setValue(m_giver, partner, done.figures);
        })),
        [weak = std::weak_ptr<ChuanChengFrame>(framePtr()), this](bool busy) {
            if (auto page = weak.lock())
                page->btn_confirm->setEnable(!busy && !m_partner.empty());
        });
}

} // namespace training
