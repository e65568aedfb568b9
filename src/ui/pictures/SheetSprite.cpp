/*
 * Steps through a sheet by copying one cell at a time into a single bitmap that stays on display.
 * An unusable sheet leaves that bitmap null, which update() takes as its sign to do nothing.
 */
#include "ui/pictures/SheetSprite.h"

#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

namespace ui {

SheetSprite::SheetSprite(BitmapDataPtr sheet, int columns, int rows, int speed)
    : m_sheet(std::move(sheet))
    , m_columns(columns)
    , m_rows(rows)
    , m_speed(speed)
{
    setClassName("SheetSprite");
    if (!m_sheet || m_columns <= 0 || m_rows <= 0)
        return;
    // Integer division drops leftover pixels, and a sheet 3 wide with 4 columns gives 0, which is
    // rejected below.
    m_cellWidth = m_sheet->width() / m_columns;
    m_cellHeight = m_sheet->height() / m_rows;
    if (m_cellWidth <= 0 || m_cellHeight <= 0)
        return;
    m_shown = platform::display::BitmapData::create(m_cellWidth, m_cellHeight, true, 0xFFFFFFFF);
    addChild(std::make_shared<platform::display::Bitmap>(m_shown));
}

void SheetSprite::update()
{
    if (!m_shown || m_speed <= 0)
        return;
    // With a speed of 3, calls 3, 6 and 9 copy a cell.
    if (++m_calls != m_speed)
        return;
    m_calls = 0;
    m_shown->copyPixels(*m_sheet,
        {double(m_column * m_cellWidth), double(m_row * m_cellHeight), double(m_cellWidth),
            double(m_cellHeight)},
        {0, 0});
    if (++m_column >= m_columns) {
        m_column = 0;
        if (++m_row >= m_rows)
            m_row = 0;
    }
}

} // namespace ui
