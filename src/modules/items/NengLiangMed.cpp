/*
 * Runs the energy pop-up from its registration to the way out. Its arrival on the stage wires the
 * buttons, draws empty cells and asks for the list; the answer redraws the frame and attaches the
 * USE listener to the new list. A use that ends as Used or Expired asks for the list again, and
 * ToSquad leaves by the same path as the shop button.
 */
#include "modules/items/NengLiangMed.h"

#include "platform/display/MouseEvent.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/Navigator.h"
#include "shell/root/Application.h"
#include "ui/kit/ModuleContext.h"
#include "ui/lists/ObjEvent.h"

namespace items {

using platform::Value;
using platform::display::MouseEvent;
using shell::FacadeCollection;
using shell::Step;

namespace {

constexpr const char* kField = "nengLiangFacade";

} // namespace

NengLiangMed::NengLiangMed(ui::ModuleContext& context, std::shared_ptr<NengLiangFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
    , m_use(context)
{
}

// Works on a new array, so ITEMS keeps its length. No items give 4 fillers, 3 items get one, 5
// become 6, and 6 stay as they are.
Value NengLiangMed::filled(const Value& items)
{
    Value out = Value::array();
    for (const Value& entry : items.elements())
        out.push(entry);
    auto filler = [] {
        Value empty = Value::object();
        empty.set("baseId", -1);
        return empty;
    };
    if (out.length() < 4) {
        while (out.length() < 4)
            out.push(filler());
    } else if (out.length() % 2 == 1) {
        out.push(filler());
    }
    return out;
}

void NengLiangMed::onRegister()
{
    // This has to come before addPopUp, which brings the frame to the stage; listening later could
    // miss the event that wires the buttons and asks for the list.
    listen(frame(), platform::Event::ADDED_TO_STAGE, &NengLiangMed::onAddedToStage);
    shell::Application::interese()->popupManager().addPopUp(framePtr());
}

void NengLiangMed::onRemove()
{
    // The listeners, the awaited list and any use under way are dropped before the frame goes, so
    // no late answer draws on a closed pop-up.
    m_listEars.clear();
    m_showing.cancelAll();
    m_use.cancel();
    shell::Application::interese()->popupManager().removePopUp(&frame());
}

void NengLiangMed::onAddedToStage(platform::Event& event)
{
    // Only the frame's own arrival counts, not that of something inside it.
    if (event.target() != &frame())
        return;
    NengLiangFrame& popup = frame();
    listen(*popup.btn_shop, MouseEvent::CLICK, &NengLiangMed::onShop);
    listen(*popup.btn_cancel, MouseEvent::CLICK, &NengLiangMed::onClose);
    listen(*popup.btn_close, MouseEvent::CLICK, &NengLiangMed::onClose);
    const auto* last = FacadeCollection::lastFacade;
    // The button is off when the last facade is already the shop it leads to; with no last facade
    // it stays on.
    popup.btn_shop->setEnable(!(last && last->name() == "shopFacade"));
    // Nothing of the last opening until this one's list comes.
    m_listEars.clear();
    // Four fillers stand in while the answer is awaited. They send no USE, so this list needs no
    // listener.
    popup.showItems(filled(Value::array()));
    askList();
}

void NengLiangMed::askList()
{
    // Cancelling drops the callback of an earlier request, and the number lets onList turn away an
    // answer that is not the newest.
    m_showing.cancelAll();
    const std::uint64_t request = ++m_listRequest;
    requestNengLiangList(m_context.gateway, callbacks().wrap(m_showing.wrap([this, request](ItemList list) {
        onList(request, std::move(list));
    })));
}

void NengLiangMed::onList(std::uint64_t request, ItemList list)
{
    if (request != m_listRequest)
        return;
    NengLiangFrame& popup = frame();
    m_listEars.clear();
    // A result other than Listed is drawn like an empty list, as four fillers.
    popup.showItems(filled(list.result == ListResult::Listed ? list.entries : Value::array()));
    m_listEars.push_back(
        popup.fix->addEventListener(NengLiangFrame::USE, [this](platform::Event& event) { onUse(event); }));
}

void NengLiangMed::onUse(platform::Event& event)
{
    const Value entry = static_cast<ui::ObjEvent&>(event)._obj;
    ItemUse::Item item {entry["itemUUid"], entry["type"].toInt32(), entry["baseId"].toString()};
    // The return value of start is not needed: a press during another use changes nothing here.
    m_use.start(std::move(item), callbacks().wrap([this](ItemUse::End end) {
        switch (end) {
        case ItemUse::End::Used:
        case ItemUse::End::Expired:
            return askList();
        case ItemUse::End::ToSquad:
            return leaveFor("playersFacade");
        case ItemUse::End::Stopped:
            return;
        }
    }));
}

void NengLiangMed::onShop(MouseEvent&)
{
    leaveFor("shopFacade");
}

void NengLiangMed::onClose(MouseEvent&)
{
    shell::Application::interese()->popupManager().removePopUp(&frame());
    m_context.navigator.go({Step::closerFacade(kField)});
}

// The pop-up and the module beneath close first, so the next one starts alone.
void NengLiangMed::leaveFor(std::string_view field)
{
    shell::Application::interese()->popupManager().removePopUp(&frame());
    // lastFacade is read when this step runs, after the pop-up's closing step, and not when the
    // button is pressed.
    m_context.navigator.go({Step::closerFacade(kField), Step::then([] {
                                if (auto* last = FacadeCollection::lastFacade)
                                    FacadeCollection::closerFacade(last->id());
                            }),
        Step::startFacade(field)});
}

} // namespace items
