// The invitations of the social editions (channels 0 and 2): a pop-up with
// the club's invitations and successful invitations, five reward tiers
// whose rewards come from the invitation reward table, each claimed once
// the server allows it, and the invite button that asks the embedding page
// to invite friends. The frame, its tips and the buttons' states persist
// between showings until the next state replaces them.
#pragma once

#include "modules/friends/requests.h"
#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"
#include "ui/components/Button.h"
#include "ui/tips/ShouTipShape.h"
#include "ui/tips/stageTip.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace platform::display {
class Bitmap;
class TextField;
} // namespace platform::display

namespace ui {
struct ModuleContext;
}

namespace friends {

// The claim button: three pictures by pointer state, a white caption, 0.7
// opacity while disabled; every release over it (wherever the press began)
// sends "btnClick" with the value it carries.
class XTBtn : public platform::display::Sprite {
public:
    XTBtn(std::string up, std::string down, std::string over, double width, double height, double size = 12,
        std::string_view caption = "");

    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    platform::Value obj;
    const std::string& state() const { return m_state; }

private:
    void draw(const std::string& picture);
    void onPointer(platform::display::MouseEvent& event);

    std::string m_up;
    std::string m_down;
    std::string m_over;
    double m_width;
    double m_height;
    std::string m_state;
    bool m_enabled = true;
};

// The tip text of a tier: the heading and one line for each named reward.
std::string tierTip(std::string_view key);

class YaoQingFrame : public platform::display::Sprite {
public:
    static constexpr double kWidth = 700;
    static constexpr double kHeight = 430;

    YaoQingFrame();
    // The two numbers and, for each tier of STATE, its button's state and value.
    void setValue(const InviteState& state);

    std::shared_ptr<platform::display::TextField> txt_renshu;
    std::shared_ptr<platform::display::TextField> txt_num;
    std::array<std::shared_ptr<ui::ShouTipShape>, kTiers> shp;
    std::array<std::shared_ptr<XTBtn>, kTiers> btn;
    std::shared_ptr<ui::stageTip> tip;
    std::shared_ptr<ui::Button> btnyaoqing;
    std::shared_ptr<ui::Button> btn_close;
};

class YaoQingMed : public shell::MediatorOf<YaoQingFrame> {
public:
    static constexpr std::string_view kName = "med";

    YaoQingMed(ui::ModuleContext& context, std::shared_ptr<YaoQingFrame> frame);
    void onRegister() override;
    void onRemove() override;

    // The state and claim answers handled so far, for tests to wait on.
    int answers() const { return m_answers; }

private:
    void onShown(platform::Event& event);
    void onLeft(platform::Event& event);
    void onClaim(platform::Event& event);
    void onInvite();
    void onClose();
    void wireTips(bool on);

    ui::ModuleContext& m_context;
    std::vector<platform::ListenerToken> m_shown;
    int m_answers = 0;
};

class YaoQingFacade : public shell::Facade {
public:
    explicit YaoQingFacade(ui::ModuleContext& context);
    ~YaoQingFacade() override;
    void dispose() override;

    const std::shared_ptr<YaoQingFrame>& frame() const { return m_frame; }
    const std::shared_ptr<YaoQingMed>& med() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<YaoQingFrame> m_frame;
    std::shared_ptr<YaoQingMed> m_med;
};

} // namespace friends
