// The mailbox ("xinwenFacade"): a pop-up over the main screen with the news
// letters and the reward letters the server keeps for the club. The left
// column lists a tab's titles as the server orders them (date rows between
// the letters); a letter is fetched by its title and time and shown in the
// pane on the right: a news letter with its lines and signature and, when
// it is about a match, "查看" for the stored report; a reward letter with
// its rewards and the claim. Only the answer to the newest title request is
// drawn, and a letter's content only while that letter is still the one
// selected. Built once and kept for the run; every showing starts on the
// news tab with empty panes.
#pragma once

#include "modules/news/requests.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/IListElement.h"
#include "ui/lists/ObjEvent.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/pictures/MxBitmap.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class BitmapDataLoader;
struct ModuleContext;
} // namespace ui

namespace news {

class XinWenItems;

// What a mailbox row or pane asks for; `_obj` carries the row or the content.
class LineupShowEvent : public ui::ObjEvent {
public:
    static constexpr std::string_view CLICK_LINEUP = "clickLineup";
    static constexpr std::string_view CHA_KAN = "chaKan";

    using ObjEvent::ObjEvent;

    // The title row tapped (CLICK_LINEUP from the title list).
    XinWenItems* row = nullptr;
};

// How a reward cell names and draws a reward id: 1 funds, 2 experience,
// 3 energy (no picture), 4 prestige, else the item table's row. An id the
// table lacks shows its number and no picture.
struct RewardLook {
    std::string name;
    std::string picture; // under the resource path; empty for none
};
RewardLook rewardLook(int baseId);

// A news letter's lines: MESSAGE cut at every ";", each piece followed by a line break.
std::string letterLines(std::string_view message);

// One title row: a date heading (37 px, takes no taps) or a letter (69 px).
class XinWenItems : public ui::IListElement {
public:
    static constexpr double kDateHeight = 37;
    static constexpr double kLetterHeight = 69;

    explicit XinWenItems(ui::FixedList& list);
    void setValue(const platform::Value& row) override;
    void setState(bool selected);
    void setIcon();

    const platform::Value& row() const { return m_row; }
    bool isDate() const { return m_date; }
    bool selected() const { return m_selected; }

    std::shared_ptr<platform::display::Bitmap> background;
    std::shared_ptr<platform::display::Shape> highlight;
    std::shared_ptr<platform::display::Bitmap> readMark;
    std::shared_ptr<platform::display::Bitmap> attachment;
    std::shared_ptr<platform::display::Bitmap> kindMark;
    std::shared_ptr<platform::display::TextField> txt_name;

private:
    void onTap(platform::Event& event);

    ui::FixedList& m_list;
    platform::Value m_row;
    bool m_date = false;
    bool m_selected = false;
    platform::ListenerToken m_click;
};

// One reward of a reward letter: its picture at 100 x 100 over the name strip.
class wupinItems : public ui::IListElement {
public:
    static constexpr double kColumnStep = 160;
    static constexpr double kRowStep = 138;

    wupinItems(ui::FixedList& list, ui::BitmapDataLoader* loader);
    void setValue(const platform::Value& reward) override;

    std::shared_ptr<ui::MxBitmap> picture;
    std::shared_ptr<platform::display::TextField> txt_name;

private:
    ui::BitmapDataLoader* m_loader;
};

// The content pane's one letter, the only row of the pane's list, on which
// its buttons report: the claim as CLICK_LINEUP with the content, "查看" as
// CHA_KAN with {messageType, messageUUid}.
class JiangLiItems : public ui::IListElement {
public:
    static constexpr double kNewsTextWidth = 455;
    static constexpr double kRewardTextWidth = 320;

    JiangLiItems(ui::FixedList& list, ui::BitmapDataLoader* loader);
    void setValue(const platform::Value& content) override;

    const platform::Value& content() const { return m_content; }
    // The reward cell at INDEX, or null.
    wupinItems* rewardAt(size_t index) const;

    std::shared_ptr<platform::display::Bitmap> header;
    std::shared_ptr<platform::display::TextField> txt_time;
    std::shared_ptr<platform::display::TextField> txt_message;
    std::shared_ptr<platform::display::TextField> txt_athor;
    std::shared_ptr<ui::Button> btn_chakan;
    std::shared_ptr<ui::Button> btn_lingqu;
    std::shared_ptr<ui::FixedList> rewards;

private:
    void showNews(const platform::Value& content);
    void showReward();

    ui::FixedList& m_list;
    ui::BitmapDataLoader* m_loader;
    platform::Value m_content;
    std::vector<platform::ListenerToken> m_taps;
};

class XinWenFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.XinWen::XinWenFrame";
    static constexpr double kWidth = 800;
    static constexpr double kHeight = 500;

    explicit XinWenFrame(ui::BitmapDataLoader* loader);

    // Points the arrow at the news tab (true) or the rewards tab.
    void markTab(bool newsTab);
    // The title list and the content pane go; the next reply builds them anew.
    void clearFix();
    // A new title list of ROWS stacked from the top.
    std::shared_ptr<ui::FixedList> showTitles(const platform::Value& rows);
    // A new pane holding CONTENT.
    std::shared_ptr<JiangLiItems> showContent(const platform::Value& content);
    XinWenItems* titleAt(size_t index) const;

    std::shared_ptr<platform::display::Sprite> btn_xinwen;
    std::shared_ptr<platform::display::Sprite> btn_jiangli;
    std::shared_ptr<platform::display::Bitmap> bmp_state;
    std::shared_ptr<ui::ScrollSpriteContainer> scrollBiaoqian;
    std::shared_ptr<ui::FixedList> fixBiaoqian;
    std::shared_ptr<ui::ScrollSpriteContainer> scrollNeirong;
    std::shared_ptr<ui::FixedList> fixNeirong; // the pane's event list (it holds one letter)
    std::shared_ptr<JiangLiItems> pane;
    std::shared_ptr<platform::display::TextField> txt_message;
    std::shared_ptr<platform::display::TextField> txt_wujiangli;
    std::shared_ptr<ui::Button> btn_clear;

private:
    ui::BitmapDataLoader* m_loader;
};

class XinWenMed : public shell::MediatorOf<XinWenFrame> {
public:
    static constexpr std::string_view kName = "xinwenMed";

    XinWenMed(ui::ModuleContext& context, std::shared_ptr<XinWenFrame> frame);
    void onRegister() override;
    void onRemove() override;

    // Sends the content request of KIND for the letter of TITLE and TIME.
    void callNeirong(const std::string& title, const std::string& time, LetterKind kind);
    LetterKind kind() const { return m_kind; }
    bool newsTab() const { return m_newsTab; }
    // The title and content replies drawn so far, for tests to wait on.
    int titlesDrawn() const { return m_titlesDrawn; }
    int contentsDrawn() const { return m_contentsDrawn; }

private:
    void onShown(platform::Event& event);
    void onHidden(platform::Event& event);
    void askTitles(LetterKind kind);
    void onTitles(LetterKind kind, const TitleList& list);
    void select(XinWenItems& row);
    void onContent(const LetterContent& letter);
    void onTab(bool newsTab);
    void onClaim(LineupShowEvent& event);
    void onReport(LineupShowEvent& event);
    void onClose(platform::Event& event);

    ui::ModuleContext& m_context;
    LetterKind m_kind = LetterKind::News; // kept between showings
    bool m_newsTab = true;
    XinWenItems* m_selected = nullptr;
    shell::CallbackScope m_titleAsk; // only the newest title request draws
    shell::CallbackScope m_contentAsk; // only the selected letter's content draws
    std::vector<platform::ListenerToken> m_shown;
    std::vector<platform::ListenerToken> m_listEars;
    int m_titlesDrawn = 0;
    int m_contentsDrawn = 0;
};

class XinWenFacade : public shell::Facade {
public:
    static constexpr std::string_view kField = "xinwenFacade";

    explicit XinWenFacade(ui::ModuleContext& context);
    void dispose() override;

    const std::shared_ptr<XinWenFrame>& frame() const { return m_frame; }
    const std::shared_ptr<XinWenMed>& med() const { return m_med; }

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    std::shared_ptr<XinWenFrame> m_frame;
    std::shared_ptr<XinWenMed> m_med;
};

} // namespace news
