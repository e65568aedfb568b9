// The message centre ("newsFacade"): a full screen on the main layer with
// two tabs, "比赛消息" (the club's matches, each opening its stored report)
// and "系统消息" (notices, reward notices and friend requests answered in
// their rows), and the stored report shown in the module's own result
// display. Everything shown is the last list the server sent; each tab asks
// for its list every time it is shown, and a list answered after its tab
// was left is dropped. Built once on the first start and kept for the run;
// dispose takes away exactly the module's own screens.
#pragma once

#include "modules/news/MessageRows.h"
#include "modules/news/Report.h"
#include "modules/news/requests.h"
#include "shell/framework/CallbackScope.h"
#include "shell/framework/Facade.h"
#include "shell/framework/Mediator.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/components/TabContainer.h"
#include "ui/lists/FixedList.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/tabs/Tab.h"
#include "ui/tabs/TabNavigator.h"

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace ui {
struct ModuleContext;
}

namespace news {

// One tab's page: its panel, a scrolling list of twenty rows made anew at
// each showing, and the four separators of a reply without a list.
class MessagePage : public ui::TabContainer {
public:
    static constexpr int kRows = 20;
    static constexpr int kEmptySeparators = 4;

    // A new empty list of twenty rows in the scroll area, replacing the last.
    std::shared_ptr<ui::FixedList> newList();
    // The list shows the first twenty of ROWS; without ROWS (undefined) the
    // page shows its four separators and no rows.
    void showRows(const platform::Value& rows);
    void dropList();
    // The row shown at INDEX, or null.
    MessageRow* rowAt(size_t index) const;
    size_t separators() const { return m_separators.size(); }

    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    std::shared_ptr<ui::FixedList> fix;

protected:
    using RowMaker = std::function<std::shared_ptr<ui::IListElement>(ui::FixedList&)>;
    MessagePage(std::string_view qualifiedName, RowMaker makeRow);
    void drawPanel(std::string_view picture);

private:
    void clearSeparators();

    RowMaker m_makeRow;
    std::shared_ptr<platform::display::Bitmap> m_panel;
    std::vector<std::shared_ptr<platform::display::Bitmap>> m_separators;
};

class BiSaiFrame : public MessagePage {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.news::BiSaiFrame";
    BiSaiFrame();
};

class XiTongFrame : public MessagePage {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.news::XiTongFrame";
    XiTongFrame();
    // The system page draws its panel each time it is shown.
    void drawOwnPanel() { drawPanel("NewsXitongBG"); }
};

class NewsFrame : public ui::Canvas {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.news::NewsFrame";

    NewsFrame();

    std::shared_ptr<ui::TabNavigator> tabs;
    std::shared_ptr<BiSaiFrame> bisai;
    std::shared_ptr<XiTongFrame> xitong;
    std::shared_ptr<ui::Tab> BiSiTab;
    std::shared_ptr<ui::Tab> XiTongTab;
    std::shared_ptr<ui::Button> btn_back;
};

// Puts the screen up and wires its back control.
class NewsMed : public shell::MediatorOf<NewsFrame> {
public:
    static constexpr std::string_view kName = "newsMed";

    NewsMed(ui::ModuleContext& context, std::shared_ptr<NewsFrame> frame);
    void onRegister() override;

private:
    void onBack(platform::Event& event);

    ui::ModuleContext& m_context;
};

// What both tabs' mediators share: the list asked at every showing and
// dropped when the tab is left, with only the newest request drawing.
template <class Page> class MessageTabMed : public shell::MediatorOf<Page> {
public:
    MessageTabMed(
        std::string name, ui::ModuleContext& context, std::shared_ptr<Page> page, MessageList::Kind kind);
    void onRegister() override;
    void onRemove() override;

    // The list replies drawn so far, for tests to wait on.
    int drawn() const { return m_drawn; }

protected:
    virtual void onShown() { }
    virtual void onRowEvent(NewsEvent& event) = 0;

    ui::ModuleContext& m_context;

private:
    void show(platform::Event& event);
    void leave(platform::Event& event);

    MessageList::Kind m_kind;
    shell::CallbackScope m_listAsk;
    std::vector<platform::ListenerToken> m_rowEars;
    int m_drawn = 0;
};

// The match tab: "查看" opens the stored report (1034), which the report
// pages of the module show.
class BiSaiMed : public MessageTabMed<BiSaiFrame> {
public:
    static constexpr std::string_view kName = "bisaiMed";

    BiSaiMed(ui::ModuleContext& context, std::shared_ptr<BiSaiFrame> page);
    void onRegister() override;
    // Asks for the stored report of the message of EVENT.
    void look_up(const NewsEvent& event);

private:
    void onShown() override;
    void onRowEvent(NewsEvent& event) override;
};

// The system tab: "查看" shows the notice, "同意" and "拒绝" answer a friend
// request (3064); each marks the row read at once and tells the server (1034).
class XiTongMed : public MessageTabMed<XiTongFrame> {
public:
    static constexpr std::string_view kName = "xiTongMed";

    XiTongMed(ui::ModuleContext& context, std::shared_ptr<XiTongFrame> page);
    void onRegister() override;

private:
    void onShown() override;
    void onRowEvent(NewsEvent& event) override;
    void upState(XiTongElements* row, const platform::Value& message);
};

class NewsFacede : public shell::Facade {
public:
    static constexpr std::string_view kField = "newsFacade";

    explicit NewsFacede(ui::ModuleContext& context);
    void dispose() override;

    const std::shared_ptr<NewsFrame>& frame() const { return m_frame; }
    const std::shared_ptr<BiSaiMed>& bisaiMed() const { return m_bisaiMed; }
    const std::shared_ptr<XiTongMed>& xitongMed() const { return m_xitongMed; }
    const std::shared_ptr<ReportPages>& report() const { return m_report; }
    std::shared_ptr<matchshows::MatchResultTabFrame> matchResultFrame;

protected:
    void onInit() override;
    void onStart() override;

private:
    ui::ModuleContext& m_context;
    ui::OwnFrames m_own;
    std::shared_ptr<NewsFrame> m_frame;
    std::shared_ptr<NewsMed> m_newsMed;
    std::shared_ptr<BiSaiMed> m_bisaiMed;
    std::shared_ptr<XiTongMed> m_xitongMed;
    std::shared_ptr<ReportPages> m_report;
};

} // namespace news
