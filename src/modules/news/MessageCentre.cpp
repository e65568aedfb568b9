/*
 * Runs the message screen, with one tab for match messages and one for system messages.
 * MessageTabMed holds the cycle both tabs share: selecting a tab builds an empty list, attaches
 * the row listeners and sends the request, and leaving it cancels the request and drops the list.
 * The two mediators derived from it add what happens on showing and on a row's event. A match row
 * fetches a stored report and passes it on through two actions; a system row shows a notice or
 * answers a friend request, and is then marked as read. The mediators have to be registered before
 * a tab is selected, since the selection is what starts the first request.
 */
#include "modules/news/MessageCentre.h"

#include "modules/news/names.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/Reply.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"
#include "ui/tabs/TabEvent.h"

namespace news {

using platform::Value;
using platform::display::MouseEvent;
using shell::Step;

namespace {

// Shared by the scroll container and the separator lines, so that the lines keep to the rows when
// the list is moved.
constexpr double kListX = 6;
constexpr double kListY = 18;

} // namespace

// The pages.

MessagePage::MessagePage(std::string_view qualifiedName, RowMaker makeRow)
    : TabContainer(qualifiedName)
    , m_makeRow(std::move(makeRow))
{
    // Added first so that it lies beneath the rows. It has no picture until drawPanel is called.
    m_panel = std::make_shared<platform::display::Bitmap>();
    addChild(m_panel);
    scroll = std::make_shared<ui::ScrollSpriteContainer>(926, 394, 900, 10, 375);
    scroll->setX(kListX);
    scroll->setY(kListY);
    addChild(scroll);
}

void MessagePage::drawPanel(std::string_view picture)
{
    ui::showPicture(*m_panel, picture, 902, 436);
}

// The page's own m_makeRow decides which class of row fills the list. MessageTabMed calls this
// before it sends the request, to have a list to listen on.
std::shared_ptr<ui::FixedList> MessagePage::newList()
{
    dropList();
    fix = std::make_shared<ui::FixedList>(1, kRows, 0, MessageRow::kRowStep);
    fix->build(m_makeRow);
    return fix;
}

// Fills the list that is already there instead of making a new one, because the listeners put on
// it in MessageTabMed::show would be lost with it. An empty array counts as a list and gets no
// separators; a value that is no array gives the empty page with its lines.
void MessagePage::showRows(const Value& rows)
{
    clearSeparators();
    if (!fix)
        newList();
    if (!rows.isArray()) {
        fix->setDataProvider(Value::array());
        // Each line lies 2 px above the start of the next row's place: the first at 18 + kRowStep
        // - 2.
        for (int i = 0; i < kEmptySeparators; ++i)
            m_separators.push_back(
                ui::addPicture(*this, "NewsElementsBG", kListX, kListY + MessageRow::kRowStep * (i + 1) - 2));
    } else {
        fix->setDataProvider(rows);
    }
    scroll->addContainer(fix);
}

// The separators go first, even when there is no list. Both leaving the tab and removing the
// mediator end here, so a call with nothing left to drop has to pass quietly.
void MessagePage::dropList()
{
    clearSeparators();
    if (!fix)
        return;
    fix->clear();
    fix->listElementArr.clear();
    fix.reset();
    scroll->addContainer(nullptr);
}

void MessagePage::clearSeparators()
{
    for (const auto& line : m_separators)
        removeChild(line.get());
    m_separators.clear();
}

// The list is built with kRows before the messages are known, so an element can exist without a
// message; length() is tested for that reason.
MessageRow* MessagePage::rowAt(size_t index) const
{
    if (!fix || index >= fix->listElementArr.size() || int(index) >= fix->length())
        return nullptr;
    return static_cast<MessageRow*>(fix->listElementArr[index].get());
}

BiSaiFrame::BiSaiFrame()
    : MessagePage(kQualifiedName, [](ui::FixedList& list) { return std::make_shared<BiSaiElements>(list); })
{
    drawPanel("NewsBisaiBG");
}

XiTongFrame::XiTongFrame()
    : MessagePage(kQualifiedName, [](ui::FixedList& list) { return std::make_shared<XiTongElements>(list); })
{
}

NewsFrame::NewsFrame()
    : Canvas(kQualifiedName)
{
    setName(std::string(names::newsFrame));
    ui::addPicture(*this, "TongYongBg");
    auto bar = ui::addPicture(*this, "downBarBG", 26, 554);
    bar->setWidth(912);
    // The pages are made here, before the tabs that hold them; NewsFacede later gives the same two
    // pages to their mediators.
    bisai = std::make_shared<BiSaiFrame>();
    xitong = std::make_shared<XiTongFrame>();
    tabs = std::make_shared<ui::TabNavigator>(0, 36);
    tabs->setX(29);
    tabs->setY(82);
    BiSiTab
        = std::make_shared<ui::Tab>(std::string(names::matchTab), bisai, 132, 36, "tab1", 0x009900, 0xFFFFFF);
    XiTongTab = std::make_shared<ui::Tab>(
        std::string(names::systemTab), xitong, 132, 36, "tab1", 0x009900, 0xFFFFFF);
    tabs->addTab(BiSiTab, 0);
    tabs->addTab(XiTongTab, 0);
    addChild(tabs);
    btn_back = ui::DastroComponent::createButton(
        this, {.x = 38, .y = 553, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName(std::string(names::newsBack));
}

// The screen's mediator.

NewsMed::NewsMed(ui::ModuleContext& context, std::shared_ptr<NewsFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void NewsMed::onRegister()
{
    shell::Application::interese()->mainFrame()->addChild(framePtr());
    listen(*frame().btn_back, MouseEvent::CLICK, &NewsMed::onBack);
}

// The two steps go to the navigator in one call, closing this screen ahead of starting the main
// one.
void NewsMed::onBack(platform::Event&)
{
    m_context.navigator.go(
        {Step::closerFacade(NewsFacede::kField), Step::startFacade("mainInterFaceFacade")});
}

// The tabs' mediators.

template <class Page>
MessageTabMed<Page>::MessageTabMed(
    std::string name, ui::ModuleContext& context, std::shared_ptr<Page> page, MessageList::Kind kind)
    : shell::MediatorOf<Page>(std::move(name), std::move(page))
    , m_context(context)
    , m_kind(kind)
{
}

// The this-> in these methods is required: the base class depends on Page, so its members are not
// found by plain name.
template <class Page> void MessageTabMed<Page>::onRegister()
{
    this->listen(this->frame(), ui::TabEvent::TAB_SELECTED, &MessageTabMed::show);
    this->listen(this->frame(), ui::TabEvent::TAB_REMOVED, &MessageTabMed::leave);
}

template <class Page> void MessageTabMed<Page>::onRemove()
{
    m_listAsk.cancelAll();
    m_rowEars.clear();
    this->frame().dropList();
}

// Starts from nothing each time the tab is selected. The listeners are attached to the new list
// before the request goes out, and cancelling the previous request keeps its reply from filling
// this list.
template <class Page> void MessageTabMed<Page>::show(platform::Event& event)
{
    if (event.target() != &this->frame())
        return;
    m_listAsk.cancelAll();
    m_rowEars.clear();
    auto list = this->frame().newList();
    for (auto type : {NewsEvent::LOOKUP, NewsEvent::TONG_YI, NewsEvent::JU_JUE})
        m_rowEars.push_back(
            list->template addEventListener<NewsEvent>(type, [this](NewsEvent& row) { onRowEvent(row); }));
    onShown();
    requestMessages(
        m_context.gateway, m_kind, this->callbacks().wrap(m_listAsk.wrap([this](MessageList reply) {
            // A reply that is not listed passes an empty Value, which is no array, so showRows
            // draws the empty page. Both outcomes count as drawn.
            this->frame().showRows(reply.listed ? reply.rows : Value());
            ++m_drawn;
        })));
}

// Without the cancel, a late reply would reach showRows, which builds a new list when there is
// none, on a page that is no longer selected.
template <class Page> void MessageTabMed<Page>::leave(platform::Event& event)
{
    if (event.target() != &this->frame())
        return;
    m_listAsk.cancelAll();
    m_rowEars.clear();
    this->frame().dropList();
}

// The template's methods are defined in this source file, so they exist for other files only
// through these two lines. A third kind of page needs a line of its own.
template class MessageTabMed<BiSaiFrame>;
template class MessageTabMed<XiTongFrame>;

BiSaiMed::BiSaiMed(ui::ModuleContext& context, std::shared_ptr<BiSaiFrame> page)
    : MessageTabMed(std::string(kName), context, std::move(page), MessageList::Kind::Match)
{
}

// Overriding hides the shared registration, so it has to be called here, or the tab events would
// never reach show and leave.
void BiSaiMed::onRegister()
{
    MessageTabMed::onRegister();
    m_context.calls.titleBar().changStatus("消息");
}

// Enters this screen as nextFacade when the tab is shown, ahead of any report being opened from
// it.
void BiSaiMed::onShown()
{
    shell::FacadeCollection::nextFacade = shell::FacadeCollection::byField(NewsFacede::kField);
}

void BiSaiMed::onRowEvent(NewsEvent& event)
{
    if (event.type() == NewsEvent::LOOKUP)
        look_up(event);
}

// A report that was not found gets a message; other failures end silently. A found one goes out as
// two actions carrying the same body, TheResultALLHave before GOMatchResult. The wrap ties the
// reply to this mediator, unlike the friend answer in XiTongMed.
void BiSaiMed::look_up(const NewsEvent& event)
{
    requestReport(m_context.gateway, event._obj["messageType"], event._obj["messageUUid"],
        callbacks().wrap([this](StoredReport report) {
            if (report.result == ReportResult::NotFound)
                return ui::AlertManager::showAlertMessage(kReportNotFound, "提示");
            if (report.result != ReportResult::Found)
                return;
            dispatchAction(shell::ActionCollection::TheResultALLHave, report.body);
            dispatchAction(shell::ActionCollection::GOMatchResult, report.body);
        }));
}

XiTongMed::XiTongMed(ui::ModuleContext& context, std::shared_ptr<XiTongFrame> page)
    : MessageTabMed(std::string(kName), context, std::move(page), MessageList::Kind::System)
{
}

void XiTongMed::onRegister()
{
    MessageTabMed::onRegister();
    m_context.calls.titleBar().changStatus("消息");
}

// The system page gets no picture in its constructor, so its panel is drawn when the tab is shown.
void XiTongMed::onShown()
{
    frame().drawOwnPanel();
}

// The list listens for three event types, so whatever is not LOOKUP here is an acceptance or a
// refusal.
void XiTongMed::onRowEvent(NewsEvent& event)
{
    const Value message = event._obj;
    XiTongElements* row = event.row;
    if (event.type() == NewsEvent::LOOKUP) {
        ui::AlertManager::showAlertMessage(shell::readText(message, "messageContent"), "系统公告");
        return upState(row, message);
    }
    const Answer answer = event.type() == NewsEvent::TONG_YI ? Answer::Accept : Answer::Refuse;
    // A refusal is confirmed at once, without waiting for the server; an acceptance shows nothing
    // until the reply.
    if (answer == Answer::Refuse)
        ui::PromptText::show("你拒绝了对方的好友请求.");
    // The message is marked as read as soon as the player answers, whatever the server then
    // replies. The reply's handler captures the answer alone, not this mediator or the row, so it
    // can run after both are gone.
    upState(row, message);
    // The answer counts once the server has it, whatever the screen does meanwhile.
    requestAnswer(m_context.gateway, message["otherUUid"], answer, [answer](AnswerResult result) {
        const std::string text = answerText(answer, result);
        if (!text.empty())
            ui::PromptText::show(text);
    });
}

// The row may be null, in which case only the request to mark the message is sent.
void XiTongMed::upState(XiTongElements* row, const Value& message)
{
    if (row)
        row->setState();
    markRead(m_context.gateway, message["messageType"], message["messageUUid"]);
}

// The module.

NewsFacede::NewsFacede(ui::ModuleContext& context)
    : Facade(std::string(kField))
    , m_context(context)
{
}

// NewsFrame's constructor makes the two pages, so it has to run before the mediators that take
// them. Both top frames are put into m_own, through which dispose takes them away.
void NewsFacede::onInit()
{
    m_frame = std::make_shared<NewsFrame>();
    matchResultFrame = std::make_shared<MatchResultTabFrame>(m_context.pictures.bitmapLoader());
    m_own.add(m_frame);
    m_own.add(matchResultFrame);
    m_newsMed = std::make_shared<NewsMed>(m_context, m_frame);
    m_bisaiMed = std::make_shared<BiSaiMed>(m_context, m_frame->bisai);
    m_report = std::make_shared<ReportPages>(m_context, kField, matchResultFrame, m_own);
    m_xitongMed = std::make_shared<XiTongMed>(m_context, m_frame->xitong);
}

void NewsFacede::onStart()
{
    registerMediator(m_newsMed);
    registerMediator(m_bisaiMed);
    registerMediator(m_report->detail);
    registerMediator(m_report->mine);
    registerMediator(m_report->mineBuff);
    registerMediator(m_report->enemy);
    registerMediator(m_report->enemyBuff);
    registerMediator(m_xitongMed);
    // Has to stay last: the selection raises the event that BiSaiMed::show answers, and a mediator
    // not yet registered would miss it, leaving the page without its request.
    m_frame->tabs->setSelected(m_frame->BiSiTab);
}

// The frames stay where they are if disposeMediators reports false; otherwise they go after their
// mediators.
void NewsFacede::dispose()
{
    if (!disposeMediators())
        return;
    m_own.removeAll();
}

} // namespace news
