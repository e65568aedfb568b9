// The big-league selection (`LianSaiSelectFacade`, registry field
// "lianSaiSelect"): the club's own big-league summary, a grid of ten tiles
// over the tree of leagues (groups, then leagues), the way to the club's
// own league and the rules pop-up. Choosing a league writes `id` and
// `haveMe` of leagueIdCon and starts the big league.
#pragma once

#include "shell/framework/CallbackScope.h"
#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/pictures/MxBitmap.h"

#include <array>
#include <memory>
#include <string_view>

namespace ui {
class BitmapDataLoader;
struct ModuleContext;
} // namespace ui

namespace league {

inline constexpr std::string_view kSelectField = "lianSaiSelect";
inline constexpr std::string_view kTileEvent = "daliansaiSee";

// Every entry of LIST whose `inheritId` is ID, in list order (0: the top level).
platform::Value childrenOf(const platform::Value& list, int id);

// One tile: its frame, the entry's picture and its name; a click anywhere
// on it sends "daliansaiSee" with the entry on the grid.
class SelectElements : public ui::IListElement {
public:
    SelectElements(ui::FixedList& list, ui::BitmapDataLoader* loader);
    void setValue(const platform::Value& entry) override;
    const platform::Value& entry() const { return m_entry; }

    std::shared_ptr<ui::MxBitmap> picture;
    std::shared_ptr<platform::display::TextField> txt_name;

private:
    ui::FixedList& m_list;
    ui::BitmapDataLoader* m_loader;
    platform::Value m_entry;
    platform::ListenerToken m_click;
};

// The rules pop-up: a framed dialog with the twelve rule lines.
class LianSaiBangZhu : public platform::display::Sprite {
public:
    LianSaiBangZhu();
    std::shared_ptr<ui::Button> btn_close;
    std::shared_ptr<platform::display::TextField> txt_rules;
};
// The rules text, twelve lines.
std::string bigLeagueRulesText();

class LianSaiSelect : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.ui.daLianSaiSelect::LianSaiSelect";
    static constexpr int kColumns = 5;
    static constexpr int kRows = 2;
    explicit LianSaiSelect(ui::BitmapDataLoader* loader);

    // The summary of the reply (the state field always "--").
    void setValue(const platform::Value& body);
    // The first ten ENTRIES in the grid, the other tiles hidden.
    void setDate(const platform::Value& entries);

    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<ui::Button> btn_back, btn_goLeague, btn_guiZe;
    std::shared_ptr<LianSaiBangZhu> rules;
    // suoShuLianSai, paiming, the state, zuiGaoPaiMing, zuLianPaiMing, zuLianJiFen.
    std::array<std::shared_ptr<platform::display::TextField>, 6> summary;
    SelectElements* tileAt(int index) const;
};

class LianSaiSelectMed : public shell::MediatorOf<LianSaiSelect> {
public:
    static constexpr std::string_view kName = "_med";
    LianSaiSelectMed(ui::ModuleContext& context, std::shared_ptr<LianSaiSelect> frame);
    void onRegister() override;
    void onRemove() override;

    const platform::Value& leagues() const { return m_arr; }
    int ownLeague() const { return m_id; }
    bool open() const { return m_leagueStatus; }

private:
    void onAdded(platform::Event& event);
    void onTile(platform::Event& event);
    void onOwnLeague(platform::Event& event);
    void onRules(platform::Event& event);
    void onCloseRules(platform::Event& event);
    void onBack(platform::Event& event);
    void show(const platform::Value& entry);
    void openLeague();

    ui::ModuleContext& m_context;
    platform::Value m_arr; // the league tree of the first reply that carried one
    int m_id = 0; // the own league; 0: none
    bool m_leagueStatus = false;
    shell::CallbackScope m_ask;
};

class LianSaiSelectFacade : public shell::Facade {
public:
    explicit LianSaiSelectFacade(ui::ModuleContext& context);
    ~LianSaiSelectFacade() override;
    void dispose() override;

    const std::shared_ptr<LianSaiSelect>& frame() const { return m_frame; }
    const std::shared_ptr<LianSaiSelectMed>& med() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<LianSaiSelect> m_frame;
    std::shared_ptr<LianSaiSelectMed> m_med;
};

} // namespace league
