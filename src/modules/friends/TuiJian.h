// The recommended friends ("摇一摇"): a pop-up that asks the server for a
// handful of clubs to befriend (while the server's cool-down runs it answers
// with the time left) and adds all of them with one tap, after which the
// drawer and the missions reload. The frame and its cards are built once;
// every opening asks again.
#pragma once

#include "modules/friends/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>
#include <string_view>

namespace ui {
class PictureKit;
struct ModuleContext;
} // namespace ui

namespace friends {

// One recommended club: badge, name and level; it shows only.
class TuiJianElements : public ui::IListElement {
public:
    static constexpr double kWidth = 346;
    static constexpr double kHeight = 74;

    TuiJianElements(ui::FixedList& list, ui::PictureKit& pictures);
    void setValue(const platform::Value& club) override;

    std::shared_ptr<ui::MxBitmap> badge;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_level;

private:
    ui::PictureKit& m_pictures;
};

class TuiJianFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.tuiJian::TuiJianFrame";
    static constexpr double kWidth = 762;
    static constexpr double kHeight = 527;

    explicit TuiJianFrame(ui::PictureKit& pictures);
    // The first eight clubs of REPLY's friends and the congratulation line.
    void setValue(const platform::Value& clubs);

    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<platform::display::TextField> txt_JiJi;
    std::shared_ptr<ui::Button> btn_Add;
    std::shared_ptr<ui::Button> btn_Cannel;
};

class TuiJianFriendMed : public shell::MediatorOf<TuiJianFrame> {
public:
    static constexpr std::string_view kName = "tuijianMed";

    TuiJianFriendMed(ui::ModuleContext& context, std::shared_ptr<TuiJianFrame> frame);
    void onRegister() override;
    void onRemove() override;

    // The clubs of the last successful reply; undefined until one arrives.
    const platform::Value& arr() const { return _arr; }
    // The answers handled so far, for tests to wait on.
    int answers() const { return m_answers; }

private:
    void onShown(platform::Event& event);
    void onLeft(platform::Event& event);
    void onRecommend(const Recommend& reply);
    void onAddAll();
    void close();

    int m_answers = 0;
    ui::ModuleContext& m_context;
    platform::Value _arr;
    // The add's answer counts after the pop-up has gone: the server has made the friends.
    shell::CallbackScope m_forRun;
};

class TuiJianFacade : public shell::Facade {
public:
    explicit TuiJianFacade(ui::ModuleContext& context);
    ~TuiJianFacade() override;
    void dispose() override;

    const std::shared_ptr<TuiJianFrame>& frame() const { return m_frame; }
    const std::shared_ptr<TuiJianFriendMed>& med() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<TuiJianFrame> m_frame;
    std::shared_ptr<TuiJianFriendMed> m_med;
};

} // namespace friends
