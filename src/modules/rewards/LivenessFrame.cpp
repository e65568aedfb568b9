/*
 * Draws the liveness pop-up: a picture show, the task list, four chests, the points bar and the
 * claim button. LivenessMed drives it: clear() empties it, showTasks() rebuilds the list,
 * setValue() fills the chests and the bar, and statcIcon() alone redraws the chests after a claim.
 * Clicks travel upwards: BtnBmp turns a press and release into BTN_CLICK, a LivenessElements row
 * sends it on from the list with its task row attached, and LivenessMed listens there. The picture
 * show runs by itself on tweens and one timeout, with m_round and m_running telling late callbacks
 * whether they still count.
 */
#include "modules/rewards/LivenessFrame.h"

#include "data/ClientData.h"
#include "modules/rewards/names.h"
#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/display/Shape.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"

namespace rewards {

using namespace platform::display;
using platform::Value;

namespace {

constexpr uint32_t kDoneColour = 0xD24702;
constexpr uint32_t kOpenColour = 0x575757;
// Inside the panel: the task list, the chests, the bar and the claim button.
constexpr double kListX = 268;
constexpr double kListY = 58;
constexpr double kChestY = 258;
constexpr double kChestStep = 110;
constexpr double kBarX = 283;
constexpr double kBarY = 338;

} // namespace

// ---- BtnBmp ----

BtnBmp::BtnBmp()
    : Sprite("BtnBmp")
{
    m_picture = std::make_shared<Bitmap>();
    addChild(m_picture);
    txt_name = ui::addLabel(*this, "", 0, 4, 16, 0xFFFFFF, "txt_name");
    txt_name->setVisible(false);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &BtnBmp::onDown);
    addEventListener(MouseEvent::MOUSE_UP, this, &BtnBmp::onUp);
    addEventListener(MouseEvent::ROLL_OUT, this, &BtnBmp::onOut);
}

// Makes this a working button with two pictures. Resetting m_armed keeps a press begun before the
// change from ending as a click after it.
void BtnBmp::setValue(
    std::string downPicture, std::string upPicture, double width, double height, std::string_view label)
{
    m_down = std::move(downPicture);
    m_up = std::move(upPicture);
    m_width = width;
    m_height = height;
    m_working = true;
    m_armed = false;
    setButtonMode(true);
    setMouseChildren(false);
    show(m_up);
    ui::putText(*txt_name, std::string(label));
    // Centred after putText, since the width has to be the new label's: a label 33 wide on a
    // button of 65 starts at 16.
    txt_name->setX((width - txt_name->width()) / 2);
    txt_name->setVisible(true);
}

// Makes this a plain picture, as for a finished task: with m_working false the three mouse
// handlers do nothing. A later setValue turns it back into a button.
void BtnBmp::setBmp(std::string_view picture, double width, double height)
{
    m_working = false;
    m_armed = false;
    m_width = width;
    m_height = height;
    setButtonMode(false);
    show(std::string(picture));
    txt_name->setVisible(false);
}

void BtnBmp::playDown()
{
    show(m_down);
}

void BtnBmp::playUp()
{
    show(m_up);
}

void BtnBmp::show(const std::string& picture)
{
    ui::showPicture(*m_picture, picture, m_width, m_height);
}

void BtnBmp::onDown(MouseEvent&)
{
    if (!m_working)
        return;
    playDown();
    m_armed = true;
}

void BtnBmp::onUp(MouseEvent&)
{
    // A release counts only after a press on this same button; one that began elsewhere finds
    // m_armed false.
    if (!m_working || !m_armed)
        return;
    // The up picture is shown before the event goes out, so the listener has the last word:
    // LEDplay::onPage sets the chosen page's button down, and a later playUp here would undo that.
    playUp();
    m_armed = false;
    BtnClickEvent click(this, nullptr);
    dispatchEvent(click);
}

void BtnBmp::onOut(MouseEvent&)
{
    if (m_working)
        playUp();
}

// ---- LEDplay ----

LEDplay::LEDplay(platform::TweenEngine& tweens, platform::MainLoop& loop)
    : Sprite("LEDplay")
    , m_tweens(tweens)
    , m_loop(loop)
{
    mc = std::make_shared<Sprite>();
    mc->setName("mc");
    addChild(mc);
}

LEDplay::~LEDplay()
{
    // The waiting timeout's callback holds a pointer to this object, so it is cancelled before the
    // object goes.
    if (m_pause)
        m_loop.clearTimeout(m_pause);
}

// Adds a page and a numbered button for each name. It appends without clearing, so a second call
// would add to the first one's pages.
void LEDplay::setValue(const std::vector<std::string>& names, double right, double top)
{
    const double n = double(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        auto page = std::make_shared<Bitmap>();
        page->setName(names[i]);
        ui::showPicture(*page, names[i]);
        page->setAlpha(0);
        m_pages.push_back(page);
        auto button = std::make_shared<BtnBmp>();
        button->setName("page" + std::to_string(i + 1));
        button->setValue("Liveness_page_down", "Liveness_page_up", 25, 29, std::to_string(i + 1));
        // The row of buttons is counted back from RIGHT in steps of 27: two names with RIGHT at
        // 226 put them at 226 - 54 = 172 and 226 - 27 = 199.
        button->setX(right - 27 * (n - double(i)));
        button->setY(top + 10);
        button->addEventListener(BtnBmp::BTN_CLICK, this, &LEDplay::onPage);
        addChild(button);
        m_buttons.push_back(button);
    }
    if (!m_pages.empty())
        show(0, 1);
}

// Jumps to one page without a fade. The tweens of all pages are killed, or a fade under way would
// go on changing what is shown. INDEX is not checked here and has to be an existing page.
void LEDplay::show(size_t index, double alpha)
{
    for (auto& button : m_buttons)
        button->playUp();
    while (mc->numChildren() > 0)
        mc->removeChildAt(0);
    for (auto& page : m_pages)
        m_tweens.killTweensOf(page.get());
    m_current = index;
    m_pages[index]->setAlpha(alpha);
    mc->addChild(m_pages[index]);
    m_buttons[index]->playDown();
}

// Stopping first keeps a second call from running two fades at once. With fewer than two pages
// there is nothing to change to, and the show stays still.
void LEDplay::bmpPlay()
{
    clearTween();
    if (m_pages.size() < 2)
        return;
    m_running = true;
    fadeOut();
}

void LEDplay::clearTween()
{
    m_running = false;
    // Completion and timeout callbacks remember the round they were made in. After this step they
    // see another number and return, even if a new run has set m_running again.
    ++m_round;
    for (auto& page : m_pages)
        m_tweens.killTweensOf(page.get());
    if (m_pause) {
        m_loop.clearTimeout(m_pause);
        m_pause = 0;
    }
}

// One turn of the show: the current page fades out, onFadeStep brings in the next one, that one's
// completion starts the pause, and the end of the pause comes back here.
void LEDplay::fadeOut()
{
    if (!m_running || m_pages.empty())
        return;
    m_nextShown = false;
    auto page = m_pages[m_current];
    // A step callback: the fade's setter sees every step.
    m_tweens.to(page, kFadeMs)
        .prop(
            &Bitmap::alpha,
            [this](Bitmap& shown, double alpha) {
                shown.setAlpha(alpha);
                onFadeStep(alpha);
            },
            0);
}

// Gets the outgoing page's alpha at each step. At 0.5 nothing happens; the first step below 0.3,
// say 0.28, starts the next page; at 0 the old page leaves mc. A step that jumps from 0.5 to 0
// does both.
void LEDplay::onFadeStep(double alpha)
{
    auto current = m_pages[m_current];
    if (alpha <= 0 && current->parent())
        mc->removeChild(current.get());
    if (alpha >= 0.3 || m_nextShown)
        return;
    // Set at once, because the later steps below 0.3 would each start the next page again.
    m_nextShown = true;
    // Wraps round: with two pages, 0 leads to 1, and 1 leads back to (1 + 1) % 2 = 0.
    const size_t next = (m_current + 1) % m_pages.size();
    m_buttons[m_current]->playUp();
    m_buttons[next]->playDown();
    auto page = m_pages[next];
    page->setAlpha(0);
    mc->addChild(page);
    const std::uint64_t round = m_round;
    m_tweens.to(page, kFadeMs).prop(&Bitmap::alpha, &Bitmap::setAlpha, 1).onComplete([this, next, round] {
        if (round != m_round || !m_running)
            return;
        // Moves on only when the new page is fully in, because the outgoing fade still goes by
        // m_current to know which page to remove.
        m_current = next;
        m_pause = m_loop.setTimeout(
            [this, round] {
                // A nonzero m_pause means that a timeout is waiting; clearTween and onPage go by
                // that, so it is zeroed as soon as the timeout fires.
                m_pause = 0;
                if (round == m_round && m_running)
                    fadeOut();
            },
            kPauseMs);
    });
}

void LEDplay::onPage(platform::Event& event)
{
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (event.currentTarget() != m_buttons[i].get())
            continue;
        // The pause keeps running; a fade under way ends where it stands.
        const bool paused = m_pause != 0;
        show(i, 1);
        m_pages[i]->setAlpha(1);
        // A page caught in mid-fade has left mc but still has its last alpha, so it is set back to
        // 0.
        for (auto& page : m_pages)
            if (page != m_pages[i])
                page->setAlpha(0);
        // show() has killed the fade and with it the completion that would have started the pause,
        // so without a new timeout the show would stop here. A pause that was already waiting
        // needs nothing: when it ends, it fades out the page just chosen, as show() has set
        // m_current.
        if (!paused && m_running) {
            ++m_round;
            const std::uint64_t round = m_round;
            m_pause = m_loop.setTimeout(
                [this, round] {
                    m_pause = 0;
                    if (round == m_round && m_running)
                        fadeOut();
                },
                kPauseMs);
        }
        return;
    }
}

// ---- LivenessElements ----

LivenessElements::LivenessElements(ui::FixedList& list, ui::PictureKit* pictures)
    : IListElement("LivenessElements")
    , fix(list)
    , m_pictures(pictures)
{
    m_background = ui::addPicture(*this, "Liveness_ItemsA");
    bmp_logo = std::make_shared<ui::MxBitmap>();
    bmp_logo->setSize(29, 29);
    bmp_logo->setX(6);
    bmp_logo->setY(1);
    addChild(bmp_logo);
    txt_message = ui::addLabel(*this, "", 42, 6, 14, kOpenColour, "txt_message");
    txt_num = ui::addLabel(*this, "", 220, 6, 14, kOpenColour, "txt_num");
    txt_award = ui::addLabel(*this, "", 290, 6, 14, kOpenColour, "txt_award");
    btn_page = std::make_shared<BtnBmp>();
    btn_page->setName("btn_page");
    btn_page->setX(350);
    btn_page->setY(-3);
    btn_page->addEventListener(BtnBmp::BTN_CLICK, this, &LivenessElements::onGo);
    addChild(btn_page);
}

void LivenessElements::setValue(const Value& entry)
{
    show({entry["taskId"].toString(), entry["overNum"].toInt32()});
}

void LivenessElements::show(const TaskEntry& entry)
{
    _obj = data::ClientData::shared().getLiveness(entry.taskId);
    if (!_obj) {
        platform::log::debug(
            "rewards", "liveness task ", entry.taskId, " is not in the task table; row left empty");
        // The row keeps its place but is hidden, and the null _obj makes onGo ignore it.
        setVisible(false);
        return;
    }
    // Undoes the hiding in case this row last held a task that the table lacks.
    setVisible(true);
    const data::Activitytask& row = *_obj;
    // The background follows the task's number, not its place in the list: task 4 gets ItemsA,
    // task 7 gets ItemsB.
    ui::showPicture(
        *m_background, row.taskId % 2 == 0 ? "Liveness_ItemsA" : "Liveness_ItemsB", kWidth, kHeight);
    bmp_logo->setBitmapData(nullptr);
    if (m_pictures)
        m_pictures->loadLoose("UI/liveness/" + std::string(row.tasklogo), bmp_logo);
    ui::putText(*txt_message, std::string(row.taskName));
    // An overNum of 2 with a maxNeedNum of 5 reads "2/5".
    ui::putText(*txt_num, std::to_string(entry.overNum) + "/" + std::to_string(row.maxNeedNum));
    ui::putText(*txt_award, "+" + std::to_string(row.rewardActivity));
    m_done = taskDone(entry.overNum, row.maxNeedNum);
    const uint32_t rgb = m_done ? kDoneColour : kOpenColour;
    ui::putTextColor(*txt_message, rgb);
    ui::putTextColor(*txt_num, rgb);
    ui::putTextColor(*txt_award, rgb);
    // Both branches set y, as the pictures differ in height: 29 from 0 ends at 29, while 36 from
    // -3 ends at 33. Both also set the visibility, because a task that leads nowhere hides its
    // go-button and a reused row must not keep that.
    if (m_done) {
        btn_page->setBmp("Liveness_OK", 53, 29);
        btn_page->setY(0);
        btn_page->setVisible(true);
    } else {
        btn_page->setValue("Liveness_go_down", "Liveness_go_up", 65, 36, row.word);
        btn_page->setY(-3);
        btn_page->setVisible(goKind(row.taskPoint) != GoKind::Nowhere);
    }
}

// Sends the click on from the list, with the task row added, so one listener on the list serves
// all its rows. FIX is a reference, so the list has to outlive its rows.
void LivenessElements::onGo(platform::Event&)
{
    if (!_obj || m_done)
        return;
    BtnClickEvent click(btn_page.get(), _obj);
    fix.dispatchEvent(click);
}

// ---- LivenessFrame ----

LivenessFrame::LivenessFrame(
    ui::PictureKit& pictures, platform::TweenEngine& tweens, platform::MainLoop& loop)
    : Canvas(kQualifiedName)
    , m_pictures(pictures)
{
    // Comes first, so that the children added later lie above the backdrop.
    drawBG();
    bmp_title = ui::addPicture(*this, "Liveness_wenzi", 300, 8);
    btn_close = ui::DastroComponent::createButton(
        this, {.x = kWidth - 52, .y = 6, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_close->setName(std::string(names::livenessClose));

    LED = std::make_shared<LEDplay>(tweens, loop);
    LED->setName("LED");
    LED->setX(22);
    LED->setY(52);
    LED->setValue({"livenessNews0", "livenessNews1"}, 226, 329);
    addChild(LED);

    scroll = std::make_shared<ui::ScrollSpriteContainer>(438, 186, 430, 0, 186);
    scroll->setName("scroll");
    scroll->setX(kListX);
    scroll->setY(kListY);
    addChild(scroll);

    // The tip is made here but not added to the frame; LivenessMed puts it into the tip layer.
    tip = std::make_shared<ui::stageTip>();
    for (size_t i = 0; i < 4; ++i) {
        // The chests stand at 268 + 14 + 110 * i, which is 282, 392, 502 and 612. A shape of the
        // same 96 x 63 lies over each one and carries its tip.
        bmp_icon[i] = ui::addPicture(*this, "Liveness_Icon2", kListX + 14 + kChestStep * double(i), kChestY);
        bmp_icon[i]->setName("bmp_icon" + std::to_string(i));
        ui::showPicture(*bmp_icon[i], "Liveness_Icon2", 96, 63);
        shp[i] = std::make_shared<ui::ShouTipShape>(96, 63);
        shp[i]->setName("shp" + std::to_string(i + 1));
        shp[i]->setX(bmp_icon[i]->x());
        shp[i]->setY(kChestY);
        addChild(shp[i]);
    }

    shap = std::make_shared<Sprite>();

    shap->setName("shap");
    shap->setX(kBarX);
    shap->setY(kBarY);
    addChild(shap);
    txt_exp = ui::addLabel(*this, "", 0, kBarY - 1, 14, 0xFFFFFF, "txt_exp");
    btn_get = ui::DastroComponent::createButton(this,
        {.x = kBarX + (LivenessBar::kFull - 139) / 2,
            .y = 380,
            .width = 139,
            .height = 38,
            .skin = "TABbtn",
            .label = "领取",
            .size = 16});
    btn_get->setName(std::string(names::livenessClaim));
    // Has to be last: clear() reaches the scroll area, the bar, the text, the chests and the claim
    // button, so all of them must exist.
    clear();
}

void LivenessFrame::drawBG()
{
    ui::GDI::drawAlert_Smaller(graphics(), 0, 0, kWidth, kHeight);
    auto backdrop = std::make_shared<Bitmap>();
    backdrop->setName("livenessBG");
    backdrop->setX(11);
    backdrop->setY(44);
    ui::showPicture(*backdrop, m_pictures.setName("200"), 705, 390);
    addChild(backdrop);
}

void LivenessFrame::clear()
{
    showTasks({});
    m_bar = {};
    drawBar(m_bar);
    ui::putText(*txt_exp, "");
    // An empty Value is no object, so LivenessMed::wireTips gives these chests no tip.
    for (size_t i = 0; i < 4; ++i)
        shp[i]->setObj(Value());
    statcIcon({}, 0);
}

void LivenessFrame::showTasks(const std::vector<TaskEntry>& tasks)
{
    // A new list for every state: the rows of the last one go with it.
    if (fix)
        fix->listElementArr.clear();
    // With no tasks the list is still built with one row, but gets no data. Each call makes
    // another list, so listeners on the last one have to be attached again.
    fix = std::make_shared<ui::FixedList>(1, std::max<size_t>(tasks.size(), 1), 0, kRowStep);
    fix->build(
        [this](ui::FixedList& owner) { return std::make_shared<LivenessElements>(owner, &m_pictures); });
    fix->setName(std::string(names::livenessTasks));
    Value items = Value::array();
    for (const TaskEntry& task : tasks) {
        Value item = Value::object();
        item.set("taskId", task.taskId);
        item.set("overNum", task.overNum);
        items.push(item);
    }
    if (!tasks.empty())
        fix->setDataProvider(items);
    scroll->addContainer(fix);
}

void LivenessFrame::setValue(const LivenessState& state)
{
    // Four chests are drawn whatever the state holds. A missing gift leaves ROW null and its shape
    // without a tip, and gifts past the fourth are not looked at.
    for (size_t i = 0; i < 4; ++i) {
        const data::Activityreward* row = i < state.gifts.size()
            ? data::ClientData::shared().findActRewardList(state.gifts[i].giftId)
            : nullptr;
        if (i < state.gifts.size() && !row)
            platform::log::debug("rewards", "liveness gift ", state.gifts[i].giftId,
                " has no reward row; its chest has no tip");
        Value data;
        if (row) {
            data = Value::object();
            data.set("description", chestTip(*row));
        }
        shp[i]->setObj(data);
    }
    statcIcon(state.gifts, state.currentActivity);
    ui::putText(*txt_exp, activityText(state.currentActivity, state.maxActivity));
    // Centred on the bar after the text is set, because txt_exp's width changes with it.
    txt_exp->setX(kBarX + (LivenessBar::kFull - txt_exp->width()) / 2);
    m_bar = livenessBar(state.currentActivity, state.maxActivity);
    drawBar(m_bar);
}

void LivenessFrame::statcIcon(const std::vector<GiftEntry>& gifts, double activity)
{
    for (size_t i = 0; i < 4; ++i) {
        const ChestState state = chestState(i, gifts, activity);
        // An unchanged chest is left alone. The test for a bitmap covers a chest that has no
        // picture yet although its state equals the one stored in m_chests.
        if (state != m_chests[i] || !bmp_icon[i]->bitmapData())
            ui::showPicture(*bmp_icon[i], chestPicture(state), 96, 63);
        m_chests[i] = state;
    }
    m_claimable = chestToClaim(gifts, activity).has_value();
    // Goes by the chests and points alone. While a claim is under way LivenessMed::refreshClaim
    // has to run afterwards, or the button would be on too early.
    btn_get->setEnable(m_claimable);
}

// Removes the old pieces first, so kind None leaves the bar empty. Pieces added later lie on top:
// in a Stub that is the left end.
void LivenessFrame::drawBar(const LivenessBar& bar)
{
    while (shap->numChildren() > 0)
        shap->removeChildAt(0);
    auto piece = [this](std::string_view name, double x, double width) {
        auto shape = std::make_shared<Shape>();
        shape->setName(std::string(name));
        shape->setX(x);
        ui::GDI::drawBitmap(shape->graphics(), 0, 0, width, kBarHeight, ui::Toolkit::picture(name));
        shap->addChild(shape);
    };
    switch (bar.kind) {
    case LivenessBar::Kind::None:
        return;
    case LivenessBar::Kind::Stub:
        piece("Liveness_expC", LivenessBar::kLeftEnd, LivenessBar::kRightEnd);
        piece("Liveness_expA", 0, LivenessBar::kLeftEnd);
        return;
    case LivenessBar::Kind::Stretched:
        piece("Liveness_expA", 0, LivenessBar::kLeftEnd);
        piece("Liveness_expB", LivenessBar::kLeftEnd, bar.length - 15);
        piece("Liveness_expC", bar.length - LivenessBar::kRightEnd, LivenessBar::kLeftEnd);
        return;
    }
}

} // namespace rewards
