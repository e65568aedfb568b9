/*
 * Shows a club's tactics on one page: rows of named plates, six attribute bars, and a trophy
 * filled by the levels reached out of those possible. The constructor creates all the parts once
 * and setValue refills them from a reply, so the page can be shown again with other data. While
 * the rows are filled the levels are summed; trophyOf turns the two sums into a fill height and
 * share, and two masks split the trophy at that height.
 */
#include "ui/clubshows/TacticsShowFrame.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "shell/gateway/Reply.h"
#include "shell/language/LanguageRunner.h"
#include "ui/clubshows/ShowTexts.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/components/Toolkit.h"

#include <cmath>

namespace clubshows {

using namespace platform::display;
using platform::Value;

namespace {

constexpr double kRowsX = 24;
constexpr double kRowsY = 20;
constexpr double kRowStep = 46;
constexpr double kBarsX = 380;
constexpr double kBarsY = 40;
constexpr double kBarStep = 50;
constexpr double kTrophyX = 615; // the trophy group's origin on the page
constexpr double kTrophyY = 10;

void maskTo(Shape& mask, double y, double height)
{
    // The old rectangle has to go first, or the areas of successive calls would add up. A height
    // of 0 or less leaves the mask empty, which hides the picture it is set on.
    mask.graphics().clear();
    if (height <= 0)
        return;
    mask.graphics().beginFill(0xFFFFFF);
    mask.graphics().drawRect(0, y, 185, height);
    mask.graphics().endFill();
}

} // namespace

TacticsShowFrame::TacticsShowFrame()
    : TabContainer(kQualifiedName)
{
    setName("TacticsShowFrame");
    auto background = ui::addPicture(*this, "tacticsShowBG");
    background->setWidth(898);
    background->setHeight(440);
    ui::addPicture(*this, "downBarBG", -4, 444);
    // The plates and texts start out empty and keep their places; setValue only exchanges their
    // contents. With a 46 px step the second row lies at y = 66.
    for (int i = 0; i < kRows; ++i) {
        const double y = kRowsY + i * kRowStep;
        plates[size_t(i)] = std::make_shared<Bitmap>();
        plates[size_t(i)]->setX(kRowsX);
        plates[size_t(i)]->setY(y);
        addChild(plates[size_t(i)]);
        rowTexts[size_t(i)] = ui::DastroComponent::addTextField(
            this, {.text = "", .x = kRowsX + 20, .y = y + 8, .width = 220, .size = 18, .color = 0x000000});
        rowTexts[size_t(i)]->setName("txt_tactic" + std::to_string(i));
    }
    // The order must match the sums read in setValue, with the total last. It differs from the
    // squad row's labels, where 技术 comes before 速度.
    static constexpr std::array<std::string_view, 6> kCaptions
        = {"进攻", "防守", "速度", "技术", "力量", "总和"};
    for (size_t i = 0; i < bars.size(); ++i) {
        const double y = kBarsY + double(i) * kBarStep;
        ui::addLabel(*this, kCaptions[i], kBarsX - 60, y, 18, 0xC8D8F0);
        bars[i] = ui::BaseProcessBar::create<ui::AttributeProcessBar>();
        bars[i]->setName("bar_tactics" + std::to_string(i));
        bars[i]->setX(kBarsX);
        bars[i]->setY(y);
        addChild(bars[i]);
    }
    // The trophy's parts share this group, so their coordinates, and those of the masks, count
    // from its corner and not from the page's.
    m_trophy = std::make_shared<Sprite>();
    m_trophy->setX(kTrophyX);
    m_trophy->setY(kTrophyY);
    addChild(m_trophy);
    // The grey and the coloured trophy lie on the same spot; the masks decide which of them is
    // seen at a given height.
    unreached = std::make_shared<Bitmap>(ui::Toolkit::picture("tactics_huibei"));
    m_trophy->addChild(unreached);
    reached = std::make_shared<Bitmap>(ui::Toolkit::picture("tactics_meiguang"));
    m_trophy->addChild(reached);
    m_unreachedMask = std::make_shared<Shape>();
    m_reachedMask = std::make_shared<Shape>();
    m_trophy->addChild(m_unreachedMask);
    m_trophy->addChild(m_reachedMask);
    pointer = std::make_shared<Bitmap>(ui::Toolkit::picture("tactics_zhizhen"));
    pointer->setX(-30);
    m_trophy->addChild(pointer);
    // The share and its sign, right of the trophy at the fill line.
    shareNumber = std::make_shared<Sprite>();
    shareNumber->setName("tactics_share");
    m_trophy->addChild(shareNumber);
    percentSign = std::make_shared<Bitmap>(ui::Toolkit::picture("tactics_bi"));
    m_trophy->addChild(percentSign);
    txt_help = ui::DastroComponent::addMultiLineTextField(this,
        {.x = 320,
            .y = 350,
            .width = 290,
            .height = 90,
            .size = 13,
            .color = 0xC8D8F0,
            .type = ui::FieldType::Dynamic});
    txt_help->setText(shell::LanguageRunner::getLanguageText("tactics_yuan_jiu_message"));
    btn_back = ui::DastroComponent::createButton(
        this, {.x = 8, .y = 446, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName("btn_back");
}

void TacticsShowFrame::setValue(const Value& body)
{
    const Value power = body["tacticsPower"];
    // Read in the order of the captions: attack, defence, speed, technique, strength. Swapping two
    // entries would put a figure beside the wrong caption without any error.
    const std::array<int, 5> adds = {shell::readInt(power, "hitadd"), shell::readInt(power, "defendadd"),
        shell::readInt(power, "speedadd"), shell::readInt(power, "skilladd"),
        shell::readInt(power, "bodyadd")};
    int total = 0;
    for (size_t i = 0; i < adds.size(); ++i) {
        bars[i]->setProcessBar(adds[i], 6000);
        total += adds[i];
    }
    // The total is measured against 30000, five times the 6000 of a single bar, so five bars at
    // half give a total at half.
    bars[5]->setProcessBar(total, 30000);

    // Both sums are members and outlive the call; without the reset a second reply would be added
    // to the first.
    sum = 0;
    MAXsum = 0;
    const Value list = body["tacticsList"];
    int row = 0;
    for (const Value& entry : list.elements()) {
        if (row >= kRows)
            break; // the page has nine rows; the rest are not drawn
        const data::Tactics* current
            = data::ClientData::shared().getStudy(entry["tacticsCurrentId"].toString());
        const data::Tactics* top = data::ClientData::shared().getStudy(entry["tacticsMaxId"].toString());
        // An entry needs both its current and its highest tactic. One that is left out adds to
        // neither sum and does not advance the row, so the next entry takes its place and no gap
        // appears.
        if (!current || !top) {
            platform::log::debug("clubshows", "tactic ", entry["tacticsCurrentId"].toString(),
                " is not in the tactics table; left out");
            continue;
        }
        // The plate's colour follows the level reached, not the highest one: level 25 gets
        // "tactics_lanse" even if the tactic can go further.
        plates[size_t(row)]->setBitmapData(ui::Toolkit::picture(tacticBand(current->level)));
        rowTexts[size_t(row)]->setText(std::string(current->name) + "  Lv:" + std::to_string(current->level));
        sum += current->level;
        MAXsum += top->level;
        // Advancing only here makes the row number equal to the count of entries drawn, which the
        // clearing loop below relies on.
        ++row;
    }
    // Clears what a longer list left behind: after nine tactics, a reply with six must empty the
    // last three rows.
    for (; row < kRows; ++row) {
        plates[size_t(row)]->setBitmapData(nullptr);
        rowTexts[size_t(row)]->setText("");
    }

    const Trophy trophy = trophyOf(sum, MAXsum);
    // The fill is counted from the bottom but y runs downwards, so the line is the height less the
    // fill. At 270 of 540 levels the fill is 200 and the line lies 200 px above the foot.
    const double line = kTrophyHeight - trophy.fill;
    // The picture is chosen anew on each call, so a trophy that was complete goes back to the
    // ordinary one when the next reply falls short.
    reached->setBitmapData(ui::Toolkit::picture(trophy.complete ? "tactics_caibei" : "tactics_meiguang"));
    drawShare(trophy.share);
    shareNumber->setX(200);
    shareNumber->setY(line);
    percentSign->setX(222);
    percentSign->setY(line);
    pointer->setY(line);
    // At a whole fill the markers are off, so the number is built but not seen. Visibility is set
    // on each call because the page may have shown a full trophy before.
    shareNumber->setVisible(trophy.markers);
    percentSign->setVisible(trophy.markers);
    pointer->setVisible(trophy.markers && !trophy.complete);
    if (trophy.empty) {
        // No levels to reach: the grey trophy alone, no share.
        maskTo(*m_unreachedMask, 0, kTrophyHeight);
        maskTo(*m_reachedMask, 0, 0);
    } else {
        // The two areas meet at the line without overlapping: grey from the top down to it,
        // coloured from there to the foot.
        maskTo(*m_unreachedMask, 0, line);
        maskTo(*m_reachedMask, line, trophy.fill);
    }
    unreached->setMask(m_unreachedMask);
    reached->setMask(m_reachedMask);
}

void TacticsShowFrame::drawShare(int share)
{
    // The digits of the last share are children of this sprite and would show through the new ones
    // if they stayed.
    shareNumber->removeChildren();
    const std::string digits = std::to_string(share);
    const int count = int(digits.size());
    for (int i = 0; i < count; ++i) {
        auto digit
            = std::make_shared<Bitmap>(ui::Toolkit::picture(std::string("tactics_") + digits[size_t(i)]));
        // The last digit is fixed at x = 10 and earlier ones go 15 px further left each, so the
        // number grows away from the percent sign: "50" puts the 5 at -5 and the 0 at 10, and a
        // lone "7" stands at 10.
        digit->setX(10 - (count - 1 - i) * 15);
        shareNumber->addChild(digit);
    }
}

} // namespace clubshows
