// Shows the cells of a sprite sheet one after another, row by row, left to
// right, a new cell every SPEED calls of update() (its owner calls it once
// per displayed frame), and starts again after the last cell.
#pragma once

#include "platform/display/Sprite.h"
#include "ui/pictures/PictureSource.h"

#include <memory>

namespace ui {

class SheetSprite : public platform::display::Sprite {
public:
    // A sheet with no columns or rows, or cells less than a pixel, shows
    // nothing and update() does nothing. A speed of 0 never shows a cell.
    SheetSprite(BitmapDataPtr sheet, int columns, int rows, int speed);

    void update();

    int cellWidth() const { return m_cellWidth; }
    int cellHeight() const { return m_cellHeight; }
    int column() const { return m_column; }
    int row() const { return m_row; }
    // Opaque white until the first cell is copied in.
    const BitmapDataPtr& shown() const { return m_shown; }

private:
    BitmapDataPtr m_sheet;
    int m_columns;
    int m_rows;
    int m_speed;
    int m_cellWidth = 0;
    int m_cellHeight = 0;
    int m_column = 0;
    int m_row = 0;
    int m_calls = 0;
    BitmapDataPtr m_shown;
};

} // namespace ui
