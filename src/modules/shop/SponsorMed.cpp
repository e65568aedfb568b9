/*
 * Keeps the sponsors' states and moves them between the server and the screen. Registration puts
 * the screen up, hooks its buttons and sends two separate requests, for the price and for the
 * list. Replies about signing, collecting and the list are merged into m_states, and drawList then
 * redraws the rows and works out the collect-all button. m_priceIn and m_listIn hold back clicks
 * until the matching reply of this visit is in. The rows point into m_states, so that vector must
 * keep its size once the constructor has filled it.
 */
#include "modules/shop/SponsorMed.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/language/LanguageRunner.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"

#include <algorithm>

namespace shop {

using platform::display::MouseEvent;
using shell::LanguageRunner;
using shell::Step;

namespace {

// Without user data the gold counts as 0, so any price above 0 is refused as too high.
int goldOfClub()
{
    return shell::UserConfig::userDate ? platform::Value(shell::UserConfig::userDate->yuanbao).toInt32() : 0;
}

} // namespace

SponsorMed::SponsorMed(ui::ModuleContext& context, std::shared_ptr<SponsorFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
    for (const data::Sponsor& sponsor : data::ClientData::shared().getSponsorList()) {
        SponderVO state;
        // Stores the address of the table entry, not a copy, so the entries must stay in place
        // while the states are used.
        state.sponderData = &sponsor;
        m_states.push_back(state);
    }
    // Set after the loop, when the vector no longer grows and pointers into it stay valid. An
    // index outside it gives null. The lambda reads this mediator's member, so rows may be drawn
    // only while the mediator lives.
    this->frame().stateAt = [this](int index) {
        return index >= 0 && size_t(index) < m_states.size() ? &m_states[size_t(index)] : nullptr;
    };
}

void SponsorMed::onRegister()
{
    SponsorFrame& screen = frame();
    shell::Application::interese()->mainFrame()->addChild(framePtr());
    if (shell::UserConfig::sponsorResult()) {
        // Cleared before the event goes out, so that one set flag sends new_caizheng once and not
        // again on the next registration.
        shell::UserConfig::set_sponsorResult(false);
        shell::EventBus::dispatchEvent(shell::ActionCollection::new_caizheng);
    }
    m_context.calls.titleBar().changStatus("财政");
    listen(*screen.btn_back, MouseEvent::CLICK, &SponsorMed::onBack);
    listen(*screen.btn_yijianlingqu, MouseEvent::CLICK, &SponsorMed::onCollectAll);
    listen(*screen.btn_qiangzheng, MouseEvent::CLICK, &SponsorMed::onForce);
    listen(screen, ui::OneKeyEnableEvent::ONE_KEY_ENABLE, &SponsorMed::onOneKeyEnable);
    // Cleared before the list is requested, so that the reply is what sets it.
    m_listIn = false;
    askPrice();
    requestSponsorList(
        m_context.gateway, callbacks().wrap([this](SponsorReply reply) { onList(std::move(reply)); }));
}

// Only detaches the screen; the states and the rows stay for the next registration. The check
// covers a screen that has no parent.
void SponsorMed::onRemove()
{
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
}

// Ids count from 1 and the vector from 0: with five sponsors, id 1 gives entry 0, id 5 gives entry
// 4, and 0 or 6 give null. This needs the table to be in id order without gaps.
SponderVO* SponsorMed::stateOf(int sponsorId)
{
    if (sponsorId < 1 || size_t(sponsorId) > m_states.size()) {
        platform::log::debug("sponsor", "sponsor ", sponsorId, " is not in the sponsor table; skipped");
        return nullptr;
    }
    return &m_states[size_t(sponsorId - 1)];
}

void SponsorMed::askPrice()
{
    // Until this price is in, the forced collection is off: its gold check needs it.
    m_priceIn = false;
    refreshForce();
    requestForcePrice(m_context.gateway, callbacks().wrap([this](std::optional<double> price) {
        // Without a price the button stays off until a later askPrice brings one; m_currNum still
        // holds the previous price.
        if (!price)
            return;
        m_currNum = price;
        m_priceIn = true;
        frame().txt_jinbi->setText("本次强制领取消耗" + platform::Value(*price).toString() + "金币");
        refreshForce();
    }));
}

// Both conditions must hold, so this runs again whenever one may have changed: when the price is
// asked for, when it arrives, and when a forced collection is over.
void SponsorMed::refreshForce()
{
    auto& button = *frame().btn_qiangzheng;
    button.setEnable(m_priceIn && !m_context.spend.busy(&button));
}

void SponsorMed::onList(SponsorReply reply)
{
    // After a failed reply m_listIn stays false on a first load, so row clicks and collect-all
    // remain without effect.
    if (reply.result != SponsorResult::Done)
        return;
    for (const SponsorState& element : reply.sponsors) {
        SponderVO* state = stateOf(element.sponsorId);
        if (!state)
            continue;
        // Fields missing from the reply keep their present value, so a partial answer changes only
        // what it carries.
        state->canLingQu = element.getReward.value_or(state->canLingQu);
        // The reply says open and the state says lock, hence the two negations: open true gives
        // lock false, and a missing open leaves lock as it was.
        state->lock = !element.open.value_or(!state->lock);
        // Taken as milliseconds without scaling, unlike the table's cool, which the other replies
        // multiply by 1000.
        state->nextGetTime = element.lastRewardTime.value_or(state->nextGetTime);
        state->leftGetTimes = element.lastNumber.value_or(state->leftGetTimes);
        state->totalGetTimes = element.totalNumber.value_or(state->totalGetTimes);
        state->canQianYue = element.canQianYue.value_or(state->canQianYue);
    }
    m_listIn = true;
    drawList();
}

void SponsorMed::drawList()
{
    frame().drawRows();
    // After the drawing: a row drawn as its count-down's end is ready too.
    m_collectAllOn
        = std::any_of(m_states.begin(), m_states.end(), [](const SponderVO& s) { return s.canLingQu; });
    frame().btn_yijianlingqu->setEnable(m_collectAllOn);
    // Read after drawRows, so that the listeners go on the rows the list holds now.
    for (SponsorItem* row : frame().rows()) {
        listen(*row, SponsorEvent::GET_SALARY_EVENT, &SponsorMed::onRowEvent);
        listen(*row, SponsorEvent::SINGED_SPONSOR_EVENT, &SponsorMed::onRowEvent);
    }
}

// One ready row is enough to turn the button on. Turning it off is left to drawList, which looks
// at all the states.
void SponsorMed::onOneKeyEnable(platform::Event&)
{
    m_collectAllOn = true;
    frame().btn_yijianlingqu->setEnable(true);
}

// A fee of 500 becomes 600 with glimra set; without user data it stays 500.
double SponsorMed::paidFee(const data::Sponsor& sponsor) const
{
    const bool premium = shell::UserConfig::userDate && shell::UserConfig::userDate->glimra;
    return premium ? double(sponsor.sponsorship) * 1.2 : double(sponsor.sponsorship);
}

std::string SponsorMed::feeMessage(const data::Sponsor& sponsor, double fee)
{
    return "从" + std::string(sponsor.name) + " 获取 " + platform::Value(fee).toString() + "€ 赞助费 ";
}

// Serves both row buttons: the sign event takes the first branch, anything else is a collection.
// The cast to SponsorEvent holds because drawList hooks this up for the two SponsorEvent types
// only.
void SponsorMed::onRowEvent(platform::Event& event)
{
    if (!m_listIn)
        return;
    auto& pressed = static_cast<SponsorEvent&>(event);
    const int sponsorId = pressed.sponsorID;
    if (pressed.type() == SponsorEvent::SINGED_SPONSOR_EVENT) {
        auto* row = dynamic_cast<SponsorItem*>(event.currentTarget());
        // The sign button identifies the spending request. If the event did not come from a row,
        // the event's address serves as the key instead.
        const void* control = row ? static_cast<const void*>(row->btn_qianyue.get()) : &pressed;
        requestSignSponsor(m_context.spend, control, sponsorId, callbacks().wrap([this](SponsorReply reply) {
            if (reply.result == SponsorResult::NoEnergy)
                return ui::PromptText::show(LanguageRunner::getLanguageText("NL_buzu"));
            if (reply.result != SponsorResult::Done || reply.sponsors.empty())
                return;
            // Refreshed before the state is looked up, so it also happens for a sponsor outside
            // the table.
            m_context.calls.titleBar().update();
            const SponsorState& signedNow = reply.sponsors.front();
            if (SponderVO* state = stateOf(signedNow.sponsorId)) {
                // Here a missing getReward means not ready, where onList would keep the old value,
                // because signing starts a new wait: a cool of 3600 seconds becomes 3600000
                // milliseconds.
                state->canLingQu = signedNow.getReward.value_or(false);
                state->nextGetTime = double(state->sponderData->cool) * 1000;
                state->leftGetTimes = signedNow.lastNumber.value_or(state->leftGetTimes);
                // A missing open counts as open, so a successful signing unlocks the row by
                // default.
                state->lock = !signedNow.open.value_or(true);
            }
            drawList();
            ui::AlertManager::showGifAlert("sign");
        }));
        return;
    }
    requestCollectFee(m_context.gateway, sponsorId, callbacks().wrap([this](SponsorReply reply) {
        if (reply.result != SponsorResult::Done || reply.sponsors.empty())
            return;
        m_context.calls.titleBar().update();
        const SponsorState& paid = reply.sponsors.front();
        SponderVO* state = stateOf(paid.sponsorId);
        if (!state)
            return;
        state->canLingQu = paid.getReward.value_or(false);
        state->nextGetTime = double(state->sponderData->cool) * 1000;
        state->leftGetTimes = paid.lastNumber.value_or(state->leftGetTimes);
        drawList();
        // The amount is worked out from the table and the premium flag, not read from the reply.
        ui::PromptText::show(feeMessage(*state->sponderData, paidFee(*state->sponderData)));
    }));
}

void SponsorMed::onCollectAll(MouseEvent&)
{
    if (!m_listIn)
        return;
    requestCollectAll(m_context.gateway, callbacks().wrap([this](SponsorReply reply) {
        if (reply.result != SponsorResult::Done)
            return;
        // A successful reply without sponsors means that nothing was ready to collect.
        if (reply.sponsors.empty())
            return ui::PromptText::show(LanguageRunner::getLanguageText("mei_you_neng_ling_de"));
        m_context.calls.titleBar().update();
        for (const SponsorState& paid : reply.sponsors) {
            SponderVO* state = stateOf(paid.sponsorId);
            if (!state)
                continue;
            state->canLingQu = paid.getReward.value_or(false);
            state->nextGetTime = double(state->sponderData->cool) * 1000;
            state->leftGetTimes = paid.lastNumber.value_or(state->leftGetTimes);
            ui::PromptText::show(feeMessage(*state->sponderData, paidFee(*state->sponderData)));
        }
        // Drawn once after the loop, when the states of all paid sponsors are up to date, so the
        // collect-all button is judged on the final result.
        drawList();
    }));
}

void SponsorMed::onForce(MouseEvent&)
{
    // m_currNum can still hold an older price while a new one is on its way, so m_priceIn must be
    // set too.
    if (!m_priceIn || !m_currNum)
        return;
    // Gold equal to the price is enough: at a price of 100, 100 goes on and 99 is refused.
    if (double(goldOfClub()) < *m_currNum)
        return ui::PromptText::show("您得金币不足");
    auto button = frame().btn_qiangzheng;
    requestForceCollect(m_context.spend, button.get(), callbacks().wrap([this](SponsorReply reply) {
        if (reply.result != SponsorResult::Done)
            return;
        // Asked again even when nothing was paid out; this also turns the button off until the new
        // price is in.
        askPrice();
        if (reply.sponsors.empty())
            return ui::PromptText::show(LanguageRunner::getLanguageText("mei_you_neng_ling_de"));
        m_context.calls.titleBar().update();
        // Shows messages only, with the plain fee and no premium factor. The states are left for
        // the list reply below to update.
        for (const SponsorState& paid : reply.sponsors)
            if (SponderVO* state = stateOf(paid.sponsorId))
                ui::PromptText::show(
                    feeMessage(*state->sponderData, double(state->sponderData->sponsorship)));
        // The rows changed on the server: ask for them again.
        requestSponsorList(
            m_context.gateway, callbacks().wrap([this](SponsorReply list) { onList(std::move(list)); }));
    }),
        [this, weak = std::weak_ptr<ui::Button>(button)](bool) {
            // The callback holds the button weakly, so a pending request does not keep it alive,
            // and the mediator is touched only while the button exists. The outcome passed in
            // makes no difference.
            if (weak.lock())
                refreshForce();
        });
}

void SponsorMed::onBack(MouseEvent&)
{
    m_context.navigator.go({Step::closerFacade("sponsorFacade"), Step::startFacade("manageFacade")});
}

} // namespace shop
