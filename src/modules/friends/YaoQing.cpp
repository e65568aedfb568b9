/*
 * Runs the invitation pop-up, which shows how many friends were invited, offers a reward per tier
 * and passes an invitation on to the page. Registering the mediator puts the frame up; each
 * arrival on the stage wires the buttons and tips and asks for the state, and leaving the stage
 * undoes the wiring. The state reply enables the claim buttons and gives each its tier id. A tap
 * then travels from the button's pointer handling as a BTN_CLICK carrying that id to the mediator,
 * which sends the claim and shows the answer as prompts.
 */
#include "modules/friends/YaoQing.h"

#include "data/ClientData.h"
#include "modules/friends/names.h"
#include "platform/core/Log.h"
#include "platform/device/PageBridge.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/DastroObject.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "ui/boxes/PromptText.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/DastroStyle.h"
#include "ui/components/GDI.h"
#include "ui/components/ScreenParts.h"
#include "ui/kit/ModuleContext.h"
#include "ui/tabs/TabEvent.h"
#include "ui/utils/DsUtilsTips.h"

namespace friends {

using platform::Value;
using platform::display::MouseEvent;

namespace {

// The facade's name and the target of the closing step in onClose; the two have to match.
constexpr std::string_view kField = "zellyaoqingFacade";
// Tier i starts at 60 + 120 * i, so the third one (i = 2) is at 300. With spots 99 wide this
// leaves 21 between neighbours.
constexpr double kTierX = 60;
constexpr double kTierStep = 120;
constexpr double kTierY = 150;

std::string coloured(std::string_view colour, std::string_view text)
{
    return "<font color='" + std::string(colour) + "'>" + std::string(text) + "</font>";
}

} // namespace

// ---- XTBtn ----

XTBtn::XTBtn(std::string up, std::string down, std::string over, double width, double height, double size,
    std::string_view caption)
    : Sprite("XTBtn")
    , m_up(std::move(up))
    , m_down(std::move(down))
    , m_over(std::move(over))
    , m_width(width)
    , m_height(height)
{
    if (!caption.empty()) {
        // Made at x 0 first: centring needs the label's width, which is known once the text is
        // set.
        auto label = ui::addLabel(*this, caption, 0, (height - size) / 2 - 2, size, 0xFFFFFF, "caption");
        label->setX((width - label->width()) / 2);
    }
    // The caption must not catch the pointer itself, so the button is the target of the events.
    setMouseChildren(false);
    setButtonMode(true);
    setUseHandCursor(true);
    draw(m_up);
    for (auto type :
        {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT})
        addEventListener(type, this, &XTBtn::onPointer);
}

void XTBtn::draw(const std::string& picture)
{
    m_state = picture;
    // Without the clear each state would be painted over the one before, and transparent parts
    // would show the old picture.
    graphics().clear();
    ui::GDI::drawBitmap(graphics(), 0, 0, m_width, m_height, ui::Toolkit::picture(picture));
}

void XTBtn::setEnabled(bool on)
{
    // A disabled button gets no pointer events, hence sends no BTN_CLICK. The picture is not
    // redrawn; the dimming to 0.7 alone marks the state.
    m_enabled = on;
    setMouseEnabled(on);
    setAlpha(on ? 1.0 : 0.7);
}

void XTBtn::onPointer(MouseEvent& event)
{
    if (event.type() == MouseEvent::MOUSE_DOWN) {
        draw(m_down);
    } else if (event.type() == MouseEvent::ROLL_OVER) {
        draw(m_over);
    } else if (event.type() == MouseEvent::ROLL_OUT) {
        draw(m_up);
    } else {
        // Of the four types listened for, MOUSE_UP is the one left here: the click is reported on
        // release.
        draw(m_up);
        // The event carries obj, the tier id put there by YaoQingFrame::setValue. It is a local,
        // so a listener has to take what it needs during the dispatch.
        ui::TabBtnEvent click(ui::TabBtnEvent::BTN_CLICK, obj);
        dispatchEvent(click);
    }
}

// ---- YaoQingFrame ----

std::string tierTip(std::string_view key)
{
    std::string html = coloured(ui::DastroStyle::FristColor, "邀请好友奖励:") + "<br>";
    const data::Invitereward* row = data::ClientData::shared().getYaoqingJiangli(key);
    if (!row) {
        platform::log::debug(
            "friends", "no invitation reward row ", key, ": its tip shows the heading alone");
        return html;
    }
    // The names are views into the row, which is enough as the text is put together before
    // returning.
    const std::array<std::pair<std::string_view, int32_t>, 4> slots = {
        {{row->item1, row->num1}, {row->item2, row->num2}, {row->item3, row->num3}, {row->item4, row->num4}}};
    // The name "a" marks a slot without a reward and gets no line. A slot with 金币 and 100 adds the
    // line 金币×100.
    for (const auto& [name, count] : slots)
        if (name != "a")
            html += coloured(ui::DastroStyle::ThirdColor, std::string(name) + "×" + std::to_string(count))
                + "<br>";
    return html;
}

YaoQingFrame::YaoQingFrame()
    : Sprite("YaoQingFrame")
{
    setName(std::string(names::invite));
    ui::GDI::drawAlert_Smaller(graphics(), 0, 0, kWidth, kHeight);
    ui::showPicture(*ui::addPicture(*this, "yaoqingBG", 14, 56), "yaoqingBG", kWidth - 28, kHeight - 70);
    ui::addPicture(*this, "biaoti", (kWidth - 200) / 2, 6);
    auto number = [this](double x, std::string_view text, std::string_view name) {
        auto field = ui::DastroComponent::addTextField(this,
            {.text = text,
                .x = x,
                .y = 84,
                .width = 80,
                .size = 22,
                .color = 0xFFE08A,
                .autoSize = ui::AutoSize::Center});
        field->setName(std::string(name));
        return field;
    };
    // 30 and 3 stand in the fields until a state reply is shown.
    txt_renshu = number(250, "30", "txt_renshu");
    txt_num = number(370, "3", "txt_num");
    // Not a child of this frame: the mediator puts it on the application's tip layer.
    tip = std::make_shared<ui::stageTip>();
    for (size_t i = 0; i < kTiers; ++i) {
        shp[i] = std::make_shared<ui::ShouTipShape>(99, 99);
        shp[i]->setName("shp" + std::to_string(i));
        shp[i]->setX(kTierX + kTierStep * double(i));
        shp[i]->setY(kTierY);
        Value data = Value::object();
        // The reward table counts tiers from 1 and is keyed by text, so the spot at index 0 reads
        // row "1".
        data.set("description", tierTip(std::to_string(i + 1)));
        shp[i]->setObj(data);
        addChild(shp[i]);
        btn[i] = std::make_shared<XTBtn>("lingquUp", "lingquDown", "lingquOver", 83, 27);
        btn[i]->setName("btn" + std::to_string(i));
        // The button is 83 wide under a spot of 99, so 8 centres it: (99 - 83) / 2.
        btn[i]->setX(kTierX + kTierStep * double(i) + 8);
        btn[i]->setY(kTierY + 108);
        // Nothing can be claimed before the state reply, which also brings the id the claim has to
        // send.
        btn[i]->setEnabled(false);
        addChild(btn[i]);
    }
    btnyaoqing = ui::DastroComponent::createButton(this,
        {.x = (kWidth - 180) / 2,
            .y = kHeight - 70,
            .width = 180,
            .height = 54,
            .skin = "tanChuClear",
            .label = "  邀请好友",
            .size = 20});
    btnyaoqing->setName(std::string(names::inviteButton));
    ui::addPicture(*btnyaoqing, "gift", -10, 4);
    btn_close = ui::DastroComponent::createButton(
        this, {.x = kWidth - 52, .y = 8, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_close->setName(std::string(names::inviteClose));
}

void YaoQingFrame::setValue(const InviteState& state)
{
    txt_num->setText(std::to_string(state.yaoqingnum));
    txt_renshu->setText(std::to_string(state.yaoqingsuccess));
    // Tiers are matched by place; a tier the reply leaves out keeps its state.
    for (size_t i = 0; i < state.tiers.size() && i < kTiers; ++i) {
        btn[i]->setEnabled(state.tiers[i].jiangli);
        // The claim sends this id, not the place: a tier in second place with id 4 is claimed as
        // 4.
        btn[i]->obj = state.tiers[i].jiangliId;
    }
}

// ---- YaoQingMed ----

YaoQingMed::YaoQingMed(ui::ModuleContext& context, std::shared_ptr<YaoQingFrame> frame)
    : MediatorOf(std::string(kName), std::move(frame))
    , m_context(context)
{
}

void YaoQingMed::onRegister()
{
    // These two listeners last as long as the registration; those on the buttons are made anew for
    // each stay on the stage.
    listen(frame(), platform::Event::ADDED_TO_STAGE, &YaoQingMed::onShown);
    listen(frame(), platform::Event::REMOVED_FROM_STAGE, &YaoQingMed::onLeft);
    auto* app = shell::Application::interese();
    // The stage listeners have to be in place first, as this call can already raise
    // ADDED_TO_STAGE.
    app->popupManager().addPopUp(framePtr());
    app->tipLayer()->addChild(frame().tip);
}

void YaoQingMed::onRemove()
{
    // Repeats the clean-up of onLeft for a mediator removed while the pop-up is still up. Running
    // both does no harm: the list is then empty and the tip has no parent.
    m_shown.clear();
    if (frame().parent())
        shell::Application::interese()->popupManager().removePopUp(&frame());
    wireTips(false);
}

void YaoQingMed::onShown(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    YaoQingFrame& popup = frame();
    // Drops the tokens of an earlier stay, otherwise one tap would be heard twice and send two
    // claims.
    m_shown.clear();
    m_shown.push_back(
        popup.btn_close->addEventListener<MouseEvent>(MouseEvent::CLICK, [this](MouseEvent&) { onClose(); }));
    m_shown.push_back(popup.btnyaoqing->addEventListener<MouseEvent>(
        MouseEvent::CLICK, [this](MouseEvent&) { onInvite(); }));
    // The claim buttons report through their own BTN_CLICK, not the mouse's CLICK, because that
    // event carries the tier id.
    for (const auto& button : popup.btn)
        m_shown.push_back(button->addEventListener<platform::Event>(
            ui::TabBtnEvent::BTN_CLICK, [this](platform::Event& click) { onClaim(click); }));
    requestInviteState(m_context.gateway, callbacks().wrap([this](InviteState state) {
        ++m_answers;
        if (state.shown)
            frame().setValue(state);
    }));
    // Does not wait for the reply: the tips' texts come from client data and were set when the
    // frame was built.
    wireTips(true);
}

void YaoQingMed::onLeft(platform::Event& event)
{
    if (event.target() != &frame())
        return;
    // Leaving undoes the wiring of this stay and no more; the step that closes the facade is sent
    // by onClose.
    m_shown.clear();
    wireTips(false);
}

void YaoQingMed::wireTips(bool on)
{
    YaoQingFrame& popup = frame();
    for (const auto& spot : popup.shp)
        ui::DsUtilsTips::setDisplayTipEvent(spot.get(), on, on ? popup.tip : nullptr);
    // The tip lies on a layer outside the frame, so one that is showing would stay on the screen
    // after the pop-up has gone.
    if (!on && popup.tip->parent())
        popup.tip->parent()->removeChild(popup.tip.get());
}

void YaoQingMed::onClaim(platform::Event& event)
{
    auto* click = dynamic_cast<ui::TabBtnEvent*>(&event);
    // currentTarget is the button the listener sits on, which is the one to disable.
    auto* button = dynamic_cast<XTBtn*>(event.currentTarget());
    if (!click || !button)
        return;
    // Disabled before the request goes out, so a second tap cannot claim again while the answer is
    // on its way. No answer enables it here; that is left to the next state reply.
    button->setEnabled(false);
    requestInviteClaim(m_context.gateway, click->_obj.toInt32(), callbacks().wrap([this](InviteClaim claim) {
        ++m_answers;
        if (claim.result == ClaimResult::Claimed) {
            // Each reward text gets a prompt of its own.
            for (const std::string& text : claim.texts)
                ui::PromptText::show(text + "  ");
            return;
        }
        // A result without a message is passed over in silence.
        if (const std::string message = claimMessage(claim.result); !message.empty())
            ui::PromptText::show(message);
    }));
}

void YaoQingMed::onInvite()
{
    // With any shoufei other than 0 the tap does nothing.
    if (shell::GameConfig::shoufei != 0)
        return;
    const Value uuid = shell::DastroObject().userUUID;
    // The page is handed a string in either case, even when userUUID holds another kind of value.
    m_context.page.call("invite", {Value(uuid.isString() ? uuid.asString() : std::string())});
}

void YaoQingMed::onClose()
{
    // The removal runs onLeft first, so listeners and tips are already undone when the navigator
    // closes the facade.
    shell::Application::interese()->popupManager().removePopUp(&frame());
    m_context.navigator.go({shell::Step::closerFacade(kField)});
}

// ---- YaoQingFacade ----

YaoQingFacade::YaoQingFacade(ui::ModuleContext& context)
    : Facade(std::string(kField))
    , m_context(context)
{
}

YaoQingFacade::~YaoQingFacade() = default;

void YaoQingFacade::onInit()
{
    // The constructor reads the reward table for the tips, so the client data has to be loaded by
    // now; rows that come later do not reach them.
    m_frame = std::make_shared<YaoQingFrame>();
    m_med = std::make_shared<YaoQingMed>(m_context, m_frame);
}

void YaoQingFacade::onStart()
{
    registerMediator(m_med);
}

void YaoQingFacade::dispose()
{
    // Frame and mediator stay held by the facade, ready to be registered again.
    disposeMediators();
}

} // namespace friends
