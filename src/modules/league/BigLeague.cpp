/*
 * Builds one league's tabbed screen and puts it on the main layer. onInit gets a page and perhaps
 * a mediator for each slot and hands the pages to the frame, which wraps them in tabs. onStart
 * lays out the tabs for shell::leagueIdCon::haveMe, then registers the frame's mediator, which
 * shows the frame, asks for the header and selects the first tab. The frame's tabs and the
 * facade's m_pages both follow kPageSlots, so one index names the same page in both. dispose takes
 * the frame off its parent but keeps it and its pages.
 */
#include "modules/league/BigLeague.h"

#include "modules/league/LeagueSelect.h"
#include "modules/league/Parts.h"
#include "modules/league/names.h"
#include "modules/league/requests.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/Navigator.h"
#include "shell/records/leagueIdCon.h"
#include "shell/root/Application.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"

namespace league {

using platform::display::MouseEvent;
using shell::Step;

namespace {

constexpr double kTabsX = 24;
constexpr double kTabsY = 84;
// The offset of a page below the tab row. The header strip uses it too, so it starts at 84 + 35 =
// 119, level with the page's top edge.
constexpr double kPageTop = 35;

} // namespace

EmptyLeaguePage::EmptyLeaguePage()
    : TabContainer("com.dastro.ui.daLianSai::EmptyLeaguePage")
{
    addPanel(*this, 0, 0, 912, 430);
}

DaLianSaiFrame::DaLianSaiFrame(const std::array<std::shared_ptr<ui::TabContainer>, 6>& pages)
    : Sprite("DaLianSaiFrame")
{
    setName(std::string(names::bigLeagueFrame));
    ui::addPicture(*this, "MatchIngFrameBg");
    ui::addPicture(*this, "downBarBG", 26, 554);
    teamNavegite = std::make_shared<ui::TabNavigator>(0, kPageTop);
    teamNavegite->setX(kTabsX);
    teamNavegite->setY(kTabsY);
    addChild(teamNavegite);
    // The tabs are only made here; none is on the row until setpage adds it.
    for (size_t i = 0; i < tabs.size(); ++i)
        tabs[i] = std::make_shared<ui::Tab>(
            std::string(kPageSlots[i].label), pages[i], 132, 36, "tab1", 0x009900, 0xFFFFFF, 18);
    // The header lies over the top edge of whichever page shows.
    auto strip = ui::addPicture(*this, "detailTile", kTabsX, kTabsY + kPageTop);
    strip->setWidth(912);
    strip->setHeight(36);
    txt_title = ui::DastroComponent::addTextField(
        this, {.x = kTabsX + 16, .y = kTabsY + kPageTop + 7, .width = 400, .size = 18, .color = 0xFFFFFF});
    txt_champion = ui::DastroComponent::addTextField(this,
        {.x = kTabsX + 912 - 416,
            .y = kTabsY + kPageTop + 7,
            .width = 400,
            .size = 18,
            .color = 0xFFFFFF,
            .autoSize = ui::AutoSize::Right});
    btn_back = ui::DastroComponent::createButton(
        this, {.x = 38, .y = 556, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName(std::string(names::bigLeagueBack));
}

// Clearing first keeps a repeated start from adding a tab twice. Without haveMe, index 0 is
// skipped and tabs[1] becomes the leftmost of five.
void DaLianSaiFrame::setpage(bool haveMe)
{
    clearTabs();
    for (size_t i = 0; i < tabs.size(); ++i)
        if (haveMe || !kPageSlots[i].ownOnly)
            teamNavegite->addTab(tabs[i], 0);
}

void DaLianSaiFrame::clearTabs()
{
    // A copy of the list, because removeTab changes the row while the loop runs.
    const auto shown = teamNavegite->tabs();
    for (const auto& tab : shown)
        teamNavegite->removeTab(tab);
}

void DaLianSaiFrame::setValue(const std::string& num, const std::string& name)
{
    txt_title->setText(num);
    txt_champion->setText(name);
}

DaLianSaiMed::DaLianSaiMed(ui::ModuleContext& context, std::shared_ptr<DaLianSaiFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void DaLianSaiMed::onRegister()
{
    // The listeners come before addChild, which can put the frame on the stage at once; added
    // later, they would miss that event and the back button would stay dead.
    DaLianSaiFrame& screen = frame();
    listen(screen, platform::Event::ADDED_TO_STAGE, &DaLianSaiMed::onAdded);
    listen(screen, platform::Event::REMOVED_FROM_STAGE, &DaLianSaiMed::onRemoved);
    shell::Application::interese()->mainFrame()->addChild(framePtr());
    // A league's header never shows another league's season or champion.
    screen.setValue("", "");
    requestLeagueHeader(m_context.gateway,
        callbacks().wrap([this](const LeagueHeader& header) { frame().setValue(header.num, header.name); }));
    // tabs[0] is on the row only for the own league, so setpage must have run with the same haveMe
    // value.
    screen.teamNavegite->setSelected(shell::leagueIdCon::haveMe ? screen.tabs[0] : screen.tabs[1]);
}

void DaLianSaiMed::onAdded(platform::Event& event)
{
    // Events from objects inside the frame are ignored; only the frame's own arrival connects the
    // button.
    if (event.target() != &frame())
        return;
    m_back = frame().btn_back->addEventListener<MouseEvent>(
        MouseEvent::CLICK, [this](MouseEvent& click) { onBack(click); });
}

void DaLianSaiMed::onRemoved(platform::Event& event)
{
    if (event.target() == &frame())
        m_back = {};
}

void DaLianSaiMed::onBack(platform::Event&)
{
    m_context.navigator.go({Step::closerFacade(kBigLeagueField), Step::startFacade(kSelectField)});
}

daLianSaiFacade::daLianSaiFacade(ui::ModuleContext& context)
    : Facade("daLianSaiFacade")
    , m_context(context)
{
}

daLianSaiFacade::~daLianSaiFacade() = default;

void daLianSaiFacade::onInit()
{
    std::array<std::shared_ptr<ui::TabContainer>, 6> pages;
    for (size_t i = 0; i < kPageSlots.size(); ++i) {
        if (const auto* make = m_context.pageSlots.find(kPageSlots[i].slot))
            m_pages[i] = (*make)(m_context);
        // Covers both a slot without a maker and a maker that returned no page. The null mediator
        // is skipped in onStart.
        if (!m_pages[i].page)
            m_pages[i] = {std::make_shared<EmptyLeaguePage>(), nullptr};
        pages[i] = m_pages[i].page;
    }
    m_frame = std::make_shared<DaLianSaiFrame>(pages);
    m_med = std::make_shared<DaLianSaiMed>(m_context, m_frame);
}

void daLianSaiFacade::onStart()
{
    // Must precede registering m_med, whose onRegister selects one of these tabs.
    m_frame->setpage(shell::leagueIdCon::haveMe);
    registerMediator(m_med);
    for (const size_t slot : kRegistrationOrder)
        if (m_pages[slot].mediator)
            registerMediator(m_pages[slot].mediator);
}

void daLianSaiFacade::dispose()
{
    // Before onInit there is no m_frame to take down.
    if (!initialized())
        return;
    Facade::dispose();
    // Only the league's own screen: another module's view on the layer stays.
    if (auto* parent = m_frame->parent())
        parent->removeChild(m_frame.get());
    // Follows the frame's removal, so that onRemoved is still listening and drops the back
    // button's listener.
    removeAllMediators();
    m_frame->clearTabs();
}

} // namespace league
