/*
 * Lays out the server-list screen and deals the servers out in pages. setValue keeps the whole
 * list and opens page 1; showPage copies one slice of it into the grid and sets the page bar to
 * match. The notice and its buttons lie over the grid's area, so showing them clears the grid.
 * setValue does not hide a notice, which is why LumoraSelectMed does that first.
 */
#include "modules/phone/LumoraSelect.h"

#include "modules/phone/ServerElements.h"
#include "modules/phone/ServerElementsEx.h"
#include "modules/phone/names.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/ScreenParts.h"

#include <algorithm>

namespace phone {

using platform::Value;

namespace {

constexpr double kPanelX = 130;
constexpr double kPanelY = 110;
constexpr double kListX = 185;
constexpr double kRecentY = 164;
constexpr double kGridY = 250;
constexpr double kColumnStep = 300;
constexpr double kRowStep = 52;

} // namespace

LumoraSelect::LumoraSelect()
{
    setName(std::string(names::selectScreen));
}

void LumoraSelect::onBuild()
{
    ui::addPicture(*this, "lumoraBg");
    ui::addPicture(*this, "xuanfuBg", kPanelX, kPanelY);
    ui::addLabel(*this, "最近登录", kListX, kRecentY - 32, 18, 0xFFE9A0);
    ui::addLabel(*this, "服务器列表", kListX, kGridY - 32, 18, 0xFFE9A0);

    // A list of a single cell, so both steps can be 0.
    fix_zuijin = ui::FixedList::create<ServerElementsEx>(1, 1, 0, 0);
    fix_zuijin->setName(std::string(names::recent));
    fix_zuijin->setX(kListX);
    fix_zuijin->setY(kRecentY);
    addChild(fix_zuijin);

    fix_list = ui::FixedList::create<ServerElements>(kColumns, kRows, kColumnStep, kRowStep);
    fix_list->setName(std::string(names::grid));
    fix_list->setX(kListX);
    fix_list->setY(kGridY);
    addChild(fix_list);

    pageBar = ui::FlipPageBar::create();
    pageBar->setName(std::string(names::pageBar));
    pageBar->setX(480 - 105);
    // Four rows of 52 from y 250 end at 458, which puts the bar at 460.
    pageBar->setY(kGridY + kRows * kRowStep + 2);
    // Stays hidden until showPage finds more than one page.
    pageBar->setVisible(false);
    addChild(pageBar);

    notice = ui::DastroComponent::addMultiLineTextField(this,
        {.x = kListX,
            .y = kGridY + 40,
            .width = 590,
            .height = 60,
            .size = 20,
            .color = 0xFFFFFF,
            .align = ui::Align::Center,
            .type = ui::FieldType::Dynamic});
    notice->setName(std::string(names::listNotice));
    notice->setVisible(false);
    // Retry and back stand either side of the stage's middle at 480: retry spans 170 to 470 and
    // back 490 to 790.
    btn_retry = ui::DastroComponent::createButton(this,
        {.x = 480 - 310,
            .y = kGridY + 110,
            .width = 300,
            .height = 60,
            .skin = "xuanze",
            .label = "重 试",
            .size = 20});
    btn_retry->setName(std::string(names::retryButton));
    btn_back = ui::DastroComponent::createButton(this,
        {.x = 480 + 10,
            .y = kGridY + 110,
            .width = 300,
            .height = 60,
            .skin = "xuanze",
            .label = "返 回",
            .size = 20});
    btn_back->setName(std::string(names::backButton));
    btn_retry->setVisible(false);
    btn_back->setVisible(false);
}

int LumoraSelect::pages() const
{
    // Rounds up: 8 servers give (8 + 7) / 8 = 1 page and 9 give 2. An empty list still counts as
    // one page, which keeps the upper bound of the clamp in showPage from falling below its lower
    // bound.
    return std::max<int>(1, int((m_servers.size() + kPerPage - 1) / kPerPage));
}

void LumoraSelect::setValue(std::vector<Value> servers)
{
    build();
    m_servers = std::move(servers);
    showPage(1);
}

void LumoraSelect::showPage(int page)
{
    build();
    // With two pages, a request for page 5 shows page 2 and one for page 0 shows page 1.
    m_page = std::clamp(page, 1, pages());
    Value shown = Value::array();
    // Page 2 starts at index 8; with 11 servers it takes 8, 9 and 10, and the test against the
    // list's size ends the short page.
    const size_t first = size_t(m_page - 1) * kPerPage;
    for (size_t i = first; i < m_servers.size() && i < first + kPerPage; ++i)
        shown.push(m_servers[i]);
    fix_list->setDataProvider(shown);
    pageBar->setVisible(pages() > 1);
    pageBar->setTotalCount(pages());
    pageBar->setCurrentCount(m_page);
}

void LumoraSelect::setRecent(const Value& stored)
{
    build();
    // Goes to the row even when empty, so that a missing or malformed store replaces the earlier
    // entry instead of leaving it there.
    Value first = Value::array();
    if (stored.isArray() && stored.length() > 0 && stored[size_t(0)].isObject())
        first.push(stored[size_t(0)]);
    fix_zuijin->setDataProvider(first);
}

void LumoraSelect::showNotice(std::string_view text)
{
    build();
    notice->setText(std::string(text));
    // The three pointers differ in type, and a braced list in a range for needs a single one,
    // hence the casts to the common base.
    for (auto* shown : {static_cast<platform::display::DisplayObject*>(notice.get()),
             static_cast<platform::display::DisplayObject*>(btn_retry.get()),
             static_cast<platform::display::DisplayObject*>(btn_back.get())})
        shown->setVisible(!text.empty());
    // m_servers is left as it was, and an empty text does not draw the grid again: setValue or
    // showPage has to follow for that.
    if (!text.empty()) {
        fix_list->clear();
        pageBar->setVisible(false);
    }
}

} // namespace phone
