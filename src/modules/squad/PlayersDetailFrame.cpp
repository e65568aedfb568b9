/*
 * The constructor lays out the page from constants and creates the player's fields without
 * content; setValue later writes into those same objects, mixing the catalogue row (name, club,
 * base attributes) with the detail body (rating, levels, form, health). Drawing form and health
 * also sets two flags that record whether the page itself allows a pep talk and a treatment. A
 * button may be switched off from outside while a request runs, and restoreButtons then returns it
 * to what the flags say. Labels, values and bars are parallel arrays, so they depend on one common
 * index order.
 */
#include "modules/squad/PlayersDetailFrame.h"

#include "data/ClientData.h"
#include "modules/squad/PlayerTexts.h"
#include "modules/squad/SquadParts.h"
#include "modules/squad/names.h"
#include "platform/display/Shape.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PlayerQuality.h"
#include "shell/records/UserConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/Edition.h"
#include "ui/kit/PictureKit.h"

namespace squad {

using namespace platform::display;
using platform::Value;

namespace {

constexpr uint32_t kCaption = 0xC8D8F0;
constexpr uint32_t kFigure = 0xFFFFFF;
constexpr double kBarHeight = 12;

// The personal data, attributes, positions and statistics columns.
constexpr double kLeftX = 40;
constexpr double kDataY = 250;
// Row i stands at 250 + 26 * i; the constructor moves the last two rows a further 12 down.
constexpr double kDataStep = 26;
constexpr double kAttrX = 350;
constexpr double kAttrY = 96;
constexpr double kAttrStep = 32;
constexpr double kPositionsY = 300;
constexpr double kPositionStep = 24;
constexpr double kStatsX = 660;
constexpr double kStatsY = 96;
constexpr double kStatStep = 24;
// Offsets from kStatsX, giving 660, 756, 820 and 884. Column 0 holds the row's label, so value
// column c uses entry c + 1.
constexpr std::array<double, 4> kStatColumns = {0, 96, 160, 224};
// The index order is shared with values, bars and the arrays in setValue: attack, defence, speed,
// skill, strength, stamina. The list card puts skill before speed, so the two orders can't be
// swapped.
constexpr std::array<std::string_view, 6> kAttrLabels = {"进攻", "防守", "速度", "技术", "力量", "体能"};

// The second argument of label is the field's name, not its text, so the caption is written in a
// separate step.
std::shared_ptr<TextField> caption(Sprite& parent, std::string_view text, double x, double y)
{
    auto field = label(parent, "", x, y, 16, kCaption);
    field->setText(text);
    return field;
}

// A light panel under the HTML texts, which are written in black.
std::shared_ptr<TextField> panel(Sprite& parent, double x, double y, double width, double height)
{
    // The shape is added before the field, because later children are drawn over earlier ones. The
    // text box is inset by 10 at the sides and 6 above and below: a 290 x 112 panel leaves 270 x
    // 100 for text.
    auto back = std::make_shared<Shape>();
    back->graphics().beginFill(0xF3EEDF, 0.92);
    back->graphics().drawRoundRect(x, y, width, height, 12, 12);
    back->graphics().endFill();
    parent.addChild(back);
    auto field = ui::DastroComponent::addMultiLineTextField(&parent,
        {.x = x + 10,
            .y = y + 6,
            .width = width - 20,
            .height = height - 12,
            .size = 15,
            .type = TextFieldType::Dynamic});
    field->setMouseEnabled(false);
    return field;
}

// The height decides the letter size: the release button, 25 high, gets 16, and the others, 46 or
// 68 high, get 20.
std::shared_ptr<ui::Button> button(Sprite& parent, std::string_view name, double x, double y, int width,
    int height, std::string_view skin, std::string_view text)
{
    auto made = ui::DastroComponent::createButton(&parent,
        {.x = x,
            .y = y,
            .width = width,
            .height = height,
            .skin = skin,
            .label = text,
            .size = height < 30 ? 16.0 : 20.0});
    made->setName(std::string(name));
    return made;
}

// A width of zero or less hides the bar and leaves its old picture in place; the next positive
// width shows it again with a new one.
void drawBar(Bitmap& bar, double width)
{
    bar.setVisible(width > 0);
    if (width > 0)
        ui::showPicture(bar, "nengLiTiao", width, kBarHeight);
}

} // namespace

PlayersDetailFrame::PlayersDetailFrame(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
    , m_pictures(pictures)
{
    ui::addPicture(*this, "PlayersDetailBmp");
    ui::addPicture(*this, "downBarBG", 26, 554);

    // Head, name, nation, form and rating.
    headBg = std::make_shared<Bitmap>();
    headBg->setX(kLeftX);
    headBg->setY(96);
    addChild(headBg);
    // The head is 84 x 104 and set 3 in from the background's corner, which leaves an even border
    // of 3 once setValue draws the background at 90 x 110.
    head = std::make_shared<ui::MxBitmap>();
    head->setSize(84, 104);
    head->setX(kLeftX + 3);
    head->setY(99);
    addChild(head);
    txt_name = label(*this, "txt_name", 146, 96, 22, kFigure, true);
    flag = std::make_shared<ui::MxBitmap>();
    flag->setSize(32, 24);
    flag->setX(146);
    flag->setY(132);
    addChild(flag);
    txt_nation = label(*this, "txt_nation", 184, 134, 16, kFigure);
    formPicture = std::make_shared<Bitmap>();
    formPicture->setX(146);
    formPicture->setY(166);
    addChild(formPicture);
    txt_form = label(*this, "txt_form", 184, 172, 16, kFigure);
    caption(*this, "评分:", kLeftX, 216);
    txt_score = label(*this, "txt_score", kLeftX + 50, 214, 20, 0xFFE38A, true);

    // Personal data and health.
    const std::array<std::pair<std::string_view, std::shared_ptr<TextField>*>, 7> data = {{
        {"球队:", &txt_team},
        {"年龄:", &txt_age},
        {"身高:", &txt_height},
        {"生日:", &txt_birth},
        {"身价:", &txt_value},
        {"健康:", &txt_health},
        {"伤病:", &txt_injury},
    }};
    // Each entry holds the address of a member, so the loop both creates the field and stores it
    // in that member. Rows 5 and 6, health and injury, get the extra 12 and land at 392 and 418
    // instead of 380 and 406.
    for (size_t i = 0; i < data.size(); ++i) {
        const double y = kDataY + double(i) * kDataStep + (i >= 5 ? 12 : 0);
        caption(*this, data[i].first, kLeftX, y);
        *data[i].second = label(*this, "", kLeftX + 50, y, 16, kFigure);
    }
    txt_health->setName("txt_health");
    txt_injury->setName("txt_injury");
    txt_value->setName("txt_value");
    txt_age->setName("txt_age");

    // Attributes and stamina with their bars.
    for (size_t i = 0; i < values.size(); ++i) {
        const double y = kAttrY + double(i) * kAttrStep;
        caption(*this, kAttrLabels[i], kAttrX, y);
        values[i] = label(*this, "", kAttrX + 44, y, 16, kFigure, true);
        bars[i] = std::make_shared<Bitmap>();
        bars[i]->setX(kAttrX + 96);
        bars[i]->setY(y + 4);
        addChild(bars[i]);
    }

    // The 14 positions, in two columns of seven.
    for (size_t i = 0; i < levels.size(); ++i) {
        const double x = kAttrX + (i < 7 ? 0 : 140);
        const double y = kPositionsY + double(i % 7) * kPositionStep;
        caption(*this, kPositionFields[i].label, x, y);
        levels[i] = label(*this, "", x + 48, y, 16, kFigure);
    }

    // The statistics.
    caption(*this, "统计", kStatsX + kStatColumns[0], kStatsY);
    caption(*this, "出场", kStatsX + kStatColumns[1], kStatsY);
    statHeadings[0] = caption(*this, "", kStatsX + kStatColumns[2], kStatsY);
    statHeadings[1] = caption(*this, "", kStatsX + kStatColumns[3], kStatsY);
    // An empty body is enough here, as only the row labels are used. The rows are indexed up to
    // stats.size(), so statistics must yield eight of them even for such a body.
    const auto rows = statistics(Value::object());
    for (size_t row = 0; row < stats.size(); ++row) {
        // The + 1 keeps the heading line free: the rows run from 120 to 288, which ends above the
        // pep-talk panel at 320.
        const double y = kStatsY + double(row + 1) * kStatStep;
        caption(*this, rows[row].label, kStatsX, y);
        for (size_t column = 0; column < 3; ++column)
            stats[row][column] = label(*this, "", kStatsX + kStatColumns[column + 1], y, 16, kFigure);
    }

    txt_pepTalk = panel(*this, kStatsX - 10, 320, 290, 112);
    txt_pepTalk->setName("txt_pepTalk");
    txt_treatment = panel(*this, kStatsX - 10, 440, 290, 72);
    txt_treatment->setName("txt_treatment");

    // The bottom bar.
    btn_back = button(*this, names::detailBack, 38, 558, 72, 68, "fanhui", "");
    btn_teXun = button(*this, names::specialTraining, 180, 570, 140, 46, "zhenrongUse", "球员特训");
    btn_weiZhi = button(*this, names::positionTraining, 330, 570, 140, 46, "zhenrongUse", "位置训练");
    btn_weiZhi->setVisible(false);
    btn_jieYue = button(*this, names::release, 500, 580, 69, 25, "zhuanjia", "解约");
    btn_zhiLiao = button(*this, names::treat, 620, 570, 120, 46, "btn2", "治  疗");
    btn_xunHua = button(*this, names::pepTalk, 770, 570, 120, 46, "btn2", "训  话");
}

// The lookup comes before the first write. When it fails, the texts, flags, market value and the
// shared player id all still belong to the player drawn before, so the page never mixes two
// players.
bool PlayersDetailFrame::setValue(const Value& body)
{
    using shell::readInt;
    using shell::readText;
    const std::string playerid = readText(body, "playerid");
    const data::Edition edition = ui::currentEdition();
    const data::Playernature* row = data::ClientData::shared().getPlayerNatureByID(playerid, edition);
    if (!row)
        return false;

    txt_score->setText(ratingText(readNumber(body, "playerComplexScore")));
    txt_pepTalk->setHtmlText(pepTalkHtml(body));
    txt_treatment->setHtmlText(treatmentHtml(body));
    // The captions were made from the same kPositionFields entries, so each level stands beside
    // its own label as long as both loops use that table.
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i]->setText("Lv." + readText(body, kPositionFields[i].field));
    const auto rows = statistics(body);
    for (size_t r = 0; r < stats.size(); ++r)
        for (size_t c = 0; c < 3; ++c)
            stats[r][c]->setText(std::to_string(rows[r].values[c]));
    // This is a static of UserConfig, not a member of the page, so it goes on naming the last
    // player drawn after the page has left.
    shell::UserConfig::playerID = playerid;
    // The qualifier is needed: inside the class, the member array statHeadings hides the free
    // function of the same name. The body's isgk flag decides which two headings come back.
    const auto headings = squad::statHeadings(shell::readBool(body, "isgk"));
    statHeadings[0]->setText(headings[0]);
    statHeadings[1]->setText(headings[1]);

    const int physical = readInt(body, "physical");
    values[5]->setText(std::to_string(physical) + "%");
    txt_name->setTextColor(shell::PlayerQuality::getPlayerNameColor(row->worth));
    ui::showPicture(*headBg, shell::PlayerQuality::getPlayerBgName(row->worth), 90, 110);
    txt_nation->setText(row->location);
    // Must come before drawForm, which can only turn the pep talk off. Set afterwards, these two
    // lines would switch it back on for a player at form 1.
    m_pepTalkOn = true;
    btn_xunHua->setEnable(true);
    txt_name->setText(nameLine(row->name, readInt(body, "qhlevel")));
    drawForm(readInt(body, "statusid"));

    // Both arrays follow the order of values and kBarScales. The figure shows the sum, while the
    // bar is drawn from the catalogue part alone: a catalogue attack of 300 with 20 added reads
    // 320, and its bar is measured as 300 on the scale of 450.
    const std::array<int, 5> catalogue = {row->hit, row->defend, row->speed, row->skill, row->body};
    const std::array<int, 5> added = {readInt(body, "addedattackpower"), readInt(body, "addeddefendpower"),
        readInt(body, "addedspeedpower"), readInt(body, "addedskillpower"), readInt(body, "addedbodypower")};
    for (size_t i = 0; i < catalogue.size(); ++i) {
        values[i]->setText(std::to_string(catalogue[i] + added[i]));
        drawBar(*bars[i], barWidth(catalogue[i], kBarScales[i]));
    }
    // Stamina has no catalogue part, so it stays outside the loop and is measured against 100.
    drawBar(*bars[5], barWidth(physical, 100));

    txt_team->setText(row->nowteam);
    txt_age->setText(ageText(row->birth, currentYear()));
    txt_height->setText(std::to_string(row->height) + "cm");
    txt_birth->setText(row->birth);
    // Kept as the finished text, so that the release box quotes the same wording the page shows.
    m_marketValue = marketValueText(row->stopprice);
    txt_value->setText(m_marketValue);
    drawHealth(body);

    m_pictures.loadLoose("playerImg/" + std::string(row->pic), head);
    m_pictures.loadLoose("guoqi/" + std::string(row->nationalityicon), flag);
    return true;
}

void PlayersDetailFrame::setState(int statusid)
{
    drawForm(statusid);
}

// Form 1 clears the flag as well as the button, so restoreButtons can't bring the pep talk back.
// Other forms leave both as they were; turning them on again is left to setValue.
void PlayersDetailFrame::drawForm(int statusid)
{
    const auto form = formOf(statusid);
    // A form outside the table shows none, never the last player's.
    txt_form->setText(form ? form->text : "");
    ui::showPicture(*formPicture, form ? form->picture : "");
    if (statusid == 1) {
        m_pepTalkOn = false;
        btn_xunHua->setEnable(false);
    }
}

void PlayersDetailFrame::drawHealth(const Value& body)
{
    const auto health = healthOf(shell::readInt(body, "injurytype", -1));
    // A value outside the table shows no health and no treatment.
    txt_health->setText(health ? health->text : "");
    txt_injury->setText(health
            ? injuryLine(*health, shell::readText(body, "injurydate"), shell::readText(body, "recoverydate"))
            : "");
    // The test for an entry comes first, because injured may be read only when one was found.
    m_treatmentOn = health && health->injured;
    btn_zhiLiao->setEnable(m_treatmentOn);
}

// Works from the flags, not from the buttons' present state, which a running request may have
// changed. If a pep talk lifts the player to form 1, the flag is already false when the request
// ends, and the button stays off.
void PlayersDetailFrame::restoreButtons()
{
    btn_xunHua->setEnable(m_pepTalkOn);
    btn_zhiLiao->setEnable(m_treatmentOn);
}

} // namespace squad
