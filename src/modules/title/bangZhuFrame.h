// The help pop-up of the screen in front: a title line, the page's text in
// a scroll area and a page bar. Each "#" of the help text begins a new page;
// an escaped line break in the text (a backslash and the letter n) is a line
// break on every page, from the fill on.
//
//   help->setValue(helpPages("首页#第二页"), "签约帮助");   // two pages, page 1 shown
//
// It is built once with the title bar and kept for the run; its close
// button takes it off the pop-up layer.
#pragma once

#include "platform/display/TextField.h"
#include "ui/components/Button.h"
#include "ui/components/Canvas.h"
#include "ui/kit/BuiltOnce.h"
#include "ui/lists/ScrollSpriteContainer.h"
#include "ui/paging/FlipPageBar.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ui {
class BitmapDataLoader;
class MxBitmap;
} // namespace ui

namespace title {

// The pages of a help text: split on "#", an empty last page when it ends in "#".
std::vector<std::string> helpPages(std::string_view body);
// PAGE as the help text field shows it: every escaped line break a real one.
std::string pageText(std::string_view page);

class bangZhuFrame : public ui::BuiltOnce<ui::Canvas> {
public:
    static constexpr std::string_view kQualifiedName = "com.dastro.title::bangZhuFrame";
    static constexpr std::string_view kFirstTitle = "签约帮助";
    static constexpr double kWidth = 528;
    static constexpr double kHeight = 450;

    bangZhuFrame();

    // The background "UI/bangzhu/bangzhuBG.jpg" under the resource path.
    void loadBackground(ui::BitmapDataLoader* loader);
    void setValue(std::vector<std::string> pages, std::string title);
    // Shows page N (from 1) and scrolls to its top.
    void showPage(int n);

    const std::vector<std::string>& pages() const { return m_pages; }
    int currentPage() const { return m_page; }

    std::shared_ptr<platform::display::TextField> txt_title;
    std::shared_ptr<platform::display::TextField> txt_body;
    std::shared_ptr<ui::ScrollSpriteContainer> scroll;
    std::shared_ptr<ui::FlipPageBar> pageBar;
    std::shared_ptr<ui::Button> btn_close;

protected:
    void onBuild() override;

private:
    void onPage(platform::Event& event);
    void onClose(platform::display::MouseEvent& event);

    std::shared_ptr<ui::MxBitmap> m_background;
    std::vector<std::string> m_pages;
    int m_page = 0;
};

} // namespace title
