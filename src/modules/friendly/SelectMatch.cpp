/*
 * Puts up a carousel of match cards and opens the module that belongs to the chosen one. A single
 * table links card ids, pictures and modules: the frame builds its cards from it, and the mediator
 * looks the chosen id up in it. The facade makes frame and mediator once and registers the
 * mediator at each start, which adds the frame to the main layer. The button and card listeners
 * are held only while the frame is on the stage.
 */
#include "modules/friendly/SelectMatch.h"

#include "modules/friendly/names.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/language/LanguageRunner.h"
#include "shell/records/leagueIdCon.h"
#include "shell/root/Application.h"
#include "ui/carousel/KaPianFrame.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"
#include "ui/kit/PictureKit.h"

namespace friendly {

using platform::display::MouseEvent;
using shell::Step;

namespace {

// This is both the facade's own name and the field that the navigation steps close, so the two
// cannot drift apart.
constexpr std::string_view kField = "selectMatchFacade";

} // namespace

const std::vector<MatchCard>& matchCards()
{
    // The order here is the order of the cards in the carousel. The table is static because
    // callers get a reference to it. A new card needs only a row here, unless it has to set
    // something before its module opens, as the daily league does.
    static const std::vector<MatchCard> cards = {
        {"youyisai", 2070, "matchFacade"},
        {"richangliansai", 2073, "richangliansaiFacade"},
        {"richangbeisai", 2072, "richangBeiSai"},
        {"dajiangsai", 2071, std::nullopt},
    };
    return cards;
}

SelectMatchFrame::SelectMatchFrame(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
{
    setName(std::string(names::selectFrame));
    ui::addPicture(*this, "TongYongBg");
    auto panel = std::make_shared<platform::display::Shape>();
    ui::GDI::drawBitmap(panel->graphics(), 16, 130, 924, 388, pictures.setPicture(207));
    addChild(panel);
    ui::addPicture(*this, "downBarBG", 26, 554);
    btn_back = ui::DastroComponent::createButton(
        this, {.x = 38, .y = 556, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName(std::string(names::selectBack));
    std::vector<std::shared_ptr<ui::KaPianFrame>> cards;
    // The id goes into the card along with its picture, and onCard later finds the row again by
    // that id.
    for (const MatchCard& card : matchCards())
        cards.push_back(
            std::make_shared<ui::KaPianFrame>(pictures.setPicture(card.pictureSet), std::string(card.id)));
    seleBtn = std::make_shared<ui::selectBTN>();
    seleBtn->setName(std::string(names::selectCards));
    seleBtn->setX(40);
    seleBtn->setY(155);
    seleBtn->setValue(cards, 0, 322, 503, 355, 808, 340);
    addChild(seleBtn);
}

SelectMatchMed::SelectMatchMed(ui::ModuleContext& context, std::shared_ptr<SelectMatchFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void SelectMatchMed::onRegister()
{
    // The stage listeners must be in place before addChild. The frame may reach the stage within
    // that call, and its arrival would then be missed.
    listen(frame(), platform::Event::ADDED_TO_STAGE, &SelectMatchMed::onAddedToStage);
    listen(frame(), platform::Event::REMOVED_FROM_STAGE, &SelectMatchMed::onRemovedFromStage);
    shell::Application::interese()->mainFrame()->addChild(framePtr());
}

void SelectMatchMed::onRemove()
{
    // The listeners are dropped before the frame is taken off, so no click can reach a screen that
    // is closing.
    m_shown.clear();
    // Only this screen: whatever else stands on the main layer is another module's.
    if (auto* holder = frame().parent())
        holder->removeChild(&frame());
}

void SelectMatchMed::onAddedToStage(platform::Event& event)
{
    // Only the frame's own arrival counts; an event with another target is passed over.
    if (event.target() != &frame())
        return;
    m_context.calls.titleBar().changStatus(shell::LanguageRunner::getLanguageText("selectBiSai"));
    SelectMatchFrame& screen = frame();
    // Clearing first keeps one set of listeners even if the frame arrives twice without a removal
    // between.
    m_shown.clear();
    m_shown.push_back(screen.seleBtn->addEventListener<ui::selectMatchEvent>(
        ui::selectMatchEvent::SELECT_CLICK, [this](ui::selectMatchEvent& chosen) { onCard(chosen); }));
    m_shown.push_back(screen.btn_back->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) {
        m_context.navigator.go({Step::closerFacade(kField), Step::startFacade("mainInterFaceFacade")});
    }));
}

void SelectMatchMed::onRemovedFromStage(platform::Event& event)
{
    if (event.target() == &frame())
        m_shown.clear();
}

void SelectMatchMed::onCard(ui::selectMatchEvent& event)
{
    const std::string id = event._obj.toString();
    for (const MatchCard& card : matchCards()) {
        // A row without a module is skipped even when its id matches. For "dajiangsai" the loop
        // therefore runs out and the click has no effect, just as for an unknown id.
        if (card.id != id || !card.opens)
            continue;
        // The area is set before the navigation, so that it is in place when the daily league
        // starts.
        if (card.id == "richangliansai")
            shell::leagueIdCon::richangId = 1;
        m_context.navigator.go({Step::closerFacade(kField), Step::startFacade(*card.opens)});
        return;
    }
}

SelectMatchFacade::SelectMatchFacade(ui::ModuleContext& context)
    : Facade(std::string(kField))
    , m_context(context)
{
}

SelectMatchFacade::~SelectMatchFacade() = default;

void SelectMatchFacade::onInit()
{
    // The picture kit is handed to the frame, which draws all its pictures in its constructor. The
    // mediator shares ownership of the frame with this facade.
    m_frame = std::make_shared<SelectMatchFrame>(m_context.pictures);
    m_med = std::make_shared<SelectMatchMed>(m_context, m_frame);
}

void SelectMatchFacade::onStart()
{
    registerMediator(m_med);
}

void SelectMatchFacade::dispose()
{
    // The frame and mediator pointers are kept, so a later onStart can register the same pair
    // again.
    disposeMediators();
}

} // namespace friendly
