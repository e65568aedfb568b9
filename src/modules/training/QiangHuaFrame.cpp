/*
 * Shows one player's training state: the card, five attributes with bars and expected gains, and
 * the price and chance of the next step. The constructor places all the objects, clear() blanks
 * them, and setValue() refills them from the catalogue row and the given figures. A missing player
 * or item row blanks the parts that depend on it instead of stopping the draw. The train button
 * starts disabled and afterwards follows figures.canstreng until clear() turns it off.
 */
#include "modules/training/QiangHuaFrame.h"

#include "data/ClientData.h"
#include "modules/training/TrainingParts.h"
#include "modules/training/TrainingTexts.h"
#include "modules/training/names.h"
#include "platform/core/Log.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PlayerQuality.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/Edition.h"
#include "ui/kit/PictureKit.h"

namespace training {

using namespace platform::display;

namespace {

constexpr uint32_t kCaption = 0x4A3415;
constexpr uint32_t kFigure = 0x1F1A10;
// Attribute row i stands at 34 + 34 * i, so the five rows run from y 34 to 170 and end above the
// help text at 214.
constexpr double kAttrY = 34;
constexpr double kAttrStep = 34;
constexpr double kValueX = 350;
constexpr double kBarX = 452;
constexpr double kBarHeight = 12;
constexpr double kGainX = 660;
constexpr std::array<std::string_view, 5> kAttrLabels = {"进攻", "防守", "速度", "技术", "力量"};

std::shared_ptr<TextField> text(
    Sprite& parent, std::string_view name, double x, double y, double size, uint32_t color = kFigure)
{
    return ui::addLabel(parent, "", x, y, size, color, name);
}

// A length of zero or less shows no picture at all. Only x and the length change here; the
// constructor has already set y.
void drawBar(Bitmap& bar, std::string_view picture, double x, double length)
{
    bar.setX(x);
    ui::showPicture(bar, length > 0 ? picture : "", length, kBarHeight);
}

} // namespace

QiangHuaFrame::QiangHuaFrame(ui::PictureKit& pictures)
    : TabContainer(kQualifiedName)
    , m_pictures(pictures)
{
    setName(std::string(names::trainingPage));
    ui::addPicture(*this, "qiuyuanqianghuaBG");

    // The player's card.
    headBg = std::make_shared<Bitmap>();
    headBg->setX(24);
    headBg->setY(24);
    addChild(headBg);
    head = std::make_shared<ui::MxBitmap>();
    head->setSize(84, 103);
    head->setX(27);
    head->setY(27);
    addChild(head);
    txt_name = text(*this, names::playerName, 126, 26, 20);
    txt_level = text(*this, names::level, 126, 56, 18);
    flag = std::make_shared<ui::MxBitmap>();
    flag->setSize(32, 24);
    flag->setX(126);
    flag->setY(90);
    addChild(flag);
    txt_nation = text(*this, "txt_nation", 164, 92, 16);
    stars = std::make_shared<ui::XingXing>();
    stars->setX(24);
    stars->setY(142);
    addChild(stars);
    ui::addLabel(*this, "综合评分", 24, 178, 16, kCaption);
    txt_complexscore = text(*this, names::composite, 110, 176, 20);

    // The attributes.
    for (size_t i = 0; i < kAttrLabels.size(); ++i) {
        const double y = kAttrY + kAttrStep * double(i);
        ui::addLabel(*this, kAttrLabels[i], 300, y, 16, kCaption);
        values[i] = htmlField(*this, "txt_value" + std::to_string(i), kValueX, y - 2, 100, 24, 16);
        bars[i] = std::make_shared<Bitmap>();
        bars[i]->setX(kBarX);
        bars[i]->setY(y + 4);
        addChild(bars[i]);
        // No x is set here, because the bonus bar starts where the attribute's own bar ends and
        // drawBar() places it on each draw.
        bonusBars[i] = std::make_shared<Bitmap>();
        bonusBars[i]->setY(y + 4);
        addChild(bonusBars[i]);
        gains[i] = text(*this, "txt_gain" + std::to_string(i), kGainX, y, 16, 0x007A1E);
    }

    // The cost block.
    itemIcon = std::make_shared<ui::MxBitmap>();
    itemIcon->setSize(56, 56);
    itemIcon->setX(24);
    itemIcon->setY(214);
    addChild(itemIcon);
    txt_item = htmlField(*this, "txt_item", 88, 212, 150, 48, 15);
    ui::addLabel(*this, "资金", 88, 266, 15, kCaption);
    txt_money = text(*this, "txt_money", 130, 266, 15);
    txt_cost = htmlField(*this, "txt_cost", 24, 296, 270, 48, 15);
    ui::addLabel(*this, "成功率", 24, 350, 16, kCaption);
    txt_jilv = text(*this, names::chance, 90, 350, 16);

    // The help text.
    ui::addLabel(*this, "特训说明:", 300, 214, 16, kCaption);
    auto help = htmlField(*this, "txt_help", 300, 238, 380, 100, 14);
    help->setText("特训可能会失败，失败后特训等级-1。\n+1、+4、+7、+9成功后不会掉级。最高可特训到+11。\n"
                  "特训可大幅度提升球员属性。+11后可获得120%的属性加成。");

    btn_qianghua = ui::DastroComponent::createButton(this,
        {.x = 400, .y = 356, .width = 130, .height = 46, .skin = "btn2", .label = "特  训", .size = 20});
    btn_qianghua->setName(std::string(names::train));
    btn_qianghua->setEnable(false);
}

// Puts the page back to showing no player. The train button and m_canTrain are reset together, as
// they are set together in setValue(), so the two never disagree.
void QiangHuaFrame::clear()
{
    for (const auto& field :
        {txt_name, txt_level, txt_nation, txt_item, txt_money, txt_cost, txt_jilv, txt_complexscore})
        field->setText("");
    for (size_t i = 0; i < values.size(); ++i) {
        values[i]->setText("");
        gains[i]->setText("");
        ui::showPicture(*bars[i], "");
        ui::showPicture(*bonusBars[i], "");
    }
    stars->clear();
    ui::showPicture(*headBg, "");
    head->setBitmapData(nullptr);
    flag->setBitmapData(nullptr);
    itemIcon->setBitmapData(nullptr);
    m_canTrain = false;
    btn_qianghua->setEnable(false);
}

// Redraws everything for one player. Without a catalogue row the name, nation and pictures are
// blank and the base attributes count as zero, while level, costs and chance still come from the
// figures.
void QiangHuaFrame::setValue(const std::string& playerid, const TrainingFigures& figures)
{
    const data::Edition edition = ui::currentEdition();
    const data::Playernature* row = data::ClientData::shared().getPlayerNatureByID(playerid, edition);
    if (!row)
        platform::log::debug("training", "no catalogue row for player ", playerid);
    // The top level changes three things below: a red level text, its own star picture, and dashes
    // in place of item, money and chance.
    const bool top = isTop(figures.qhlevel);

    txt_name->setText(row ? cutName(row->name) : "");
    txt_name->setTextColor(row ? shell::PlayerQuality::getPlayerNameColor(row->worth) : kFigure);
    txt_level->setText(levelText(figures.qhlevel));
    txt_level->setTextColor(top ? 0xFF0000 : 0x007A1E);
    ui::showPicture(*headBg, row ? shell::PlayerQuality::getPlayerBgName(row->worth) : "", 90, 109);
    txt_nation->setText(row ? std::string(row->location) : "");
    // Cleared first because level 0 sets no stars and would otherwise keep those of the player
    // shown before.
    stars->clear();
    if (top)
        stars->setXing(kTopStars, 5, "QHxing");
    else if (figures.qhlevel > 0)
        stars->setXing(figures.qhlevel, 5, "QHxing1");

    // Same order as kAttrLabels and figures.added; the loop below reads them by one shared index.
    const Attributes catalogue
        = row ? Attributes {row->hit, row->defend, row->speed, row->skill, row->body} : Attributes {};
    for (size_t i = 0; i < catalogue.size(); ++i) {
        values[i]->setHtmlText(attributeHtml(catalogue[i], figures.added[i], figures.qhlevel > 0));
        const double length = barLength(catalogue[i]);
        drawBar(*bars[i], "nengLiTiao", kBarX, length);
        // The bonus bar continues the base bar: if barLength() gives 120 and 30, the base covers x
        // 452 to 572 and the bonus 572 to 602. The gain text starts at 660, so the two lengths
        // together have 208 px.
        drawBar(*bonusBars[i], "QHadd", kBarX + length, barLength(figures.added[i]));
        gains[i]->setText(gainText(figures, i));
    }

    // Without an item row the name line stays empty and the icon blank, but the count is still
    // written. An empty item id is not logged.
    const data::Items* item = data::ClientData::shared().getItemByID(figures.itemid);
    if (!item && !figures.itemid.empty())
        platform::log::debug("training", "no item row for ", figures.itemid);
    // At the top level no further step is left to price, so the three fields read "--".
    if (top) {
        txt_item->setText("--");
        txt_money->setText("--");
        txt_jilv->setText("--");
    } else {
        // The count goes on a second line under the name, so a cardcount of 2 reads "×2" there.
        txt_item->setText(
            (item ? std::string(item->name) : std::string()) + "\n×" + std::to_string(figures.cardcount));
        txt_money->setText("×" + std::to_string(figures.coin2count));
        txt_jilv->setText(std::to_string(figures.jilv) + "%");
    }
    // Written as HTML because the item count and the coin price each have their own colour inside
    // the sentence.
    txt_cost->setHtmlText("当前道具数量为<font color=\"#0047ff\">" + std::to_string(figures.itemcount)
        + "</font>.<br>可以消耗<font color=\"#ff005a\">" + std::to_string(figures.coin1count)
        + "</font>金币代替道具进行特训");
    txt_complexscore->setText(compositeText(figures.complexscore));

    itemIcon->setBitmapData(nullptr);
    if (item)
        m_pictures.loadLoose("items/" + std::string(item->icon), itemIcon);
    // Both pictures are emptied before the row is tested, so a player without a row does not keep
    // the last player's face and flag.
    head->setBitmapData(nullptr);
    flag->setBitmapData(nullptr);
    if (row) {
        m_pictures.loadLoose("playerImg/" + std::string(row->pic), head);
        m_pictures.loadLoose("guoqi/" + std::string(row->nationalityicon), flag);
    }
    // The button depends on this flag alone; neither the top level nor a missing row is tested
    // again here.
    m_canTrain = figures.canstreng;
    btn_qianghua->setEnable(m_canTrain);
}

} // namespace training
