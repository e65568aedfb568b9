/*
 * Builds the tabbed view of another club: its information sheet, its squad list, its line-up and
 * its tactics. The tab frame creates the four pages and lays them out, while the data is put in
 * from outside through setValue and showSquad. Squad rows join the server's figures with the
 * player catalogue of the current edition, so a player missing there cannot be shown. Buttons are
 * only created and named here; their clicks are handled elsewhere.
 */
#include "modules/friendly/TeamDetail.h"

#include "data/ClientData.h"
#include "platform/core/Log.h"
#include "shell/gateway/Reply.h"
#include "shell/language/StringUtil.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PlayerQuality.h"
#include "ui/clubshows/ShowTexts.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/Edition.h"
#include "ui/pictures/BitmapDataLoader.h"

#include <cmath>

namespace friendly {

using namespace platform::display;
using platform::Value;
using shell::readInt;

namespace {

// The page area lies at (0, 109) of the screen; the sheet and its
// background sit where the my-team page has them.
constexpr double kSheetX = 31;
// With the page area at y 109, the sheet's top comes to 120 on the screen.
constexpr double kSheetY = 11;
// The bottom bar: the screen's (26, 554), the back button's (38, 556).
constexpr double kBarX = 26;
// The bar's 554 less the area's 109 gives 445. The back button sits at kBarY + 2 = 447, which is
// its 556 on the screen.
constexpr double kBarY = 445;
// The top special-training level, shown as "MAX".
constexpr int kTopTrainingLevel = 11;
// Positions are numbered from 1, so 1 to 14 are valid and 0 is not.
constexpr int kPositions = 14;

std::shared_ptr<ui::Button> barButton(ui::TabContainer& page, std::string_view name, double x, double y,
    int width, int height, std::string_view skin, std::string_view label, double size)
{
    auto button = ui::DastroComponent::createButton(&page,
        {.x = x, .y = y, .width = width, .height = height, .skin = skin, .label = label, .size = size});
    button->setName(std::string(name));
    return button;
}

std::string trainingMark(int level)
{
    // Level 11 gives "MAX", level 5 gives "+5", and level 0 gives no mark, so the name stands
    // alone.
    if (level == kTopTrainingLevel)
        return "MAX";
    return level != 0 ? "+" + std::to_string(level) : std::string();
}

} // namespace

TeamDetailTabCon::TeamDetailTabCon(ui::BitmapDataLoader* loader)
    : TabContainer(kQualifiedName)
{
    setName("TeamDetailTabCon");
    ui::addPicture(*this, "teamDetailFrame", kSheetX, kSheetY);
    sheet = std::make_shared<clubshows::ClubInfoSheet>(loader, clubshows::ClubInfoSheet::Powers::Alone, 16);
    sheet->setX(kSheetX);
    sheet->setY(kSheetY);
    // The sheet stays hidden until setValue has filled it, so no blank fields are seen while the
    // club's data is awaited.
    sheet->setVisible(false);
    addChild(sheet);
    // This is the sheet's own text field under a second name, not a copy; a change through either
    // is seen in both.
    txt_message = sheet->txt_message;
    // The bar is added after the sheet and the buttons after the bar. Later children lie on top,
    // so this order keeps the buttons above the bar.
    auto bar = ui::addPicture(*this, "downBarBG", kBarX, kBarY);
    bar->setWidth(912);
    btn_back = barButton(*this, "btn_back", 38, kBarY + 2, 72, 72, "btn5", "", 12);
    btn_JieYue = barButton(*this, "btn_JieYue", 456, kBarY + 26, 95, 28, "btn8", "删除好友", 14);
    btn_FangWen = barButton(*this, "btn_FangWen", 574, kBarY + 12, 148, 55, "zhenrongUse", "访问好友", 20);
    btn_TiaoZhan = barButton(*this, "btn_TiaoZhan", 742, kBarY + 12, 148, 55, "zhenrongUse", "挑   战", 22);
}

void TeamDetailTabCon::setValue(const Value& info)
{
    // The sheet is filled before it is made visible, so the figures of the club shown before do
    // not flash up.
    sheet->setValue(info);
    sheet->setVisible(true);
}

void TeamDetailTabCon::clear()
{
    // This hides the sheet but does not empty it. The old texts stay in it until the next
    // setValue.
    sheet->setVisible(false);
}

std::string squadPositionText(const Value& row)
{
    const int best = readInt(row, "bestposition");
    const data::Playernature* player
        = data::ClientData::shared().getPlayerNatureByID(row["playerid"].toString(), ui::currentEdition());
    // An unknown player or a position outside 1 to 14 gives an empty text. The check comes before
    // the lookup of the position's name, which needs a real player.
    if (!player || best < 1 || best > kPositions)
        return {};
    return clubshows::bestPositionText(*player, best);
}

TeamPlayerElements::TeamPlayerElements(ui::FixedList& list, ui::BitmapDataLoader* loader)
    : SquadRow("TeamPlayerElements", "theEnemyListElementsBg", loader)
{
    (void)list; // a row reports nothing
    // These helpers make the fields that setValue writes to, so they must all have run before the
    // first row is filled.
    addHead();
    addName(60);
    txt_score = text("txt_score", kNameX, 14, 0xFFE38A);
    addPlace();
    addFigures(120);
}

void TeamPlayerElements::setValue(const Value& row)
{
    const data::Playernature* player
        = data::ClientData::shared().getPlayerNatureByID(row["playerid"].toString(), ui::currentEdition());
    // The return comes before any field is touched, so such a row would keep the texts it had.
    if (!player)
        return; // the list leaves out players the catalogue lacks
    txt_name->setText(std::string(player->name) + trainingMark(readInt(row, "qhlevel")));
    // A score that is no finite number is shown as 0, so the rounding never gets a NaN or an
    // infinity.
    const double score = row["complexscore"].toNumber();
    txt_score->setText("评分:" + shell::StringUtil::Rounding(std::isfinite(score) ? score : 0, 1));
    // The score follows the name, so it is placed after the name's text is set and its width is
    // known. A name at x 100 that is 80 wide puts the score at 195.
    txt_score->setX(txt_name->x() + txt_name->textWidth() + 15);
    txt_position->setText(squadPositionText(row));
    // Adds the server's bonus to the catalogue's base: 70 with a bonus of 5 shows 75. If the bonus
    // is no usable number the sum is not finite, and the base alone is shown.
    const auto figure = [&](int base, std::string_view bonus) {
        const double sum = double(base) + row[bonus].toNumber();
        return std::isfinite(sum) ? Value(sum).toString() : std::to_string(base);
    };
    // The five figures go by index, so this order has to match the order of the columns that
    // addFigures lays out.
    values[0]->setText(figure(player->hit, "addedattackpower"));
    values[1]->setText(figure(player->defend, "addeddefendpower"));
    values[2]->setText(figure(player->skill, "addedskillpower"));
    values[3]->setText(figure(player->speed, "addedspeedpower"));
    values[4]->setText(figure(player->body, "addedbodypower"));
    showPlayer(*player);
}

TeamDetailListCon::TeamDetailListCon(ui::BitmapDataLoader* loader)
    : SquadPage(kQualifiedName, "TeamDetailListCon", loader, 18)
{
    // The bar lies over the foot of the view.
    auto bar = ui::addPicture(*this, "downBarBG", kBarX, kBarY);
    bar->setWidth(912);
    btn_back = barButton(*this, "btn_back", 38, kBarY + 2, 72, 72, "btn5", "", 12);
    // The right edge is 702 + 188 = 890, the same as on the information page, where it is 742 +
    // 148.
    btn_TiaoZhan = barButton(*this, "btn_TiaoZhan", 702, kBarY + 12, 188, 55, "btn6", "挑   战", 22);
}

void TeamDetailListCon::showSquad(const Value& entries)
{
    // The row type named here is the one rowAt casts to, so the two must be changed together.
    showRows<TeamPlayerElements>(entries, "friendly");
}

TeamPlayerElements* TeamDetailListCon::rowAt(size_t index) const
{
    // There may be no list yet, hence the null check. The index must lie within both the row
    // objects and the list's length, because a row object alone does not prove that the row is in
    // use.
    if (!fix || index >= fix->listElementArr.size() || int(index) >= fix->length())
        return nullptr;
    // The cast is unchecked and relies on showSquad filling the list with TeamPlayerElements only.
    return static_cast<TeamPlayerElements*>(fix->listElementArr[index].get());
}

TeamTabFrame::TeamTabFrame(ui::BitmapDataLoader* loader)
    : Canvas(kQualifiedName)
{
    setName("TeamTabFrame");
    ui::addPicture(*this, "TongYongBg");
    auto line = ui::addPicture(*this, "tab_Line", 40, 107);
    line->setWidth(880);
    line->setHeight(26);
    teamNavegite = std::make_shared<ui::TabNavigator>(0, 0);
    teamNavegite->setX(109);
    teamNavegite->setY(75);
    addChild(teamNavegite);
    teamDetailFrame = std::make_shared<TeamDetailTabCon>(loader);
    teamListFrame = std::make_shared<TeamDetailListCon>(loader);
    lineupShowFrame = std::make_shared<clubshows::LineupShowFrame>(loader);
    tacticsShowFrame = std::make_shared<clubshows::TacticsShowFrame>();
    const auto place = [](ui::TabContainer& page, double x, double y) {
        page.setX(x);
        page.setY(y);
    };
    // The places are relative to the navigator at (109, 75). For the first two pages -109 and 34
    // give (0, 109) on the screen, the origin the bar's numbers count from; the line-up page comes
    // to (32, 110) and the tactics page to (38, 110).
    place(*teamDetailFrame, -109, 34);
    place(*teamListFrame, -109, 34);
    place(*lineupShowFrame, -77, 35);
    place(*tacticsShowFrame, -71, 35);
    // One maker for all four tabs keeps their size, skin and colours alike.
    const auto tabOf = [](std::string title, std::shared_ptr<ui::TabContainer> page) {
        return std::make_shared<ui::Tab>(
            std::move(title), std::move(page), 132, 36, "tab1", 0x009900, 0xFFFFFF);
    };
    teamDetailTab = tabOf("球队信息", teamDetailFrame);
    teamListTab = tabOf("查看阵容", teamListFrame);
    lineupShowTab = tabOf("阵型展示", lineupShowFrame);
    tacticsShowTab = tabOf("战术展示", tacticsShowFrame);
    // The order of this list is the order in which the tabs are added.
    for (const auto& tab : {teamDetailTab, teamListTab, lineupShowTab, tacticsShowTab})
        teamNavegite->addTab(tab, 0);
    // The first tab is selected only after all four have been added, so the navigator already
    // knows it.
    teamNavegite->setSelected(teamDetailTab);
}

void TeamTabFrame::showClubTabs(bool shown)
{
    // Only the two tab buttons are shown or hidden. The tabs stay in the navigator and the
    // selection is not changed here, so a caller that hides them chooses the page to show itself.
    lineupShowTab->button->setVisible(shown);
    tacticsShowTab->button->setVisible(shown);
}

} // namespace friendly
