/*
 * Builds one row of the market list, refills it for each offer and turns presses on it into events
 * on the list that owns it. setValue() stores the offer and looks its player up in the client
 * catalogue; the presses and the question later read that stored offer. A press on the head or
 * name reports the offer at once, while a price button goes from watchTaps() through ask() to a
 * question, and OK there raises the event. Each row keeps at most one question open, and a new
 * question or the row's end closes it.
 */
#include "modules/signing/SignElements.h"

#include "data/ClientData.h"
#include "modules/signing/SignTexts.h"
#include "modules/signing/names.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/BaseEvent.h"
#include "shell/framework/EventBus.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PlayerQuality.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/clubshows/PlayerPictures.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/Edition.h"

#include <cmath>

namespace signing {

using namespace platform::display;
using platform::Value;

namespace {

// The gaps count from the end of the name text, not from the row's edge, since the name's width
// changes with each player. kScoreGapInjured makes room for the injury mark: the mark starts at 42
// and is 28 wide, so it ends at 70, 4 px before the score at 74.
constexpr double kHeadX = 14;
constexpr double kHeadY = 14;
constexpr double kNameX = 118;
constexpr double kNameY = 12;
constexpr double kFlagGap = 5;
constexpr double kInjuryGap = 42;
constexpr double kScoreGap = 42;
constexpr double kScoreGapInjured = 74;
constexpr double kValuesY = 90;
constexpr double kValueStep = 92;
constexpr double kGoldX = 603;
constexpr double kMoneyX = 743;
// Same order as the figures in setValue(); change both together or the labels name the wrong
// attribute.
constexpr std::array<std::string_view, 5> kValueLabels = {"进攻", "防守", "技术", "速度", "力量"};

void missionCue()
{
    if (shell::UserConfig::twoTaskResult())
        shell::EventBus::dispatchEvent(shell::NewUserEvents::new_Mission, shell::UserConfig::MissionArrow);
}

} // namespace

SignElements::SignElements(ui::FixedList& list, ui::PictureKit& pictures)
    : IListElement("SignElements")
    , m_list(list)
    , m_pictures(pictures)
{
    setName(std::string(names::row));
    ui::addPicture(*this, "SignElementsBG");

    // Added before the head so that it is drawn behind it; both share one position and size.
    headBg = std::make_shared<Bitmap>();
    headBg->setX(kHeadX);
    headBg->setY(kHeadY);
    addChild(headBg);
    head = std::make_shared<ui::MxBitmap>();
    head->setSize(85, 96);
    head->setX(kHeadX);
    head->setY(kHeadY);
    addChild(head);

    txt_name = ui::addLabel(*this, "", kNameX, kNameY, 20, 0xFFFFFF, names::rowName);
    flag = std::make_shared<ui::MxBitmap>();
    flag->setSize(32, 24);
    flag->setY(kNameY + 2);
    addChild(flag);
    injury = std::make_shared<Bitmap>();
    injury->setY(kNameY);
    addChild(injury);
    txt_score = ui::addLabel(*this, "", kNameX, kNameY + 2, 16, 0xFFE38A, names::rowScore);

    typeIcon = std::make_shared<Bitmap>();
    typeIcon->setX(kNameX);
    typeIcon->setY(46);
    addChild(typeIcon);
    ui::addLabel(*this, "最佳位置", kNameX + 56, 52, 16, 0xC8D8F0);
    txt_position = ui::addLabel(*this, "", kNameX + 126, 52, 16, 0xFFFFFF, names::rowPosition);
    txt_club = ui::addLabel(*this, "", kNameX + 300, 52, 16, 0xFFFFFF, names::rowClub);

    // Each pair takes 92 px, with the figure 38 px right of its label. The fifth label starts at
    // 118 + 4 * 92 = 486 and its figure at 524, short of the gold column at 603.
    for (size_t i = 0; i < values.size(); ++i) {
        const double x = kNameX + double(i) * kValueStep;
        ui::addLabel(*this, kValueLabels[i], x, kValuesY, 16, 0xC8D8F0);
        values[i] = ui::addLabel(*this, "", x + 38, kValuesY, 16, 0xFFFFFF);
    }

    stamp = ui::addPicture(*this, "SignYQY", 480, 8);
    stamp->setName(std::string(names::rowStamp));
    stamp->setVisible(false);

    txt_yuanbao = ui::addLabel(*this, "", kGoldX, 16, 18, 0xFFE38A, names::rowGold);
    txt_fund = ui::addLabel(*this, "", kMoneyX, 16, 18, 0xFFE38A, names::rowMoney);
    btn_yuanbao = ui::DastroComponent::createButton(this,
        {.x = kGoldX,
            .y = 50,
            .width = 120,
            .height = 44,
            .skin = "yuanbao",
            .label = "金币签约",
            .size = 16});
    btn_yuanbao->setName(std::string(names::rowYuanbao));
    btn_fund = ui::DastroComponent::createButton(this,
        {.x = kMoneyX, .y = 50, .width = 120, .height = 44, .skin = "fund", .label = "资金签约", .size = 16});
    btn_fund->setName(std::string(names::rowFund));

    // Has no shape until setValue() draws one, because its size follows the name.
    pressArea = std::make_shared<Sprite>();
    addChild(pressArea);
    m_ears.push_back(pressArea->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) {
        if (m_offer.isUndefined())
            return;
        shell::SignEvent out(shell::SignEvent::PLAYERS_MESSAGE, m_offer);
        m_list.dispatchEvent(out);
    }));

    watchTaps(*btn_fund, m_fundTap, PayWith::Money);
    watchTaps(*btn_yuanbao, m_goldTap, PayWith::Gold);
}

SignElements::~SignElements()
{
    closeQuestion();
}

// Both buttons share this code but have a Tap each, so a press on one button cannot be completed
// by a release on the other. The handlers hold the Tap by reference, which works because both Taps
// are members of the row.
void SignElements::watchTaps(ui::Button& button, Tap& tap, PayWith payWith)
{
    m_ears.push_back(
        button.addEventListener<MouseEvent>(MouseEvent::MOUSE_DOWN, [this, &tap](MouseEvent& event) {
            tap = {true, globalToLocal({event.stageX(), event.stageY()}).y};
        }));
    m_ears.push_back(
        button.addEventListener<MouseEvent>(MouseEvent::MOUSE_UP, [this, &tap, payWith](MouseEvent& event) {
            // A release whose press began somewhere else is ignored.
            if (!tap.waiting)
                return;
            // Cleared before the distance test, so a refused release also uses up its press and
            // the next try needs a new one.
            tap.waiting = false;
            const double y = globalToLocal({event.stageX(), event.stageY()}).y;
            // Pressing at 60 and releasing at 69 gives 9 and asks; releasing at 70 gives 10, which
            // is no longer below kTapSlop, and does nothing.
            if (std::abs(std::abs(y) - std::abs(tap.y)) >= kTapSlop || m_offer.isUndefined())
                return;
            ask(payWith);
        }));
}

// The row must be owned by a shared_ptr, since shared_from_this() is used below; the list's
// factory in SignFrame makes it so. For money the mission cue is raised twice: here on the press,
// and again after OK.
void SignElements::ask(PayWith payWith)
{
    if (payWith == PayWith::Money)
        missionCue();
    closeQuestion();
    // The question is about the offer shown now; a refill meanwhile takes it away.
    const Value asked = m_offer;
    // The question can outlast the row in the list, so its callback holds the row weakly. OK then
    // neither keeps a dropped row alive nor touches a destroyed one: lock() fails and no event
    // goes out.
    auto self = std::static_pointer_cast<SignElements>(shared_from_this());
    std::weak_ptr<SignElements> row = self;
    m_question = ui::AlertManager::openCancelAndConfimAlert(
        "您确定签约该球员为球队效力吗？", "球员签约", [row, asked, payWith] {
            auto shown = row.lock();
            if (!shown)
                return;
            OfferEvent out(
                payWith == PayWith::Money ? shell::SignEvent::FUNDCLICK : shell::SignEvent::YBCLICK, asked,
                row, payWith);
            shown->m_list.dispatchEvent(out);
            if (payWith == PayWith::Money)
                missionCue();
        });
}

void SignElements::closeQuestion()
{
    // The pointer is weak because the row does not own the question. One that is gone or no longer
    // on display needs no removal, and the pointer is reset in either case, so repeated calls do
    // no harm.
    if (auto question = m_question.lock(); question && question->parent())
        if (auto* app = shell::Application::interese())
            app->popupManager().removePopUp(question.get());
    m_question.reset();
}

void SignElements::showStamp(bool shown)
{
    stamp->setVisible(shown);
}

void SignElements::setValue(const Value& offer)
{
    // Stored before the catalogue lookup, so the presses and a new question use this offer from
    // here on.
    m_offer = offer;
    txt_score->setText(scoreText(shell::readNumber(offer, "complexscore")));
    showStamp(shell::readInt(offer, "sponsor") == 1);

    const data::Edition edition = ui::currentEdition();
    const data::Playernature* row
        = data::ClientData::shared().getPlayerNatureByID(shell::readText(offer, "playerId"), edition);
    if (!row)
        return; // the market leaves out players the catalogue lacks
    ui::showPicture(*typeIcon, "p_Icon_" + std::to_string(row->type));
    txt_position->setText(positionText(*row, shell::readInt(offer, "position")));
    txt_name->setText(std::string(row->name));
    txt_name->setTextColor(shell::PlayerQuality::getPlayerNameColor(row->worth));
    const bool injured = row->health != 0;
    ui::showPicture(*injury, injured ? "shang" : "", 28, 24);
    injury->setVisible(injured);
    // Measured after the name is set, as everything to its right hangs on this width. With the
    // field at 118 and a text 60 px wide, end is 178: the flag goes to 183, the injury mark to
    // 220, and the score to 220, or to 252 when the player is injured.
    const double end = txt_name->x() + txt_name->textWidth();
    flag->setX(end + kFlagGap);
    injury->setX(end + kInjuryGap);
    txt_score->setX(end + (injured ? kScoreGapInjured : kScoreGap));

    const std::array<int, 5> shown = {row->hit, row->defend, row->skill, row->speed, row->body};
    for (size_t i = 0; i < values.size(); ++i)
        values[i]->setText(std::to_string(shown[i]));
    txt_club->setText(std::string(row->nowteam));

    txt_fund->setText(moneyText(double(row->gameprice)));
    txt_yuanbao->setText(goldText(double(row->RMBprice)));
    // Hides the button alone; the price text beside it has been set whatever the price.
    btn_fund->setVisible(row->gameprice > 0);
    btn_yuanbao->setVisible(row->RMBprice > 0);

    ui::showPicture(*headBg, shell::PlayerQuality::getPlayerBgName(row->worth), 85, 96);
    clubshows::showPlayerHead(m_pictures, head, row->pic, 85, 96);
    clubshows::showPlayerFlag(m_pictures, flag, row->nationalityicon, 32, 24);

    // The press area: the head and the name as wide as it is now.
    Graphics& area = pressArea->graphics();
    // Rows are refilled, so the old shape must go first; otherwise the area of a longer earlier
    // name would still take presses. The fill has alpha 0 and stays unseen.
    area.clear();
    area.beginFill(0x000000, 0);
    area.drawRect(kHeadX, kHeadY, 85, 96);
    // At least 1 px wide, so an empty name still gives a real rectangle.
    area.drawRect(kNameX, kNameY, std::max(1.0, txt_name->textWidth()), 24);
    area.endFill();
}

} // namespace signing
