/*
 * Drives the honor hall's paging and its place on the screen. honorKeys() picks the buff keys of
 * one kind, and a mediator for each page cuts them into groups of kHonorCards. Every change of
 * page ends in draw(), which feeds the card list and the page text. Selecting a tab goes back to
 * page 1, and the buttons act only while their own tab is selected.
 */
#include "modules/training/Honor.h"

#include "data/ClientData.h"
#include "modules/training/TrainingTexts.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/root/Application.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"
#include "ui/tabs/TabEvent.h"

#include <algorithm>

namespace training {

using platform::Value;
using platform::display::MouseEvent;
using shell::Step;

std::vector<std::string> honorKeys(int kind)
{
    std::vector<std::string> keys;
    for (const data::Teshubuff& row : data::ClientData::shared().getTeShuList())
        if (row.showid == kind)
            keys.push_back(std::to_string(row.key()));
    // Text order is not number order: keys 9, 10 and 101 come out as "10", "101", "9".
    if (kind == 1 || kind == 2)
        std::sort(keys.begin(), keys.end());
    return keys;
}

HonorTabMed::HonorTabMed(
    ui::ModuleContext& context, std::string name, int kind, std::shared_ptr<HonorTabCon> page)
    : MediatorOf(std::move(name), std::move(page))
    , m_context(context)
    , m_keys(honorKeys(kind))
{
}

void HonorTabMed::onRegister()
{
    HonorTabCon& page = frame();
    listen(page, ui::TabEvent::TAB_SELECTED, &HonorTabMed::onSelected);
    listen(page, ui::TabEvent::TAB_REMOVED, &HonorTabMed::onLeft);
    listen(*page.btn_prev, MouseEvent::CLICK, &HonorTabMed::onPrev);
    listen(*page.btn_next, MouseEvent::CLICK, &HonorTabMed::onNext);
    listen(*page.btn_back, MouseEvent::CLICK, &HonorTabMed::onBack);
}

void HonorTabMed::onSelected(platform::Event&)
{
    m_shown = true;
    m_current = 1;
    draw();
}

void HonorTabMed::onLeft(platform::Event&)
{
    m_shown = false;
}

void HonorTabMed::onPrev(MouseEvent&)
{
    if (!m_shown)
        return;
    m_current = std::max(1, m_current - 1);
    draw();
}

void HonorTabMed::onNext(MouseEvent&)
{
    if (!m_shown)
        return;
    // Uses the total from the last draw(), so pressing next on the last page just draws it again.
    m_current = std::min(m_total, m_current + 1);
    draw();
}

void HonorTabMed::onBack(MouseEvent&)
{
    if (m_shown)
        m_context.navigator.go({Step::closerFacade("honor"), Step::startFacade("manageFacade")});
}

void HonorTabMed::draw()
{
    // At least one page: a kind without buffs reads "1/1" and shows no card.
    m_total = pageCount(m_keys.size());
    // std::clamp needs its upper bound to be no less than 1, which is why a kind without keys must
    // still count as one page.
    m_current = std::clamp(m_current, 1, m_total);
    Value shown = Value::array();
    // With six keys and four cards a page, page 2 starts at index 4 and shows indexes 4 and 5.
    const size_t first = size_t(m_current - 1) * kHonorCards;
    for (size_t i = first; i < m_keys.size() && i < first + kHonorCards; ++i)
        shown.push(Value(m_keys[i]));
    frame().fix->setDataProvider(shown);
    frame().setValue(m_current, m_total);
}

HonorFacade::HonorFacade(ui::ModuleContext& context)
    : Facade("honor")
    , m_context(context)
{
}

HonorFacade::~HonorFacade() = default;

void HonorFacade::onInit()
{
    m_frame = std::make_shared<HonorFrame>(m_context.pictures);
    // Index, kind and page must line up: i = 0 gives "med1", kind 1 and pages[0], the national
    // page.
    for (size_t i = 0; i < m_meds.size(); ++i)
        m_meds[i] = std::make_shared<HonorTabMed>(
            m_context, "med" + std::to_string(i + 1), int(i + 1), m_frame->pages[i]);
}

// The mediators are registered before the tab is selected, because onSelected() draws the first
// page and has to be listening by then.
void HonorFacade::onStart()
{
    for (const auto& med : m_meds)
        registerMediator(med);
    m_context.calls.titleBar().changStatus("荣耀馆");
    shell::Application::interese()->mainFrame()->addChild(m_frame);
    // Every opening starts on the national tab, page 1.
    m_frame->navigator->setSelected(m_frame->tabs[0]);
}

void HonorFacade::dispose()
{
    // Only the hall's own screen: whatever else stands on the main layer is another module's.
    if (disposeMediators())
        ui::removeFromParent(*m_frame);
}

} // namespace training
