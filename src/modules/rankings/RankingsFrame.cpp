/*
 * Builds the rankings screen from the board table and draws answers into it. The frame makes a
 * page and a tab for each BoardInfo, and each page makes its list, paging controls and own line.
 * Rows and own line get their text fields from the same helper, so their columns line up. An
 * answer enters through BoardPage::setValue, which hands the records to the list, and each row
 * cell then draws its own. Pages and rows hold references into the board table, which must outlive
 * them.
 */
#include "modules/rankings/RankingsFrame.h"

#include "modules/rankings/names.h"
#include "shell/gateway/Reply.h"
#include "shell/records/UserConfig.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/DastroStyle.h"
#include "ui/components/ScreenParts.h"

namespace rankings {

using namespace platform::display;
using platform::Value;

namespace {

// The stage: the tab row under the title bar, the pages under it.
constexpr double kNavX = 24;
constexpr double kNavY = 124;
constexpr double kPageY = 42; // below the tab row
constexpr double kPanelY = kNavY + kPageY - 4;
constexpr double kWidth = 912;
constexpr int kTabWidth = 132;
constexpr int kTabHeight = 40;
// Within a page.
constexpr double kHeaderY = 0;
constexpr double kHeaderHeight = 28;
constexpr double kListY = kHeaderY + kHeaderHeight + 2;
// 30 + 10 * 26 + 4 = 294, so a change to the row count or row height moves the bar and the own
// line with it.
constexpr double kBarY = kListY + kRows * BoardRow::kHeight + 4;
constexpr double kBarWidth = 217;
constexpr double kOwnY = kBarY + 46;
// The bottom bar picture sits at 554 on the frame, while page children count from the page's top
// at 124 + 42 = 166, which gives 388.
constexpr double kBottomY = 554 - (kNavY + kPageY);
constexpr uint32_t kText = 0xFFFFFF;
constexpr uint32_t kOwnText = 0xFFE08A;
constexpr double kTextSize = 15;
constexpr double kMedal = 24;
// The first-page and last-page buttons beside the page bar.
constexpr double kEndButton = 120;
constexpr double kEndGap = 24;

// Makes one text field at the column's x and width and adds it to the parent. Automatic sizing is
// off so that the column's width holds and the alignment works within it.
std::shared_ptr<TextField> column(DisplayObjectContainer& parent, const Column& at, double y, uint32_t color)
{
    auto field = std::make_shared<TextField>();
    TextFormat format;
    format.font = shell::UserConfig::FontName.empty() ? std::string(ui::DastroStyle::kTextStyleFont)
                                                      : shell::UserConfig::FontName;
    format.size = kTextSize;
    format.color = color;
    format.align = at.format == Format::Money ? TextAlign::Right : TextAlign::Center;
    field->setDefaultTextFormat(format);
    field->setAutoSize(AutoSize::None);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setX(at.x);
    field->setY(y);
    field->setWidth(at.width);
    field->setHeight(BoardRow::kHeight - 2);
    field->setName(std::string(at.text));
    parent.addChild(field);
    return field;
}

// Gives the picture name for places 1 to 3 and an empty name for any other place or a record
// without one.
std::string_view medalOf(const Value& record)
{
    const Value& pos = record["pos"];
    if (pos.isUndefined() || pos.isNull())
        return {};
    const double place = pos.toNumber();
    if (place == 1)
        return "diyi";
    if (place == 2)
        return "dier";
    if (place == 3)
        return "disan";
    return {};
}

} // namespace

BoardRow::BoardRow(ui::FixedList& list, const BoardInfo& info)
    : IListElement(std::string(info.cell))
    , m_info(info)
{
    (void)list;
    for (const Column& at : info.columns)
        fields.push_back(column(*this, at, 2, kText));
    // Added after the fields, so the medal lies over the place number; (26 - 24) / 2 leaves 1
    // pixel above it.
    bit = std::make_shared<Bitmap>();
    bit->setName(std::string(names::medal));
    bit->setX(info.columns[0].x + 4);
    bit->setY((kHeight - kMedal) / 2);
    addChild(bit);
}

void BoardRow::setValue(const Value& record)
{
    // Runs for places without a medal too: a cell is reused from page to page, and the empty name
    // takes away the medal of the record before.
    ui::showPicture(*bit, medalOf(record), kMedal, kMedal);
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i]->setText(cellText(m_info.columns[i], record, Line::Row));
}

BoardPage::BoardPage(const BoardInfo& info)
    : TabContainer("com.dastro.paihangbang::" + std::string(info.page))
    , m_info(info)
{
    setName(std::string(info.page));
    header = ui::addPicture(*this, info.header, 0, kHeaderY);
    ui::showPicture(*header, info.header, kWidth, kHeaderHeight);
    // Added before the list so that it stays behind the rows.
    bitMap = std::make_shared<Bitmap>();
    bitMap->setName(std::string(names::backdrop));
    bitMap->setY(kListY);
    addChild(bitMap);

    fix = std::make_shared<ui::FixedList>(1, kRows, 0, BoardRow::kHeight);
    fix->build([&info](ui::FixedList& owner) { return std::make_shared<BoardRow>(owner, info); });
    fix->setName(std::string(names::list));
    fix->setY(kListY);
    addChild(fix);

    // Centres the bar: (912 - 217) / 2 = 347.5. The first-page button then starts at 196.5 and the
    // last-page button at 588.5.
    const double barX = (kWidth - kBarWidth) / 2;
    filp = ui::FlipPageBar::create();
    filp->setName(std::string(names::pageBar));
    filp->setX(barX);
    filp->setY(kBarY);
    addChild(filp);
    btn_ShouYe = ui::DastroComponent::createButton(this,
        {.x = barX - 7 - kEndGap - kEndButton,
            .y = kBarY,
            .width = int(kEndButton),
            .height = 40,
            .skin = "shouYe",
            .label = ""});
    btn_ShouYe->setName(std::string(names::firstPage));
    btn_WeiYe = ui::DastroComponent::createButton(this,
        {.x = barX + kBarWidth + kEndGap,
            .y = kBarY,
            .width = int(kEndButton),
            .height = 40,
            .skin = "weiYe",
            .label = ""});
    btn_WeiYe->setName(std::string(names::lastPage));

    // Same columns and order as in the rows; setValue relies on m_own and the columns sharing an
    // index.
    for (const Column& at : info.columns)
        m_own.push_back(column(*this, at, kOwnY, kOwnText));

    btn_Back = ui::DastroComponent::createButton(
        this, {.x = 14, .y = kBottomY - 1, .width = 72, .height = 72, .skin = "btn5", .label = ""});
    btn_Back->setName(std::string(names::back));
    footer = ui::addLabel(*this, info.footer, 0, kBottomY + 26, 16, kText, "txt_note");
    // Set once the label has its text, since the right margin of 24 depends on the measured width:
    // a note 300 wide starts at 588.
    footer->setX(kWidth - 24 - footer->width());
    // Needs the list, own line, bar and buttons to exist, so it ends the constructor.
    reset();
}

void BoardPage::setValue(const RankPage& page)
{
    // An answer without an own line blanks the fields, so the previous page's values don't linger.
    for (std::size_t i = 0; i < m_own.size(); ++i)
        m_own[i]->setText(page.on ? cellText(m_info.columns[i], page.me, Line::Own) : "");
    fix->setDataProvider(page.rows);
    setBar(page.index, page.maxindex);
    // Covers the first three rows, 3 * 26 = 78 high; any page but the first clears it.
    ui::showPicture(*bitMap, page.index == 1 ? "FristSeTh" : "", kWidth, 3 * BoardRow::kHeight);
    btn_ShouYe->setEnable(true);
    btn_WeiYe->setEnable(page.maxindex > 0);
}

void BoardPage::reset()
{
    fix->clear();
    for (auto& field : m_own)
        field->setText("");
    ui::showPicture(*bitMap, "");
    setBar(0, 0);
    btn_ShouYe->setEnable(false);
    btn_WeiYe->setEnable(false);
}

void BoardPage::setBar(int current, int total)
{
    filp->setCurrentCount(current);
    filp->setTotalCount(total);
    // Comes after the counts, whose setters refresh the text; otherwise an empty bar would show
    // zeros.
    if (current == 0 && total == 0)
        filp->pageText()->setText("");
}

// Cells without a parent are not on show and are skipped. The cast holds because the page's list
// is built with BoardRow cells only. The pointers stay owned by the list.
std::vector<BoardRow*> BoardPage::shownRows() const
{
    std::vector<BoardRow*> out;
    for (const auto& row : fix->listElementArr)
        if (row->parent())
            out.push_back(static_cast<BoardRow*>(row.get()));
    return out;
}

PaiHangBangFrame::PaiHangBangFrame()
    : Sprite(std::string(names::frame))
{
    setName(std::string(names::frame));
    ui::addPicture(*this, "MatchIngFrameBg");
    ui::addPicture(*this, "downBarBG", 26, 554);
    ui::addPicture(*this, "paihangbangBg", kNavX, kPanelY);
    nav = std::make_shared<ui::TabNavigator>(0, kPageY);
    nav->setX(kNavX);
    nav->setY(kNavY);
    addChild(nav);
    // Pages and tabs take the table's order, and page() indexes by the Board value, so the table
    // and the enum must keep the same order.
    for (std::size_t i = 0; i < kBoards; ++i) {
        const BoardInfo& info = boards()[i];
        pages[i] = std::make_shared<BoardPage>(info);
        tabs[i] = std::make_shared<ui::Tab>(
            std::string(info.caption), pages[i], kTabWidth, kTabHeight, "tab1", 0x000000, 0xFFFFFF);
        tabs[i]->button->setName("tab" + std::to_string(i + 1));
        nav->addTab(tabs[i], 0);
    }
}

} // namespace rankings
