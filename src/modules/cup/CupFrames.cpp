/*
 * Builds the cup's pages and pop-ups once, then redraws them from the state handed to each
 * setValue. Constructors add pictures, fields, buttons and match boxes in back-to-front order;
 * later draws change texts, bitmaps, colours and visibility, while the connector pictures are
 * removed and added anew. The bracket page gives itself to its seven boxes as their dispatcher, so
 * a click on a club's name leaves the page as a show64 event carrying that side's index. Boxes are
 * reused between views, so a draw has to clear what the last one left. Without a PictureKit the
 * boxes and the page still draw, but load no badges.
 */
#include "modules/cup/CupFrames.h"

#include "modules/cup/names.h"
#include "platform/display/TextEvent.h"
#include "shell/framework/BaseEvent.h"
#include "shell/records/GameConfig.h"
#include "shell/records/UserConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/DastroStyle.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/PictureKit.h"

namespace cup {

using namespace platform::display;
using platform::Value;

namespace {

// The top left corner of the main picture on both pages; the other positions are absolute and do
// not follow it.
constexpr double kPanelX = 24;
constexpr double kPanelY = 128;
constexpr uint32_t kText = 0xFFFFFF;
constexpr uint32_t kGold = 0xFFE08A;
// A name in a box: its first characters only.
constexpr int kNameChars = 6;

// Read whenever a field is made, so a later change of the configured font reaches only fields made
// after it.
std::string fontName()
{
    return shell::UserConfig::FontName.empty() ? std::string(ui::DastroStyle::kTextStyleFont)
                                               : shell::UserConfig::FontName;
}

std::shared_ptr<TextField> multiLine(
    DisplayObjectContainer& parent, std::string_view text, double x, double y, double width, double size)
{
    auto field = ui::DastroComponent::addMultiLineTextField(&parent,
        {.x = x,
            .y = y,
            .width = width,
            .height = 20,
            .size = size,
            .color = kText,
            .type = TextFieldType::Dynamic});
    // The height of 20 is only a start: with AutoSize::Left the field grows to fit its text.
    field->setAutoSize(AutoSize::Left);
    field->setMouseEnabled(false);
    field->setText(text);
    return field;
}

// A one-line field WIDTH wide whose text keeps to ALIGN.
std::shared_ptr<TextField> fixedLine(DisplayObjectContainer& parent, double x, double y, double width,
    double size, uint32_t color, TextAlign align)
{
    auto field = std::make_shared<TextField>();
    TextFormat format;
    format.font = fontName();
    format.size = size;
    format.color = color;
    format.align = align;
    // The default format applies to text set after it, so it has to be in place before a caller
    // writes into the field.
    field->setDefaultTextFormat(format);
    field->setAutoSize(AutoSize::None);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setX(x);
    field->setY(y);
    field->setWidth(width);
    // The 8 leaves room around the glyphs: size 15 makes a field 23 high.
    field->setHeight(size + 8);
    parent.addChild(field);
    return field;
}

std::shared_ptr<ui::Button> button(DisplayObjectContainer& parent, std::string_view name,
    std::string_view label, double x, double y, double size = 18)
{
    auto made = ui::DastroComponent::createButton(&parent,
        {.x = x, .y = y, .width = 120, .height = 44, .skin = "zhenrongUse", .label = label, .size = size});
    made->setName(std::string(name));
    return made;
}

std::string hex(uint32_t color)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "#";
    // Goes from the highest of six hex digits to the lowest, so leading zeros stay: 0x0066FF gives
    // "#0066FF". Bits above the low 24 are dropped.
    for (int shift = 20; shift >= 0; shift -= 4)
        out += kDigits[(color >> shift) & 0xF];
    return out;
}

} // namespace

BaoMingElements::BaoMingElements(ui::FixedList& list)
    : IListElement("BaoMingElements")
{
    (void)list;
    // The name takes x 0 to 220 and the score 230 to 330, right-aligned. The own line under the
    // board repeats these columns, so the two must be moved together.
    txt_name = fixedLine(*this, 0, 0, 220, 15, kText, TextAlign::Left);
    txt_name->setName("txt_name");
    txt_winer = fixedLine(*this, 230, 0, 100, 15, kGold, TextAlign::Right);
    txt_winer->setName("txt_winer");
}

void BaoMingElements::setValue(const Value& entry)
{
    txt_name->setText(entry["name"].toString());
    txt_winer->setText(entry["winer"].toString());
}

BeiSaiBaoMingFrame::BeiSaiBaoMingFrame()
    : Canvas(kQualifiedName)
{
    setName(std::string(names::signUpFrame));
    ui::addPicture(*this, "beisaiBg", kPanelX, kPanelY);
    ui::addPicture(*this, "downBarBG", 26, 554);
    multiLine(*this,
        "日常杯赛每天进行1次，报名时间为12:00~20:00，报名结束后，比赛正式开始。日常杯赛可获得资金和经验", 60,
        150, 400, 16);

    board = ui::FixedList::create<BaoMingElements>(1, kBoardRows, 0, BaoMingElements::kHeight);
    board->setName("board");
    board->setX(540);
    board->setY(170);
    addChild(board);
    // The own line stands 10 below the last row: with twelve rows of 24 that is 170 + 288 + 10 =
    // 468.
    const double ownY = 170 + kBoardRows * BaoMingElements::kHeight + 10;
    txt_myrank = fixedLine(*this, 500, ownY, 40, 15, kGold, TextAlign::Center);
    txt_myrank->setName("txt_myrank");
    // The board starts at x 540, so 540 and 770 (540 + 230) put the own name and score under the
    // rows' columns, with the rank to their left.
    txt_myname = fixedLine(*this, 540, ownY, 220, 15, kGold, TextAlign::Left);
    txt_myname->setName("txt_myname");
    txt_mywiner = fixedLine(*this, 770, ownY, 100, 15, kGold, TextAlign::Right);
    txt_mywiner->setName("txt_mywiner");
    // Shares the own line's strip with the three fields above; setValue fills those or shows this
    // label, not both.
    txt_noRank = ui::addLabel(*this, "未上榜", 640, ownY, 15, kGold, "txt_noRank");

    for (size_t i = 0; i < txt_window.size(); ++i)
        txt_window[i] = fixedLine(*this, 50, 270 + double(i) * 30, 420, 18, kGold, TextAlign::Center);
    btn_baoming = button(*this, names::signUp, "报名", 200, 350, 22);
    btn_jiangli = button(*this, names::weekRewards, "查看周榜奖励", 90, 440, 16);
    btn_jiangli2 = button(*this, names::cupRewards, "查看杯赛奖励", 290, 440, 16);
    btn_back = ui::DastroComponent::createButton(
        this, {.x = 38, .y = 553, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName(std::string(names::signUpBack));
}

void BeiSaiBaoMingFrame::setValue(const CupState& state)
{
    // Built afresh on each draw; an empty board still hands the list an array, with no rows in it.
    // The keys must match those BaoMingElements::setValue reads.
    Value rows = Value::array();
    for (const BoardEntry& entry : state.board) {
        Value row = Value::object();
        row.set("name", entry.name);
        row.set("winer", entry.winer);
        rows.push(row);
    }
    board->setDataProvider(rows);
    // A rank of -1 means the own club is not on the board: its rank, name and score go blank even
    // if the state holds values for them.
    const bool ranked = state.myrank != -1;
    txt_myrank->setText(ranked ? std::to_string(state.myrank) : "");
    txt_myname->setText(ranked ? state.myname : "");
    txt_mywiner->setText(ranked ? state.mywiner : "");
    txt_noRank->setVisible(!ranked);
    if (state.startSignUp) {
        txt_window[0]->setText("本届杯赛报名已经开始，请各位玩家抓紧");
        txt_window[1]->setText("时间进行报名，20：00结束报名");
    } else {
        txt_window[0]->setText("日常杯赛报名尚未开始，请于每天");
        txt_window[1]->setText("12:00~20:00期间前来参加报名。");
    }
    // signsUp() reads this label back to tell signing up from entering, so the sign-up text must
    // stay the same in both places.
    btn_baoming->setLabel(state.signUp ? "进入" : "报名");
    // A club already signed up can enter whether or not the window is open; one that is not can
    // press the button only while startSignUp is set.
    btn_baoming->setEnable(state.signUp || state.startSignUp);
}

// The base of both reward pop-ups. It draws the dialog and the body picture first, so the texts a
// derived constructor adds lie over them.
RewardAlert::RewardAlert(std::string_view name, std::string_view body, std::string_view title)
{
    setName(std::string(name));
    ui::GDI::drawAlert_Biger(graphics(), 0, 0, kWidth, kHeight);
    ui::addPicture(*this, body, 10, 56);
    auto heading = ui::addPicture(*this, title);
    // Centred from the picture's own width, so it can only be placed once the picture is made: a
    // heading 200 wide would stand at (730 - 200) / 2 = 265.
    heading->setX((kWidth - heading->width()) / 2);
    heading->setY(12);
    btn_close = ui::DastroComponent::createButton(
        this, {.x = kWidth - 52, .y = 6, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_close->setName(std::string(names::alertClose));
}

JiFenJiangLiAlert::JiFenJiangLiAlert()
    : RewardAlert(names::weekAlert, "beisaiYueBang", "bsyb")
{
    // The lines are named from "line1" while the array counts from 0; they stand 56 apart, from y
    // 90 to y 370.
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i]
            = ui::addLabel(*this, "", 60, 90 + double(i) * 56, 18, kText, "line" + std::to_string(i + 1));
}

void JiFenJiangLiAlert::setValue(const std::array<std::string, 6>& texts)
{
    // In the order of the texts given to setValue: index 3 is the band of places 4-5, index 5 that
    // of 11-20. A change of order here must be made by the caller as well.
    static constexpr std::array<std::string_view, 6> kCaptions
        = {"冠军奖励:", "亚军奖励:", "季军奖励:", "4-5奖励:", "6-10奖励:", "11-20奖励:"};
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i]->setText(std::string(kCaptions[i]) + texts[i]);
}

BeiSaiJiangLiAlert::BeiSaiJiangLiAlert()
    : RewardAlert(names::cupAlert, "beisaiJiangLi", "BSJL")
{
    // Three separate lines, at y 86, 130 and 174, for the first three rewards; the other three
    // share the field below them.
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i]
            = ui::addLabel(*this, "", 330, 86 + double(i) * 44, 16, kText, "line" + std::to_string(i + 1));
    txt_lower = multiLine(*this, "", 330, 222, 380, 16);
    txt_lower->setName("txt_lower");
    txt_rules = ui::DastroComponent::addMultiLineTextField(this,
        {.x = 24,
            .y = 76,
            .width = 280,
            .height = 380,
            .size = 12,
            .color = kText,
            .type = TextFieldType::Dynamic});
    txt_rules->setName("txt_rules");
    txt_rules->setMouseEnabled(false);
    // Set as markup, so "<br>" and "<font>" act as tags, and a literal "<" or "&" added to the
    // rules would need escaping.
    txt_rules->setHtmlText(
        "玩家报名后，每64人一组，赛制为淘汰赛，一共进行六轮，最终决出冠军。<br>【积分规则】<br>"
        "冠军10分、亚军8分、四强6分、八强4分，十六强2分<br>【奖励说明】<br>杯赛结束后由系统自动发放<br>"
        "<font color='#FF0000'>【注意事项】<br>杯赛中的数据为报名时数据，报名成功后调整阵型增加BUFF等"
        "影响球队综合指数的操作将不会在此届杯赛中生效，建议玩家在报名前将球队状态调整到最佳再报名，"
        "以免影响比赛结果。</font>");
}

void BeiSaiJiangLiAlert::setValue(const std::array<std::string, 6>& texts)
{
    // These three rewards are written without a caption, unlike the ones joined below.
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i]->setText(texts[i]);
    // Indexes 3 to 5 go into one field, a line each, so a long reward that wraps pushes the later
    // ones down instead of running over them.
    txt_lower->setText("八强：" + texts[3] + "\n十六强：" + texts[4] + "\n其他：" + texts[5]);
}

// The click listeners keep a reference to LINKS, so it must outlive the box's listeners. The
// bracket page passes itself and holds the boxes as members.
SaiChengElements::SaiChengElements(ui::PictureKit* pictures, platform::EventDispatcher& links)
    : m_pictures(pictures)
{
    setName("SaiChengElements");
    graphics().beginFill(0xFFFFFF, 0.85);
    graphics().drawRoundRect(0, 0, kWidth, kHeight, 8, 8);
    graphics().endFill();
    badge1 = std::make_shared<ui::MxBitmap>();
    badge1->setSize(24, 24);
    badge1->setX(3);
    badge1->setY(3);
    addChild(badge1);
    badge2 = std::make_shared<ui::MxBitmap>();
    badge2->setSize(24, 24);
    // Mirrors the first badge in the opposite corner: 24 for the badge and 3 for the margin put it
    // at 160 - 27 = 133.
    badge2->setX(kWidth - 27);
    badge2->setY(kHeight - 27);
    addChild(badge2);
    // Each name as wide as its text, so a click on it is a click on the name.
    name1 = fixedLine(*this, 30, 3, kWidth - 34, 14, kPlain, TextAlign::Left);
    name1->setAutoSize(AutoSize::Left);
    name1->setName("name1");
    name2 = fixedLine(*this, 4, kHeight - 25, kWidth - 34, 14, kPlain, TextAlign::Right);
    // AutoSize::Right holds the right edge at 4 + 126 = 130 as the width follows the text, so the
    // name stays just left of the badge at 133.
    name2->setAutoSize(AutoSize::Right);
    name2->setName("name2");
    txt_score = fixedLine(*this, 0, 21, kWidth, 13, 0x333333, TextAlign::Center);
    txt_score->setName("txt_score");
    for (const auto& name : {name1, name2})
        m_links.push_back(name->addEventListener<TextEvent>(TextEvent::LINK, [&links](TextEvent& event) {
            // The event's text is what follows "event:" in the clicked link, which is the index
            // that setValue wrote there.
            shell::BaseEvent show(shell::BaseEvent::show64, Value(event.text()));
            links.dispatchEvent(show);
        }));
    // Added last, so while visible it lies over the names, badges and score.
    notStarted = ui::addPicture(*this, "weikaisai");
    ui::showPicture(*notStarted, "weikaisai", kWidth, kHeight);
}

void SaiChengElements::setValue(const std::optional<Match>& match)
{
    // Cleared before anything else because the box is reused: a side without a badge name, or an
    // empty box, must not keep the previous club's badge.
    badge1->setBitmapData(nullptr);
    badge2->setBitmapData(nullptr);
    // No match and a match marked over draw alike: the not-started picture in front, blank texts
    // and names that take no clicks. The branch returns early, so the lines after it must undo
    // each of these for a real match.
    if (!match || match->over) {
        notStarted->setVisible(true);
        name1->setText("");
        name2->setText("");
        txt_score->setText("");
        name1->setMouseEnabled(false);
        name2->setMouseEnabled(false);
        return;
    }
    const Match& m = *match;
    notStarted->setVisible(false);
    name1->setMouseEnabled(true);
    name2->setMouseEnabled(true);
    uint32_t color1 = kPlain;
    uint32_t color2 = kPlain;
    std::string mark1;
    std::string mark2;
    // The prefix stands before the numbers, as in "(点)3 : 2". Without a score the whole text is
    // replaced by "VS", prefix included.
    std::string score = m.dian ? "(点)" : "";
    if (m.score) {
        // For 3 : 1 the first side gets the mark and stays plain while the second turns grey.
        // Equal scores mark neither side and turn both grey.
        if (m.attackTeamScore > m.defenseTeamScore)
            mark1 = "(晋)";
        else if (m.attackTeamScore < m.defenseTeamScore)
            mark2 = "(晋)";
        score += std::to_string(m.attackTeamScore) + " : " + std::to_string(m.defenseTeamScore);
        color1 = m.attackTeamScore > m.defenseTeamScore ? kPlain : kLost;
        color2 = m.defenseTeamScore > m.attackTeamScore ? kPlain : kLost;
    } else {
        score = "VS";
    }
    // The own club by its whole name, as the server sent it.
    const std::string own = shell::UserConfig::obj["name"].toString();
    // Checked after the score colours, so the own club keeps its own colour even when it lost. The
    // empty check stops a missing own name from matching a side that has no name.
    if (!own.empty() && m.attackTeamName == own)
        color1 = kOwn;
    if (!own.empty() && m.defenseTeamName == own)
        color2 = kOwn;
    // Names go into the link's markup as text: "<", ">" and "&" stay what they are.
    auto link
        = [](const std::string& index, const std::string& name, uint32_t color, const std::string& mark) {
              // The name is cut before it is escaped, so the cut cannot fall inside an entity such
              // as "&amp;". The mark stays outside the link: it takes no clicks and keeps the
              // field's default colour.
              return "<a href=\"event:" + escapeHtml(index) + "\"><font color=\"" + hex(color) + "\">"
                  + escapeHtml(ui::DastroComponent::getString(name, kNameChars)) + "</font></a>" + mark;
          };
    name1->setHtmlText(link(m.attackTeamIndex, m.attackTeamName, color1, mark1));
    name2->setHtmlText(link(m.defenseTeamIndex, m.defenseTeamName, color2, mark2));
    txt_score->setText(score);
    if (m_pictures) {
        if (!m.attackTeamIco.empty())
            m_pictures->loadLoose("titleduihui/" + m.attackTeamIco, badge1);
        if (!m.defenseTeamIco.empty())
            m_pictures->loadLoose("titleduihui/" + m.defenseTeamIco, badge2);
    }
}

namespace {

// Where the boxes stand: columns from the left, rows of the first column and of the rest.
constexpr std::array<double, 5> kColumnX = {30, 215, 400, 585, 770};
// The middle row, 312, is halfway between 232 and 392, so a second-column box centres on its two
// first-column boxes. Columns 185 apart leave a gap of 25 between boxes 160 wide, where the
// connectors go.
constexpr double kUpperY = 232;
constexpr double kLowerY = 392;
constexpr double kMiddleY = 312;

} // namespace

BeiSaiSaiChengFrame::BeiSaiSaiChengFrame(ui::PictureKit* pictures)
    : Canvas(kQualifiedName)
    , m_pictures(pictures)
{
    setName(std::string(names::bracketFrame));
    ui::addPicture(*this, "saichengBg", kPanelX, kPanelY);
    ui::addPicture(*this, "downBarBG", 26, 554);
    // Laid over the first background at the same place and toggled by visibility: shown for the
    // view of 64, hidden for the other.
    saichengBg2 = ui::addPicture(*this, "saichengBg2", kPanelX, kPanelY);
    multiLine(*this,
        "玩家报名日常杯赛，按照报名先后顺序每64人一组，一共进行六轮淘汰赛，最终决出冠军。比赛平局通过点球来评"
        "判双方输赢。"
        "参与杯赛将获得月榜积分。冠军10分、亚军8分、四强6分、八强4分、十六强2分",
        40, 470, 880, 16);
    for (size_t i = 0; i < headers.size(); ++i)
        headers[i]
            = ui::addLabel(*this, "", 40, 136 + double(i) * 26, 16, kGold, "header" + std::to_string(i + 1));
    // Added before the boxes, so the lines lie under them. Keeping them in a sprite of their own
    // lets a redraw drop them all at once without touching the boxes.
    connectors = std::make_shared<Sprite>();
    connectors->setName("connectors");
    connectors->setMouseEnabled(false);
    addChild(connectors);
    // The order matches Bracket::first: left upper, left lower, right upper, right lower. Index 2
    // thus stands in the right column at the top.
    const std::array<std::pair<double, double>, 4> firstAt
        = {{{kColumnX[0], kUpperY}, {kColumnX[0], kLowerY}, {kColumnX[4], kUpperY}, {kColumnX[4], kLowerY}}};
    for (size_t i = 0; i < firstColumn.size(); ++i) {
        // The page is still under construction here; the box only stores the reference and uses it
        // on a click.
        firstColumn[i] = std::make_shared<SaiChengElements>(pictures, *this);
        firstColumn[i]->setX(firstAt[i].first);
        firstColumn[i]->setY(firstAt[i].second);
        firstColumn[i]->setName("first" + std::to_string(i + 1));
        addChild(firstColumn[i]);
    }
    for (size_t i = 0; i < secondColumn.size(); ++i) {
        secondColumn[i] = std::make_shared<SaiChengElements>(pictures, *this);
        // The second column's two boxes stand at columns 1 and 3, one on each side of the final at
        // column 2.
        secondColumn[i]->setX(kColumnX[i == 0 ? 1 : 3]);
        secondColumn[i]->setY(kMiddleY);
        secondColumn[i]->setName("second" + std::to_string(i + 1));
        addChild(secondColumn[i]);
    }
    finalBox = std::make_shared<SaiChengElements>(pictures, *this);
    finalBox->setX(kColumnX[2]);
    finalBox->setY(kMiddleY);
    finalBox->setName("final");
    addChild(finalBox);

    winnerBadge = std::make_shared<ui::MxBitmap>();
    winnerBadge->setSize(32, 32);
    // Centred over the final: 400 + (160 - 32) / 2 = 464.
    winnerBadge->setX(kColumnX[2] + (SaiChengElements::kWidth - 32) / 2);
    winnerBadge->setY(kMiddleY - 76);
    addChild(winnerBadge);
    // Reaches 60 past the final box on both sides, so a long name stays centred over it.
    winnerName = fixedLine(
        *this, kColumnX[2] - 60, kMiddleY - 40, SaiChengElements::kWidth + 120, 18, kGold, TextAlign::Center);
    winnerName->setName("winnerName");
    // Overlaps the winner's badge and name above the final, so the two views take turns: the group
    // badge for 64, the winner otherwise.
    groupBadge = std::make_shared<ui::MxBitmap>();
    groupBadge->setSize(77, 46);
    groupBadge->setX(kColumnX[2] + (SaiChengElements::kWidth - 77) / 2);
    groupBadge->setY(kMiddleY - 60);
    addChild(groupBadge);

    btn_back = ui::DastroComponent::createButton(
        this, {.x = 38, .y = 553, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName(std::string(names::bracketBack));
    btn_baqiang = button(*this, names::lastEight, "查看八强", 620, 570);
    btn_liushisi = button(*this, names::sixtyFour, "查看六十四强", 770, 570, 16);
}

void BeiSaiSaiChengFrame::setHeaders(const std::array<std::string, 3>& rewards)
{
    headers[0]->setText("冠军:" + rewards[0]);
    headers[1]->setText("亚军:" + rewards[1]);
    headers[2]->setText("四强:" + rewards[2]);
}

void BeiSaiSaiChengFrame::emptyBoxes()
{
    for (auto& box : firstColumn)
        box->setValue(std::nullopt);
    for (auto& box : secondColumn)
        box->setValue(std::nullopt);
    finalBox->setValue(std::nullopt);
}

// Clears the page ahead of a view's answer, so the last view's matches do not stand under the new
// background. It also removes what belongs to the other view alone: the winner for 64, the group
// badge for the rest.
void BeiSaiSaiChengFrame::setTime(int index)
{
    emptyBoxes();
    connectors->removeChildren();
    if (index == 64) {
        saichengBg2->setVisible(true);
        winnerName->setText("");
        winnerBadge->setBitmapData(nullptr);
    } else {
        groupBadge->setBitmapData(nullptr);
        saichengBg2->setVisible(false);
    }
}

void BeiSaiSaiChengFrame::connector(std::string_view name, double x, double y)
{
    ui::addPicture(*connectors, name, x, y);
}

bool BeiSaiSaiChengFrame::connectorsShown(std::string_view name) const
{
    // Looks at the pictures now in the layer, so it is false for any name after setTime until
    // setValue has drawn that connector.
    for (int i = 0; i < connectors->numChildren(); ++i)
        if (connectors->getChildAt(i)->name() == name)
            return true;
    return false;
}

void BeiSaiSaiChengFrame::setValue(const Bracket& view)
{
    connectors->removeChildren();
    winnerName->setText("");
    winnerBadge->setBitmapData(nullptr);
    if (view.index == 64) {
        saichengBg2->setVisible(true);
        if (m_pictures)
            m_pictures->loadLoose("UI/match/pvp/beisai/beisai_" + view.group + ".png", groupBadge);
    } else {
        groupBadge->setBitmapData(nullptr);
        saichengBg2->setVisible(false);
    }
    // The second column and the final are filled below only if the view has them, so they must be
    // emptied here or they would keep the last view's matches.
    emptyBoxes();
    // Each first-column box that has an entry shows it, however few came.
    for (size_t i = 0; i < firstColumn.size(); ++i)
        firstColumn[i]->setValue(view.first[i]);
    const double w = SaiChengElements::kWidth;
    const double h = SaiChengElements::kHeight;
    // The left entry decides for the whole column: without it neither box is filled and no side
    // connectors are drawn. If only the right entry is absent, its box stays empty.
    if (view.second[0]) {
        secondColumn[0]->setValue(view.second[0]);
        secondColumn[1]->setValue(view.second[1]);
        if (!view.second[0]->over) {
            // The pieces start at the right edge of a column and fill the gap after it: x 30 + 160
            // = 190 on the left, 585 + 160 = 745 on the right. The upper ones start at y 264, the
            // middle of the upper box, and the lower ones at 344, the middle of the centre row.
            connector("zuoshang", kColumnX[0] + w, kUpperY + h / 2);
            connector("zuoxia", kColumnX[0] + w, kMiddleY + h / 2);
            connector("youshang", kColumnX[3] + w, kUpperY + h / 2);
            connector("youxia", kColumnX[3] + w, kMiddleY + h / 2);
        }
    }
    if (view.final) {
        // The winner is named only outside the view of 64 and once the final has a score; until
        // then the name and badge cleared above stay empty.
        if (view.index != 64 && view.final->score) {
            winnerName->setText(view.winnerName);
            if (m_pictures && !view.winnerIco.empty())
                m_pictures->loadLoose("titleduihui/" + view.winnerIco, winnerBadge);
        }
        if (!view.final->over) {
            // One line on either side of the final, in the gaps at x 375 and x 560, at the boxes'
            // mid-height of 344.
            connector("hengxian", kColumnX[1] + w, kMiddleY + h / 2);
            connector("hengxian", kColumnX[2] + w, kMiddleY + h / 2);
        }
        finalBox->setValue(view.final);
    }
}

} // namespace cup
