/*
 * Keeps a text screen in memory as one row-by-row array of cells, with a cursor and a current
 * attribute. Writing stores each glyph with that attribute and moves the cursor, wrapping and
 * scrolling as needed; colour changes affect later writes and blanks, not cells already stored.
 */
#include "platform/console.h"

namespace platform {

namespace {

bool OnScreen(int column, int row) {
  return column >= 1 && column <= kColumns && row >= 1 && row <= kRows;
}

// The copy runs forward onto an earlier part of the same array, which is sound because the
// destination starts first. The freed bottom row takes the current attribute, not that of the row
// above.
void ScrollUp(Console& console) {
  auto& cells = console.cells;
  std::copy(cells.begin() + kColumns, cells.end(), cells.begin());
  std::fill(cells.end() - kColumns, cells.end(), Cell{' ', console.attribute});
}

// The column stays as it is; a caller wanting the line start sends CR too.
void LineFeed(Console& console) {
  if (console.row == kRows) {
    ScrollUp(console);
  } else {
    ++console.row;
  }
}

}  // namespace

// Column 1, row 1 is index 0 and column 80, row 25 is index 1999. Nothing is range-checked here.
Cell& CellAt(Console& console, int column, int row) {
  return console.cells[static_cast<std::size_t>((row - 1) * kColumns + (column - 1))];
}

const Cell& CellAt(const Console& console, int column, int row) {
  return console.cells[static_cast<std::size_t>((row - 1) * kColumns + (column - 1))];
}

void ClearScreen(Console& console) {
  console.cells.fill(Cell{' ', console.attribute});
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

// The mask 0x70 drops the old blink bit, so a colour up to 15 also stops blinking. With attribute
// 0x17, colour 20 gives 0x10 | 0x04, then blink: 0x94.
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
  // The wrap happens at once, so 80 glyphs from column 1 followed by CR LF move down two rows, not
  // one.
  if (console.column == kColumns) {
    console.column = 1;
    LineFeed(console);
  } else {
    ++console.column;
  }
}

void ConsoleWrite(Console& console, std::string_view text) {
  for (char ch : text) ConsoleWriteChar(console, static_cast<std::uint8_t>(ch));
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
