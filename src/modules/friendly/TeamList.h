// The opponent list, the first screen of the friendly-match module: a
// scrolling column of the clubs the server offers, each row with its badge,
// name, level, composite index and win rate, a detail button and a
// challenge button. Every showing asks for the list (1031) and draws the
// last list at once while the new one is on its way; of two lists in flight
// only the newer is drawn.
#pragma once

#include "modules/friendly/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Mediator.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/kit/OwnFrames.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/lists/ListTap.h"
#include "ui/lists/ObjEvent.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ui {
class BitmapDataLoader;
struct ModuleContext;
} // namespace ui

namespace friendly {

// What an opponent row asks for; `_obj` is the row's opponent.
class MatchEvents : public ui::ObjEvent {
public:
    static constexpr std::string_view SEEDETAIL = "SEEDETAIL";
    static constexpr std::string_view KILL = "KILL";

    using ObjEvent::ObjEvent;

    // The control that sent it (the spend guard's key of a challenge).
    const void* sender = nullptr;
};

class TeamElements : public ui::IListElement {
public:
    static constexpr double kRowStep = 100;

    TeamElements(ui::FixedList& list, ui::BitmapDataLoader* loader);
    void setValue(const platform::Value& row) override;

    const platform::Value& row() const { return m_row; }

    std::shared_ptr<ui::MxBitmap> badge;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_level;
    std::shared_ptr<platform::display::TextField> txt_complex;
    std::shared_ptr<platform::display::TextField> txt_winning;
    std::shared_ptr<ui::Button> btn_Detail;
    std::shared_ptr<ui::Button> btn_Begin;

private:
    ui::FixedList& m_list;
    ui::BitmapDataLoader* m_loader;
    platform::Value m_row;
    ui::ListTap m_taps;
};

class TeamListFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.match::TeamListFrame";

    explicit TeamListFrame(ui::BitmapDataLoader* loader);

    // A new row list for ROWS in the scroll view, replacing the last.
    std::shared_ptr<ui::FixedList> showRows(const platform::Value& rows);
    void dropRows();
    // The row of the list shown at INDEX, or null.
    TeamElements* rowAt(size_t index) const;

    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<ui::Button> btn_Back;

private:
    ui::BitmapDataLoader* m_loader;
};

class TeamListFrameMed : public shell::MediatorOf<TeamListFrame> {
public:
    static constexpr std::string_view kName = "listMed";

    TeamListFrameMed(ui::ModuleContext& context, std::shared_ptr<TeamListFrame> frame, ui::OwnFrames& own);
    void onRegister() override;
    void onRemove() override;
    void handleAction(shell::Action& action) override;

    const platform::Value& heldRows() const { return m_held; }

private:
    void onAddedToStage(platform::Event& event);
    void onRemovedFromStage(platform::Event& event);
    void askList();
    void draw(const platform::Value& rows);
    void onDetail(const platform::Value& row);
    void onKill(const platform::Value& row, const void* control);
    void onBack();

    ui::ModuleContext& m_context;
    ui::OwnFrames& m_own;
    platform::Value m_held; // the last list answered, for the life of the run
    shell::CallbackScope m_listAsk; // only the newest list request draws
    std::vector<platform::ListenerToken> m_shown;
    std::vector<platform::ListenerToken> m_rowEars;
};

} // namespace friendly
