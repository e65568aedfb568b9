// The tactics-study module's screen: YanJiuFrame, a two-tab navigator over
// the tactics page (TacticsStudyFrame: the nine tactics, a level's animation,
// bonuses, costs and chance, the manual toggle and count) and the counter
// page (KeZhiFrame: the counters to the formations, with the side panel
// XueXiState that shows the learning or the strengthening view). The rows
// of both lists are tacticsStudyElement, a LevelRow like the formations'.
// The pages only draw; the mediators fill them.
#pragma once

#include "modules/formations/FormationStrongFrame.h"
#include "modules/formations/requests.h"
#include "ui/components/Canvas.h"
#include "ui/components/TabContainer.h"
#include "ui/pictures/PlayBitmapData.h"
#include "ui/tabs/Tab.h"
#include "ui/tabs/TabNavigator.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace data {
struct Formationstrengkezhi;
}

namespace formations {

// What a page shows and studies: the shown level row (which paging may move)
// and the current one (which a study starts from), with the counters' flags.
struct CurrentStacticsVO {
    int32_t tacticsLeastId = 0;
    std::string tacticsCurrentId; // the shown row's key
    int32_t tacticsMaxId = 0;
    int32_t tacticsType = 0;
    int32_t currentID = 0; // the current level row's key
    double xuexijilv = 0;
    bool xuexi = false;
    bool baodian = false;
    bool canxuexi = false;

    static CurrentStacticsVO of(const StudyRow& row);
};

// A row of either list: a tactic (key below 1000) or a counter.
class tacticsStudyElement : public LevelRow {
public:
    explicit tacticsStudyElement(ui::FixedList& list);
    void setValue(const platform::Value& row) override;

    StudyRow _obj;
};

class TacticsStudyFrame : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.tacticsStudy::TacticsStudyFrame";
    static constexpr int kBarFull = 1700;
    static constexpr int kStripFrames = 29;

    TacticsStudyFrame();

    // Shows the row of DATA's shown key; the study button and the manual
    // toggle follow DATA's current level (off at the top level).
    void setValue(const CurrentStacticsVO& data);
    // The chance with COUNT manuals: the shown level's base + 5 a manual, at most 100.
    void setchenggonglv(int count);
    void Bmpstate(bool on);
    void showList(std::shared_ptr<ui::FixedList> list);

    std::shared_ptr<ui::Button> btn_zhenxingqianghua;
    std::shared_ptr<ui::Button> btn_fanhui;
    std::shared_ptr<ui::Button> btn_add;
    std::shared_ptr<ui::Button> btn_cut;
    std::shared_ptr<platform::display::TextField> txt_num;
    std::shared_ptr<platform::display::Sprite> stateSp;
    std::shared_ptr<platform::display::Bitmap> stateBmp;
    std::shared_ptr<FormationStrongFlipPagBar> flipPageBar;
    std::shared_ptr<ui::FixedList> fix; // the list on show, or null
    std::shared_ptr<ui::ScrollSpriteContainer> formationListScroll;
    std::shared_ptr<ui::PlayBitmapData> animation;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_level;
    std::shared_ptr<platform::display::TextField> txt_desc;
    std::shared_ptr<platform::display::TextField> txt_energy;
    std::shared_ptr<platform::display::TextField> txt_money;
    std::shared_ptr<platform::display::TextField> txt_chance;
    std::array<std::shared_ptr<ui::BaseProcessBar>, 5> bars;

private:
    int m_baseChance = 0;
};

// A counter's bar: a fraction shown as a percentage with two decimals.
class KeZhiBaseProcessBar : public ui::BaseProcessBar {
protected:
    void initView() override;
};

// The counter page's side panel: the strengthening view or the learning view.
class XueXiState : public platform::display::Sprite {
public:
    explicit XueXiState(ui::BitmapDataLoader* loader);

    std::shared_ptr<platform::display::Sprite> qianghuaSP;
    std::shared_ptr<platform::display::TextField> txt_zijin;
    std::shared_ptr<platform::display::TextField> txt_nengliangdian;
    std::shared_ptr<platform::display::TextField> txt_rate;
    std::shared_ptr<platform::display::Sprite> xuexiSP;
    std::shared_ptr<ui::MxBitmap> bmp_img;
    std::shared_ptr<platform::display::TextField> txt_name;
    std::shared_ptr<platform::display::TextField> txt_xuexilv;
    std::shared_ptr<platform::display::TextField> txt_message;
};

class KeZhiFrame : public ui::TabContainer {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.tacticsStudy::KeZhiFrame";

    explicit KeZhiFrame(ui::BitmapDataLoader* loader);

    void setValue(const CurrentStacticsVO& data);
    void updateLeveInfo(const data::Formationstrengkezhi* row);
    void showList(std::shared_ptr<ui::FixedList> list);

    std::shared_ptr<ui::Button> btn_fanhui;
    std::shared_ptr<ui::Button> btn_zhenxingqianghua;
    std::shared_ptr<platform::display::TextField> txt_button;
    std::shared_ptr<ui::MxBitmap> bmp_formationImg;
    std::shared_ptr<ui::FixedList> fix;
    std::shared_ptr<ui::ScrollSpriteContainer> formationListScroll;
    std::shared_ptr<XueXiState> rightBar;
    std::shared_ptr<platform::display::TextField> txt_level;
    std::shared_ptr<platform::display::TextField> txt_desc;
    std::array<std::shared_ptr<ui::BaseProcessBar>, 5> bars;

private:
    ui::BitmapDataLoader* m_loader;
};

class YanJiuFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.tacticsStudy::YanJiuFrame";

    explicit YanJiuFrame(ui::BitmapDataLoader* loader);

    std::shared_ptr<ui::TabNavigator> tabs;
    std::shared_ptr<TacticsStudyFrame> studyPage;
    std::shared_ptr<KeZhiFrame> keZhiPage;
    std::shared_ptr<ui::Tab> studyTab;
    std::shared_ptr<ui::Tab> keZhiTab;
};

} // namespace formations
