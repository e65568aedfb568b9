// The five boards: their tab caption, mediator name, request code, page and
// row class, header picture, footer note and columns, and how a row's value
// reads in a column (a row of the list and the own club's line may differ).
//
//   const BoardInfo& world = board(Board::World);
//   cellText(world.columns[4], row, Line::Row);  // "57%", or "——" for 0
#pragma once

#include "platform/core/Value.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rankings {

enum class Board { World, Level, Overall, Money, Worth };
inline constexpr std::size_t kBoards = 5;
// Rows a page shows.
inline constexpr int kRows = 10;

// How a column shows its value.
enum class Format {
    Plain, // the value's plain text
    WinRate, // the number and "%", "——" for 0
    Money, // grouped by three with "," and "€" in a row, plain in the own line; right-aligned
};

struct Column {
    std::string_view field; // the row record's member
    std::string_view text; // the text field's name
    double x;
    double width;
    Format format = Format::Plain;
};

struct BoardInfo {
    Board board;
    std::string_view caption;
    std::string_view mediator;
    uint32_t code;
    std::string_view page; // the page's class name
    std::string_view cell; // the row cell's class name
    std::string_view header; // the column-header picture
    std::string_view footer;
    // The place and the club name first, then the board's own columns.
    std::vector<Column> columns;
};

const std::array<BoardInfo, kBoards>& boards();
const BoardInfo& board(Board which);

enum class Line { Row, Own };
// What COLUMN shows of RECORD in a row or in the own club's line.
std::string cellText(const Column& column, const platform::Value& record, Line line);

} // namespace rankings
