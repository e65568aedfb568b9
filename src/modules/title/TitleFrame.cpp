/*
 * Builds and redraws the title bar's view. onBuild() creates the parts in drawing order and gives
 * the loader, if there is one, the pictures to fetch. After that setValue() is the main path: it
 * writes the summary's texts, compares five figures with those recorded from the last summary,
 * plays or names the greetings, and redraws the two bars from pieces worked out by free functions.
 * clear() sets the recorded figures back to 0, so the next summary greets nothing. Some setters
 * build the view themselves; others need it built already.
 */
#include "modules/title/TitleFrame.h"

#include "modules/title/names.h"
#include "platform/display/Stage.h"
#include "shell/language/StringUtil.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "shell/root/Application.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/DastroStyle.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/components/Toolkit.h"
#include "ui/kit/PictureKit.h"
#include "ui/pictures/BitmapDataLoader.h"
#include "ui/pictures/CopyBitmapData.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/utils/DsUtilsTips.h"

#include <algorithm>

namespace title {

using platform::Value;
using platform::display::Shape;
using platform::display::TextField;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kLabel = 0xB8C8DA;
constexpr uint32_t kCaption = 0xFFE9A0;
constexpr double kCaptionSize = 18;
constexpr double kCaptionSmallest = 12;
// The caption stands between the level and the figures' labels at x 290.
constexpr double kCaptionX = 160;
// 126 px, the width into which showCaption() tries to fit a caption.
constexpr double kCaptionRoom = 286 - kCaptionX;
constexpr double kBadgeSize = 46;
constexpr int kPowerFrames = 12;
constexpr int kPowerWidth = 98;
constexpr int kPowerHeight = 41;
constexpr double kLevelStep = 12;
constexpr double kBarHeight = 12;

// The tip of a hot spot: a heading, a line break and one line.
Value tipText(std::string_view heading, std::string_view line)
{
    Value data = Value::object();
    data.set("description",
        "<font color='" + std::string(ui::DastroStyle::FristColor) + "'>" + std::string(heading)
            + "</font><br>" + "<font color='" + std::string(ui::DastroStyle::SecondColor) + "'>"
            + std::string(line) + "</font>");
    return data;
}

struct HotSpot {
    double x, y, width, height;
    std::string_view heading;
    std::string_view line;
};

// Funds, gold, power index, bound gold, energy.
constexpr HotSpot kHotSpots[] = {
    {286, 4, 140, 30, "资金", "可通过设施、财政和各种杯赛联赛获得。"},
    {426, 4, 126, 30, "金币:", "可通过充值获得。"},
    {670, 4, 98, 41, "综合指数:", "可通过签约、球队战术及阵型来提升。"},
    {552, 4, 112, 30, "绑定金币:", "可通过任务来获得。"},
    {286, 40, 300, 32, "能量点:", "每5分钟恢复50点，可用于强化战术和阵型。"},
};

std::shared_ptr<TextField> value(platform::display::DisplayObjectContainer& parent, double x, double y,
    std::string_view name, double size = 16)
{
    auto field = ui::addLabel(parent, "", x, y, size, kWhite, name);
    return field;
}

// Compares a watched figure with the one recorded, and records it. The
// first non-zero figure (and any figure after a 0) is only recorded.
std::optional<int> watch(double& recorded, double now)
{
    // A recorded 0 stands for "nothing yet", so going from 0 to 500 returns no order at all. From
    // 500, a figure of 800 gives 1, 300 gives -1 and 500 gives 0. A fall to 0 gives -1 and makes
    // the next non-zero figure silent again.
    if (recorded == 0 && now != 0) {
        recorded = now;
        return std::nullopt;
    }
    const int order = now > recorded ? 1 : now < recorded ? -1 : 0;
    recorded = now;
    return order;
}

} // namespace

std::vector<BarPiece> energyBarPieces(double energy, double energyMax)
{
    // The negated comparisons also catch NaN, and past them the divisor below is above 0.
    if (!(energyMax > 0) || !(energy > 0))
        return {};
    // Energy above its maximum is cut to the full 112 px.
    const double length
        = std::min(energy / energyMax * TitleFrame::kEnergyBarLength, TitleFrame::kEnergyBarLength);
    // Body and cap take at least 7 + 8 = 15 px together, so even a very small energy shows a bar
    // of that length.
    if (length <= 15)
        return {{"NL_0", 0, 7}, {"NL_1", 7, 8}};
    // Energy 50 of 100 gives 56 px: a body of 48 px, then the 8 px cap at x 48.
    return {{"NL_0", 0, length - 8}, {"NL_1", length - 8, 8}};
}

std::vector<BarPiece> expBarPieces(double exp, double expMax)
{
    if (!(expMax > 0) || !(exp > 0))
        return {};
    const double length = std::min(exp / expMax * TitleFrame::kExpBarLength, TitleFrame::kExpBarLength);
    // The two end pieces take 9 + 7 = 16 px. At that length or less the middle piece is left out,
    // as its width would be zero or negative.
    if (length <= 16)
        return {{"EXP_0", 0, 9}, {"EXP_2", 9, 7}};
    // Experience 50 of 100 gives 107.5 px: the 9 px start, a middle of 91.5 px and the end piece
    // at x 100.5.
    return {{"EXP_0", 0, 9}, {"EXP_1", 9, length - 16}, {"EXP_2", length - 7, 7}};
}

TitleFrame::TitleFrame(platform::MainLoop& loop, ui::PictureKit& pictures)
    : BuiltOnce(kQualifiedName)
    , m_loop(loop)
    , m_pictures(pictures)
{
    setName(std::string(names::frame));
}

void TitleFrame::onBuild()
{
    // Children are drawn in the order they are added, so the background has to come first.
    ui::addPicture(*this, "titleBG");

    // Club: badge, name, level with the caption beside it, experience.
    auto badgeFrame = std::make_shared<Shape>();
    badgeFrame->graphics().beginFill(0x0B1622, 0.8);
    badgeFrame->graphics().drawRoundRect(9, 9, kBadgeSize + 6, kBadgeSize + 6, 8, 8);
    badgeFrame->graphics().endFill();
    addChild(badgeFrame);
    badge = std::make_shared<ui::MxBitmap>();
    badge->setName(std::string(names::badge));
    badge->setSize(kBadgeSize, kBadgeSize);
    badge->setX(12);
    badge->setY(12);
    addChild(badge);
    txt_teamName = value(*this, 70, 5, names::teamName);
    level = std::make_shared<ui::TitleLevel>();
    level->setName(std::string(names::level));
    level->setX(70);
    level->setY(28);
    addChild(level);
    txt_status = ui::addLabel(*this, kFirstCaption, kCaptionX, 30, kCaptionSize, kCaption, names::caption);
    expBar = std::make_shared<Shape>();
    expBar->setName(std::string(names::expBar));
    expBar->setX(70);
    expBar->setY(62);
    addChild(expBar);
    txt_exp = ui::DastroComponent::addTextField(this,
        {.x = 70,
            .y = 58,
            .width = kExpBarLength,
            .size = 12,
            .color = kWhite,
            .autoSize = ui::AutoSize::Center});
    txt_exp->setName(std::string(names::exp));
    txt_exp->setMouseEnabled(false);

    // Currencies and energy.
    ui::addLabel(*this, "资金", 290, 10, 14, kLabel);
    txt_fund = value(*this, 326, 8, names::fund);
    ui::addLabel(*this, "金币", 430, 10, 14, kLabel);
    txt_gold = value(*this, 466, 8, names::gold);
    ui::addLabel(*this, "绑金", 556, 10, 14, kLabel);
    txt_bindGold = value(*this, 592, 8, names::bindGold);
    ui::addLabel(*this, "能量", 290, 46, 14, kLabel);
    txt_energy = value(*this, 326, 44, names::energy);
    energyBar = std::make_shared<Shape>();
    energyBar->setName(std::string(names::energyBar));
    energyBar->setX(392);
    energyBar->setY(50);
    addChild(energyBar);
    txt_countDown = value(*this, 512, 46, names::countDown, 14);
    // Stands until setCountDown() writes another text; clear() shows the field again but leaves
    // its text alone.
    txt_countDown->setText("04:59/+50");
    btn_NLadd = ui::DastroComponent::createButton(
        this, {.x = 590, .y = 42, .width = 28, .height = 28, .skin = "NLadd", .label = "+", .size = 18});
    btn_NLadd->setName(std::string(names::energyButton));

    // Power index, VIP, recharge and help.
    powerStrip = std::make_shared<ui::PlayBitmapData>();
    powerStrip->setName(std::string(names::powerStrip));
    // The picture is cut into 12 frames of 98 by 41 px, the strip that setValue() plays when the
    // power index changes.
    powerStrip->setValue(
        ui::copyBitmapData(ui::Toolkit::picture("zonghe"), kPowerFrames, kPowerWidth, kPowerHeight));
    powerStrip->stopPlay(0);
    powerStrip->setX(670);
    powerStrip->setY(4);
    powerStrip->setMouseEnabled(false);
    addChild(powerStrip);
    txt_power = ui::DastroComponent::addTextField(this,
        {.x = 670,
            .y = 14,
            .width = kPowerWidth,
            .size = 16,
            .color = kWhite,
            .autoSize = ui::AutoSize::Center});
    txt_power->setName(std::string(names::power));
    txt_power->setMouseEnabled(false);
    // Without ShowVip both VIP members stay null, which is why setValue() and clear() test txt_vip
    // before using it.
    if (shell::UserConfig::ShowVip) {
        vipPicture = ui::addPicture(*this, names::vipPicture, 674, 50);
        txt_vip = value(*this, 720, 49, names::vip);
    }
    btn_chongzhi = ui::DastroComponent::createButton(this,
        {.x = 780, .y = 16, .width = 120, .height = 44, .skin = "chongzhi", .label = "充值", .size = 20});
    btn_chongzhi->setName(std::string(names::rechargeButton));
    btn_bangzhu = std::make_shared<platform::display::Sprite>();
    btn_bangzhu->setName(std::string(names::helpButton));
    btn_bangzhu->setButtonMode(true);
    btn_bangzhu->setX(912);
    btn_bangzhu->setY(20);
    m_helpPicture = std::make_shared<ui::MxBitmap>();
    m_helpPicture->setSize(36, 36);
    btn_bangzhu->addChild(m_helpPicture);
    addChild(btn_bangzhu);
    // The help button starts hidden and takes no mouse input. The call uses btn_bangzhu, so it has
    // to come after the button is created.
    setHelpShown(false);

    // The tips' hot spots lie over the figures they explain.
    tip = std::make_shared<ui::stageTip>();
    // One index walks both hotSpots and kHotSpots, so the table needs an entry for each of the
    // array's five places; a shorter table would be read past its end.
    for (size_t i = 0; i < hotSpots.size(); ++i) {
        const HotSpot& spot = kHotSpots[i];
        hotSpots[i] = std::make_shared<ui::ShouTipShape>(spot.width, spot.height);
        hotSpots[i]->setX(spot.x);
        hotSpots[i]->setY(spot.y);
        hotSpots[i]->setObj(tipText(spot.heading, spot.line));
        addChild(hotSpots[i]);
    }
    // The buttons lie over the hot spots.
    addChild(btn_NLadd);

    marquee = std::make_shared<Marquee>(m_loop);
    marquee->setX(250);
    marquee->setY(82);
    addChild(marquee);
    // Built along with the bar, but not added to it as a child here.
    help = std::make_shared<bangZhuFrame>();
    help->build();

    // Without a loader the bar is still built, and these pictures are simply not requested.
    if (auto* loader = m_pictures.bitmapLoader()) {
        loader->load(shell::GameConfig::resourcePath + "UI/bangzhu/bangzhu.png", m_helpPicture);
        marquee->loadBackground(loader);
        help->loadBackground(loader);
    }
}

Rises TitleFrame::setValue(const TitleSummary& summary)
{
    // The fields used below are null until onBuild() has run.
    build();
    using shell::StringUtil;
    txt_teamName->setText(summary.teamName);
    txt_fund->setText(StringUtil::moneyFormat(summary.coin2));
    txt_gold->setText(StringUtil::moneyFormat(summary.coin));
    txt_energy->setText(StringUtil::moneyFormat(summary.coin3Text));
    txt_bindGold->setText(summary.bindCoin);
    txt_power->setText(summary.comprehensivepower);
    if (txt_vip)
        txt_vip->setText(std::to_string(summary.vip));
    txt_exp->setText(summary.expText + "/" + summary.expmaxText);

    // An energy of 9999 shows the count-down, 10000 hides it.
    txt_countDown->setVisible(summary.coin3 < kCountDownShownBelow);
    m_currentNL = summary.coin3;

    level->SetValuebmp(std::to_string(summary.level), 0, 0, "", true, kLevelStep);

    // With an empty badge name no load is started and the bitmap keeps what it had; clear() is
    // what empties it.
    if (auto* loader = m_pictures.bitmapLoader(); loader && !summary.badge.empty())
        loader->load(shell::GameConfig::resourcePath + "titleduihui/" + summary.badge, badge);

    Rises rises;
    // Each of the five figures goes through watch() on each summary, since that is also where the
    // new value is recorded. Level, power index and experience react to a change in either
    // direction, funds and gold to an increase alone.
    if (auto order = watch(m_level, summary.level); order && *order != 0) {
        level->playbmp();
        rises.level = true;
    }
    if (auto order = watch(m_power, summary.power); order && *order != 0) {
        powerStrip->startPlay(true, 3);
        rises.power = true;
    }
    // Funds of 500, 800, 300 and 400 in turn, with 500 as the first, give "zijin" at 800 and again
    // at 400, because the fall to 300 is recorded too.
    if (auto order = watch(m_fund, summary.fund); order && *order > 0)
        rises.popUps.push_back("zijin");
    if (auto order = watch(m_gold, summary.gold); order && *order > 0)
        rises.popUps.push_back("jinbi");
    if (auto order = watch(m_exp, summary.exp); order && *order != 0)
        rises.popUps.push_back("exp");

    drawBar(*energyBar, energyBarPieces(summary.coin3, summary.coin3max), kBarHeight);
    drawBar(*expBar, expBarPieces(summary.exp, summary.expmax), kBarHeight);
    return rises;
}

void TitleFrame::drawBar(Shape& bar, const std::vector<BarPiece>& pieces, double height)
{
    // The old pieces go first: a bar that got shorter would otherwise keep its old end. An empty
    // list thus leaves the bar blank.
    bar.graphics().clear();
    for (const auto& piece : pieces) {
        const auto picture = ui::Toolkit::picture(piece.picture);
        // The picture's own height comes first; HEIGHT serves when there is no picture.
        const double h = picture ? picture->height() : height;
        ui::GDI::drawBitmap(bar.graphics(), piece.x, 0, piece.width, h, picture);
    }
}

void TitleFrame::clear()
{
    build();
    // With the records at 0, watch() takes the next summary's figures silently instead of
    // comparing them with those of the session before.
    m_level = m_power = m_fund = m_gold = m_exp = 0;
    m_currentNL = 0;
    for (const auto& field : {txt_teamName, txt_fund, txt_gold, txt_bindGold, txt_energy, txt_power, txt_exp})
        field->setText("");
    if (txt_vip)
        txt_vip->setText("");
    // Agrees with the energy of 0 set above, which lies below the limit of 10000.
    txt_countDown->setVisible(true);
    level->SetValuebmp("", 0, 0, "", false, kLevelStep);
    powerStrip->stopPlay(0);
    badge->setBitmapData(nullptr);
    energyBar->graphics().clear();
    expBar->graphics().clear();
    showCaption(kFirstCaption);
    marquee->stop();
}

void TitleFrame::setCaption(std::string_view text)
{
    build();
    showCaption(text);
}

void TitleFrame::showCaption(std::string_view text)
{
    // A long caption ("日常联赛赛程安排") is drawn smaller rather than over "能量".
    platform::display::TextFormat format = txt_status->defaultTextFormat();
    // Starts at 18 each time, so a short caption after a long one regains its full size. The text
    // is set again at each size, so that the width measured belongs to that size. After 12 the
    // loop ends whether or not the caption fits into 126 px.
    for (double size = kCaptionSize; size >= kCaptionSmallest; --size) {
        format.size = size;
        txt_status->setDefaultTextFormat(format);
        txt_status->setText(text);
        if (txt_status->textWidth() <= kCaptionRoom)
            break;
    }
}

void TitleFrame::setCountDown(std::string_view text)
{
    // Rewritten every frame; only a new text is drawn again.
    if (txt_countDown->text() != text)
        txt_countDown->setText(text);
}

void TitleFrame::setHelpShown(bool shown)
{
    // Needs the view built, as do setCountDown(), setActionsLive() and setTips(): unlike
    // setCaption(), they do not call build() themselves.
    btn_bangzhu->setVisible(shown);
    btn_bangzhu->setMouseEnabled(shown);
    btn_bangzhu->setMouseChildren(shown);
}

void TitleFrame::setActionsLive(bool live)
{
    btn_chongzhi->setEnable(live);
    btn_NLadd->setEnable(live);
}

void TitleFrame::setTips(bool on)
{
    for (const auto& spot : hotSpots)
        ui::DsUtilsTips::setDisplayTipEvent(spot.get(), on, on ? tip : nullptr);
    // A tip on display when the tips are switched off is taken from its layer here, so that it
    // does not stay on the screen. Without a parent there is nothing to remove.
    if (!on) {
        tip->setMouseFollow(false);
        if (auto* layer = tip->parent())
            layer->removeChild(tip.get());
    }
}

} // namespace title
