/*
 * Cuts a help text into pages and shows them one at a time in a fixed-size pop-up. The text is
 * split by helpPages, and setValue takes the pages, makes sure the children exist and shows page
 * 1; after that the page bar's events drive showPage. Pages are kept as they came, and pageText
 * converts the line breaks each time one is shown.
 */
#include "modules/title/bangZhuFrame.h"

#include "modules/title/names.h"
#include "platform/display/MouseEvent.h"
#include "shell/records/GameConfig.h"
#include "shell/root/Application.h"
#include "ui/components/DastroComponent.h"
#include "ui/paging/FlipPageEvent.h"
#include "ui/pictures/BitmapDataLoader.h"
#include "ui/pictures/MxBitmap.h"

namespace title {

using platform::display::MouseEvent;

namespace {

constexpr double kScrollX = 20;
constexpr double kScrollY = 52;
constexpr double kScrollWidth = 488;
// The area ends at y = 52 + 335 = 387, just above the page bar at 450 - 60 = 390; sideways it
// leaves 20 on both sides of the 528 wide panel.
constexpr double kScrollHeight = 335;
// The text leaves room for the scroll bar at the right of the area.
constexpr double kTextWidth = kScrollWidth - 24;

} // namespace

std::vector<std::string> helpPages(std::string_view body)
{
    std::vector<std::string> pages;
    size_t from = 0;
    while (true) {
        // With no "#" left the rest of the text is the last page, so the result has at least one
        // page: "" gives one empty page, and "a##b" gives "a", "" and "b".
        const size_t hash = body.find('#', from);
        pages.emplace_back(
            body.substr(from, hash == std::string_view::npos ? std::string_view::npos : hash - from));
        if (hash == std::string_view::npos)
            return pages;
        from = hash + 1;
    }
}

std::string pageText(std::string_view page)
{
    std::string out;
    out.reserve(page.size());
    for (size_t i = 0; i < page.size(); ++i) {
        // The bound on i + 1 lets a lone backslash at the end through as it is. On a match the
        // extra step skips the "n", so the four characters a\nb become "a<br>b".
        if (page[i] == '\\' && i + 1 < page.size() && page[i + 1] == 'n') {
            out += "<br>";
            ++i;
        } else {
            out += page[i];
        }
    }
    return out;
}

bangZhuFrame::bangZhuFrame()
    : BuiltOnce(kQualifiedName)
    , m_background(std::make_shared<ui::MxBitmap>())
{
    setName(std::string(names::help));
}

void bangZhuFrame::onBuild()
{
    // The panel is drawn first, so the box has its size before the picture comes.
    graphics().beginFill(0x1E2A38, 0.96);
    graphics().drawRoundRect(0, 0, kWidth, kHeight, 16, 16);
    graphics().endFill();
    m_background->setSize(kWidth, kHeight);
    addChild(m_background);

    txt_title = ui::DastroComponent::addTextField(this,
        {.text = kFirstTitle,
            .x = 0,
            .y = 14,
            .width = kWidth,
            .size = 22,
            .color = 0xFFE9A0,
            .autoSize = ui::AutoSize::Center});
    txt_title->setName(std::string(names::helpTitle));

    // Created without a parent, since showPage hands the field to the scroll area.
    txt_body = ui::DastroComponent::addMultiLineTextField(nullptr,
        {.width = kTextWidth,
            .height = kScrollHeight,
            .size = 16,
            .color = 0xFFFFFF,
            .align = ui::Align::Left,
            .type = ui::FieldType::Dynamic});
    txt_body->setName(std::string(names::helpText));
    txt_body->setAutoSize(platform::display::AutoSize::Left);
    scroll = std::make_shared<ui::ScrollSpriteContainer>(
        kScrollWidth, kScrollHeight, kScrollWidth - 14, 0, int(kScrollHeight));
    scroll->setX(kScrollX);
    scroll->setY(kScrollY);
    addChild(scroll);

    pageBar = ui::FlipPageBar::create();
    pageBar->setName(std::string(names::helpPages));
    pageBar->setX((kWidth - 210) / 2);
    pageBar->setY(kHeight - 60);
    addChild(pageBar);
    pageBar->addEventListener(ui::FlipPageEvent::FLIP_PAGE_EVENT, this, &bangZhuFrame::onPage);

    btn_close = ui::DastroComponent::createButton(
        this, {.x = kWidth - 52, .y = 8, .width = 43, .height = 36, .skin = "Vkclose", .label = ""});
    btn_close->setName(std::string(names::helpClose));
    btn_close->addEventListener(MouseEvent::CLICK, this, &bangZhuFrame::onClose);
}

void bangZhuFrame::loadBackground(ui::BitmapDataLoader* loader)
{
    // The bitmap exists from the constructor on, so the picture can be asked for before the build.
    // Without a loader the panel drawn in onBuild stays as the background.
    if (loader)
        loader->load(shell::GameConfig::resourcePath + "UI/bangzhu/bangzhuBG.jpg", m_background);
}

void bangZhuFrame::setValue(std::vector<std::string> pages, std::string title)
{
    // The title, body, scroll area and page bar are null until onBuild has run, so this comes
    // before they are touched.
    build();
    m_pages = std::move(pages);
    // An empty list becomes one blank page; otherwise showPage(1) would return early and leave the
    // previous help's text standing.
    if (m_pages.empty())
        m_pages.emplace_back();
    txt_title->setText(title);
    pageBar->setTotalCount(int(m_pages.size()));
    pageBar->setCurrentCount(1);
    showPage(1);
}

void bangZhuFrame::showPage(int n)
{
    // A number out of range changes nothing: the current page and its text stay.
    if (n < 1 || n > int(m_pages.size()))
        return;
    m_page = n;
    txt_body->setHtmlText(pageText(m_pages[size_t(n - 1)]));
    scroll->addContainer(txt_body);
}

void bangZhuFrame::onPage(platform::Event& event)
{
    // The event's number goes on unchecked here because showPage does the range check.
    if (auto* page = dynamic_cast<ui::FlipPageEvent*>(&event))
        showPage(page->data().toInt32());
}

void bangZhuFrame::onClose(MouseEvent&)
{
    // Only takes the pop-up off its layer; pages and children stay for the next setValue.
    shell::Application::interese()->popupManager().removePopUp(this);
}

} // namespace title
