#include "platform/terminal/viewport.h"

#include <algorithm>

namespace platform {

bool IsBlankCell(const Cell& cell) {
  const bool blankGlyph = cell.ch == ' ' || cell.ch == 0x00 || cell.ch == 0xFF;
  return blankGlyph && (cell.attribute & 0x70) == 0;
}

std::optional<Viewport> ViewportOf(const Console& console, int terminalRows, int terminalColumns) {
  if (terminalColumns < kColumns || terminalRows < kFewestRows) return std::nullopt;
  if (terminalRows >= kRows) return Viewport{1, kRows};
  int lowest = std::clamp(console.row, 1, kRows);
  for (int row = kRows; row > lowest; --row) {
    bool blank = true;
    for (int column = 1; column <= kColumns && blank; ++column) {
      blank = IsBlankCell(CellAt(console, column, row));
    }
    if (!blank) {
      lowest = row;
      break;
    }
  }
  return Viewport{std::max(1, lowest - terminalRows + 1), terminalRows};
}

Console ViewOf(const Console& console, const Viewport& viewport) {
  Console view = console;
  const int top = std::clamp(viewport.top, 1, kRows);
  if (top == 1) return view;
  const auto first = static_cast<std::ptrdiff_t>((top - 1) * kColumns);
  std::copy(console.cells.begin() + first, console.cells.end(), view.cells.begin());
  view.row = console.row - top + 1;
  return view;
}

}  // namespace platform
