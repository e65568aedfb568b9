/*
 * Runs a pop-up that trades fragments for premium cards, from the request for the card list to the
 * answer of an exchange. Each tile turns one bean into a CardRecord and, on a button press, sends
 * it as a CardEvent through the list. The mediator hears it there, makes its checks, asks for
 * confirmation and sends the request. The fragment count is kept twice, in m_fragments for the
 * checks and in the frame's label for the eye, so both are set together. A record holds its tile
 * weakly, since an answer may come after the tile is gone.
 */
#include "modules/signing/KaPianDuiHuan.h"

#include "data/ClientData.h"
#include "modules/signing/SignTexts.h"
#include "modules/signing/names.h"
#include "platform/core/Log.h"
#include "platform/display/MouseEvent.h"
#include "shell/framework/ActionCollection.h"
#include "shell/gateway/Reply.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/AlertManager.h"
#include "ui/boxes/PromptText.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"
#include "ui/kit/PictureKit.h"
#include "ui/pictures/CopyBitmapData.h"
#include "ui/pictures/PicData.h"

namespace signing {

using namespace platform::display;
using platform::Value;
using platform::display::MouseEvent;

namespace {

constexpr int kBorderFrames = 49;
constexpr int kBorderWidth = 100;
constexpr int kBorderHeight = 126;
constexpr int kBorderPasses = 1001;
constexpr double kBarWidth = 80;
// Steps are a little larger than a tile: 246 against a width of 244 leaves 2 px between columns,
// and 198 against a height of 195 leaves 3 px between rows.
constexpr double kColumnStep = 246;
constexpr double kRowStep = 198;
// The order must match the array shown in setValue, where skill stands before speed.
constexpr std::array<std::string_view, 5> kLabels = {"进攻", "防守", "技术", "速度", "力量"};

} // namespace

KaPianItems::KaPianItems(ui::FixedList& list, ui::PictureKit& pictures)
    : IListElement("KaPianItems")
    , m_list(list)
    , m_pictures(pictures)
{
    setName(std::string(names::tile));
    auto background = std::make_shared<Bitmap>();
    ui::showPicture(*background, "rallow_kapian", kWidth, kHeight);
    addChild(background);
    border = std::make_shared<ui::PlayBitmapData>();
    border->setX(6);
    border->setY(8);
    addChild(border);
    head = std::make_shared<ui::MxBitmap>();
    head->setSize(84, 100);
    head->setX(14);
    head->setY(18);
    addChild(head);
    stars = std::make_shared<ui::XingXing>();
    // Five stars stand in the width of the head's border.
    stars->setX(8);
    stars->setY(136);
    stars->setScaleX(0.7);
    stars->setScaleY(0.7);
    addChild(stars);

    txt_name = ui::addLabel(*this, "", 112, 8, 16, 0xFFFFFF, "txt_name");
    txt_position = ui::addLabel(*this, "", 112, 30, 14, 0xFFE38A, "txt_position");
    for (size_t i = 0; i < values.size(); ++i) {
        const double y = 52 + double(i) * 17;
        ui::addLabel(*this, kLabels[i], 112, y, 12, 0xC8D8F0);
        bars[i] = std::make_shared<Bitmap>();
        bars[i]->setX(140);
        bars[i]->setY(y + 4);
        addChild(bars[i]);
        values[i] = ui::addLabel(*this, "", 140, y, 12, 0xFFFFFF);
    }
    ui::addLabel(*this, "消耗Rallow碎片", 8, 160, 12, 0xC8D8F0);
    txt_cost = ui::addLabel(*this, "", 8, 175, 14, 0xFFE38A, "txt_cost");
    btn_duihuan = ui::DastroComponent::createButton(
        this, {.x = 120, .y = 146, .width = 120, .height = 44, .skin = "btn2", .label = "兑换", .size = 18});
    btn_duihuan->setName(std::string(names::tileExchange));
    btn_duihuan->setEnable(false);

    m_ears.push_back(btn_duihuan->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) {
        if (!m_record.body)
            return;
        // The event goes out on the list and not on the tile, so the mediator needs just one
        // listener for the whole grid.
        CardEvent out(m_record);
        m_list.dispatchEvent(out);
    }));
    // STOP also arrives through the list: one dispatch from the mediator reaches the border of
    // each tile.
    m_ears.push_back(
        list.addEventListener(std::string(STOP), [this](platform::Event&) { border->stopPlay(0); }));
}

void KaPianItems::setValue(const Value& bean)
{
    const std::string id = shell::readText(bean, "playerId");
    const data::Convertplayer* row = data::ClientData::shared().getRallow(id);
    // Cleared before the table row is checked, so a reused tile whose new card is unknown cannot
    // send the card it showed before.
    m_record = {};
    stars->clear();
    if (!row) {
        platform::log::debug(
            "signing", "premium card ", id, " is not in the exchange table; tile left empty");
        txt_name->setText("");
        txt_position->setText("");
        txt_cost->setText("");
        for (size_t i = 0; i < values.size(); ++i) {
            values[i]->setText("");
            bars[i]->setVisible(false);
        }
        btn_duihuan->setEnable(false);
        return;
    }
    border->setValue(ui::copyBitmapData(
        ui::PicData::getBitmapData("biankuang"), kBorderFrames, kBorderWidth, kBorderHeight));
    border->startPlay(true, kBorderPasses);
    txt_name->setText(std::string(row->playerName));
    // This is the pointer the table lookup returned and not a copy of the row, so the row must
    // outlive the record and any exchange that carries it.
    m_record.body = row;
    m_record.player = shell::readBool(bean, "convertPlayer");
    m_record.youmeiyou = shell::readBool(bean, "youmeiyou");
    // shared_from_this needs a tile already owned by a shared_ptr, so this cannot move into the
    // constructor. The weak pointer keeps the tile from owning itself through its own record.
    m_record.mc = std::static_pointer_cast<KaPianItems>(shared_from_this());
    btn_duihuan->setEnable(!m_record.player);
    const std::array<int, 5> shown = {row->hit, row->defend, row->skill, row->speed, row->body};
    for (size_t i = 0; i < values.size(); ++i) {
        values[i]->setText(std::to_string(shown[i]));
        ui::showPicture(*bars[i], "rallow_NL", attributeBar(shown[i], kBarWidth), 8);
        // A value of 0 hides the bar, and a later positive value shows it again.
        bars[i]->setVisible(shown[i] > 0);
    }
    txt_position->setText(cardPositionText(*row));
    // Needs youmeiyou read first, because the cost depends on it. The number shown is also the one
    // onAsk compares with the fragments held.
    m_record.num = cardCost(*row, m_record.youmeiyou);
    txt_cost->setText(std::to_string(m_record.num));
    // With client set to 1, the same default picture stands in for each card's own head.
    m_pictures.loadLoose("playerImg/"
            + (shell::GameConfig::client == 1 ? std::string("default.png") : std::string(row->playerImg)),
        head);
    stars->setXing(row->srar, 0, "star");
}

KaPianDuiHuanFrame::KaPianDuiHuanFrame(ui::PictureKit& pictures)
    : Canvas(kQualifiedName)
{
    auto background = std::make_shared<Bitmap>();
    ui::showPicture(*background, "kapianduihuanBG", kWidth, kHeight);
    addChild(background);
    ui::addLabel(*this, "球星兑换", 340, 14, 22, 0xFFFFFF);
    fix = std::make_shared<ui::FixedList>(3, 2, kColumnStep, kRowStep);
    // The builder and the tiles keep a reference to the picture kit, so the kit must outlive this
    // grid.
    fix->build([&pictures](ui::FixedList& owner) { return std::make_shared<KaPianItems>(owner, pictures); });
    fix->setName(std::string(names::exchangeGrid));
    fix->setX(22);
    fix->setY(56);
    addChild(fix);
    ui::addLabel(*this, "拥有Rallow碎片:", 30, 462, 16, 0xC8D8F0);
    txt_suipian = ui::addLabel(*this, "", 156, 462, 16, 0xFFE38A, names::fragments);
    auto note = ui::DastroComponent::addMultiLineTextField(this,
        {.x = 30,
            .y = 490,
            .width = 720,
            .height = 44,
            .size = 14,
            .color = 0xFFFFFF,
            .type = ui::FieldType::Dynamic});
    note->setText("在兑换Rallow球星时，如果队里有相对应低品质的球星，则可降低兑换碎片的数量，但是兑换之后该品"
                  "质球星会被扣除。");
    ui::addLabel(*this, "每天24:00刷新一次该兑换列表。", 30, 540, 14, 0xFFE38A);
    btn_close = ui::DastroComponent::createButton(
        this, {.x = kWidth - 52, .y = 6, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_close->setName(std::string(names::exchangeClose));
}

void KaPianDuiHuanFrame::setValu(int fragments)
{
    txt_suipian->setText(std::to_string(fragments));
}

std::vector<KaPianItems*> KaPianDuiHuanFrame::tiles() const
{
    std::vector<KaPianItems*> out;
    // The smaller of the two sizes keeps the index inside the array: a length of 4 with 6 elements
    // gives the first 4 tiles. The cast below relies on the builder making nothing but
    // KaPianItems.
    const int count = std::min(fix->length(), int(fix->listElementArr.size()));
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<KaPianItems*>(fix->listElementArr[size_t(i)].get()));
    return out;
}

KaPianDuiHuanMed::KaPianDuiHuanMed(ui::ModuleContext& context, std::shared_ptr<KaPianDuiHuanFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
    addInterest(shell::ActionCollection::KAPIAN_DUIHUAN);
}

void KaPianDuiHuanMed::onRegister()
{
    KaPianDuiHuanFrame& popup = frame();
    listen(*popup.btn_close, MouseEvent::CLICK, &KaPianDuiHuanMed::onClose);
    listen(*popup.fix, shell::SignEvent::RALLOW_DUIHUAN, &KaPianDuiHuanMed::onAsk);
    listen(popup, platform::Event::REMOVED_FROM_STAGE, &KaPianDuiHuanMed::onLeft);
}

void KaPianDuiHuanMed::onRemove()
{
    m_opening.cancelAll();
    if (frame().parent())
        shell::Application::interese()->popupManager().removePopUp(&frame());
}

void KaPianDuiHuanMed::handleAction(shell::Action& action)
{
    if (action.type() == shell::ActionCollection::KAPIAN_DUIHUAN)
        open();
}

void KaPianDuiHuanMed::open()
{
    // Cancels what an earlier opening left pending, both its list request and an unanswered
    // confirmation, so neither can act on the new one.
    m_opening.cancelAll();
    shell::Application::interese()->popupManager().addPopUp(framePtr());
    requestExchangeList(
        m_context.gateway, callbacks().wrap(m_opening.wrap([this](ExchangeList list) { onList(list); })));
}

void KaPianDuiHuanMed::onList(const ExchangeList& list)
{
    if (!list.shown)
        return; // the pop-up keeps what it showed
    // These two figures feed the checks in onAsk, so they are replaced together with the cards
    // they came with.
    m_fragments = list.kaPianMax;
    m_squadFull = list.playerMaxId;
    frame().setValu(list.kaPianMax);
    frame().fix->setDataProvider(Value::array(list.beans));
}

void KaPianDuiHuanMed::onAsk(platform::Event& event)
{
    auto* asked = dynamic_cast<CardEvent*>(&event);
    if (!asked || !asked->record.body)
        return;
    // Copied because the event is a local variable in the tile's click handler, while the
    // confirmation is answered later.
    const CardRecord record = asked->record;
    // The first check that fails decides the message. A full squad still passes when the ordinary
    // version is there, since the exchange takes that player away, as the frame's note says.
    if (m_squadFull != 0 && !record.youmeiyou)
        return ui::PromptText::show(exchangeRefusal(6));
    // Holding exactly the cost is enough: 30 fragments pay for a card of 30, while 29 are refused.
    if (m_fragments < record.num)
        return ui::PromptText::show(exchangeRefusal(7));
    if (record.player)
        return ui::PromptText::show(exchangeRefusal(9));
    // The confirmation belongs to this opening, so a new opening cancels it and nothing is sent
    // for a card picked earlier.
    ui::AlertManager::showCancelAndConfimAlert("您确定兑换" + std::string(record.body->playerName), "提示",
        callbacks().wrap(m_opening.wrap([this, record] { send(record); })));
}

void KaPianDuiHuanMed::send(const CardRecord& record)
{
    auto tile = record.mc.lock();
    if (!tile)
        return;
    std::weak_ptr<ui::Button> button = tile->btn_duihuan;
    // Unlike the confirmation, the answer is not tied to m_opening: once sent, an exchange must
    // still update the fragments even if the pop-up was opened again meanwhile. The busy handler
    // holds button and tile weakly and does nothing when either is gone.
    requestExchange(m_context.spend, tile->btn_duihuan.get(), std::to_string(record.body->playerId),
        callbacks().wrap([this, record](Exchange answer) { onExchanged(answer, record); }),
        [button, record](bool busy) {
            auto shown = button.lock();
            auto tile = record.mc.lock();
            // While out the button is off; after, it follows the card the tile shows.
            if (shown && tile)
                shown->setEnable(!busy && tile->record().body && !tile->record().player);
        });
}

void KaPianDuiHuanMed::onExchanged(const Exchange& answer, const CardRecord& record)
{
    switch (answer.result) {
    case ExchangeResult::Exchanged:
        ui::PromptText::show(answer.desc);
        // The tile this exchange was sent from, while it still shows that card.
        if (auto tile = record.mc.lock(); tile && tile->record().body == record.body)
            tile->btn_duihuan->setEnable(false);
        // The new count is taken from the answer, not worked out by subtracting the cost here.
        m_fragments = answer.itemNum;
        frame().setValu(answer.itemNum);
        return;
    case ExchangeResult::Refused:
        // A code that has no text gives an empty message, and then no prompt appears.
        if (const std::string_view message = exchangeRefusal(answer.code); !message.empty())
            ui::PromptText::show(message);
        return;
    case ExchangeResult::Other:
        return;
    }
}

void KaPianDuiHuanMed::onClose(MouseEvent&)
{
    // The borders are not stopped here but in onLeft, which also covers a removal from elsewhere,
    // such as onRemove.
    shell::Application::interese()->popupManager().removePopUp(&frame());
}

void KaPianDuiHuanMed::onLeft(platform::Event& event)
{
    // Only the departure of the frame itself counts, not an event whose target is another object.
    if (event.target() != &frame())
        return;
    platform::Event stop(KaPianItems::STOP);
    frame().fix->dispatchEvent(stop);
}

} // namespace signing
