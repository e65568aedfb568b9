/*
 * Runs the daily league's sign-up stage and ties it to the two pages that follow. The facade
 * builds its screens and mediators in onInit, then on every start clears the two pages and
 * registers the mediators, the sign-up one asking for the league status. That answer either brings
 * up the sign-up frame and fills it or leads back to the choice of matches. From there the sign-up
 * button sends a request or, for a club already signed up, goes straight on; both paths end in the
 * GOTORICHANGLIANSAIJIFEN action, which the table mediator answers by showing the tab frame.
 */
#include "modules/league/DailyLeague.h"

#include "data/ClientData.h"
#include "data/RankRewardText.h"
#include "modules/league/Parts.h"
#include "modules/league/names.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/gateway/Reply.h"
#include "shell/root/Application.h"
#include "shell/root/PopupManager.h"
#include "ui/boxes/AlertManager.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"
#include "ui/kit/PictureKit.h"

namespace league {

using platform::Value;
using platform::display::MouseEvent;
using ui::DastroComponent;

namespace {

// This text is state as well as a caption: setValue puts it on the button and onBaoMing compares
// the label with it to choose between signing up and entering. Setting the button to another
// wording elsewhere would turn a sign-up click into an entry.
constexpr std::string_view kSignUp = "报名";
constexpr std::string_view kEnter = "进入";

constexpr std::string_view kRules = "日常联赛每天进行2次，第一次联赛9:00开始报名。12:"
                                    "30结束报名，正式开始比赛。第二次联赛16：00开始报名。19:"
                                    "30结束报名，正式开始比赛。请在报名时间内报名参加。";

// Detaches the frame from whatever container holds it and does nothing when it has no parent.
// Callers therefore need not know whether the frame is up, which lets dispose run it on screens
// that were taken off earlier.
void takeOff(platform::display::DisplayObject& frame)
{
    if (auto* parent = frame.parent())
        parent->removeChild(&frame);
}

} // namespace

// Board row.

BaoMingElements::BaoMingElements(ui::FixedList&)
    : IListElement("BaoMingElements")
{
    txt_name = DastroComponent::addTextField(
        this, {.x = 0, .y = 4, .width = 200, .size = 16, .color = 0x000000, .bold = true});
    txt_score = DastroComponent::addTextField(this,
        {.x = 210, .y = 4, .width = 80, .size = 16, .color = 0x000000, .autoSize = ui::AutoSize::Center});
    txt_jingSheng = DastroComponent::addTextField(this,
        {.x = 300, .y = 4, .width = 80, .size = 16, .color = 0x000000, .autoSize = ui::AutoSize::Center});
}

// The keys differ from the field names: the score comes from "winer" and the goal difference from
// "jingSheng".
void BaoMingElements::setValue(const Value& entry)
{
    txt_name->setText(shell::readText(entry, "name"));
    txt_score->setText(shell::readText(entry, "winer"));
    txt_jingSheng->setText(shell::readText(entry, "jingSheng"));
}

// Reward pop-up.

LianSaiJiangLiAlert::LianSaiJiangLiAlert(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
{
    setName(std::string(names::rewardAlert));
    auto frameShape = std::make_shared<platform::display::Shape>();
    ui::GDI::drawAlert_Biger(frameShape->graphics(), 0, 0, kWidth, kHeight);
    addChild(frameShape);
    // Centred by its own width: (640 - 260) / 2 puts the left edge at 190.
    addSetPicture(*this, pictures, 16, (kWidth - 260) / 2, 8, 260, 40);
    addSetPicture(*this, pictures, 12, 20, 64, kWidth - 40, 180);
    // The lines stand 42 apart, at y 74, 116, 158 and 200. The first three may wrap inside a 40
    // high field, which still fits the step; the last is a single line.
    for (size_t i = 0; i < txt_lines.size(); ++i) {
        const double y = 74 + double(i) * 42;
        if (i < 3) {
            txt_lines[i] = DastroComponent::addMultiLineTextField(this,
                {.x = 150,
                    .y = y,
                    .width = kWidth - 180,
                    .height = 40,
                    .size = 15,
                    .color = 0x000000,
                    .type = ui::FieldType::Dynamic});
        } else {
            txt_lines[i] = DastroComponent::addTextField(
                this, {.x = 150, .y = y, .width = kWidth - 180, .size = 15, .color = 0x000000});
        }
    }
    txt_5 = DastroComponent::addMultiLineTextField(this,
        {.x = 30,
            .y = 250,
            .width = kWidth - 60,
            .height = 230,
            .size = 14,
            .color = 0x000000,
            .type = ui::FieldType::Dynamic});
    // The text carries br and font tags, so it has to go through setHtmlText; setText is for the
    // plain strings elsewhere on these screens.
    txt_5->setHtmlText(
        "玩家报名后，系统自动分配，每组12支球队，采用单循环，进行11轮比赛，根据积分排名，从而获得大量奖励<br>"
        "【积分规则】<br>胜3分，平1分，负0分<br>【奖励说明】<br>联赛结束后由系统自动发放<br>"
        "<font color='#FF0000'>【注意事项】<br>"
        "联赛中的数据为报名时数据,报名后无法退出,"
        "报名成功之后调整的阵容BUFF等影响球队指数的操作将不会在此届联赛"
        "生效,建议玩家报名前将阵容调整至最佳再报名,以免影响比赛结果.</font>");
    btn_close = DastroComponent::createButton(
        this, {.x = kWidth - 52, .y = 8, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_close->setName(std::string(names::rewardClose));
}

// The argument and txt_lines are both arrays of four, so one index serves both. An empty string
// blanks its line, which also wipes what an earlier opening left there.
void LianSaiJiangLiAlert::setValue(const std::array<std::string, 4>& lines)
{
    for (size_t i = 0; i < lines.size(); ++i)
        txt_lines[i]->setText(lines[i]);
}

// Looks up the ranks one by one, so a missing row costs only its own line: the others keep their
// positions and the gap is logged at debug level.
std::array<std::string, 4> dailyRewardLines()
{
    std::array<std::string, 4> lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        // The table's keys are one-based strings while the array counts from zero: index 0 reads
        // "1" and index 3 reads "4".
        const std::string key = std::to_string(i + 1);
        if (const auto* row = data::ClientData::shared().findPvpRewardList(key))
            lines[i] = data::rankRewardText(*row);
        else
            platform::log::debug("league", "配置表中没有ID为 ", key, "的 联赛当前榜的对象");
    }
    return lines;
}

// Sign-up screen.

LianSaiBaoMingFrame::LianSaiBaoMingFrame(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
{
    ui::addPicture(*this, "TongYongBg");
    addSetPicture(*this, pictures, 5, 24, 84, 912, 466);
    txt_rules = DastroComponent::addMultiLineTextField(this,
        {.x = 60,
            .y = 140,
            .width = 380,
            .height = 130,
            .size = 16,
            .color = 0x000000,
            .type = ui::FieldType::Dynamic});
    txt_rules->setText(kRules);
    txt_ShowTime = DastroComponent::addMultiLineTextField(this,
        {.x = 60,
            .y = 280,
            .width = 380,
            .height = 60,
            .size = 18,
            .color = 0x006600,
            .type = ui::FieldType::Dynamic});
    // The own line, at the board's foot.
    const double ownY = 520;
    // Four separate fields make up the player's own line; setValue fills them together or blanks
    // them together.
    txt_Id = DastroComponent::addTextField(this,
        {.x = 470, .y = ownY, .width = 50, .size = 16, .color = 0x0066FF, .autoSize = ui::AutoSize::Center});
    txt_Name = DastroComponent::addTextField(
        this, {.x = 530, .y = ownY, .width = 200, .size = 16, .color = 0x0066FF, .bold = true});
    txt_Score = DastroComponent::addTextField(this,
        {.x = 740, .y = ownY, .width = 80, .size = 16, .color = 0x0066FF, .autoSize = ui::AutoSize::Center});
    txt_JingSheng = DastroComponent::addTextField(this,
        {.x = 830, .y = ownY, .width = 80, .size = 16, .color = 0x0066FF, .autoSize = ui::AutoSize::Center});
    // Lies over the same strip as the four fields above, from x 470 to 910. The two never show
    // text at once because setValue empties one side whenever it fills the other.
    txt_weiShangBang = DastroComponent::addTextField(this,
        {.x = 470, .y = ownY, .width = 440, .size = 16, .color = 0x0066FF, .autoSize = ui::AutoSize::Center});
    // Twelve rows of 32 take 384, so a board starting at y 136 ends at 520, exactly where the own
    // line begins. Changing the row count or the step means moving that line too.
    fix = std::make_shared<ui::FixedList>(1, kBoardRows, 0, BaoMingElements::kRowStep);
    fix->build([](ui::FixedList& owner) { return std::make_shared<BaoMingElements>(owner); });
    fix->setX(530);
    fix->setY(136);
    addChild(fix);
    btn_BaoMing = DastroComponent::createButton(
        this, {.x = 80, .y = 380, .width = 120, .height = 44, .skin = "btn9", .label = kSignUp, .size = 20});
    btn_BaoMing->setName(std::string(names::signUpButton));
    btn_chakansaichenganpai = DastroComponent::createButton(this,
        {.x = 240,
            .y = 376,
            .width = 166,
            .height = 53,
            .skin = "tanChuClear",
            .label = "查看联赛奖励",
            .size = 18});
    btn_chakansaichenganpai->setName(std::string(names::rewardButton));
    ui::addPicture(*this, "downBarBG", 26, 554);
    btn_Back = DastroComponent::createButton(
        this, {.x = 38, .y = 556, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_Back->setName(std::string(names::signUpBack));
    // Built with the frame but not added to it as a child. The mediator hands it to the popup
    // manager when asked for, so taking this frame off the stage does not take the pop-up off.
    alert_JiangLi2 = std::make_shared<LianSaiJiangLiAlert>(pictures);
}

// Redraws everything that depends on the status, including the fields that must go blank, so
// nothing of an earlier status stays behind when the frame is used again.
void LianSaiBaoMingFrame::setValue(const Value& body)
{
    // A rank of -1, or none in the body, means the club is not on the board. Rank 5 fills the own
    // line and clears the notice; -1 does the reverse.
    const bool onBoard = shell::readInt(body, "myrank", -1) != -1;
    txt_Id->setText(onBoard ? shell::readText(body, "myrank") : "");
    txt_Name->setText(onBoard ? shell::readText(body, "myname") : "");
    txt_Score->setText(onBoard ? shell::readText(body, "mywiner") : "");
    txt_JingSheng->setText(onBoard ? shell::readText(body, "myjingSheng") : "");
    txt_weiShangBang->setText(onBoard ? "" : "未上榜");
    const bool signedUp = shell::readBool(body, "signUp");
    const bool open = shell::readBool(body, "startSignUp");
    // The label set here decides what a later click does, see onBaoMing.
    btn_BaoMing->setLabel(signedUp ? kEnter : kSignUp);
    // A club that has signed up can enter even after the sign-up period closes; one that has not
    // needs the period to be open. With both flags false the button reads "报名" and is disabled.
    btn_BaoMing->setEnable(signedUp || open);
    // Anything but an array is replaced by an empty one, so a reply without a board clears the
    // rows instead of keeping old ones.
    fix->setDataProvider(body["paihangList"].isArray() ? body["paihangList"] : Value::array());
    txt_ShowTime->setText(open ? "本届联赛报名已经开始，请各位玩家抓紧\n时间进行报名"
                               : "联赛报名尚未开始，请在每天9:00和16：00来\n参加报名");
}

// Returns null for an index outside the list. The static cast holds because the build callback in
// the constructor makes nothing but BaoMingElements; the row stays owned by the list.
BaoMingElements* LianSaiBaoMingFrame::rowAt(int index) const
{
    if (index < 0 || index >= fix->length())
        return nullptr;
    return static_cast<BaoMingElements*>(fix->listElementArr[size_t(index)].get());
}

// Tab frame.

LianSaiBaoMingHouTabFrame::LianSaiBaoMingHouTabFrame(ui::PictureKit& pictures, ui::BitmapDataLoader* loader)
    : Canvas(kQualifiedName)
{
    ui::addPicture(*this, "TongYongBg");
    ui::addPicture(*this, "downBarBG", 26, 554);
    // The pages are created here and shared with the tabs below, and the facade passes the same
    // objects to their mediators, so what a mediator draws appears in its tab.
    saiCheng = std::make_shared<SaiChengFrame>(pictures, loader);
    jifen = std::make_shared<LianSaiJiFen>(pictures, loader);
    tabNav = std::make_shared<ui::TabNavigator>(0, 36);
    tabNav->setX(31);
    tabNav->setY(84);
    addChild(tabNav);
    // The numbering runs against the order of adding: tab2 holds the points table and goes in
    // first, tab1 holds the fixtures. The table mediator selects tab2 by this field, so swapping
    // the two would open the wrong page.
    tab2 = std::make_shared<ui::Tab>("积分榜", jifen, 132, 36, "tab1", 0x000000, 0xFFFFFF, 20);
    tab1 = std::make_shared<ui::Tab>("赛程安排", saiCheng, 132, 36, "tab1", 0x000000, 0xFFFFFF, 20);
    tabNav->addTab(tab2, 0);
    tabNav->addTab(tab1, 0);
}

// Sign-up mediator.

RiChangLianSaiBaoMingMed::RiChangLianSaiBaoMingMed(
    ui::ModuleContext& context, std::shared_ptr<LianSaiBaoMingFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void RiChangLianSaiBaoMingMed::onRegister()
{
    // Must be in place before the request: the answer adds the frame to the stage, and that is
    // what fires onAdded and connects the buttons.
    listen(frame(), platform::Event::ADDED_TO_STAGE, &RiChangLianSaiBaoMingMed::onAdded);
    requestDailyStatus(m_context.gateway, callbacks().wrap([this](const DailyStatus& status) {
        if (status.result == StatusResult::Shown) {
            shell::Application::interese()->mainFrame()->addChild(framePtr());
            frame().setValue(status.body);
            return;
        }
        // Nothing of the league can show: back to the choice of matches,
        // after the refusal's box where it has one.
        const std::string text = statusRefusalText(status.result);
        // A refusal without text goes back at once. One with text goes back from the box's
        // callback, so the player can read it before the screen changes.
        if (text.empty())
            return backToChooseAMatch(m_context);
        ui::AlertManager::showAlertMessage(
            text, "", callbacks().wrap([this] { backToChooseAMatch(m_context); }));
    }));
}

// The popup manager holds the reward box apart from the frame, so it has to be removed here;
// otherwise it could stay up after the league has closed.
void RiChangLianSaiBaoMingMed::onRemove()
{
    shell::Application::interese()->popupManager().removePopUp(frame().alert_JiangLi2.get());
}

void RiChangLianSaiBaoMingMed::onAdded(platform::Event& event)
{
    // Reacts only to the frame itself coming on the stage, not to an event whose target is some
    // other object.
    if (event.target() != &frame())
        return;
    m_context.calls.titleBar().changStatus("日常联赛");
    LianSaiBaoMingFrame& screen = frame();
    listen(*screen.btn_BaoMing, MouseEvent::CLICK, &RiChangLianSaiBaoMingMed::onBaoMing);
    listen(*screen.btn_chakansaichenganpai, MouseEvent::CLICK, &RiChangLianSaiBaoMingMed::onReward);
    listen(*screen.btn_Back, MouseEvent::CLICK, &RiChangLianSaiBaoMingMed::onBack);
    // The close button belongs to the pop-up, but it is connected here with the rest because this
    // mediator opens and closes that box.
    listen(*screen.alert_JiangLi2->btn_close, MouseEvent::CLICK, &RiChangLianSaiBaoMingMed::onCloseReward);
}

void RiChangLianSaiBaoMingMed::onBaoMing(platform::Event&)
{
    ui::Button& button = *frame().btn_BaoMing;
    // With the sign-up label the click only sends the request, and the screen stays until onSignUp
    // has the answer. With the other label no request is needed and the tab frame follows
    // directly.
    if (button.label() == kSignUp) {
        requestSignUp(
            m_context.spend, &button, callbacks().wrap([this](const SignUp& reply) { onSignUp(reply); }));
        return;
    }
    takeOff(frame());
    dispatchAction(shell::ActionCollection::GOTORICHANGLIANSAIJIFEN);
}

// A refusal leaves the sign-up frame as it is, so the player can try again; a box appears only if
// that refusal has a text. Only a signed result moves on to the tab frame, and the share prompt
// then gets the reply's body.
void RiChangLianSaiBaoMingMed::onSignUp(const SignUp& reply)
{
    if (reply.result != SignUpResult::Signed) {
        const std::string text = signUpRefusalText(reply.result);
        if (!text.empty())
            ui::AlertManager::showAlertMessage(text);
        return;
    }
    ui::AlertManager::showAlertMessage("报名成功", "通知");
    dispatchAction(shell::ActionCollection::GOTORICHANGLIANSAIJIFEN);
    takeOff(frame());
    m_context.calls.sharePrompt().offer(shell::calls::ShareCaller::LeagueSignUp, reply.body);
}

// The lines are read from the reward table at each opening rather than once at construction.
void RiChangLianSaiBaoMingMed::onReward(platform::Event&)
{
    auto& alert = frame().alert_JiangLi2;
    shell::Application::interese()->popupManager().addPopUp(alert, {.modal = true, .removeOthers = false});
    alert->setValue(dailyRewardLines());
}

void RiChangLianSaiBaoMingMed::onCloseReward(platform::Event&)
{
    shell::Application::interese()->popupManager().removePopUp(frame().alert_JiangLi2.get());
}

void RiChangLianSaiBaoMingMed::onBack(platform::Event&)
{
    backToChooseAMatch(m_context);
}

// Module.

RiChangLianSaiFacade::RiChangLianSaiFacade(ui::ModuleContext& context)
    : Facade("RiChangLianSaiFacade")
    , m_context(context)
{
}

RiChangLianSaiFacade::~RiChangLianSaiFacade() = default;

void RiChangLianSaiFacade::onInit()
{
    // Order matters: each mediator takes its frame at construction, and the last two take pages
    // that exist only once the tab frame is built. The table mediator also gets the tab frame
    // itself, since it is the one that brings it up.
    m_baoming = std::make_shared<LianSaiBaoMingFrame>(m_context.pictures);
    m_baomingMed = std::make_shared<RiChangLianSaiBaoMingMed>(m_context, m_baoming);
    m_baomingHou
        = std::make_shared<LianSaiBaoMingHouTabFrame>(m_context.pictures, m_context.pictures.bitmapLoader());
    m_jifenMed = std::make_shared<RiChangJiFenBangMed>(m_context, m_baomingHou->jifen, m_baomingHou);
    m_saichengMed = std::make_shared<RiChangSaiChengMed>(m_context, m_baomingHou->saiCheng);
}

void RiChangLianSaiFacade::onStart()
{
    // Each opening starts from empty pages: nothing of an earlier league shows.
    m_saichengMed->forget();
    m_jifenMed->forget();
    registerMediator(m_saichengMed);
    registerMediator(m_baomingMed);
    registerMediator(m_jifenMed);
}

void RiChangLianSaiFacade::dispose()
{
    // The frames exist only after onInit, and the lines at the end dereference them, so a module
    // that was never opened must stop here.
    if (!initialized())
        return;
    Facade::dispose();
    removeAllMediators();
    // Every way out (a back button, the restart path) takes off exactly the league's own screens.
    takeOff(*m_baoming);
    takeOff(*m_baomingHou);
}

} // namespace league
