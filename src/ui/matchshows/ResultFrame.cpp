/*
 * Builds the display objects of a match result once and refills them for one result after another.
 * The frame's constructor makes the pages and their tabs; each page's constructor places its
 * pictures, text fields and buttons, which stay empty or hidden until a result comes. The pages'
 * setValue methods take the whole result body, pick a side with teamOf and overwrite the old
 * contents, because the same objects serve the next result. Remote pictures go through the shared
 * loader and bundled ones through showPicture. The detail page also keeps the outcome and both
 * sides' events, which its animation, card drawing and accessors use after the fill.
 */
#include "ui/matchshows/ResultFrame.h"

#include "data/ClientData.h"
#include "platform/core/Utf8Length.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/records/PlayerQuality.h"
#include "shell/root/SoundMaster.h"
#include "shell/root/Tovalo.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/components/Toolkit.h"
#include "ui/kit/Edition.h"
#include "ui/matchshows/Labels.h"
#include "ui/pictures/BitmapDataLoader.h"
#include "ui/pictures/CopyBitmapData.h"

namespace matchshows {

using platform::Value;
using platform::display::Bitmap;

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr double kBarY = 434; // the bottom bar, in page coordinates (554 on the screen)

// Gives the catalogue's record for an entry's "player_id", or null when the id is missing. The
// catalogue itself may not know the id, so callers test the result before they touch the rest of
// the entry.
const data::Playernature* playerOf(const Value& entry)
{
    const Value& id = entry["player_id"];
    if (id.isNullish())
        return nullptr;
    return data::ClientData::shared().getPlayerNatureByID(id.toString(), ui::currentEdition());
}

// Adds an empty bitmap for a bundled picture that is chosen later. The order of these calls is the
// order of the children, so a mark meant to lie over a picture has to be created after it.
std::shared_ptr<Bitmap> mark(platform::display::DisplayObjectContainer& parent, double x, double y)
{
    auto bitmap = std::make_shared<Bitmap>();
    bitmap->setX(x);
    bitmap->setY(y);
    parent.addChild(bitmap);
    return bitmap;
}

// Adds an empty bitmap for a picture that the loader fetches by URL. The size is set here, before
// any picture data exists.
std::shared_ptr<ui::MxBitmap> loaded(
    platform::display::DisplayObjectContainer& parent, double x, double y, double width, double height)
{
    auto bitmap = std::make_shared<ui::MxBitmap>();
    bitmap->setSize(width, height);
    bitmap->setX(x);
    bitmap->setY(y);
    parent.addChild(bitmap);
    return bitmap;
}

// Both "bitmap" and "self" must be the same object: the first is cleared here, the second is what
// the loader receives to fill.
void load(ui::BitmapDataLoader* loader, ui::MxBitmap& bitmap, const std::string& url,
    const std::shared_ptr<ui::MxBitmap>& self)
{
    // Cleared before the request, so that the last result's picture does not stand in while the
    // new one loads, or remain when there is no loader.
    bitmap.setBitmapData(nullptr);
    if (loader)
        loader->load(url, self);
}

// How one outcome is presented: the animation's strip with its frame size and x position, an
// optional sound, and the picture that stays when the animation ends.
struct Outcome {
    const char* strip;
    int width;
    int height;
    double x;
    const char* sound;
    const char* after;
};
// Maps 2 to won and 3 to lost. Any other code, 0 included, is presented as a draw, whose null
// sound tells playOutcome to stay silent.
Outcome outcomeOf(int code)
{
    switch (code) {
    case 2:
        return {"sheng", 274, 260, 350, "wingame", "win"};
    case 3:
        return {"shibai", 188, 264, 373, "losegame", "lose"};
    default:
        return {"pingjv", 252, 260, 355, nullptr, "pingju"};
    }
}

// Gives the tabs one common size, skin and pair of colours, so a change here alters the whole row.
std::shared_ptr<ui::Tab> tabOf(std::string title, std::shared_ptr<ui::TabContainer> page)
{
    return std::make_shared<ui::Tab>(std::move(title), std::move(page), 132, 36, "tab1", 0x009900, 0xFFFFFF);
}

} // namespace

// Scorer rows.

MatchResultDetailElements::MatchResultDetailElements(ui::FixedList&)
    : IListElement("MatchResultDetailElements")
{
    txt = boxText(*this, 0, 0, 176, 20, 0, ui::Align::Left, true);
}

void MatchResultDetailElements::setValue(const Value& event)
{
    // Emptied first, so that a value which is no object, an unknown player or an event of a type
    // other than 0 leaves a blank row.
    txt->setText("");
    if (!event.isObject())
        return;
    // Parses the object that MatchResultDetailCon::setValue packed; the keys written there must
    // stay the ones MatchEvent::of reads.
    const MatchEvent goal = MatchEvent::of(event);
    const auto* player = data::ClientData::shared().getPlayerNatureByID(goal.playerId, ui::currentEdition());
    if (!player || goal.type != 0)
        return;
    txt->setText(scorerText(player->name, goal.time));
}

// The detail page.

MatchResultDetailCon::MatchResultDetailCon(ui::BitmapDataLoader* loader)
    : TabContainer(kQualifiedName)
    , m_loader(loader)
{
    setName("resultDetailFrame");
    ui::addPicture(*this, "matchResultDetail");
    // The banners carry no picture until playOutcome marks the winning side.
    bannerLeft = mark(*this, 150, 8);
    bannerRight = mark(*this, 560, 8);
    txt_name1 = boxText(*this, 160, 14, 240, 20, kWhite, ui::Align::Left);
    txt_name2 = boxText(*this, 560, 14, 240, 20, kWhite, ui::Align::Right);
    badge1 = loaded(*this, 20, 40, 122, 137);
    badge2 = loaded(*this, 818, 40, 122, 137);
    num1 = std::make_shared<MatchNumCompents>(true);
    num1->setX(250);
    num1->setY(70);
    addChild(num1);
    num2 = std::make_shared<MatchNumCompents>(false);
    num2->setX(600);
    num2->setY(70);
    addChild(num2);
    // The positions follow the order in which setValue fills the halves: 0 and 1 at x 205 for the
    // attacking side, 2 and 3 at x 735 for the defending side.
    constexpr std::array<std::pair<double, double>, 4> kHalves
        = {{{205, 62}, {205, 108}, {735, 62}, {735, 108}}};
    for (size_t i = 0; i < halves.size(); ++i) {
        halves[i] = std::make_shared<MatchNumCompents2>();
        halves[i]->setX(kHalves[i].first);
        halves[i]->setY(kHalves[i].second);
        addChild(halves[i]);
    }
    // The animation and the still picture share the middle of the page and take turns: only one of
    // them is meant to be visible at a time.
    outcomeAnimation = std::make_shared<ui::PlayBitmapData>();
    outcomeAnimation->setName("outcome");
    // Starts above the page's top edge. A frame 260 high then ends at y 192 and the 264 high one
    // at 196, both clear of the first caption at 219.
    outcomeAnimation->setY(-68);
    addChild(outcomeAnimation);
    outcomePicture = mark(*this, 440, 22);
    outcomePicture->setName("outcomePicture");
    // Hands over from the animation to the still picture, which playOutcome has already chosen.
    // playOutcome reverses both visibilities when the next result is filled.
    m_animationOver
        = outcomeAnimation->addEventListener(ui::PlayBitmapData::MC_OVER, [this](platform::Event&) {
              outcomeAnimation->setVisible(false);
              outcomePicture->setVisible(true);
          });
    constexpr std::array<const char*, 4> kCaptions = {"射门次数", "射入门框内次数", "控球率", "红黄牌"};
    // Four rows, at y 219, 259, 299 and 339. The columns meet exactly: the left figures run from
    // 251 to 330, the caption from 330 to 635, and the right figures start at 635.
    for (size_t i = 0; i < kCaptions.size(); ++i) {
        const double y = 219 + 40.0 * double(i);
        boxText(*this, 330, y, 305, 18, kWhite)->setText(kCaptions[i]);
        left[i] = boxText(*this, 251, y, 79, 18, kWhite);
        right[i] = boxText(*this, 635, y, 79, 18, kWhite);
    }
    // One shape holds the card icons of both sides. It is left at the origin, so drawCards can
    // draw in page coordinates, and it is added after the text fields.
    cardIcons = std::make_shared<platform::display::Shape>();
    addChild(cardIcons);
    // The two scroll areas last as long as the page; the lists inside them are made anew for each
    // result, because the number of scorers changes.
    scorers1 = std::make_shared<ui::ScrollSpriteContainer>(180, 130, 150, 0, 130);
    scorers1->setX(40);
    scorers1->setY(205);
    addChild(scorers1);
    scorers2 = std::make_shared<ui::ScrollSpriteContainer>(180, 130, 150, 0, 130);
    scorers2->setX(740);
    scorers2->setY(205);
    addChild(scorers2);
    levelUp = mark(*this, 250, 354);
    txt_exp = boxText(*this, 300, 360, 100, 18, kWhite, ui::Align::Left);
    txt_prestige = boxText(*this, 450, 360, 100, 18, kWhite, ui::Align::Left);
    txt_item = boxText(*this, 600, 360, 150, 18, kWhite, ui::Align::Left);
    buffIcon = loaded(*this, 760, 354, 139, 32);
    // Added before the buttons, so that they are drawn over the bar.
    ui::addPicture(*this, "downBarBG", 26, kBarY);
    using ui::DastroComponent;
    btn_back = DastroComponent::createButton(
        this, {.x = 38, .y = kBarY + 2, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName("btn_resultBack");
    btn_again = DastroComponent::createButton(this,
        {.x = 620,
            .y = kBarY + 11,
            .width = 148,
            .height = 48,
            .skin = "zhenrongUse",
            .label = "再赛一次",
            .size = 20});
    btn_again->setName("btn_again");
    btn_TiaoZhan = DastroComponent::createButton(this,
        {.x = 780,
            .y = kBarY + 11,
            .width = 148,
            .height = 48,
            .skin = "zhenrongUse",
            .label = "切换对手",
            .size = 20});
    btn_TiaoZhan->setName("btn_switch");
}

// Fills the page from one result body. Calling it again is the normal case, so optional parts such
// as badges and the buff icon are cleared even if the new body has none.
void MatchResultDetailCon::setValue(const Value& body)
{
    const Score score = Score::of(body);
    num1->setValue(score.attack());
    num2->setValue(score.defend());
    halves[0]->setValue(score.attackFirst);
    halves[1]->setValue(score.attackSecond);
    halves[2]->setValue(score.defendFirst);
    halves[3]->setValue(score.defendSecond);
    // Kept for outcome(), so that owners can ask for the result without parsing the body again.
    m_outcome = score.outcome();
    playOutcome(m_outcome);

    const Value& attack = teamOf(body, Side::Attack);
    const Value& defend = teamOf(body, Side::Defend);
    txt_name1->setText(shell::readText(attack, "teamname"));
    txt_name2->setText(shell::readText(defend, "teamname"));
    // One loop fills both columns, in rows 0 to 2; row 3, the cards, is left to drawCards. The
    // possession figure gets a "%" sign, while "shots_on_rate" goes in bare, under a caption that
    // counts shots.
    for (auto [team, column] : {std::pair {&attack, &left}, {&defend, &right}}) {
        (*column)[0]->setText(numberText((*team)["shot_count"]));
        (*column)[1]->setText(numberText((*team)["shots_on_rate"]));
        (*column)[2]->setText(numberText((*team)["ball_rate"]) + "%");
    }
    // Rewards, the level-up mark and the buff icon are read from the attacking team alone.
    const RewardTexts rewards = rewardTexts(attack, body["dropItem"]);
    txt_exp->setText(rewards.exp);
    txt_prestige->setText(rewards.prestige);
    txt_item->setText(rewards.item);

    // Copied into members because drawCards and events() read them after this body's local
    // references are gone.
    m_attack = SideEvents::of(body, Side::Attack);
    m_defend = SideEvents::of(body, Side::Defend);
    // The lists are passed by address, since each pass replaces goals1 or goals2 itself and not
    // just its contents.
    for (auto [events, area, list] :
        {std::tuple {&m_attack, scorers1, &goals1}, std::tuple {&m_defend, scorers2, &goals2}}) {
        // Null on the first result. Later the old list is emptied, elements included, before a new
        // one takes its place.
        if (*list) {
            (*list)->clear();
            (*list)->listElementArr.clear();
        }
        // The list takes its rows as a Value array, so the parsed goals are packed into objects
        // again. With rows 32 apart, four goals take 128 of the area's 130 units; a fifth makes
        // 160, which needs the scrolling.
        Value goals = Value::array();
        for (const MatchEvent& goal : events->goals) {
            Value event = Value::object();
            event.set("time", goal.time);
            event.set("type", goal.type);
            event.set("attack_playerid", goal.playerId);
            goals.push(event);
        }
        *list = ui::FixedList::create<MatchResultDetailElements>(
            1, double(events->goals.size()), 0, MatchResultDetailElements::kRowStep);
        (*list)->setDataProvider(goals);
        area->addContainer(*list);
    }

    const std::string path = shell::GameConfig::resourcePath;
    // Here "badge" is a complete file name: "7.png" would load from "xiangxiduihui/7.png" under
    // the resource path. The bitmap is cleared outside the test, because load() is not reached
    // when the name is empty.
    for (auto [team, bitmap] : {std::pair {&attack, badge1}, {&defend, badge2}}) {
        const std::string file = shell::readText(*team, "badge");
        bitmap->setBitmapData(nullptr);
        if (!file.empty())
            load(m_loader, *bitmap, path + "xiangxiduihui/" + file, bitmap);
    }
    ui::showPicture(*levelUp, shell::readBool(attack, "uplv") ? "levelUpIco" : "");
    // Unlike the badge, this name comes without an extension, so "speed" would load
    // "buffIco/speed.png". The icon is cleared first for the same reason as the badges.
    const std::string buff = shell::readText(attack, "buff_photo");
    buffIcon->setBitmapData(nullptr);
    if (!buff.empty())
        load(m_loader, *buffIcon, path + "buffIco/" + buff + ".png", buffIcon);
    // Has to follow the assignments to m_attack and m_defend, which it draws from.
    drawCards();
}

// Restarts the outcome display for a code. The still picture is set at once but stays hidden until
// the animation reports its end.
void MatchResultDetailCon::playOutcome(int code)
{
    const Outcome outcome = outcomeOf(code);
    // Undoes the swap made at the end of the previous animation; without it a second result would
    // play unseen behind the old picture.
    outcomeAnimation->setVisible(true);
    outcomePicture->setVisible(false);
    ui::showPicture(*outcomePicture, outcome.after);
    // Each strip has its own frame width, so x moves with it to keep the centre near 480: 350 +
    // 137 = 487 for a win, 373 + 94 = 467 for a loss and 355 + 126 = 481 for a draw.
    outcomeAnimation->setX(outcome.x);
    // The strip is cut by the frame size from outcomeOf, so those numbers must change together
    // with the picture. The frames are set before playing starts.
    outcomeAnimation->setValue(
        ui::copyBitmapData(ui::Toolkit::picture(outcome.strip), 10, outcome.width, outcome.height));
    outcomeAnimation->startPlay(false);
    // A win marks the left, attacking side and a loss the right, defending side; a draw marks
    // neither.
    ui::showPicture(*bannerLeft, code == 2 ? "greenLeft" : "");
    ui::showPicture(*bannerRight, code == 3 ? "greenRight" : "");
    // Two separate conditions: a draw names no sound, and the sound master may not exist.
    if (outcome.sound)
        if (auto* sound = shell::Tovalo::sound.get())
            sound->start(outcome.sound, 1);
}

// Writes the card row of both columns and draws the icons among the text. It needs m_attack and
// m_defend to be filled.
void MatchResultDetailCon::drawCards()
{
    auto& g = cardIcons->graphics();
    // Drawing adds to what the shape already holds, so the icons of the last result would remain
    // without this.
    g.clear();
    for (auto [events, side, field] :
        {std::tuple {&m_attack, Side::Attack, left[3]}, std::tuple {&m_defend, Side::Defend, right[3]}}) {
        // cardText works out the text and the x of each icon together, since an icon's place
        // depends on the side and the text around it. An unset x means that no icon of that colour
        // is drawn. The y of 347 lies 8 below the top of the row at 339.
        const CardText text = cardText(events->yellow, events->red, side);
        field->setText(text.text);
        if (text.yellowX)
            ui::GDI::drawBitmap(g, *text.yellowX, 347, 15, 15, ui::Toolkit::picture("math_huangpai"));
        if (text.redX)
            ui::GDI::drawBitmap(g, *text.redX, 347, 15, 15, ui::Toolkit::picture("math_hongpai"));
    }
}

// A starter's card.

MatchPlayerOnStat::MatchPlayerOnStat(ui::BitmapDataLoader* loader)
    : m_loader(loader)
{
    setName("MatchPlayerOnStat");
    background = loaded(*this, 0, 0, 97, 104);
    // The background is the same for every player, so it is requested once here and setValue
    // leaves it alone.
    load(loader, *background, shell::GameConfig::resourcePath + "UI/tactics/playerBG.png", background);
    picture = loaded(*this, 17, 6, 62, 75);
    // The injury, card and off marks overlap the portrait's corners, so they are created after it.
    injury = mark(*this, 4, 4);
    cardMark = mark(*this, 74, 4);
    offMark = mark(*this, 4, 56);
    role = loaded(*this, 0, 78, 0, 0);
    txt_name = boxText(*this, 16, 82, 65, 14, kWhite, ui::Align::Center, true);
    stars = std::make_shared<clubshows::StarComponent>();
    stars->setX(83);
    stars->setY(12);
    // Hidden until setValue has a known player, so that an empty card shows no rating.
    stars->setVisible(false);
    addChild(stars);
    form = mark(*this, 74, 56);
}

// Set apart from setValue because the badge belongs to the slot and not to the player: it stays on
// a card whose entry is missing or unknown.
void MatchPlayerOnStat::setPlayerRole(std::string_view acronym)
{
    role->setBitmapData(nullptr);
    if (!acronym.empty())
        load(m_loader, *role, shell::GameConfig::resourcePath + "onTheTeam/" + std::string(acronym) + ".png",
            role);
}

// Returns before changing anything when there is no usable player, so it does not empty a card
// that was filled before. ResultLineupMed makes new cards at each selection and so never meets
// that case.
void MatchPlayerOnStat::setValue(const Value& entry)
{
    if (!entry.isObject())
        return;
    const auto* player = playerOf(entry);
    if (!player)
        return;
    picture->setBitmapData(nullptr);
    if (!player->pic.empty())
        load(m_loader, *picture, shell::GameConfig::resourcePath + "playerImg/" + std::string(player->pic),
            picture);
    ui::showPicture(*injury, shell::readBool(entry, "injury") ? "math_shangbing" : "");
    // The card fields are compared as numbers, so any count above 0 sets the mark. A player with
    // both colours gets the combined picture, which is why that case is tested before the single
    // ones.
    const bool yellow = entry["yellow_card"].toNumber() > 0;
    const bool red = entry["red_card"].toNumber() > 0;
    ui::showPicture(*cardMark,
        yellow && red ? "math_diejia"
            : yellow  ? "math_huangpai"
            : red     ? "math_hongpai"
                      : "");
    // Only an explicit false means that the starter went off. A missing or non-boolean field must
    // not mark him, so readBool is not used here.
    const Value& on = entry["on_formation"];
    ui::showPicture(*offMark, on.isBoolean() && !on.toBoolean() ? "xiachang" : "");
    // Cut by code points, not bytes: a Chinese character usually takes three bytes in UTF-8, so
    // six of them are 18 bytes, and a byte cut could split one.
    txt_name->setText(std::string(platform::firstCodePoints(player->name, kNameChars)));
    const uint32_t colour = shell::PlayerQuality::getPlayerNameColor(int(player->worth));
    // A colour of 0 would be black, so the card falls back to white, its text's starting colour.
    txt_name->setTextColor(colour == 0 ? kWhite : colour);
    stars->showStart(shell::readInt(entry, "power"));
    stars->setVisible(true);
    static constexpr std::array<const char*, 5> kForms = {"shenyong", "jijia", "yiban", "dimi", "jicha"};
    const int status = shell::readInt(entry, "statusid");
    // The status runs from 1 to 5 and the table from 0 to 4: 1 picks "shenyong" and 5 picks
    // "jicha". The range test comes before the index, so 0 or 6 never reaches the table.
    ui::showPicture(*form, status >= 1 && status <= 5 ? kForms[size_t(status - 1)] : "");
}

// A substitute's row.

MatchTiBuElements::MatchTiBuElements(ui::FixedList&, ui::BitmapDataLoader* loader)
    : IListElement("MatchTiBuElements")
    , m_loader(loader)
{
    // Lies at the same spot as the portrait and is created first, so that it forms the portrait's
    // background.
    quality = mark(*this, 0, 0);
    picture = loaded(*this, 0, 0, 54, 70);
    txt_name = boxText(*this, 60, 4, 100, 20, 0, ui::Align::Left, true);
    txt_position = boxText(*this, 60, 36, 100, 20, 0, ui::Align::Left, true);
    onMark = mark(*this, 36, 46);
}

void MatchTiBuElements::setValue(const Value& entry)
{
    // Rows serve one result after another: nothing of the last one may stay.
    quality->setBitmapData(nullptr);
    picture->setBitmapData(nullptr);
    txt_name->setText("");
    txt_position->setText("");
    onMark->setBitmapData(nullptr);
    if (!entry.isObject())
        return;
    const auto* player = playerOf(entry);
    if (!player)
        return;
    // Stretched to 54 by 70, the portrait's own box, which fits within the row step of 72.
    ui::showPicture(*quality, shell::PlayerQuality::getPlayerBgName(int(player->worth)), 54, 70);
    if (!player->pic.empty())
        load(m_loader, *picture, shell::GameConfig::resourcePath + "playerImg/" + std::string(player->pic),
            picture);
    txt_name->setText(ui::DastroComponent::getString(player->name, int(kNameChars)));
    // The colour is used as it comes, 0 included, since these rows have black text from the start,
    // unlike the starters' cards.
    txt_name->setTextColor(shell::PlayerQuality::getPlayerNameColor(int(player->worth)));
    // The entry holds a key, not a readable position; the local text table turns it into the words
    // shown. A missing key skips the lookup.
    const std::string position = shell::readText(entry, "bestposition");
    txt_position->setText(
        position.empty() ? "" : std::string(data::ClientData::shared().getLocalByID(position)));
    // The field reads the other way round from a starter's: here true is the notable case, a
    // substitute who came on.
    ui::showPicture(*onMark, shell::readBool(entry, "on_formation") ? "shangchang" : "");
}

// A line-up page.

MatchResultTeamCon::MatchResultTeamCon(Side which, ui::BitmapDataLoader* loader)
    : TabContainer(which == Side::Attack ? "com.dastro.match::MatchResultMineTeamCon"
                                         : "com.dastro.match::MatchResultEnemyTeamCon")
    , side(which)
{
    setName(which == Side::Attack ? "resultMineFrame" : "resultEnemyFrame");
    ui::addPicture(*this, "matchMine", 45, 0);
    // Five lines at y 24, 54, 84, 114 and 144, in the order of kTotals in setValue.
    for (size_t i = 0; i < totals.size(); ++i)
        totals[i] = boxText(*this, 240, 24 + 30.0 * double(i), 60, 16, kWhite, ui::Align::Left);
    txt_formation = boxText(*this, 640, 22, 260, 20, kWhite);
    txt_kezhi = boxText(*this, 640, 47, 260, 18, kWhite);
    keZhiMark = mark(*this, 650, 47);
    // The number of rows is fixed, whatever the result holds. Five rows of 72 take 360 units, from
    // y 20 to 380, and so end above the bottom bar at 434.
    tibu = std::make_shared<ui::FixedList>(1, double(kSubstitutes), 0, MatchTiBuElements::kRowStep);
    // The rows need the loader as well as their list, so they come from a factory. It keeps the
    // bare pointer, so the loader has to outlive the page.
    tibu->build(
        [loader](ui::FixedList& owner) { return std::make_shared<MatchTiBuElements>(owner, loader); });
    tibu->setX(60);
    tibu->setY(20);
    addChild(tibu);
    ui::addPicture(*this, "downBarBG", 26, kBarY);
    btn_back = ui::DastroComponent::createButton(
        this, {.x = 38, .y = kBarY + 2, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName(which == Side::Attack ? "btn_mineBack" : "btn_enemyBack");
    btn_TiaoZhan = ui::DastroComponent::createButton(this,
        {.x = 730,
            .y = kBarY + 8,
            .width = 188,
            .height = 55,
            .skin = "btn6",
            .label = "切换对手",
            .size = 24});
    btn_TiaoZhan->setName(which == Side::Attack ? "btn_mineSwitch" : "btn_enemySwitch");
}

// Fills the totals, the formation line and the substitutes. The counter level is not touched here;
// setKeZhi sets it.
void MatchResultTeamCon::setValue(const Value& body)
{
    const Value& team = teamOf(body, side);
    static constexpr std::array<const char*, 5> kTotals = {
        "team_attack_power", "team_defend_power", "team_speed_power", "team_skill_power", "team_body_power"};
    for (size_t i = 0; i < kTotals.size(); ++i)
        totals[i]->setText(numberText(team[kTotals[i]]));
    const auto formation
        = data::ClientData::shared().getFormationVOByID(shell::readText(team, "formation_id"));
    // A formation the table lacks loses its name but still shows the level, for example "  Lv.3".
    txt_formation->setText(
        (formation ? formation->name : std::string()) + "  Lv." + numberText(team["formation_level"]));
    // Without a list an empty array is set, so that the substitutes of the last result do not
    // stay.
    tibu->setDataProvider(
        team["substitute_playerlist"].isArray() ? team["substitute_playerlist"] : Value::array());
}

// Adds the counter line under the formation. The formation moves up from y 22 to 19 to make room
// for it at 47; the y is absolute, so repeated calls do not shift it further.
void MatchResultTeamCon::setKeZhi(int level)
{
    txt_formation->setY(19);
    txt_kezhi->setText("克制   Lv." + std::to_string(level));
    ui::showPicture(*keZhiMark, "keZhi");
}

// The frame.

MatchResultTabFrame::MatchResultTabFrame(ui::BitmapDataLoader* loader)
    : Canvas(kQualifiedName)
{
    setName("MatchResultTabFrame");
    ui::addPicture(*this, "TongYongBg");
    // The tab row just under the title bar, as the my-team screen's; the pages fill the stage below it.
    ui::addPicture(*this, "tab_Line", 31, 120);
    // The navigator's own position and the offset given to it add up to (0, 120). That is the
    // difference between the bottom bar's 434 on a page and 554 on the screen.
    resultNavegite = std::make_shared<ui::TabNavigator>(-31, 36);
    resultNavegite->setX(31);
    resultNavegite->setY(84);
    addChild(resultNavegite);
    resultDetailFrame = std::make_shared<MatchResultDetailCon>(loader);
    // "Mine" is the attacking side and "enemy" the defending one throughout, and the pages pick
    // their half of the body by it.
    resultMineFrame = std::make_shared<MatchResultTeamCon>(Side::Attack, loader);
    mineBuff = std::make_shared<clubshows::BuffFrame>(loader, "BuffNews");
    mineBuff->setName("mineBuff");
    resultEnemyFrame = std::make_shared<MatchResultTeamCon>(Side::Defend, loader);
    enmyBuff = std::make_shared<clubshows::BuffFrame>(loader, "BuffRival");
    enmyBuff->setName("enmyBuff");
    resultDetailTab = tabOf("详细数据", resultDetailFrame);
    resultMineTab = tabOf("我方阵型", resultMineFrame);
    mineBuffTab = tabOf("我方状态", mineBuff);
    resultEnemyTab = tabOf("对方阵型", resultEnemyFrame);
    enmyBuffTab = tabOf("对方状态", enmyBuff);
    for (const auto& tab : {resultDetailTab, resultMineTab, mineBuffTab, resultEnemyTab, enmyBuffTab})
        resultNavegite->addTab(tab, 0);
}

} // namespace matchshows
