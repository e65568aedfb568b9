/*
 * Runs the big-league selection from the screen's arrival to the start of the chosen league.
 * `LianSaiSelectFacade` registers the mediator and then adds the screen; that arrival sends the
 * request, and the reply fills the summary, the own league's id, the open flag and the grid. A
 * click travels from tile to grid to mediator, which either draws a group's children in the same
 * grid or writes `leagueIdCon` and navigates. The league tree is kept in the mediator across
 * openings, while the id and the flag are read anew from each reply.
 */
#include "modules/league/LeagueSelect.h"

#include "modules/league/names.h"
#include "modules/league/requests.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Shape.h"
#include "shell/framework/BaseEvent.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/records/leagueIdCon.h"
#include "shell/root/Application.h"
#include "shell/root/PopupManager.h"
#include "ui/boxes/AlertManager.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"
#include "ui/pictures/BitmapDataLoader.h"

namespace league {

using platform::Value;
using platform::display::MouseEvent;
using shell::Step;
using ui::DastroComponent;

namespace {

constexpr double kTileStep = 185;
constexpr double kRulesWidth = 730;
constexpr double kRulesHeight = 480;

void takeOff(platform::display::DisplayObject& frame)
{
    if (auto* parent = frame.parent())
        parent->removeChild(&frame);
}

} // namespace

// The result is an array even when `list` is not one, so callers can hand it straight to the grid.
// `inheritId` may be a number or a text: 0 and "0" both match id 0. Entries that are not objects
// are skipped.
Value childrenOf(const Value& list, int id)
{
    Value out = Value::array();
    if (!list.isArray())
        return out;
    for (const Value& entry : list.elements())
        if (entry.isObject() && shell::readInt(entry, "inheritId") == id)
            out.push(entry);
    return out;
}

// Tile.

SelectElements::SelectElements(ui::FixedList& list, ui::BitmapDataLoader* loader)
    : IListElement("SelectElements")
    , m_list(list)
    , m_loader(loader)
{
    setButtonMode(true);
    ui::addPicture(*this, "selectBtn");
    picture = std::make_shared<ui::MxBitmap>();
    picture->setSize(155, 114);
    picture->setX(6);
    picture->setY(8);
    addChild(picture);
    txt_name = DastroComponent::addTextField(this,
        {.x = 0, .y = 152, .width = 168, .size = 16, .color = 0x000000, .autoSize = ui::AutoSize::Center});
    // The listener sits on the whole tile and answers on the grid, so the mediator needs one
    // listener on the grid instead of one per tile. A tile without an entry stays silent.
    m_click = addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) {
        if (!m_entry.isObject())
            return;
        shell::BaseEvent out(kTileEvent, m_entry);
        m_list.dispatchEvent(out);
    });
}

void SelectElements::setValue(const Value& entry)
{
    m_entry = entry.isObject() ? entry : Value();
    txt_name->setText(shell::readText(m_entry, "leagueName"));
    // Clearing first keeps the previous entry's picture from staying while the new one loads, or
    // for good when there is no file or loader.
    picture->setBitmapData(nullptr);
    const std::string file = shell::readText(m_entry, "img");
    if (m_loader && !file.empty())
        m_loader->load(shell::GameConfig::resourcePath + "daliansaiIcon/" + file, picture);
}

// Rules.

std::string bigLeagueRulesText()
{
    const std::string bullet = "\xEF\x83\x98\t"; // U+F0D8, then a tab
    return bullet
        + "第一届联赛球队比赛资格将于服务器开服第十四天12：00确定，综合指数排行榜前840名的球队将根据排名高低"
          "分别进入对应"
          "级别的联赛\n"
        + bullet
        + "每个赛季持续时间为两周，赛程安排将于第一天凌晨2:00确定，升降级及奖励发放将于第十四天12:"
          "00进行，最低级别联赛球"
          "队降级后会再次根据当前综合排名补充非重复的新球队进入联赛\n"
        + bullet + "联赛级别越高，玩家获得的福利及奖励越高，顶级联赛的球队将获得跨服冠军联赛的比赛资格\n"
        + bullet
        + "玩家球队比赛时数据以比赛当时的数据为准，如出现玩家体能或球员受伤不足以触发比赛时，按3:"
          "0失败计算，如双方都不满"
          "足，则按0:0计算\n"
        + bullet + "联赛采用积分制，胜利3分，平局1分，失利0分，积分>净胜球>进球数>综合指数\n" + bullet
        + "在主场进行比赛将获得5%综合属性加成\n" + "附加赛规则\n" + bullet + "\n" + "附加赛为双循环淘汰赛"
        + bullet + "\n" + "共4支球队参加，根据排名，第1对第4，第2对第3" + bullet + "\n"
        + "每只球队互相打两场，胜者晋级附加赛决赛（净胜球多的）" + bullet + "\n"
        + "附加赛决赛一场定输赢，赢了的晋级高一级别联赛";
}

// The positions are derived from the 730 by 480 frame: the title picture is centred as 200 wide,
// at (730 - 200) / 2 = 265, the close button starts at 678 and ends 9 short of the right edge, and
// the text keeps 36 free on both sides.
LianSaiBangZhu::LianSaiBangZhu()
    : Sprite("LianSaiBangZhu")
{
    setName(std::string(names::rulesAlert));
    auto frameShape = std::make_shared<platform::display::Shape>();
    ui::GDI::drawAlert_Biger(frameShape->graphics(), 0, 0, kRulesWidth, kRulesHeight);
    addChild(frameShape);
    ui::addPicture(*this, "guizebangzhuBg", 20, 64);
    ui::addPicture(*this, "guizebangzhu", (kRulesWidth - 200) / 2, 8);
    btn_close = DastroComponent::createButton(
        this, {.x = kRulesWidth - 52, .y = 8, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_close->setName("btn_closeRules");
    txt_rules = DastroComponent::addMultiLineTextField(this,
        {.x = 36,
            .y = 76,
            .width = kRulesWidth - 72,
            .height = kRulesHeight - 100,
            .size = 14,
            .color = 0x000000,
            .type = ui::FieldType::Dynamic});
    txt_rules->setText(bigLeagueRulesText());
}

// Screen.

LianSaiSelect::LianSaiSelect(ui::BitmapDataLoader* loader)
    : Canvas(kQualifiedName)
{
    ui::addPicture(*this, "CreateTeamBg");
    ui::addPicture(*this, "lianSaiMianBg", 24, 84);
    ui::addPicture(*this, "downBarBG", 26, 554);
    constexpr std::array<double, 3> columns = {200, 480, 760};
    // Three fields to a row: index 4 gets x = 480 from 4 % 3 = 1, and y = 128 as it is past the
    // first three.
    for (size_t i = 0; i < summary.size(); ++i)
        summary[i] = DastroComponent::addTextField(this,
            {.x = columns[i % 3], .y = i < 3 ? 98.0 : 128.0, .width = 160, .size = 16, .color = 0xFFFFFF});
    summary[2]->setText("--");
    fix = std::make_shared<ui::FixedList>(kColumns, kRows, kTileStep, kTileStep);
    fix->build([loader](ui::FixedList& owner) { return std::make_shared<SelectElements>(owner, loader); });
    fix->setX(26);
    fix->setY(166);
    addChild(fix);
    btn_back = DastroComponent::createButton(
        this, {.x = 38, .y = 556, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_back->setName(std::string(names::selectBack));
    btn_goLeague = DastroComponent::createButton(this,
        {.x = 560,
            .y = 570,
            .width = 166,
            .height = 53,
            .skin = "tanChuClear",
            .label = "前往所在联赛",
            .size = 18});
    btn_goLeague->setName(std::string(names::selectOwnLeague));
    btn_goLeague->setEnable(false);
    btn_guiZe = DastroComponent::createButton(this,
        {.x = 740,
            .y = 570,
            .width = 166,
            .height = 53,
            .skin = "tanChuClear",
            .label = "查看联赛规则",
            .size = 18});
    btn_guiZe->setName(std::string(names::selectRules));
    // Built with the screen but not added to it: the pop-up manager shows it on demand, so taking
    // the screen off does not take the dialog off.
    rules = std::make_shared<LianSaiBangZhu>();
}

void LianSaiSelect::setValue(const Value& body)
{
    constexpr std::array<std::string_view, 6> keys
        = {"suoShuLianSai", "paiming", "", "zuiGaoPaiMing", "zuLianPaiMing", "zuLianJiFen"};
    for (size_t i = 0; i < keys.size(); ++i)
        summary[i]->setText(keys[i].empty() ? "--" : shell::readText(body, keys[i]));
}

void LianSaiSelect::setDate(const Value& entries)
{
    fix->setDataProvider(entries.isArray() ? entries : Value::array());
}

// The static cast holds because the grid's builder creates nothing but `SelectElements`; an index
// outside the grid's current length gives null.
SelectElements* LianSaiSelect::tileAt(int index) const
{
    if (index < 0 || index >= fix->length())
        return nullptr;
    return static_cast<SelectElements*>(fix->listElementArr[size_t(index)].get());
}

// Mediator.

LianSaiSelectMed::LianSaiSelectMed(ui::ModuleContext& context, std::shared_ptr<LianSaiSelect> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void LianSaiSelectMed::onRegister()
{
    listen(frame(), platform::Event::ADDED_TO_STAGE, &LianSaiSelectMed::onAdded);
}

// An answer still on its way must not draw on a screen that is closed.
void LianSaiSelectMed::onRemove()
{
    m_ask.cancelAll();
}

void LianSaiSelectMed::onAdded(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    LianSaiSelect& screen = frame();
    m_context.calls.titleBar().changStatus("大联赛选择.");
    listen(*screen.btn_guiZe, MouseEvent::CLICK, &LianSaiSelectMed::onRules);
    // Each opening starts empty: no tile or button acts on the last visit's answer.
    screen.setValue(Value::object());
    screen.setDate(Value::array());
    screen.btn_goLeague->setEnable(false);
    // With the flag down, `openLeague` shows the alert instead of navigating until the new answer
    // is in.
    m_leagueStatus = false;
    // An answer to an earlier opening must not overwrite the state just cleared.
    m_ask.cancelAll();
    // Passes whether the tree is already held. The callback goes through `m_ask`, so `cancelAll`
    // here or in `onRemove` stops it.
    requestLeagueSelection(
        m_context.gateway, m_arr.isArray(), callbacks().wrap(m_ask.wrap([this](const Value& body) {
            // The first non-empty tree is kept for the mediator's life; later lists are ignored,
            // and a reply without one draws from the kept tree.
            if (!m_arr.isArray() && body["lianSaiList"].isArray() && body["lianSaiList"].length() > 0)
                m_arr = body["lianSaiList"];
            m_leagueStatus = shell::readBool(body, "leagueStatus");
            frame().setValue(body);
            m_id = shell::readInt(body, "sslsId");
            frame().btn_goLeague->setEnable(m_id != 0);
            frame().setDate(childrenOf(m_arr, 0));
        })));
    listen(*screen.fix, kTileEvent, &LianSaiSelectMed::onTile);
    listen(*screen.btn_goLeague, MouseEvent::CLICK, &LianSaiSelectMed::onOwnLeague);
    listen(*screen.btn_back, MouseEvent::CLICK, &LianSaiSelectMed::onBack);
    listen(*screen.rules->btn_close, MouseEvent::CLICK, &LianSaiSelectMed::onCloseRules);
}

void LianSaiSelectMed::onTile(platform::Event& event)
{
    if (auto* tile = dynamic_cast<shell::BaseEvent*>(&event))
        show(tile->data());
}

// An entry with `inherit` other than 0 is a group: its children replace the tiles and the screen
// stays. In a tree where group 1 holds leagues 10001 and 10002, choosing 1 draws those two;
// choosing 10001 writes that id, with `haveMe` true only if the own league is 10001 too.
void LianSaiSelectMed::show(const Value& entry)
{
    if (shell::readInt(entry, "inherit") != 0) {
        frame().setDate(childrenOf(m_arr, shell::readInt(entry, "leagueId")));
        return;
    }
    shell::leagueIdCon::id = shell::readInt(entry, "leagueId");
    shell::leagueIdCon::haveMe = shell::leagueIdCon::id == m_id;
    openLeague();
}

void LianSaiSelectMed::onOwnLeague(platform::Event&)
{
    shell::leagueIdCon::id = m_id;
    shell::leagueIdCon::haveMe = true;
    openLeague();
}

// Both ways into a league end here, so the open flag is checked in one place. While it is down an
// alert shows and the selection stays up.
void LianSaiSelectMed::openLeague()
{
    if (!m_leagueStatus)
        return ui::AlertManager::showAlertMessage("联赛未开始", "2");
    m_context.navigator.go({Step::startFacade("daliansaiFacade"), Step::closerFacade(kSelectField)});
}

void LianSaiSelectMed::onRules(platform::Event&)
{
    shell::Application::interese()->popupManager().addPopUp(frame().rules);
}

void LianSaiSelectMed::onCloseRules(platform::Event&)
{
    shell::Application::interese()->popupManager().removeAllPopUp();
}

// Leaves the module from either level; it does not go up from a group's leagues to the groups.
void LianSaiSelectMed::onBack(platform::Event&)
{
    m_context.navigator.go({Step::startFacade("mainInterFaceFacade"), Step::closerFacade(kSelectField)});
}

// Module.

LianSaiSelectFacade::LianSaiSelectFacade(ui::ModuleContext& context)
    : Facade("LianSaiSelectFacade")
    , m_context(context)
{
}

LianSaiSelectFacade::~LianSaiSelectFacade() = default;

void LianSaiSelectFacade::onInit()
{
    m_frame = std::make_shared<LianSaiSelect>(m_context.pictures.bitmapLoader());
    m_med = std::make_shared<LianSaiSelectMed>(m_context, m_frame);
}

void LianSaiSelectFacade::onStart()
{
    // The mediator hears the screen arrive, so it is registered first.
    registerMediator(m_med);
    shell::Application::interese()->mainFrame()->addChild(m_frame);
}

void LianSaiSelectFacade::dispose()
{
    // Before `onInit` there is no frame, and the lines below dereference it.
    if (!initialized())
        return;
    Facade::dispose();
    takeOff(*m_frame);
    // The rules dialog is not a child of the screen, so it has to be taken down on its own.
    shell::Application::interese()->popupManager().removePopUp(m_frame->rules.get());
    removeAllMediators();
}

} // namespace league
