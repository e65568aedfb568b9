/*
 * Runs a friend search from the typed name to the added friend. The frame holds the input, the
 * buttons and a result list that is rebuilt when a search finds something; its rows report taps as
 * events on that list, and the mediator turns them into the picked row and its uid. Answers to
 * searches and adds come back through callbacks to onSearched() and onAdded(). The picked row is a
 * plain pointer into the list, so whatever drops the list must also reset m_currItems. An opening
 * counter tells answers of the current showing from those of an earlier one.
 */
#include "modules/friends/AddFriend.h"

#include "modules/friends/names.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "shell/gateway/Reply.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/kit/ModuleContext.h"
#include "ui/kit/PictureKit.h"

#include <algorithm>

namespace friends {

using platform::Value;
using platform::display::KeyboardEvent;
using platform::display::MouseEvent;

namespace {

constexpr double kScrollX = 22;
constexpr double kScrollY = 122;
constexpr double kScrollWidth = 470;
constexpr double kScrollHeight = 324;

// Adds the holder to parent at once and asks the kit to fill it from file. A w of 0 leaves the
// size unset and h unused.
std::shared_ptr<ui::MxBitmap> loose(platform::display::Sprite& parent, ui::PictureKit& pictures,
    const std::string& file, double x, double y, double w = 0, double h = 0)
{
    auto bitmap = std::make_shared<ui::MxBitmap>();
    if (w > 0)
        bitmap->setSize(w, h);
    bitmap->setX(x);
    bitmap->setY(y);
    parent.addChild(bitmap);
    pictures.loadLoose(file, bitmap);
    return bitmap;
}

} // namespace

// ---- mohuAddFriendItems ----

mohuAddFriendItems::mohuAddFriendItems(ui::FixedList& list, ui::PictureKit& pictures)
    : IListElement("mohuAddFriendItems")
    , m_list(list)
    , m_pictures(pictures)
{
    loose(*this, pictures, "UI/friend/addFriendItemsBG.png", 0, 0, 450, 84);
    highlight = loose(*this, pictures, "UI/friend/addFriendSet.png", 0, 0, 450, 84);
    highlight->setVisible(false);
    badge = std::make_shared<ui::MxBitmap>();
    badge->setSize(75.3, 75.8);
    badge->setX(6);
    badge->setY(4);
    addChild(badge);
    txt = ui::DastroComponent::addTextField(
        this, {.x = 100, .y = 30, .width = 330, .size = 18, .color = 0x000000});
    setMouseChildren(false);
    setButtonMode(true);
    // A row without data ignores taps. Otherwise it lights itself and dispatches the pick on the
    // owning list, where the mediator listens; darkening the previous row is left to pick().
    m_taps.watch(*this, *this, [this] {
        if (!m_row.isObject())
            return;
        setBG(true);
        SearchPickEvent out(this);
        m_list.dispatchEvent(out);
    });
}

void mohuAddFriendItems::setValue(const Value& row)
{
    m_row = row.isObject() ? row : Value();
    txt->setText(
        shell::readText(m_row, "friendName") + "         Lv." + shell::readText(m_row, "friendLevel"));
    // A new holder replaces the old one for each value, so a picture still loading for the
    // previous club ends in a bitmap that is off the display list.
    if (badge->parent())
        removeChild(badge.get());
    badge = std::make_shared<ui::MxBitmap>();
    badge->setSize(75.3, 75.8);
    badge->setX(6);
    badge->setY(4);
    // Index 2 puts the badge back above the background (0) and the highlight (1) and below the
    // text; a plain addChild() would put it over the text.
    addChildAt(badge, 2);
    const std::string file = shell::readText(m_row, "friendImage");
    if (!file.empty())
        m_pictures.loadLoose("bisaiduihui/" + file, badge);
    // New data starts unpicked, so a caller that wants a row lit must call setBG(true) after
    // filling the list, as onSearched() does.
    setBG(false);
}

void mohuAddFriendItems::setBG(bool on)
{
    highlight->setVisible(on);
}

bool mohuAddFriendItems::highlighted() const
{
    return highlight->visible();
}

std::string mohuAddFriendItems::uid() const
{
    return shell::readText(m_row, "friendUUid");
}

// ---- mohuAddFriendFrame ----

mohuAddFriendFrame::mohuAddFriendFrame(ui::PictureKit& pictures)
    : Sprite("mohuAddFriendFrame")
    , m_pictures(pictures)
{
    setName(std::string(names::search));
    ui::GDI::drawAlert_Smaller(graphics(), 0, 0, kWidth, kHeight);
    loose(*this, pictures, "UI/friend/addFriendBG.png", 14, 56, kWidth - 28, kHeight - 70);
    loose(*this, pictures, "UI/friend/addFriendTitle.png", (kWidth - 180) / 2, 8, 180, 40);
    auto inputBack = std::make_shared<platform::display::Sprite>();
    inputBack->graphics().beginFill(0xFFFFFF, 1);
    inputBack->graphics().drawRect(30, 70, 320, 34);
    inputBack->graphics().endFill();
    addChild(inputBack);
    txt_name = ui::DastroComponent::addInputTextField(this,
        {.x = 36, .y = 75, .width = 308, .height = 26, .size = 18, .color = 0x000000, .maxChars = kMaxChars});
    txt_name->setName(std::string(names::searchName));
    btn_SouSuo = ui::DastroComponent::createButton(this,
        {.x = 362,
            .y = 65,
            .width = 124,
            .height = 45,
            .skin = "btn1",
            .label = "搜索",
            .size = 20,
            .color = 0x000000});
    btn_SouSuo->setName(std::string(names::searchButton));
    scroll
        = std::make_shared<ui::ScrollSpriteContainer>(kScrollWidth, kScrollHeight, kScrollWidth - 14, 2, 320);
    scroll->setName("scroll");
    scroll->setX(kScrollX);
    scroll->setY(kScrollY);
    addChild(scroll);
    btn_AddFriend = ui::DastroComponent::createButton(this,
        {.x = 50,
            .y = kHeight - 66,
            .width = 167,
            .height = 54,
            .skin = "tanChuKuang",
            .label = "添加好友",
            .size = 20});
    btn_AddFriend->setName(std::string(names::searchAdd));
    btn_QuXiao = ui::DastroComponent::createButton(this,
        {.x = kWidth - 50 - 167,
            .y = kHeight - 66,
            .width = 167,
            .height = 54,
            .skin = "tanChuClear",
            .label = "关闭",
            .size = 20});
    btn_QuXiao->setName(std::string(names::searchClose));
}

void mohuAddFriendFrame::clear()
{
    txt_name->setText("");
    dropResults();
}

void mohuAddFriendFrame::dropResults()
{
    // The rows are let go here and the scroll container is emptied after them; a pointer got
    // earlier from rowAt() must not be used after this.
    if (fix) {
        fix->clear();
        fix->listElementArr.clear();
        fix.reset();
    }
    scroll->addContainer(nullptr);
}

void mohuAddFriendFrame::showResults(const Value& rows)
{
    dropResults();
    // Anything but an array counts as no rows. Rows are 87 apart and 84 high, so three end at 2 *
    // 87 + 84 = 258 within the 324 window, and a fourth, ending at 345, needs scrolling.
    const size_t n = rows.isArray() ? rows.length() : 0;
    fix = std::make_shared<ui::FixedList>(1, double(n), 0, mohuAddFriendItems::kRowStep);
    fix->build(
        [this](ui::FixedList& owner) { return std::make_shared<mohuAddFriendItems>(owner, m_pictures); });
    fix->setDataProvider(rows);
    scroll->addContainer(fix);
}

mohuAddFriendItems* mohuAddFriendFrame::rowAt(size_t index) const
{
    if (!fix || index >= fix->listElementArr.size() || int(index) >= fix->length())
        return nullptr;
    return static_cast<mohuAddFriendItems*>(fix->listElementArr[index].get());
}

// ---- JiBenTianJiaMed ----

JiBenTianJiaMed::JiBenTianJiaMed(ui::ModuleContext& context, std::shared_ptr<mohuAddFriendFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
    addInterest(shell::ActionCollection::ADDFriend);
}

void JiBenTianJiaMed::onRegister()
{
    mohuAddFriendFrame& popup = frame();
    listen(popup, platform::Event::ADDED_TO_STAGE, &JiBenTianJiaMed::onShown);
    listen<MouseEvent>(*popup.btn_SouSuo, MouseEvent::CLICK, [this](MouseEvent&) { onSearch(); });
    // Enter in the name field searches as the button does.
    listen<KeyboardEvent>(*popup.txt_name, KeyboardEvent::KEY_DOWN, [this](KeyboardEvent& event) {
        if (event.keyCode() == platform::display::Keyboard::ENTER)
            onSearch();
    });
    listen<MouseEvent>(*popup.btn_AddFriend, MouseEvent::CLICK, [this](MouseEvent&) { onAdd(); });
    listen<MouseEvent>(*popup.btn_QuXiao, MouseEvent::CLICK,
        [](MouseEvent&) { shell::Application::interese()->popupManager().removeAllPopUp(); });
}

void JiBenTianJiaMed::onRemove()
{
    m_search.cancelAll();
    if (frame().parent())
        shell::Application::interese()->popupManager().removePopUp(&frame());
}

void JiBenTianJiaMed::handleAction(shell::Action& action)
{
    if (action.type() == shell::ActionCollection::ADDFriend)
        shell::Application::interese()->popupManager().addPopUp(framePtr());
}

void JiBenTianJiaMed::onShown(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    // Raising the counter sets this opening apart from add requests already sent: one sent in
    // opening 3 and answered in opening 4 no longer matches in onAdded(). m_currItems is reset
    // along with frame().clear(), which drops the rows it points into.
    ++m_opening;
    m_search.cancelAll();
    m_arrUid.clear();
    _userUid.clear();
    m_currItems = nullptr;
    frame().clear();
}

void JiBenTianJiaMed::onSearch()
{
    const std::string name = frame().txt_name->text();
    if (name.empty()) {
        ui::AlertManager::showAlertMessage("请输入要搜索的球队名称或关键字");
        return;
    }
    // The target is emptied as soon as the search goes out, so an add pressed before the answer
    // gets the no-target message instead of adding a club of the old list. An empty name returns
    // above and leaves the target as it was.
    _userUid.clear();
    // Cancelling before the new callback is wrapped keeps only this search live; the other order
    // would cancel the new one as well.
    m_search.cancelAll();
    requestSearch(m_context.gateway, name,
        callbacks().wrap(m_search.wrap([this](Search search) { onSearched(search); })));
}

void JiBenTianJiaMed::onSearched(const Search& search)
{
    ++m_answers;
    switch (search.result) {
    case SearchResult::Found:
        break;
    case SearchResult::Incomplete:
        ui::AlertManager::showAlertMessage("请求失败，参数不全");
        return;
    case SearchResult::Failed:
        ui::AlertManager::showAlertMessage("请求失败，请稍后再试");
        return;
    case SearchResult::Ignored:
        return;
    }
    if (search.rows.length() == 0) {
        // The last results stay and can still be picked; the target stays empty until then.
        ui::PromptText::show("没有搜索到符合条件的球队");
        return;
    }
    // A list of exactly kSearchFull rows is taken as cut short; it is still shown.
    if (search.rows.length() == kSearchFull)
        ui::PromptText::show("搜索结果过多，只显示部分搜索结果");
    // showResults() drops the old rows, so m_currItems is cleared before pick() could reach for
    // it. The list object is new each time, which is why the pick listener is added here and not
    // in onRegister().
    frame().showResults(search.rows);
    m_currItems = nullptr;
    listen(*frame().fix, SearchPickEvent::SET_CLICK, &JiBenTianJiaMed::onPick);
    // The first club is picked without touching the add button.
    if (auto* first = frame().rowAt(0)) {
        first->setBG(true);
        m_currItems = first;
        _userUid = first->uid();
    }
}

void JiBenTianJiaMed::onPick(platform::Event& event)
{
    auto* picked = dynamic_cast<SearchPickEvent*>(&event);
    if (picked && picked->item)
        pick(picked->item);
}

void JiBenTianJiaMed::pick(mohuAddFriendItems* item)
{
    if (m_currItems && m_currItems != item)
        m_currItems->setBG(false);
    m_currItems = item;
    item->setBG(true);
    _userUid = item->uid();
    // Say A was added in this opening: picking A keeps the button grey, picking B enables it, and
    // going back to A greys it again.
    frame().btn_AddFriend->setEnable(!added(_userUid));
}

bool JiBenTianJiaMed::added(const std::string& uid) const
{
    return std::find(m_arrUid.begin(), m_arrUid.end(), uid) != m_arrUid.end();
}

void JiBenTianJiaMed::onAdd()
{
    if (_userUid.empty()) {
        ui::AlertManager::showAlertMessage("没有目标好友，请确定是否存在该好友");
        return;
    }
    // Uid and opening are copied because both members can change before the answer comes. This
    // callback is not part of m_search, so a new search or a reopening does not cancel the add's
    // answer.
    const std::string uid = _userUid;
    const uint64_t opening = m_opening;
    requestAddFriend(m_context.gateway, {uid},
        callbacks().wrap([this, uid, opening](AddFriend reply) { onAdded(reply, uid, opening); }));
}

void JiBenTianJiaMed::onAdded(const AddFriend& reply, const std::string& uid, uint64_t opening)
{
    ++m_answers;
    // The parent test covers a pop-up that was closed and not reopened, where the counter still
    // matches.
    const bool sameOpening = opening == m_opening && frame().parent();
    if (reply.result == AddResult::Added) {
        // The server has made the friend: the drawer and the missions hear of it, open or not.
        ui::PromptText::show("添加好友成功。");
        dispatchAction(shell::ActionCollection::ADDFriendSucc, reply.rows);
        shell::EventBus::dispatchEvent(shell::ActionCollection::UPTASK);
        if (sameOpening)
            m_arrUid.push_back(uid);
        frame().btn_AddFriend->setEnable(false);
        return;
    }
    if (const std::string message = addMessage(reply.result); !message.empty())
        ui::AlertManager::showAlertMessage(message);
    // Only a Failed answer for the opening on display resets the pop-up; after other refusals the
    // results and the target stay, so the user can pick again.
    if (reply.result == AddResult::Failed && sameOpening) {
        frame().clear();
        _userUid.clear();
        m_currItems = nullptr;
    }
}

} // namespace friends
