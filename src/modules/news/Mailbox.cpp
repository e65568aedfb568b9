/*
 * Draws the mailbox pop-up and runs its requests. XinWenFacade builds one frame and one mediator
 * and registers that same mediator at each start; registering puts the frame on the stage, and the
 * event this raises starts a showing. From there a titles reply builds the left list, selecting a
 * row asks for its letter, and the letter's reply builds the pane. Rows and pane never call the
 * mediator: they dispatch a LineupShowEvent on the list that holds them, and XinWenMed listens
 * there. Because m_selected points into the title list, it and the list listeners are cleared
 * before a list is dropped.
 */
#include "modules/news/Mailbox.h"

#include "data/ClientData.h"
#include "modules/news/Report.h"
#include "modules/news/names.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/FacadeCollection.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/Reply.h"
#include "shell/language/LanguageRunner.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "shell/root/PopupManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace news {

using platform::Value;
using platform::display::MouseEvent;
using shell::FacadeCollection;
using ui::DastroComponent;

namespace {

constexpr uint32_t kText = 0x1B1B1B;
// The second area starts where the first ends, 50 + 204 = 254, so a change to kTabHeight has to
// move the second top as well.
constexpr double kTabTop[] = {50, 254};
constexpr double kTabHeight = 204;
constexpr std::string_view kWelcome
    = "欢迎来到新闻界面！\n点击左侧新闻标题可以查看相关新闻,新闻保存7天，7天后自动删除\n"
      "在奖励界面可以查看领取联赛、日常赛事等获得的奖励,奖励领取后邮件保存7天，7天后自动删除";

// The height given here is only a start. The field sizes itself to its text, so callers set the
// text first and read height() afterwards to place what stands below it.
std::shared_ptr<platform::display::TextField> wrapped(
    platform::display::DisplayObjectContainer& parent, double x, double y, double width, double size = 16)
{
    auto field = DastroComponent::addMultiLineTextField(&parent,
        {.x = x,
            .y = y,
            .width = width,
            .height = size + 8,
            .size = size,
            .color = kText,
            .type = ui::FieldType::Dynamic});
    field->setAutoSize(platform::display::AutoSize::Left);
    return field;
}

// Takes the caller's own pointer by reference and leaves it null, so a second call does nothing.
// The cells are released and the list is taken off its parent before the pointer goes.
void drop(std::shared_ptr<ui::FixedList>& list)
{
    if (!list)
        return;
    list->clear();
    list->listElementArr.clear();
    if (auto* parent = list->parent())
        parent->removeChild(list.get());
    list.reset();
}

} // namespace

// The picture is a relative path; wupinItems puts the resource path before it. Ids 1 to 4 are
// answered before the item table is asked, so a table row under one of those ids has no effect
// here.
RewardLook rewardLook(int baseId)
{
    switch (baseId) {
    case 1:
        return {"资金", "items/zijin.png"};
    case 2:
        return {"经验", "items/jingyan.png"};
    case 3:
        return {"能量", ""};
    case 4:
        return {"声望", "items/shengwang.png"};
    default:
        break;
    }
    if (const auto* row = data::ClientData::shared().getItemByID(std::to_string(baseId)))
        return {std::string(row->name), "items/" + std::string(row->icon)};
    platform::log::debug("news", "reward ", baseId, " is not in the item table; its cell shows the id alone");
    return {std::to_string(baseId), ""};
}

// A trailing ";" gives an extra blank line and an empty message still gives one break: "a;b"
// becomes "a\nb\n", "a;" becomes "a\n\n", and "" becomes "\n".
std::string letterLines(std::string_view message)
{
    std::string out;
    size_t from = 0;
    while (true) {
        const size_t cut = message.find(';', from);
        out.append(message.substr(from, cut == std::string_view::npos ? std::string_view::npos : cut - from));
        out += '\n';
        if (cut == std::string_view::npos)
            return out;
        // After a closing ";" this equals the message's size, which substr accepts as an empty
        // piece; the next find then returns npos and ends the loop.
        from = cut + 1;
    }
}

// A title row.

XinWenItems::XinWenItems(ui::FixedList& list)
    : IListElement("XinWenItems")
    , m_list(list)
{
    // Children are drawn in the order they are added, so the highlight has to come after the
    // background and before the marks and the title, which it would otherwise tint.
    background = ui::addPicture(*this, "xinwen_xiaoxiBG");
    highlight = std::make_shared<platform::display::Shape>();
    highlight->graphics().beginFill(0xFFE08A, 0.45);
    highlight->graphics().drawRect(0, 0, 239, kLetterHeight);
    highlight->graphics().endFill();
    highlight->setVisible(false);
    addChild(highlight);
    readMark = ui::addPicture(*this, "newsWeiDu", 6, 24);
    attachment = ui::addPicture(*this, "fujian", 38, 28);
    txt_name = DastroComponent::addMultiLineTextField(this,
        {.x = 62,
            .y = 12,
            .width = 136,
            .height = 46,
            .size = 14,
            .color = kText,
            .type = ui::FieldType::Dynamic});
    kindMark = ui::addPicture(*this, "xinwen_xt_icon", 200, 22);
    m_click = addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent& event) { onTap(event); });
}

// Lays the row out anew for whichever kind it gets: type 0 is a date, other types are letters. A
// value that is no object becomes an empty one, so the reads below always have an object to work
// on. The row also comes out unselected.
void XinWenItems::setValue(const Value& row)
{
    m_row = row.isObject() ? row : Value::object();
    const int type = shell::readInt(m_row, "type");
    m_date = type == 0;
    setState(false);
    ui::showPicture(*background, m_date ? "xinwen_riqiBG" : "xinwen_xiaoxiBG");
    readMark->setVisible(!m_date);
    // The attachment mark stands for something still to be received: it goes once "receive" is
    // true.
    attachment->setVisible(!m_date && !shell::readBool(m_row, "receive"));
    kindMark->setVisible(!m_date);
    txt_name->setHtmlText(shell::readText(m_row, "name"));
    // A date has no marks to its left or right, so its text moves to the edge and takes nearly the
    // whole width of the row.
    if (m_date) {
        txt_name->setX(10);
        txt_name->setY(4);
        txt_name->setWidth(220);
        setMouseChildren(false);
        return;
    }
    // The same place and width as in the constructor, set again in case this row last showed a
    // date.
    txt_name->setX(62);
    txt_name->setY(12);
    txt_name->setWidth(136);
    ui::showPicture(*readMark, shell::readBool(m_row, "read") ? "newsYiDu" : "newsWeiDu");
    // Type 2 and type 3 have their own icons; each other letter type falls back to the xt icon.
    ui::showPicture(*kindMark,
        type == 2       ? "xinwen_rs_icon"
            : type == 3 ? "xinwen_ls_icon"
                        : "xinwen_xt_icon");
}

void XinWenItems::setState(bool selected)
{
    m_selected = selected;
    highlight->setVisible(selected);
}

// Changes the picture alone. The "read" field in m_row stays as the reply gave it, so a later
// setValue with the same data goes by that field again.
void XinWenItems::setIcon()
{
    ui::showPicture(*readMark, "newsYiDu");
}

void XinWenItems::onTap(platform::Event&)
{
    // Date rows have nothing to open, and a row that setValue has not filled yet has no title or
    // time to ask with.
    if (m_date || !m_row.isObject())
        return;
    // Dispatched on the list rather than on the row, so one listener serves all titles. The row
    // pointer travels along so that the mediator can highlight this very row without searching for
    // it.
    LineupShowEvent out(LineupShowEvent::CLICK_LINEUP, m_row);
    out.row = this;
    m_list.dispatchEvent(out);
}

// A reward cell.

wupinItems::wupinItems(ui::FixedList&, ui::BitmapDataLoader* loader)
    : IListElement("wupinItems")
    , m_loader(loader)
{
    picture = std::make_shared<ui::MxBitmap>();
    picture->setSize(100, 100);
    picture->setX(30);
    addChild(picture);
    ui::addPicture(*this, "xinwen_nameBG", 5, 104);
    txt_name = DastroComponent::addTextField(this,
        {.x = 5,
            .y = 108,
            .width = 150,
            .size = 14,
            .color = kText,
            .autoSize = platform::display::AutoSize::Center});
}

// The label joins name and count, so baseId 1 with itemNumber 500 reads "资金×500".
void wupinItems::setValue(const Value& reward)
{
    const RewardLook look = rewardLook(shell::readInt(reward, "baseId"));
    txt_name->setText(look.name + "×" + shell::readText(reward, "itemNumber"));
    // Cleared before loading, so that a reused cell does not keep the previous reward's picture
    // while the new one loads, or for good when the id has no picture or there is no loader.
    picture->setBitmapData(nullptr);
    if (m_loader && !look.picture.empty())
        m_loader->load(shell::GameConfig::resourcePath + look.picture, picture);
}

// The content pane.

JiangLiItems::JiangLiItems(ui::FixedList& list, ui::BitmapDataLoader* loader)
    : IListElement("JiangLiItems")
    , m_list(list)
    , m_loader(loader)
{
    header = std::make_shared<platform::display::Bitmap>();
    addChild(header);
    txt_time = DastroComponent::addTextField(
        this, {.x = 12, .y = 44, .width = 200, .size = 14, .color = 0x555555});
    txt_message = wrapped(*this, 12, 72, kNewsTextWidth);
    txt_athor = DastroComponent::addMultiLineTextField(this,
        {.x = 12,
            .y = 0,
            .width = kNewsTextWidth,
            .height = 24,
            .size = 16,
            .color = kText,
            .align = ui::Align::Right,
            .type = ui::FieldType::Dynamic});
    btn_chakan = DastroComponent::createButton(this,
        {.x = 360,
            .y = 40,
            .width = 104,
            .height = 40,
            .skin = "btn7",
            .label = shell::LanguageRunner::getLanguageText("CHA_KAN"),
            .size = 18,
            .color = 0});
    btn_chakan->setName("btn_chakan");
    btn_lingqu = DastroComponent::createButton(this,
        {.x = 350,
            .y = 60,
            .width = 110,
            .height = 44,
            .skin = "btn1",
            .label = "领取",
            .size = 20,
            .color = 0});
    btn_lingqu->setName("btn_lingqu");
    // Both handlers read m_content at the time of the tap, so they act on the letter shown then.
    // The report's keys sit one level down, in "content", and are renamed here to the messageType
    // and messageUUid that the report request takes.
    m_taps.push_back(btn_chakan->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) {
        const Value& content = m_content["content"];
        Value report = Value::object();
        report.set("messageType", content["battletype"]);
        report.set("messageUUid", content["battleuuid"]);
        LineupShowEvent out(LineupShowEvent::CHA_KAN, report);
        m_list.dispatchEvent(out);
    }));
    // Passes the whole letter, since the claim needs its "serialnumber", which lies at the top
    // level.
    m_taps.push_back(btn_lingqu->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) {
        LineupShowEvent out(LineupShowEvent::CLICK_LINEUP, m_content);
        m_list.dispatchEvent(out);
    }));
}

// Blanks and hides the parts of both kinds first, so showNews and showReward only have to turn on
// what they use and nothing of the previous letter shows through. The two kinds are nested
// differently: a news letter's fields lie inside "content", a reward letter's at the top level.
void JiangLiItems::setValue(const Value& content)
{
    m_content = content.isObject() ? content : Value::object();
    drop(rewards);
    for (auto* part : {txt_time.get(), txt_message.get(), txt_athor.get()})
        part->setText("");
    btn_chakan->setVisible(false);
    btn_lingqu->setVisible(false);
    header->setBitmapData(nullptr);
    switch (shell::readInt(m_content, "type")) {
    case 1:
        return showNews(m_content["content"]);
    case 2:
        return showReward();
    default:
        // A kind the mailbox does not know: the pane stays empty.
        return;
    }
}

void JiangLiItems::showNews(const Value& content)
{
    ui::showPicture(*header, "xinwen_neirong");
    txt_time->setText(shell::readText(content, "time"));
    txt_message->setY(72);
    txt_message->setWidth(kNewsTextWidth);
    txt_message->setText(letterLines(shell::readText(content, "message")));
    txt_athor->setText(shell::readText(content, "athor"));
    // Has to follow the message's setText, because the signature hangs below the wrapped text: a
    // message 100 px high puts it at 72 + 100 + 20 = 192.
    txt_athor->setY(txt_message->y() + txt_message->height() + 20);
    const Value& battle = content["battletype"];
    // Both an absent battletype and the value -1 mean there is no match to view. 0 counts as a
    // match, which is why -1 is the fallback for the read.
    btn_chakan->setVisible(!battle.isNullish() && shell::readInt(content, "battletype", -1) != -1);
}

// The text is narrower than in a news letter, since the claim button stands to its right from x
// 350. The order matters: the text is set before the grid is placed, as the grid starts 10 px
// below the text's final height.
void JiangLiItems::showReward()
{
    ui::showPicture(*header, "xinwen_jianli");
    txt_message->setY(44);
    txt_message->setWidth(kRewardTextWidth);
    txt_message->setText(shell::readText(m_content, "message"));
    const Value& list = m_content["neirongList"];
    // Without an array the grid is built from an empty one, so the letter still shows its text and
    // button.
    const Value items = list.isArray() ? list : Value::array();
    // Integer division rounded up, three cells to a row: 3 rewards give 5 / 3 = 1 row, 4 give 6 /
    // 3 = 2, and none give 2 / 3 = 0.
    const double rows = double((items.length() + 2) / 3);
    rewards = std::make_shared<ui::FixedList>(3, rows, wupinItems::kColumnStep, wupinItems::kRowStep);
    rewards->build(
        [loader = m_loader](ui::FixedList& owner) { return std::make_shared<wupinItems>(owner, loader); });
    rewards->setDataProvider(items);
    rewards->setX(4);
    rewards->setY(txt_message->y() + txt_message->height() + 10);
    addChild(rewards);
    btn_lingqu->setVisible(true);
    // The button stands on each reward letter, but it is enabled only while the letter's "lingqu"
    // is true.
    btn_lingqu->setEnable(shell::readBool(m_content, "lingqu"));
}

// Tests length() besides the array's size because the grid is laid out in whole rows: four rewards
// ask for two rows of three places, so a place can exist without a reward in it.
wupinItems* JiangLiItems::rewardAt(size_t index) const
{
    if (!rewards || index >= rewards->listElementArr.size() || int(index) >= rewards->length())
        return nullptr;
    return static_cast<wupinItems*>(rewards->listElementArr[index].get());
}

// The frame.

XinWenFrame::XinWenFrame(ui::BitmapDataLoader* loader)
    : Canvas(kQualifiedName)
    , m_loader(loader)
{
    setName(std::string(names::mailFrame));
    ui::GDI::drawAlert_Smaller(graphics(), 0, 0, kWidth, kHeight);
    ui::addPicture(*this, "xinwenBG", 12, 40);
    ui::addPicture(*this, "xinwen_title", 330, 4);
    // The tab captions belong to the pictures beneath. These sprites only need a filled shape to
    // catch the tap, and an alpha of 0.01 keeps it practically invisible.
    const auto tapArea = [this](double top, std::string_view name) {
        auto area = std::make_shared<platform::display::Sprite>();
        area->graphics().beginFill(0xFFFFFF, 0.01);
        area->graphics().drawRect(0, 0, 43, kTabHeight);
        area->graphics().endFill();
        area->setX(12);
        area->setY(top);
        area->setName(std::string(name));
        addChild(area);
        return area;
    };
    btn_xinwen = tapArea(kTabTop[0], "btn_xinwen");
    btn_jiangli = tapArea(kTabTop[1], "btn_jiangli");
    bmp_state = ui::addPicture(*this, "xinwen_jiantou", 56, kTabTop[0] + kTabHeight / 2 - 12);
    scrollBiaoqian = std::make_shared<ui::ScrollSpriteContainer>(240, 420, 240, 0, 420);
    scrollBiaoqian->setX(72);
    scrollBiaoqian->setY(50);
    addChild(scrollBiaoqian);
    // The width of 480 is three reward columns of wupinItems::kColumnStep, 3 × 160; a wider step
    // or a fourth column would not fit.
    scrollNeirong = std::make_shared<ui::ScrollSpriteContainer>(480, 407, 480, 0, 407);
    scrollNeirong->setX(318);
    scrollNeirong->setY(56);
    addChild(scrollNeirong);
    txt_message = DastroComponent::addMultiLineTextField(this,
        {.x = 330,
            .y = 150,
            .width = 440,
            .height = 150,
            .size = 16,
            .color = kText,
            .type = ui::FieldType::Dynamic});
    // The text is set once; from here on the mediator only shows or hides the field.
    txt_message->setText(std::string(kWelcome));
    txt_wujiangli = DastroComponent::addTextField(
        this, {.text = "暂无奖励！", .x = 150, .y = 220, .width = 100, .size = 18, .color = kText});
    txt_wujiangli->setVisible(false);
    btn_clear = DastroComponent::createButton(
        this, {.x = kWidth - 56, .y = 8, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_clear->setName(std::string(names::mailClose));
}

// Centres the arrow on the tab's area: 50 + 102 - 12 = 140 for news and 254 + 102 - 12 = 344 for
// rewards. The constructor uses the same sum for its first position.
void XinWenFrame::markTab(bool newsTab)
{
    bmp_state->setY(kTabTop[newsTab ? 0 : 1] + kTabHeight / 2 - 12);
}

// Works on an already empty frame too, as drop skips a null list. The pane is a second owner of
// the letter's element and has to be let go along with its list. Callers holding a row pointer, as
// XinWenMed does in m_selected, must forget it first.
void XinWenFrame::clearFix()
{
    drop(fixBiaoqian);
    drop(fixNeirong);
    pane.reset();
    scrollBiaoqian->addContainer(nullptr);
    scrollNeirong->addContainer(nullptr);
}

// Replaces the list, so listeners put on the previous one do not carry over; the new list is
// returned for the caller to attach its own.
std::shared_ptr<ui::FixedList> XinWenFrame::showTitles(const Value& rows)
{
    drop(fixBiaoqian);
    fixBiaoqian = std::make_shared<ui::FixedList>(1, double(rows.length()), 0, XinWenItems::kLetterHeight);
    fixBiaoqian->build([](ui::FixedList& owner) { return std::make_shared<XinWenItems>(owner); });
    fixBiaoqian->setDataProvider(rows);
    // Each row stands below the one before by that row's own height.
    double y = 0;
    // The list was built with one step for all rows, but dates are lower than letters. A date
    // followed by two letters ends up at 0, 37 and 106 instead of 0, 69 and 138.
    for (int i = 0; i < fixBiaoqian->length(); ++i) {
        auto* row = titleAt(size_t(i));
        row->setY(y);
        y += row->isDate() ? XinWenItems::kDateHeight : XinWenItems::kLetterHeight;
    }
    scrollBiaoqian->addContainer(fixBiaoqian);
    return fixBiaoqian;
}

// A list takes an array, so the single letter is wrapped in one. Going through a list gives the
// pane's buttons something to dispatch on, and the mediator has to listen anew after each call
// because the list is a new one.
std::shared_ptr<JiangLiItems> XinWenFrame::showContent(const Value& content)
{
    drop(fixNeirong);
    fixNeirong = std::make_shared<ui::FixedList>(1, 1, 0, 0);
    fixNeirong->build(
        [loader = m_loader](ui::FixedList& owner) { return std::make_shared<JiangLiItems>(owner, loader); });
    Value one = Value::array();
    one.push(content);
    fixNeirong->setDataProvider(one);
    pane = std::static_pointer_cast<JiangLiItems>(fixNeirong->listElementArr.front());
    scrollNeirong->addContainer(fixNeirong);
    return pane;
}

// Null when no titles are drawn or the index lies past the last one; onTitles relies on this to
// find out whether there is a second row.
XinWenItems* XinWenFrame::titleAt(size_t index) const
{
    if (!fixBiaoqian || index >= fixBiaoqian->listElementArr.size() || int(index) >= fixBiaoqian->length())
        return nullptr;
    return static_cast<XinWenItems*>(fixBiaoqian->listElementArr[index].get());
}

// The mediator.

XinWenMed::XinWenMed(ui::ModuleContext& context, std::shared_ptr<XinWenFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

// The listeners come before addPopUp, since that call brings the frame onto the stage; the other
// way round, the first showing would pass without onShown and stay without titles and working
// buttons.
void XinWenMed::onRegister()
{
    listen(frame(), platform::Event::ADDED_TO_STAGE, &XinWenMed::onShown);
    listen(frame(), platform::Event::REMOVED_FROM_STAGE, &XinWenMed::onHidden);
    shell::Application::interese()->popupManager().addPopUp(framePtr());
}

// Cancels both requests first so that a late reply cannot draw into the cleared frame. The parent
// test is needed because onClose may already have taken the pop-up away.
void XinWenMed::onRemove()
{
    m_titleAsk.cancelAll();
    m_contentAsk.cancelAll();
    m_shown.clear();
    m_listEars.clear();
    m_selected = nullptr;
    frame().clearFix();
    if (frame().parent())
        shell::Application::interese()->popupManager().removePopUp(&frame());
}

void XinWenMed::onShown(platform::Event& event)
{
    XinWenFrame& popup = frame();
    // Only the frame's own arrival starts a showing; the same event with a child as its target is
    // ignored.
    if (event.target() != &popup)
        return;
    FacadeCollection::closerFacade(FacadeCollection::byField(MatchOverFacade::kField)->id());
    m_shown.clear();
    m_shown.push_back(popup.btn_clear->addEventListener<MouseEvent>(
        MouseEvent::CLICK, [this](MouseEvent& tap) { onClose(tap); }));
    m_shown.push_back(popup.btn_xinwen->addEventListener<MouseEvent>(
        MouseEvent::CLICK, [this](MouseEvent&) { onTab(true); }));
    m_shown.push_back(popup.btn_jiangli->addEventListener<MouseEvent>(
        MouseEvent::CLICK, [this](MouseEvent&) { onTab(false); }));
    // Set directly instead of through onTab, which returns early when the news tab is already
    // current and would then send no request.
    m_newsTab = true;
    popup.markTab(true);
    popup.txt_message->setVisible(true);
    popup.txt_wujiangli->setVisible(false);
    m_contentAsk.cancelAll();
    m_listEars.clear();
    m_selected = nullptr;
    popup.clearFix();
    askTitles(LetterKind::News);
}

void XinWenMed::onHidden(platform::Event& event)
{
    if (event.target() == &frame())
        m_shown.clear();
}

// Cancelling first lets only the newest request draw, so quick changes between tabs cannot end
// with the older tab's titles. The kind is captured with the request, because the tab may have
// changed by the time the reply comes.
void XinWenMed::askTitles(LetterKind kind)
{
    m_titleAsk.cancelAll();
    requestTitles(m_context.gateway, kind,
        callbacks().wrap(m_titleAsk.wrap([this, kind](TitleList list) { onTitles(kind, list); })));
}

void XinWenMed::onTitles(LetterKind kind, const TitleList& list)
{
    XinWenFrame& popup = frame();
    // A letter asked for from the old list must not appear beside the new titles.
    m_contentAsk.cancelAll();
    m_listEars.clear();
    m_selected = nullptr;
    popup.clearFix();
    // Counted before the test below, so a failed reply counts as drawn too: it leaves both columns
    // empty.
    ++m_titlesDrawn;
    if (!list.ok)
        return;
    // Follows the list that is drawn, not the tab that was tapped. After a tab change the old
    // titles stay until the reply, and a letter tapped meanwhile is still asked for with its own
    // kind.
    m_kind = kind;
    const bool nothing = kind == LetterKind::Reward && list.rows.length() == 0;
    popup.txt_message->setVisible(nothing);
    popup.txt_wujiangli->setVisible(nothing);
    auto titles = popup.showTitles(list.rows);
    m_listEars.push_back(titles->addEventListener<LineupShowEvent>(
        LineupShowEvent::CLICK_LINEUP, [this](LineupShowEvent& event) {
            if (event.row)
                select(*event.row);
        }));
    // Looks at the second row, because the first may be a date heading. Date then letter opens the
    // letter; two dates in a row open nothing and bring the welcome text back; a single row leaves
    // the pane empty.
    auto* second = popup.titleAt(1);
    if (!second)
        return;
    if (second->isDate()) {
        popup.txt_message->setVisible(true);
        return;
    }
    select(*second);
}

// Also runs for a tap on the row already selected, which fetches its letter again. The row turns
// to the read picture at once, without waiting for the reply.
void XinWenMed::select(XinWenItems& row)
{
    if (m_selected)
        m_selected->setState(false);
    m_selected = &row;
    row.setState(true);
    row.setIcon();
    callNeirong(shell::readText(row.row(), "name"), shell::readText(row.row(), "time"), m_kind);
    frame().txt_message->setVisible(false);
}

void XinWenMed::callNeirong(const std::string& title, const std::string& time, LetterKind kind)
{
    // Drops the reply for the letter selected before, which could otherwise arrive later and
    // replace the newer one.
    m_contentAsk.cancelAll();
    requestLetter(m_context.gateway, kind, title, time,
        callbacks().wrap(m_contentAsk.wrap([this](LetterContent letter) { onContent(letter); })));
}

void XinWenMed::onContent(const LetterContent& letter)
{
    XinWenFrame& popup = frame();
    ++m_contentsDrawn;
    // A refused letter takes the previous one off the screen, so its text does not stand beside a
    // title it does not belong to.
    if (!letter.ok) {
        if (popup.fixNeirong) {
            popup.fixNeirong->clear();
            popup.scrollNeirong->addContainer(nullptr);
        }
        ui::PromptText::show(kLetterMissing);
        return;
    }
    popup.showContent(letter.body);
    // Attached again for each letter, as showContent builds a new list. CLICK_LINEUP means a claim
    // here, while the same event from the title list means a selection.
    m_listEars.push_back(popup.fixNeirong->addEventListener<LineupShowEvent>(
        LineupShowEvent::CLICK_LINEUP, [this](LineupShowEvent& event) { onClaim(event); }));
    m_listEars.push_back(popup.fixNeirong->addEventListener<LineupShowEvent>(
        LineupShowEvent::CHA_KAN, [this](LineupShowEvent& event) { onReport(event); }));
}

// A tap on the current tab sends nothing. The arrow moves right away, but the old titles and
// letter stay until the new reply clears them.
void XinWenMed::onTab(bool newsTab)
{
    if (newsTab == m_newsTab)
        return;
    m_newsTab = newsTab;
    frame().markTab(newsTab);
    frame().txt_message->setVisible(false);
    askTitles(newsTab ? LetterKind::News : LetterKind::Reward);
}

void XinWenMed::onClaim(LineupShowEvent& event)
{
    if (!frame().pane)
        return;
    // Disabled before the request goes out, so a second tap does not send a second claim. The
    // button's state is decided anew when showReward draws the letter again.
    frame().pane->btn_lingqu->setEnable(false);
    // The server applies a claim whatever the screen does meanwhile: its answer is shown even after closing.
    requestClaim(m_context.gateway, event._obj["serialnumber"],
        [](bool claimed) { ui::PromptText::show(claimed ? kClaimed : kClaimFailed); });
}

// The cast gives null both when there is no such module and when it is of another class, and the
// tap then does nothing. The viewer is started before matchOverMed is used, and the mailbox is
// entered as nextFacade last, after that start.
void XinWenMed::onReport(LineupShowEvent& event)
{
    auto* viewer = dynamic_cast<MatchOverFacade*>(FacadeCollection::byField(MatchOverFacade::kField));
    if (!viewer)
        return;
    FacadeCollection::startFacade(viewer->id());
    viewer->startup();
    if (viewer->matchOverMed)
        viewer->matchOverMed->look_up(event._obj);
    FacadeCollection::nextFacade = FacadeCollection::byField(XinWenFacade::kField);
}

// The pop-up leaves the screen before the module is closed, which is why onRemove and dispose test
// for a parent before removing it.
void XinWenMed::onClose(platform::Event&)
{
    shell::Application::interese()->popupManager().removePopUp(&frame());
    m_context.navigator.go({shell::Step::closerFacade(XinWenFacade::kField)});
}

// The module.

XinWenFacade::XinWenFacade(ui::ModuleContext& context)
    : Facade(std::string(kField))
    , m_context(context)
{
}

// The frame comes first because the mediator is built around it. Both stay in members, so what a
// showing leaves behind in them has to be reset by onShown.
void XinWenFacade::onInit()
{
    m_frame = std::make_shared<XinWenFrame>(m_context.pictures.bitmapLoader());
    m_med = std::make_shared<XinWenMed>(m_context, m_frame);
}

void XinWenFacade::onStart()
{
    registerMediator(m_med);
}

// Ends early when disposeMediators reports false. The pop-up is removed here only if the
// mediator's onRemove has not done it already.
void XinWenFacade::dispose()
{
    if (!disposeMediators())
        return;
    if (m_frame->parent())
        shell::Application::interese()->popupManager().removePopUp(m_frame.get());
}

} // namespace news
