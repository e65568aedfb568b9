// The premium-card exchange, a pop-up of the signing market: up to six
// premium cards in a grid of 3 x 2 tiles, each with its name, position,
// attributes, stars, head in an animated border, cost in Rallow fragments
// and its "兑换" button; the fragments held; two fixed notes; and the close
// button. The frame, the mediator and the tiles are built once, on the
// signing module's first start; every opening asks for the cards again.
#pragma once

#include "modules/signing/requests.h"
#include "platform/display/Bitmap.h"
#include "platform/display/TextField.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"
#include "shell/framework/SignEvent.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/paging/XingXing.h"
#include "ui/pictures/MxBitmap.h"
#include "ui/pictures/PlayBitmapData.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace data {
struct Convertplayer;
}

namespace ui {
class PictureKit;
struct ModuleContext;
} // namespace ui

namespace signing {

class KaPianItems;

// What a tile hands to the mediator: the card, whether it is owned, whether
// the ordinary version is, the cost shown and the tile.
struct CardRecord {
    const data::Convertplayer* body = nullptr;
    bool player = false;
    bool youmeiyou = false;
    int num = 0;
    std::weak_ptr<KaPianItems> mc;
};

class CardEvent : public shell::SignEvent {
public:
    explicit CardEvent(CardRecord record)
        : SignEvent(shell::SignEvent::RALLOW_DUIHUAN)
        , record(std::move(record))
    {
    }
    CardRecord record;
};

class KaPianItems : public ui::IListElement {
public:
    static constexpr double kWidth = 244;
    static constexpr double kHeight = 195;
    static constexpr std::string_view STOP = "Stop";

    KaPianItems(ui::FixedList& list, ui::PictureKit& pictures);

    // BEAN { playerId, convertPlayer, youmeiyou }; a card the exchange table
    // lacks leaves the tile empty and its button off.
    void setValue(const platform::Value& bean) override;
    const CardRecord& record() const { return m_record; }

    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_position;
    // Attack, defence, skill, speed, body.
    std::array<std::shared_ptr<platform::display::TextField>, 5> values;
    std::array<std::shared_ptr<platform::display::Bitmap>, 5> bars;
    std::shared_ptr<ui::PlayBitmapData> border;
    std::shared_ptr<ui::MxBitmap> head;
    std::shared_ptr<ui::XingXing> stars;
    std::shared_ptr<platform::display::TextField> txt_cost;
    std::shared_ptr<ui::Button> btn_duihuan;

private:
    ui::FixedList& m_list;
    ui::PictureKit& m_pictures;
    CardRecord m_record;
    std::vector<platform::ListenerToken> m_ears;
};

class KaPianDuiHuanFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.sign.rallow::KaPianDuiHuanFrame";
    static constexpr double kWidth = 779;
    static constexpr double kHeight = 577;

    explicit KaPianDuiHuanFrame(ui::PictureKit& pictures);

    // The fragments held.
    void setValu(int fragments);
    // The tiles that show a card, in order.
    std::vector<KaPianItems*> tiles() const;

    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<platform::display::TextField> txt_suipian;
    std::shared_ptr<ui::Button> btn_close;
};

// Opens on the module action KAPIAN_DUIHUAN, asks for the cards (3090) and
// exchanges one (3091) after the checks the client can make: a full squad
// without the ordinary version, too few fragments, a card already owned.
// Each exchange carries its tile and card to its answer.
class KaPianDuiHuanMed : public shell::MediatorOf<KaPianDuiHuanFrame> {
public:
    static constexpr std::string_view kName = "duihuanMed";

    KaPianDuiHuanMed(ui::ModuleContext& context, std::shared_ptr<KaPianDuiHuanFrame> frame);

    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    int fragments() const { return m_fragments; }

private:
    void open();
    void onList(const ExchangeList& list);
    void onAsk(platform::Event& event);
    void send(const CardRecord& record);
    void onExchanged(const Exchange& answer, const CardRecord& record);
    void onClose(platform::display::MouseEvent& event);
    void onLeft(platform::Event& event);

    ui::ModuleContext& m_context;
    int m_fragments = 0;
    int m_squadFull = 0;
    // The answers of one opening.
    shell::CallbackScope m_opening;
};

} // namespace signing
