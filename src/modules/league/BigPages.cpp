/*
 * Lays out tab pages and their list rows at fixed pixel positions and copies reply values into
 * them. Constructors create the text fields, pictures, lists and buttons once; later calls only
 * change what these show, so the layout is never rebuilt. List data goes from a page method into a
 * `FixedList`, whose rows come from the factory given to `build`, and each row class turns one
 * entry into text and badges in its `setValue`. Tap handling and requests are left to the callers,
 * which reach the controls through public members. The loader is kept as a raw pointer by the
 * classes that load pictures later, so it has to outlive them.
 */
#include "modules/league/BigPages.h"

#include "modules/league/BigLeagueText.h"
#include "modules/league/Parts.h"
#include "modules/league/names.h"
#include "shell/gateway/Reply.h"
#include "shell/records/leagueIdCon.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"

namespace league::dls {

using platform::Value;
using platform::display::AutoSize;
using ui::DastroComponent;

namespace {

// A page stands 35 px under the tab row; the frame's header strip covers
// its top 36 px, the bottom bar starts 435 px down.
constexpr double kPageWidth = 912;
constexpr double kPageHeight = 430;
// Two pixels below the 36 px header strip, so content placed here is not covered by it.
constexpr double kContentTop = 38;
// Past the 430 px of the page panel: a control placed at this height stands below the panel, in
// the bottom bar.
constexpr double kBarY = 440;
// The rows stand on picture set 7 at its own size.
constexpr double kRowWidth = 880;
// The match and table rows step by 62 px, which leaves a gap of 6 px between two row pictures.
constexpr double kRowHeight = 56;
constexpr double kListX = 10;
constexpr uint32_t kOrange = 0xFF6C00;

Field text(platform::display::DisplayObjectContainer* parent, double x, double y, double width,
    AutoSize align = AutoSize::Center, double size = 16, bool bold = false, uint32_t colour = 0x000000)
{
    return DastroComponent::addTextField(parent,
        {.x = x, .y = y, .width = width, .size = size, .color = colour, .bold = bold, .autoSize = align});
}

// Makes a 20 by 20 arrow without a caption. It starts disabled and nothing here enables it: the
// caller does so once it knows that there is a neighbour to step to.
std::shared_ptr<ui::Button> arrow(platform::display::DisplayObjectContainer* page, double x, double y,
    std::string_view skin, std::string_view name)
{
    auto button = DastroComponent::createButton(
        page, {.x = x, .y = y, .width = 20, .height = 20, .skin = skin, .label = ""});
    button->setName(std::string(name));
    button->setEnable(false);
    return button;
}

// The rows of list ROWS of LIST, or none when it is no list.
void fill(ui::FixedList& list, ui::ScrollSpriteContainer& scroll, const Value& rows)
{
    // Null, an object or a plain value is replaced by an empty array, so the list is always given
    // an array. `reset()` uses the same path to empty a page.
    list.setDataProvider(rows.isArray() ? rows : Value::array());
    // The list is handed to the scroll container again after each change of data.
    // `shared_from_this()` needs a list that a `shared_ptr` already owns, which the `make_shared`
    // in the page constructors provides.
    scroll.addContainer(list.shared_from_this());
}

// Gives a borrowed pointer to a row; the list keeps ownership. An index of -1, or one equal to the
// list's length, gives null, so callers have to check the result.
template <class Row> Row* rowOf(const ui::FixedList& list, int index)
{
    if (index < 0 || index >= list.length())
        return nullptr;
    // The cast is unchecked: `Row` must be the class that this list's `build` factory creates.
    // Changing a factory means changing the matching `rowAt` too.
    return static_cast<Row*>(list.listElementArr[size_t(index)].get());
}

} // namespace

// Next match and rules.

SaiChengGuiZeFrame::SaiChengGuiZeFrame(ui::BitmapDataLoader* loader)
    : TabContainer(kQualifiedName)
    , m_loader(loader)
{
    setName(std::string(names::bigNextMatchPage));
    auto back = ui::addPicture(*this, "guizeBG", 0, 36);
    // From y = 36 the stretched background is 394 px high and so ends at 430, the page's lower
    // edge.
    back->setWidth(kPageWidth);
    back->setHeight(kPageHeight - 36);
    leaguePicture = badgeView(*this, 20, 56, 300, 224);
    zhuBadge = badgeView(*this, 364, 70, 122, 137);
    keBadge = badgeView(*this, 754, 70, 122, 137);
    txt_zhu = text(this, 330, 216, 190, AutoSize::Center, 16);
    txt_ke = text(this, 720, 216, 190, AutoSize::Center, 16);
    txt_lunci = text(this, 520, 80, 200, AutoSize::Center, 18, true);
    txt_paiming = text(this, 520, 112, 200, AutoSize::Center, 18);
    txt_time = text(this, 520, 150, 200, AutoSize::Center, 16);
    txt_role = DastroComponent::addMultiLineTextField(
        this, {.x = 16, .y = 300, .width = 881, .height = 90, .size = 14, .type = ui::FieldType::Dynamic});
    // The rules arrive as one long text, so it has to wrap within the 881 px width.
    txt_role->setWordWrap(true);
    // Comes last because `reset()` uses the fields and picture views created above.
    reset();
}

// Besides the texts, the two name colours go back to black, since `setValue` may have coloured
// them for particular clubs. The badge and league views drop their bitmaps, so no picture of an
// earlier opening remains.
void SaiChengGuiZeFrame::reset()
{
    for (const auto& field : {txt_lunci, txt_paiming, txt_time, txt_zhu, txt_ke})
        field->setText("--");
    txt_zhu->setTextColor(0x000000);
    txt_ke->setTextColor(0x000000);
    txt_role->setText("");
    for (const auto& view : {leaguePicture, zhuBadge, keBadge})
        view->setBitmapData(nullptr);
}

// The `zhu` side, the league picture and the rules are filled from every body; the round, time and
// `ke` side only when `nextBattle` is true.
void SaiChengGuiZeFrame::setValue(const Value& body)
{
    // Joins a name and a rank into one line: name "A" with rank "3" becomes "A(第3)名".
    const auto side = [&body](std::string_view name, std::string_view rank) {
        return shell::readText(body, name) + "(第" + shell::readText(body, rank) + ")名";
    };
    txt_zhu->setText(side("zhuname", "zhupaiming"));
    // The colour is looked up by the bare name, not by the joined text with the rank.
    txt_zhu->setTextColor(nameColour(shell::readText(body, "zhuname")));
    loadLoose(m_loader, "xiangxiduihui/", shell::readText(body, "zhuicon"), zhuBadge);
    loadLoose(m_loader, "UI/BigLianSai/", shell::readText(body, "leagueImg"), leaguePicture);
    txt_role->setText(shell::readText(body, "leagueRole"));
    // Without a next match the remaining fields are overwritten rather than skipped, because the
    // page may still show the opponent of an earlier answer. The colour and badge are cleared for
    // the same reason.
    if (!shell::readBool(body, "nextBattle")) {
        for (const auto& field : {txt_lunci, txt_paiming, txt_time, txt_ke})
            field->setText("--");
        txt_ke->setTextColor(0x000000);
        keBadge->setBitmapData(nullptr);
        return;
    }
    // A `lunci` of 5 and a `lunciCount` of 22 give "第5轮(共22轮)".
    txt_lunci->setText(
        "第" + shell::readText(body, "lunci") + "轮(共" + shell::readText(body, "lunciCount") + "轮)");
    txt_paiming->setText("第" + shell::readText(body, "paiming") + "名");
    txt_time->setText(shell::readText(body, "time"));
    txt_ke->setText(side("kename", "kepaiming"));
    txt_ke->setTextColor(nameColour(shell::readText(body, "kename")));
    loadLoose(m_loader, "xiangxiduihui/", shell::readText(body, "keicon"), keBadge);
}

// Match row.

SaiChengElements::SaiChengElements(ui::PictureKit& pictures, ui::BitmapDataLoader* loader)
    : IListElement("SaiChengElements")
    , m_loader(loader)
{
    // The badges, scores and middle mark mirror each other around x = 447: the left badge spans
    // 326 to 370, the right one 524 to 568. The left name is right-aligned and the right name
    // left-aligned, so both lean towards their badges. Moving one side means moving the other.
    addSetPicture(*this, pictures, 7, 0, 0, kRowWidth, kRowHeight);
    txt_attackRank = label(this, 6, 16, 44);
    txt_attackName = label(this, 56, 16, 262, AutoSize::Right);
    attackBadge = badgeView(*this, 326, 6, 44, 44);
    txt_attackScore = label(this, 378, 14, 44, AutoSize::Center, 22, true);
    txt_middle = label(this, 422, 14, 50, AutoSize::Center, 22, true);
    txt_defenseScore = label(this, 472, 14, 44, AutoSize::Center, 22, true);
    defenseBadge = badgeView(*this, 524, 6, 44, 44);
    txt_defenseName = label(this, 576, 16, 250, AutoSize::Left);
    txt_defenseRank = label(this, 830, 16, 44);
}

void SaiChengElements::setValue(const Value& match)
{
    // An entry that is no object or has no members leaves the row as it was, with its former texts
    // and badges.
    if (!match.isObject() || match.members().empty())
        return;
    // A value of "-1" stands for no figure and is shown as blank; "0" is a real figure and stays
    // visible.
    const auto shown = [&match](std::string_view key) {
        const std::string value = shell::readText(match, key);
        return value == "-1" ? std::string() : value;
    };
    showName(*txt_attackName, shell::readText(match, "attackTeamName"));
    showName(*txt_defenseName, shell::readText(match, "defenseTeamName"));
    txt_attackScore->setText(shown("attackTeamScore"));
    txt_defenseScore->setText(shown("defenseTeamScore"));
    // Only the first club's score decides the middle mark. Scores 2 and 1 read "2 : 1"; with -1
    // for both, the two score fields are blank and "VS" stands alone between them.
    txt_middle->setText(shell::readText(match, "attackTeamScore") == "-1" ? "VS" : ":");
    txt_attackRank->setText(shown("attackRank"));
    txt_defenseRank->setText(shown("defenseRank"));
    loadBadge(m_loader, shell::readText(match, "attackTeamIco"), attackBadge);
    loadBadge(m_loader, shell::readText(match, "defenseTeamIco"), defenseBadge);
}

// Matchday page.

SaiChengFrame::SaiChengFrame(ui::PictureKit& pictures, ui::BitmapDataLoader* loader)
    : TabContainer(kQualifiedName)
{
    setName(std::string(names::bigFixturesPage));
    addPanel(*this, 0, 0, kPageWidth, kPageHeight);
    txt_Time = text(this, 12, kContentTop + 2, 600, AutoSize::Left, 16);
    addSetPicture(*this, pictures, 6, 6, 64, 900, 30);
    // Twelve rows at a step of 62 px need about 744 px, so the list scrolls inside a window 300 px
    // high. The window ends at y = 396, above the arrows at 404.
    scorl = std::make_shared<ui::ScrollSpriteContainer>(kRowWidth, 300, kRowWidth + 2, 0, 300);
    scorl->setX(kListX);
    scorl->setY(96);
    addChild(scorl);
    fix = std::make_shared<ui::FixedList>(1, kRows, 0, SaiChengElements::kRowStep);
    // The factory holds `pictures` by reference and hands `loader` on to each row, so the kit must
    // live as long as the factory can be called.
    fix->build(
        [&pictures, loader](ui::FixedList&) { return std::make_shared<SaiChengElements>(pictures, loader); });
    scorl->addContainer(fix);
    btn_Left = arrow(this, 370, 404, "LianSaiLift", names::fixturesLeft);
    txt_ChangCi = text(this, 396, 402, 120, AutoSize::Center, 18, true);
    btn_Right = arrow(this, 522, 404, "LianSaiRight", names::fixturesRight);
    // The list, label and arrows must all exist before this call.
    reset();
}

void SaiChengFrame::reset()
{
    fill(*fix, *scorl, Value::array());
    txt_ChangCi->setText("--");
    txt_Time->setText("");
    btn_Left->setEnable(false);
    btn_Right->setEnable(false);
}

// Draws only the label and the time; the matches come separately through `setMatches`. The label
// follows `nowPage` at every call.
void SaiChengFrame::setValue(const Value& body)
{
    txt_ChangCi->setText(matchdayLabel(shell::readInt(body, "nowPage")));
    const std::string time = shell::readText(body, "time");
    // A body without a time keeps the one already shown, so only `reset()` blanks it.
    if (!time.empty())
        txt_Time->setText(time);
}

void SaiChengFrame::setMatches(const Value& list)
{
    fill(*fix, *scorl, list);
}

SaiChengElements* SaiChengFrame::rowAt(int index) const
{
    return rowOf<SaiChengElements>(*fix, index);
}

// Table rows.

LianSaiJiFenElements::LianSaiJiFenElements(
    ui::PictureKit& pictures, ui::BitmapDataLoader* loader, bool withForm)
    : IListElement(withForm ? "LianSaiJiFenElements" : "LiJieItems")
    , m_loader(loader)
    , m_withForm(withForm)
{
    addSetPicture(*this, pictures, 7, 0, 0, kRowWidth, kRowHeight);
    // The form picture is created for both kinds of row, but `setValue` fills it only for rows
    // with form; in season rows it stays empty and the columns keep the same positions.
    form = std::make_shared<platform::display::Bitmap>();
    form->setX(8);
    form->setY(12);
    addChild(form);
    txt_rank = label(this, 40, 16, 40);
    badge = badgeView(*this, 88, 6, 44, 44);
    txt_name = label(this, 140, 16, 260, AutoSize::Left);
    // Eight columns, 56 px wide, start every 60 px: the first at 404, the last at 404 + 7 * 60 =
    // 824, ending at 880, the row's full width. A ninth would not fit. The order in the braces is
    // the order on screen.
    double x = 404;
    for (auto* field :
        {&txt_played, &txt_win, &txt_ping, &txt_lose, &txt_jinqiu, &txt_shiqiu, &txt_jingsheng, &txt_score}) {
        *field = label(this, x, 16, 56);
        x += 60;
    }
}

void LianSaiJiFenElements::setValue(const Value& row)
{
    // As in the match rows, an unusable entry changes nothing in the row.
    if (!row.isObject() || row.members().empty())
        return;
    const int rank = shell::readInt(row, "id");
    // The matches played are summed, not read: 5 `win`, 3 `ping` and 2 `lose` give 10. The other
    // figures are shown as sent.
    const int played = shell::readInt(row, "win") + shell::readInt(row, "ping") + shell::readInt(row, "lose");
    const int trend = shell::readInt(row, "upDownTrend");
    const std::string name = shell::readText(row, "name");
    txt_rank->setText(shell::readText(row, "id"));
    // The marks are appended to the name. A points-table row derives them from rank, matches
    // played, trend and the league now shown, so `leagueIdCon::id` must already be set when rows
    // are drawn; a season row uses the trend alone.
    txt_name->setText(name
        + (m_withForm
                ? tableMarks({.rank = rank, .played = played, .upDownTrend = trend}, shell::leagueIdCon::id)
                : seasonMark(trend)));
    // Taken from the name without its marks, so the marks have no part in the choice of colour.
    txt_name->setTextColor(nameColour(name));
    txt_played->setText(std::to_string(played));
    txt_win->setText(shell::readText(row, "win"));
    txt_ping->setText(shell::readText(row, "ping"));
    txt_lose->setText(shell::readText(row, "lose"));
    txt_jinqiu->setText(shell::readText(row, "jinqiushu"));
    txt_shiqiu->setText(shell::readText(row, "shiqiushu"));
    txt_jingsheng->setText(shell::readText(row, "jingshengqiu"));
    txt_score->setText(shell::readText(row, "score"));
    if (m_withForm) {
        // Only the sign counts: 2 shows "shenyong", 0 "yiban" and -1 "jicha".
        const int state = shell::readInt(row, "state");
        ui::showPicture(*form, state > 0 ? "shenyong" : state == 0 ? "yiban" : "jicha");
    }
    loadBadge(m_loader, shell::readText(row, "icon"), badge);
}

// Points table.

LianSaiJiFen::LianSaiJiFen(ui::PictureKit& pictures, ui::BitmapDataLoader* loader)
    : TabContainer(kQualifiedName)
{
    setName(std::string(names::bigTablePage));
    addPanel(*this, 0, 0, kPageWidth, kPageHeight);
    addSetPicture(*this, pictures, 8, 6, kContentTop, 900, 30);
    scroll = std::make_shared<ui::ScrollSpriteContainer>(kRowWidth, 356, kRowWidth + 2, 0, 356);
    scroll->setX(kListX);
    scroll->setY(70);
    addChild(scroll);
    fix = std::make_shared<ui::FixedList>(1, kRows, 0, LianSaiJiFenElements::kRowStep);
    fix->build([&pictures, loader](ui::FixedList&) {
        return std::make_shared<LianSaiJiFenElements>(pictures, loader, true);
    });
    scroll->addContainer(fix);
    // At y = 440 the button lies below the list window, which ends at 426, and below the panel.
    btn_Refush = DastroComponent::createButton(this,
        {.x = 700, .y = kBarY, .width = 188, .height = 52, .skin = "btn6", .label = "立即刷新", .size = 20});
    btn_Refush->setName(std::string(names::pageRefresh));
}

// This page has no `reset()`; passing an empty array, or anything that is no array, clears the
// table.
void LianSaiJiFen::setValue(const Value& rows)
{
    fill(*fix, *scroll, rows);
}

LianSaiJiFenElements* LianSaiJiFen::rowAt(int index) const
{
    return rowOf<LianSaiJiFenElements>(*fix, index);
}

// Earlier seasons.

LiJieFrame::LiJieFrame(ui::PictureKit& pictures, ui::BitmapDataLoader* loader)
    : TabContainer(kQualifiedName)
{
    setName(std::string(names::bigSeasonsPage));
    addPanel(*this, 0, 0, kPageWidth, kPageHeight);
    addSetPicture(*this, pictures, 8, 6, kContentTop, 900, 30);
    // 26 px lower in height than the points table's window: it ends at y = 400 to leave room for
    // the arrows at 404.
    scroll = std::make_shared<ui::ScrollSpriteContainer>(kRowWidth, 330, kRowWidth + 2, 0, 330);
    scroll->setX(kListX);
    scroll->setY(70);
    addChild(scroll);
    fix = std::make_shared<ui::FixedList>(1, kRows, 0, LianSaiJiFenElements::kRowStep);
    fix->build([&pictures, loader](ui::FixedList&) {
        return std::make_shared<LianSaiJiFenElements>(pictures, loader, false);
    });
    scroll->addContainer(fix);
    // These arrows bear the same names as those of the matchday page, so a search by name has to
    // start from the page itself.
    btn_Left = arrow(this, 370, 404, "LianSaiLift", names::fixturesLeft);
    txt_ChangCi = text(this, 396, 402, 120, AutoSize::Center, 18, true);
    btn_Right = arrow(this, 522, 404, "LianSaiRight", names::fixturesRight);
    reset();
}

void LiJieFrame::reset()
{
    fill(*fix, *scroll, Value::array());
    txt_ChangCi->setText("--");
    btn_Left->setEnable(false);
    btn_Right->setEnable(false);
}

// Draws the rows only. The season label and the arrows stay as `reset()` or the caller left them,
// so the caller has to set them along with the rows.
void LiJieFrame::setValue(const Value& rows)
{
    fill(*fix, *scroll, rows);
}

LianSaiJiFenElements* LiJieFrame::rowAt(int index) const
{
    return rowOf<LianSaiJiFenElements>(*fix, index);
}

// Scorers.

QiuYuanItems::QiuYuanItems(ui::BitmapDataLoader* loader)
    : IListElement("QiuYuanItems")
    , m_loader(loader)
{
    txt_paiming = label(this, 4, 6, 40, AutoSize::Center, 16);
    txt_player = label(this, 48, 6, 130, AutoSize::Left, 16);
    txt_club = label(this, 182, 6, 150, AutoSize::Left, 16);
    badge = badgeView(*this, 336, 1, 30, 30);
    txt_num = label(this, 370, 6, 60, AutoSize::Center, 16, true);
}

void QiuYuanItems::setValue(const Value& entry)
{
    txt_paiming->setText(shell::readText(entry, "paiming"));
    txt_player->setText(shell::readText(entry, "playersName"));
    showName(*txt_club, shell::readText(entry, "qiuduiName"));
    txt_num->setText(shell::readText(entry, "num"));
    loadBadge(m_loader, shell::readText(entry, "duihui"), badge);
}

QiuYuanFrame::QiuYuanFrame(ui::BitmapDataLoader* loader)
    : TabContainer(kQualifiedName)
{
    setName(std::string(names::bigScorersPage));
    addPanel(*this, 0, 0, kPageWidth, kPageHeight);
    // Builds one half of the page: head strip, ground picture and list. The halves span 4 to 454
    // and 458 to 908. Ten rows of 32 px from y = 74 end at 394, inside the ground, which ends at
    // 427, so these lists need no scroll container.
    const auto side = [this, loader](double x, std::string_view head) {
        auto strip = ui::addPicture(*this, head, x, kContentTop);
        strip->setWidth(450);
        strip->setHeight(28);
        auto ground = ui::addPicture(*this, "mingciditu", x, kContentTop + 28);
        ground->setWidth(450);
        ground->setHeight(361);
        auto list = std::make_shared<ui::FixedList>(1, kRows, 0, QiuYuanItems::kRowStep);
        list->build([loader](ui::FixedList&) { return std::make_shared<QiuYuanItems>(loader); });
        list->setX(x + 8);
        list->setY(kContentTop + 36);
        addChild(list);
        return list;
    };
    jingong = side(4, "jinqiubang");
    zhugong = side(458, "zhugongbang");
}

// The two lists are filled independently, so one that is missing empties its own half only. `fill`
// is not used because there is no scroll container to update.
void QiuYuanFrame::setValue(const Value& scorers, const Value& assisters)
{
    jingong->setDataProvider(scorers.isArray() ? scorers : Value::array());
    zhugong->setDataProvider(assisters.isArray() ? assisters : Value::array());
}

QiuYuanItems* QiuYuanFrame::rowAt(const ui::FixedList& list, int index) const
{
    return rowOf<QiuYuanItems>(list, index);
}

// Rewards.

JiangLiItems::JiangLiItems(ui::BitmapDataLoader* loader)
    : IListElement("JiangLiItems")
    , m_loader(loader)
{
    // The row picture is 32 px high, equal to `kRowStep`, so neighbouring rows touch without a
    // gap.
    rowPicture = badgeView(*this, 0, 0, 873, 32);
    medal = badgeView(*this, 10, 4, 19, 24);
    txt_text = label(this, 34, 6, 830, AutoSize::Left, 15);
}

void JiangLiItems::setValue(const Value& row)
{
    const int rank = shell::readInt(row, "rank");
    txt_text->setText(shell::readText(row, "text"));
    const std::string file = medalPicture(rank);
    // Visibility is set both ways: a row given a rank without a medal hides the view, and shows it
    // again when a later entry has one.
    medal->setVisible(!file.empty());
    loadLoose(m_loader, "", file, medal);
    loadLoose(m_loader, "", rewardRowPicture(rank), rowPicture);
}

JiangLiFrame::JiangLiFrame(ui::BitmapDataLoader* loader)
    : TabContainer(kQualifiedName)
{
    setName(std::string(names::bigRewardsPage));
    auto back = ui::addPicture(*this, "jiangliBG", 0, 36);
    back->setWidth(kPageWidth);
    back->setHeight(kPageHeight - 36);
    // The window shows about eight of the 24 rows of 32 px and ends at y = 321, clear of the
    // qualification line at 336.
    scroll = std::make_shared<ui::ScrollSpriteContainer>(873, 257, 875, 0, 257);
    scroll->setX(16);
    scroll->setY(64);
    addChild(scroll);
    fix = std::make_shared<ui::FixedList>(1, kRows, 0, JiangLiItems::kRowStep);
    fix->build([loader](ui::FixedList&) { return std::make_shared<JiangLiItems>(loader); });
    scroll->addContainer(fix);
    txt_zige = text(this, 16, 336, 873, AutoSize::Left, 16, true, kOrange);
}

void JiangLiFrame::setValue(int leagueId)
{
    // The id is first turned into a level, and the level picks the text, so leagues of one level
    // share the same line. The reward rows are not touched here; they come through `setRows`.
    txt_zige->setText(qualificationText(leagueLevel(leagueId)));
    txt_zige->setTextColor(kOrange);
}

void JiangLiFrame::setRows(const Value& rows)
{
    fill(*fix, *scroll, rows);
}

JiangLiItems* JiangLiFrame::rowAt(int index) const
{
    return rowOf<JiangLiItems>(*fix, index);
}

} // namespace league::dls
