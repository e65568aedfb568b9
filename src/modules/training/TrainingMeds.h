// The special-training pop-up's mediators: the frame's (puts the pop-up up,
// and on its close closes the module and shows the player's detail again)
// and the training page's (asks for the figures each time the tab is
// selected and makes the attempts).
#pragma once

#include "modules/training/ChuanChengFrame.h"
#include "modules/training/QiangHuaFrame.h"
#include "modules/training/QiuYuanQiangHuaFrame.h"
#include "modules/training/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"

#include <memory>
#include <string>
#include <string_view>

namespace ui {
struct ModuleContext;
}

namespace training {

class QiuYuanQiangHuaMed : public shell::MediatorOf<QiuYuanQiangHuaFrame> {
public:
    static constexpr std::string_view kName = "qiuYuanQiangHua";

    QiuYuanQiangHuaMed(ui::ModuleContext& context, std::shared_ptr<QiuYuanQiangHuaFrame> frame);

    void onRegister() override;
    void onRemove() override;

private:
    void onClose(platform::display::MouseEvent& event);

    ui::ModuleContext& m_context;
};

class QYqiangHuaMed : public shell::MediatorOf<QiangHuaFrame> {
public:
    static constexpr std::string_view kName = "qianghuaMed";

    QYqiangHuaMed(ui::ModuleContext& context, std::shared_ptr<QiangHuaFrame> frame);

    void onRegister() override;
    void onRemove() override;

private:
    void onSelected(platform::Event& event);
    void onLeft(platform::Event& event);
    void onTrain(platform::display::MouseEvent& event);
    void onAttempt(const Attempt& attempt);

    ui::ModuleContext& m_context;
    // The player of this selection of the tab.
    std::string m_playerid;
    bool m_attached = false;
    // Answers of one selection of the tab: those still out when it is left do nothing.
    shell::CallbackScope m_selection;
};

// The inheritance page's: asks for the candidates each time its tab is
// selected, holds the partner on show, and passes the training on.
class QYchuanChengMed : public shell::MediatorOf<ChuanChengFrame> {
public:
    static constexpr std::string_view kName = "chuanchengMed";

    QYchuanChengMed(ui::ModuleContext& context, std::shared_ptr<ChuanChengFrame> frame);

    void onRegister() override;
    void onRemove() override;

    // The partner "确定" sends: the one on show; none before the candidates come.
    const std::string& partner() const { return m_partner; }

private:
    void onSelected(platform::Event& event);
    void onLeft(platform::Event& event);
    void onNameBox(platform::display::MouseEvent& event);
    void onPick(platform::Event& event);
    void onAddStone(platform::display::MouseEvent& event);
    void onRemoveStone(platform::display::MouseEvent& event);
    void onConfirm(platform::display::MouseEvent& event);

    ui::ModuleContext& m_context;
    std::string m_giver;
    std::string m_partner;
    bool m_attached = false;
    shell::CallbackScope m_selection;
};

} // namespace training
