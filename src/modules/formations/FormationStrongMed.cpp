/*
 * Runs the formation strengthening screen. An opening clears the screen, requests the formations
 * and builds a new list from the reply; a clicked row then requests its own state. States from
 * replies go through show(), which draws them and stores them in m_current, the formation that
 * paging previews and strengthening names. The replies are wrapped by m_visit, which is cancelled
 * both at opening and at removal, so the screen has to be cleared before the new request goes out.
 */
#include "modules/formations/FormationStrongMed.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/BaseEvent.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/kit/ModuleContext.h"
#include "ui/lists/ListEvent.h"
#include "ui/paging/FlipPageEvent.h"

namespace formations {

using platform::display::MouseEvent;
using shell::Step;

namespace {

// Page total given to the pager, where a page number is read as a level.
constexpr int kTopLevel = 100;

// Splits the opening in onList: phones start from the first row, other clients from the row the
// reply names.
bool phone()
{
    return shell::GameConfig::client == 1;
}

// Row i of the result is entry i of the reply, which lets onList use a reply index as a list
// index.
platform::Value entries(const std::vector<FormationEntry>& list)
{
    platform::Value out = platform::Value::array();
    for (const FormationEntry& entry : list) {
        platform::Value row = platform::Value::object();
        row.set("formationId", entry.formationId);
        row.set("formationLevel", entry.formationLevel);
        out.push(row);
    }
    return out;
}

} // namespace

FormationStrongMed::FormationStrongMed(
    ui::ModuleContext& context, std::shared_ptr<FormationStrongFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void FormationStrongMed::onRegister()
{
    m_visit.cancelAll();
    // While this is empty, onPage and onStrengthen return at once.
    m_current.reset();
    m_rowEar = {};
    FormationStrongFrame& screen = frame();
    // Nothing of the last visit: no list, no formation, nothing to strengthen until this opening's answer.
    screen.showList(nullptr, false);
    screen.btn_zhenxingqianghua->setEnable(false);
    shell::Application::interese()->mainFrame()->addChild(framePtr());
    m_context.calls.titleBar().changStatus("阵型强化");
    listen(*screen.flipPageBar, ui::FlipPageEvent::FLIP_PAGE_EVENT, &FormationStrongMed::onPage);
    listen(*screen.btn_fanhui, MouseEvent::CLICK, &FormationStrongMed::onBack);
    listen(*screen.btn_zhenxingqianghua, MouseEvent::CLICK, &FormationStrongMed::onStrengthen);
    // Sent last, once the screen is empty and its listeners are in place.
    requestFormations(m_context.gateway,
        callbacks().wrap(m_visit.wrap([this](FormationList list) { onList(std::move(list)); })));
}

void FormationStrongMed::onRemove()
{
    m_visit.cancelAll();
    m_rowEar = {};
    // The parent is null when the screen is already off the display.
    if (auto* parent = frame().parent())
        parent->removeChild(&frame());
}

// A failed reply leaves the screen as onRegister cleared it. Otherwise the list goes onto the
// frame first, because rowOf searches the frame's list.
void FormationStrongMed::onList(FormationList reply)
{
    if (!reply.ok)
        return;
    FormationStrongFrame& screen = frame();
    // A list sized to this reply, whatever an earlier one held.
    m_rowEar = {};
    auto list = ui::FixedList::create<FormationStrongElement>(
        1, double(reply.formationList.size()), 0, FormationStrongElement::kRowStep);
    list->setDataProvider(entries(reply.formationList));
    screen.showList(list, phone());
    show(reply.shown);
    if (phone()) {
        if (!reply.formationList.empty())
            list->setSelected(0);
    } else if (FormationStrongElement* row = rowOf(reply.shown.formationId)) {
        // Its row, without a request; a formation no row holds selects none.
        for (size_t i = 0; i < reply.formationList.size(); ++i)
            if (list->listElementArr[i].get() == row)
                list->setSelected(int(i));
    }
    // Listening starts after the selection above, so an event raised while selecting finds no
    // listener here and sends no request.
    m_rowEar = list->addEventListener(
        ui::ListEvent::LISTCLICK, [this](platform::Event& event) { onRowClick(event); });
    // The state drawn above is that of reply.shown, which need not be the first row, so the
    // selected row's own state is requested.
    if (phone() && !reply.formationList.empty()) {
        askInfo(reply.formationList.front());
    }
}

// Keep the move last: the calls before it still read STATE.
void FormationStrongMed::show(FormationStrongVO state)
{
    frame().update(state, m_context.calls.titleBar().level());
    frame().flipPageBar->setTotalCount(kTopLevel);
    frame().flipPageBar->setCurrentCount(state.formationLevel);
    m_current = std::move(state);
}

// Another kind of event or list element gives null in the casts and is ignored.
void FormationStrongMed::onRowClick(platform::Event& event)
{
    auto* click = dynamic_cast<ui::ListEvent*>(&event);
    auto* row = click ? dynamic_cast<FormationStrongElement*>(click->listElement) : nullptr;
    if (!row)
        return;
    askInfo(row->data);
}

void FormationStrongMed::askInfo(const FormationEntry& entry)
{
    // Of two rows asked for in turn, only the later answer draws.
    const uint64_t asked = ++m_infoAsked;
    requestFormationInfo(
        m_context.gateway, entry, callbacks().wrap(m_visit.wrap([this, asked](FormationInfo info) {
            // With requests 1 and 2 sent the counter stands at 2, so answer 1 is dropped even if
            // it comes last. If answer 2 failed, the formation already on show stays.
            if (info.ok && asked == m_infoAsked)
                show(info.state);
        })));
}

void FormationStrongMed::onPage(platform::Event& event)
{
    auto* page = dynamic_cast<shell::BaseEvent*>(&event);
    if (!page || !m_current)
        return;
    // Paging changes a copy, so m_current keeps its real level: page 30 draws level 30 and stores
    // nothing.
    FormationStrongVO preview = *m_current;
    preview.formationLevel = page->data().toInt32();
    frame().updateLeveInfo(preview);
}

void FormationStrongMed::onStrengthen(MouseEvent&)
{
    if (!m_current)
        return;
    auto* button = frame().btn_zhenxingqianghua.get();
    // Sends the formation's id and no level, so a previewed page has no effect on what is
    // strengthened.
    requestStrengthen(m_context.spend, button, m_current->formationId,
        callbacks().wrap(m_visit.wrap([this](Strengthening reply) {
            // A refusal leaves the screen and m_current alone; a result without a message passes
            // silently.
            if (reply.result != StrengthenResult::Strengthened) {
                const std::string_view message = strengthenMessage(reply.result);
                if (!message.empty())
                    ui::PromptText::show(message);
                return;
            }
            show(reply.state);
            // The row of the formation the reply names, whichever row is selected.
            if (FormationStrongElement* row = rowOf(reply.state.formationId))
                row->updateLevel(reply.state.formationLevel);
            m_context.calls.titleBar().update();
            ui::AlertManager::showGifAlert("qianghuachenggong");
        })));
}

void FormationStrongMed::onBack(MouseEvent&)
{
    m_context.navigator.go(
        {Step::closerFacade("zhengxingQianghuaFacade"), Step::startFacade("tacticsFacade")});
}

// Null when there is no list, no id or no match; the first match wins. The list owns the row, so
// don't keep the pointer after the list is replaced.
FormationStrongElement* FormationStrongMed::rowOf(std::string_view formationId) const
{
    const auto& list = frame().list;
    if (!list || formationId.empty())
        return nullptr;
    for (int i = 0; i < list->length(); ++i)
        if (auto* row = dynamic_cast<FormationStrongElement*>(list->listElementArr[size_t(i)].get());
            row && row->data.formationId == formationId)
            return row;
    return nullptr;
}

} // namespace formations
