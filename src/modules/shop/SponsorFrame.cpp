/*
 * Draws the sponsors screen from row states that it does not own. SponsorFrame gives its list
 * plain indices; each SponsorItem turns its index into a state through stateAt and draws it. A row
 * keeps the pointer and writes the remaining wait back through it while it counts down, so the
 * states must stay at the same address while rows use them. Clicks and ended waits leave the row
 * as events, and no request to the server is made here.
 */
#include "modules/shop/SponsorFrame.h"

#include "data/ClientData.h"
#include "modules/shop/names.h"
#include "platform/display/MouseEvent.h"
#include "shell/language/LanguageRunner.h"
#include "shell/language/StringUtil.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"

#include <algorithm>
#include <cmath>

namespace shop {

using namespace platform::display;
using platform::Value;

namespace {

// The collect and sign buttons share this place, because draw shows at most one of them: collect
// needs a signed row, sign an unsigned one.
constexpr double kButtonX = 690;
constexpr double kButtonY = 70;

} // namespace

SponsorItem::SponsorItem(ui::FixedList&, ui::PictureKit& pictures)
    : IListElement("SponsorItem")
    , m_pictures(pictures)
{
    setName(std::string(names::row));
    background = ui::addPicture(*this, "LockItemBmp");
    icon = std::make_shared<ui::MxBitmap>();
    icon->setSize(80, 80);
    icon->setX(24);
    icon->setY(30);
    addChild(icon);
    lockPicture = ui::addPicture(*this, "LockBmp", 48, 52);
    txt_name = ui::addLabel(*this, "", 124, 12, 20, 0xFFFFFF, "txt_name");
    txt_desc = ui::addLabel(*this, "", 124, 42, 14, 0xE0E0E0, "txt_desc");
    // With automatic sizing off, the text wraps inside a fixed 500 by 56 box and does not grow
    // over the fee line below.
    txt_desc->setAutoSize(AutoSize::None);
    txt_desc->setWordWrap(true);
    txt_desc->setMultiline(true);
    txt_desc->setWidth(500);
    txt_desc->setHeight(56);
    txt_fee = ui::addLabel(*this, "", 124, 106, 18, 0x33FF33, "txt_fee");
    txt_times = ui::addLabel(*this, "", 330, 106, 18, 0x33FF33, "txt_times");
    txt_note = ui::addLabel(*this, "", 650, 24, 16, 0xFF3333, names::note);
    btn_lingqu = ui::DastroComponent::createButton(this,
        {.x = kButtonX, .y = kButtonY, .width = 120, .height = 44, .skin = "lingquzanzhufei", .label = ""});
    btn_lingqu->setName(std::string(names::collect));
    btn_qianyue = ui::DastroComponent::createButton(
        this, {.x = kButtonX, .y = kButtonY, .width = 120, .height = 44, .skin = "qianyue", .label = ""});
    btn_qianyue->setName(std::string(names::sign));
    countDownPicture = ui::addPicture(*this, "GetSalaryFalseBmp", 650, 72);
    txt_time = ui::addLabel(*this, "领取次数为0", 670, 80, 18, 0xFFFFFF, names::countDown);
    // Added after the row's other children and sized to the full row, so that it lies over them
    // when the sponsor cannot be signed yet.
    cover = std::make_shared<Bitmap>();
    ui::showPicture(*cover, "SponsorFalseBmp", kWidth, kHeight);
    addChild(cover);
    m_ears.push_back(btn_lingqu->addEventListener<MouseEvent>(
        MouseEvent::CLICK, [this](MouseEvent&) { raise(SponsorEvent::GET_SALARY_EVENT); }));
    m_ears.push_back(btn_qianyue->addEventListener<MouseEvent>(
        MouseEvent::CLICK, [this](MouseEvent&) { raise(SponsorEvent::SINGED_SPONSOR_EVENT); }));
}

void SponsorItem::setValue(const Value& data)
{
    // A value that is not a number, or an index without a state, gives null, and the row then
    // keeps what it showed before.
    SponderVO* state = stateAt && data.isNumber() ? stateAt(data.toInt32()) : nullptr;
    if (state)
        draw(*state);
}

void SponsorItem::draw(SponderVO& state)
{
    m_state = &state;
    // The count-down's callbacks write through m_state. One left running from the previous draw
    // would put its remaining time into the new state.
    countDown.stopCountDown();
    const data::Sponsor* row = state.sponderData;
    if (state.lock) {
        ui::showPicture(*background, "LockItemBmp");
        btn_lingqu->setVisible(false);
        countDownPicture->setVisible(false);
        txt_time->setVisible(false);
        txt_times->setVisible(false);
        txt_note->setVisible(true);
        btn_qianyue->setVisible(true);
        lockPicture->setVisible(true);
        // An unsigned row shows either the cover or the sign button: both follow canQianYue, in
        // opposite directions.
        cover->setVisible(!state.canQianYue);
        btn_qianyue->setVisible(state.canQianYue);
    } else {
        ui::showPicture(*background, "UnlockItemBmp");
        cover->setVisible(false);
        // The collect button takes the place of the waiting picture and its time, so the three
        // switch together on canLingQu.
        btn_lingqu->setVisible(state.canLingQu);
        countDownPicture->setVisible(!state.canLingQu);
        txt_time->setVisible(!state.canLingQu);
        txt_times->setVisible(true);
        txt_note->setVisible(false);
        btn_qianyue->setVisible(false);
        lockPicture->setVisible(false);
    }
    // Cleared first, so that a row without an icon name does not keep the icon of the state drawn
    // before.
    icon->setBitmapData(nullptr);
    if (row && !row->icon.empty())
        m_pictures.loadLoose("sponsor/" + std::string(row->icon), icon);
    txt_name->setText(row ? std::string(row->name) : "");
    txt_desc->setText(row ? std::string(row->description) : "");
    txt_fee->setText(std::to_string(row ? row->sponsorship : 0) + "€");
    // With 2 collections left of 5 this reads "2 / 5".
    txt_times->setText(std::to_string(state.leftGetTimes) + " / " + std::to_string(state.totalGetTimes));
    txt_note->setText(shell::LanguageRunner::getLanguageText("DA_DAO") + std::to_string(row ? row->prelv : 0)
        + "级才能签约");
    // A sponsor that can be signed now shows its energy cost in place of the level text set just
    // above.
    if (state.lock && state.canQianYue) {
        txt_note->setText("需要花费  " + std::to_string(row ? row->power : 0) + "  能量点");
        txt_note->setVisible(true);
    }
    // Only a signed row that is still waiting goes on. In the test below, a wait of 499 ends at
    // once and 500 counts down; as a negated comparison it also treats NaN as ended.
    if (state.lock || state.canLingQu)
        return;
    // A wait that is over, or under half a second, is drawn as the count-down's end.
    if (!(state.nextGetTime >= kEndedBelowMs))
        return onEnded();
    // The time left is stored in the state at each call, so a redraw goes on from there: a wait of
    // 60000 redrawn with 45000 left restarts at 45000.
    countDown.setEventFunc([this](int leftMs) {
        txt_time->setText(shell::StringUtil::formatTimeToHour(leftMs));
        if (m_state)
            m_state->nextGetTime = leftMs;
    });
    countDown.setCompleteFunc([this] { onEnded(); });
    countDown.startCountDown(state.nextGetTime);
}

// Reached from the timer's completion, and directly from draw when the wait is already over.
void SponsorItem::onEnded()
{
    countDown.stopCountDown();
    if (!m_state)
        return;
    // With zero stored, redrawing a row that has no collections left comes straight back here
    // instead of starting another count-down.
    m_state->nextGetTime = 0;
    if (m_state->leftGetTimes <= 0) {
        txt_time->setText("剩余次数为0");
        return;
    }
    // Set in the state as well as on the button, because the mediator looks at the states to
    // decide whether collecting all is possible.
    m_state->canLingQu = true;
    btn_lingqu->setVisible(true);
    countDownPicture->setVisible(false);
    txt_time->setVisible(false);
    // Sent last, so that a listener finds the state and the buttons already changed. It can go out
    // in the middle of a drawRows call, since draw may end a wait itself.
    ui::OneKeyEnableEvent ready;
    dispatchEvent(ready);
}

// Sends the sponsor's id from the table, not the row index. A row without a state or table entry
// sends nothing.
void SponsorItem::raise(std::string_view type)
{
    if (!m_state || !m_state->sponderData)
        return;
    SponsorEvent event(type, m_state->sponderData->sponsorid);
    dispatchEvent(event);
}

SponsorFrame::SponsorFrame(ui::PictureKit& pictures, size_t rows)
    : Canvas(kQualifiedName)
    , m_rows(rows)
{
    setName(std::string(names::sponsorScreen));
    scroll = std::make_shared<ui::ScrollSpriteContainer>(
        kScrollWidth, kScrollHeight, kScrollWidth - 16, 0, int(kScrollHeight));
    scroll->setX(kScrollX);
    scroll->setY(kScrollY);
    addChild(scroll);
    // An empty table still gets a list one row high, while drawRows then passes no indices.
    list = std::make_shared<ui::FixedList>(1, double(std::max<size_t>(rows, 1)), 0, kRowStep);
    list->build([this, &pictures](ui::FixedList& owner) {
        auto row = std::make_shared<SponsorItem>(owner, pictures);
        // Looks up the frame's stateAt at each call instead of copying it, because the mediator
        // sets it only after this constructor has finished. Until then a row gets null and draws
        // nothing.
        row->stateAt = [this](int index) { return stateAt ? stateAt(index) : nullptr; };
        return row;
    });
    ui::addPicture(*this, "downBarBG", kBarX, kBarY);
    txt_jinbi = ui::addLabel(*this, kNoPrice, kBarX + 150, kBarY + 26, 20, 0xFFE38A, names::price);
    btn_back = ui::DastroComponent::createButton(
        this, {.x = kBarX + 12, .y = kBarY + 2, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName(std::string(names::sponsorBack));
    btn_qiangzheng = ui::DastroComponent::createButton(this,
        {.x = kBarX + 560,
            .y = kBarY + 16,
            .width = 150,
            .height = 46,
            .skin = "zhenrongUse",
            .label = "强制领取",
            .size = 22});
    btn_qiangzheng->setName(std::string(names::force));
    btn_yijianlingqu = ui::DastroComponent::createButton(this,
        {.x = kBarX + 730,
            .y = kBarY + 16,
            .width = 150,
            .height = 46,
            .skin = "zhenrongUse",
            .label = shell::LanguageRunner::getLanguageText("ONE_KEY_GET"),
            .size = 22});
    btn_yijianlingqu->setName(std::string(names::collectAll));
}

// For three sponsors the list receives 0, 1 and 2. The states themselves are read when each row's
// setValue runs.
void SponsorFrame::drawRows()
{
    Value indices = Value::array();
    for (size_t i = 0; i < m_rows; ++i)
        indices.push(int(i));
    list->setDataProvider(indices);
    scroll->addContainer(list);
}

// Takes the smaller of the list's length and the number of elements, so neither is overrun. The
// cast holds because the list's builder makes SponsorItem rows; the pointers are borrowed from the
// list.
std::vector<SponsorItem*> SponsorFrame::rows() const
{
    std::vector<SponsorItem*> out;
    const int count = std::min(list->length(), int(list->listElementArr.size()));
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<SponsorItem*>(list->listElementArr[size_t(i)].get()));
    return out;
}

} // namespace shop
