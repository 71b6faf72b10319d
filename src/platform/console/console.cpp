#include "platform/console/console.h"

#include <algorithm>

namespace platform {

namespace {

bool OnScreen(int column, int row) {
  return column >= 1 && column <= kColumns && row >= 1 && row <= kRows;
}

void ScrollUp(Console& console) {
  auto& cells = console.cells;
  std::copy(cells.begin() + kColumns, cells.end(), cells.begin());
  std::fill(cells.end() - kColumns, cells.end(), Cell{' ', console.attribute});
}

void LineFeed(Console& console) {
  if (console.row == kRows) {
    ScrollUp(console);
  } else {
    ++console.row;
  }
}

bool IsLineControl(char ch) { return ch == '\r' || ch == '\n'; }

// Puts the text's first glyphs, up to a CR or LF, that fit left of the cursor
// row's last column, where no wrap and no scroll can happen, and returns how
// many. Cursor and attribute are read once: a store into a cell may alias
// them for the compiler, which would otherwise reload them for every glyph.
std::size_t PutGlyphsBeforeRowEnd(Console& console, std::string_view text) {
  Cell* const cells = &CellAt(console, console.column, console.row);
  const std::uint8_t attribute = console.attribute;
  const auto room = static_cast<std::size_t>(kColumns - console.column);
  const std::size_t most = std::min(text.size(), room);
  std::size_t n = 0;
  for (; n < most && !IsLineControl(text[n]); ++n) {
    cells[n] = Cell{static_cast<std::uint8_t>(text[n]), attribute};
  }
  console.column += static_cast<int>(n);
  return n;
}

}  // namespace

Cell& CellAt(Console& console, int column, int row) {
  return console.cells[static_cast<std::size_t>((row - 1) * kColumns + (column - 1))];
}

const Cell& CellAt(const Console& console, int column, int row) {
  return console.cells[static_cast<std::size_t>((row - 1) * kColumns + (column - 1))];
}

// One blank row, copied to every row: filling all 2,000 two-byte cells in one
// go compiles to a loop several times slower than these block copies.
void ClearScreen(Console& console) {
  std::array<Cell, kColumns> blankRow;
  blankRow.fill(Cell{' ', console.attribute});
  for (int row = 0; row < kRows; ++row) {
    std::copy(blankRow.begin(), blankRow.end(), console.cells.begin() + row * kColumns);
  }
  console.column = 1;
  console.row = 1;
}

void MoveCursor(Console& console, int column, int row) {
  if (!OnScreen(column, row)) return;
  console.column = column;
  console.row = row;
}

int CursorColumn(const Console& console) { return console.column; }
int CursorRow(const Console& console) { return console.row; }

void ClearToLineEnd(Console& console) {
  for (int c = console.column; c <= kColumns; ++c) {
    CellAt(console, c, console.row) = Cell{' ', console.attribute};
  }
}

void SetForeground(Console& console, int c) {
  auto attribute = static_cast<std::uint8_t>((console.attribute & 0x70) | (c & 0x0F));
  if (c > 15) attribute |= kBlinkBit;
  console.attribute = attribute;
}

void SetBackground(Console& console, int c) {
  console.attribute = static_cast<std::uint8_t>((console.attribute & 0x8F) | ((c & 7) << 4));
}

void ConsoleWriteChar(Console& console, std::uint8_t ch) {
  if (ch == '\r') {
    console.column = 1;
    return;
  }
  if (ch == '\n') {
    LineFeed(console);
    return;
  }
  CellAt(console, console.column, console.row) = Cell{ch, console.attribute};
  if (console.column == kColumns) {
    console.column = 1;
    LineFeed(console);
  } else {
    ++console.column;
  }
}

// Byte for byte what ConsoleWriteChar does, with the glyphs of each row put in one go.
void ConsoleWrite(Console& console, std::string_view text) {
  while (!text.empty()) {
    text.remove_prefix(PutGlyphsBeforeRowEnd(console, text));
    if (text.empty()) break;
    ConsoleWriteChar(console,
                     static_cast<std::uint8_t>(text.front()));  // CR, LF or the row's last cell
    text.remove_prefix(1);
  }
}

void ConsoleWriteLine(Console& console, std::string_view text) {
  ConsoleWrite(console, text);
  ConsoleWriteChar(console, '\r');
  ConsoleWriteChar(console, '\n');
}

Text RowText(const Console& console, int row) { return TextAt(console, 1, row, kColumns); }

Text TextAt(const Console& console, int column, int row, int length) {
  Text text;
  for (int c = column; c < column + length && c <= kColumns; ++c) {
    text.push_back(static_cast<char>(CellAt(console, c, row).ch));
  }
  return text;
}

}  // namespace platform
