/*
 * Draws a framed window straight into the console's cells and later puts back what it covered.
 * OpenDialogBox settles the size, then the position, records the covered cells and the cursor's
 * state in the DialogBox, and only then draws. CloseDialogBox plays that record back. A box knows
 * only what lay under it when it opened, so overlapping boxes must be closed in the reverse order
 * of opening.
 */
#include "platform/toolkit/box.h"

#include <algorithm>

#include "platform/toolkit/dialog_text.h"

namespace platform {

namespace {

// CP437 double-line frame.
constexpr std::uint8_t kTopLeft = 0xC9;
constexpr std::uint8_t kTopRight = 0xBB;
constexpr std::uint8_t kBottomLeft = 0xC8;
constexpr std::uint8_t kBottomRight = 0xBC;
constexpr std::uint8_t kHorizontal = 0xCD;
constexpr std::uint8_t kVertical = 0xBA;
constexpr std::string_view kCloseIcon = "[\xFE]";
// The close icon and a blank on each side of the title's area, kept clear on
// both ends so the title stays centred.
constexpr int kIconMargin = 4;

// The size must already fit the screen, or the clamp's upper bound falls below 1. A box 40 wide on
// 80 columns centres at (80 - 40) / 2 + 1 = 21, and one asked for at column 60 is pulled back to
// 41.
int PlaceOnAxis(int given, int size, int screen) {
  if (given == 0) return (screen - size) / 2 + 1;
  return std::clamp(given, 1, screen - size + 1);
}

void DrawFrame(Console& console, const DialogBox& box, const Text& title, bool closeIcon) {
  const BoxStyle& s = box.style;
  int right = box.left + box.width - 1;
  int bottom = box.top + box.height - 1;
  FillCells(console, box.left, box.top, box.width, kHorizontal, s.frame);
  FillCells(console, box.left, bottom, box.width, kHorizontal, s.frame);
  CellAt(console, box.left, box.top) = Cell{kTopLeft, s.frame};
  CellAt(console, right, box.top) = Cell{kTopRight, s.frame};
  CellAt(console, box.left, bottom) = Cell{kBottomLeft, s.frame};
  CellAt(console, right, bottom) = Cell{kBottomRight, s.frame};
  for (int r = box.top + 1; r < bottom; ++r) {
    CellAt(console, box.left, r) = Cell{kVertical, s.frame};
    CellAt(console, right, r) = Cell{kVertical, s.frame};
    FillCells(console, box.left + 1, r, box.width - 2, ' ', s.body);
  }
  int margin = closeIcon ? kIconMargin : 1;
  if (closeIcon && box.width >= 6) {
    PutText(console, box.left + 1, box.top, kCloseIcon, s.frame, box.width - 2);
  }
  // With the icon, a box 20 wide leaves 20 - 8 = 12 columns; a title of 5 then starts (12 - 5) / 2
  // = 3 cells into them. A longer title loses its end.
  int room = box.width - 2 * margin;
  if (room > 0 && !title.empty()) {
    int shown = std::min(static_cast<int>(title.size()), room);
    PutText(console, box.left + margin + (room - shown) / 2, box.top, title, s.title, shown);
  }
}

}  // namespace

bool IsCloseKey(const Machine& machine, DosKey key) {
  return machine.dialogs.closeIcon && key == Extended(scan::AltF3);
}

// Uses the same margins as DrawFrame, so a box at least this wide shows its title whole.
int TitleNeed(const Text& title, bool closeIcon) {
  return static_cast<int>(title.size()) + 2 * (closeIcon ? kIconMargin : 1);
}

DialogBox OpenDialogBox(Machine& machine, int x, int y, int width, int height, const Text& title,
                        const BoxStyle& style) {
  Console& console = machine.console;
  DialogBox box;
  box.style = style;
  // Two cells is the least that holds both corners. The cut to the screen must come before
  // PlaceOnAxis, which relies on it.
  box.width = std::clamp(width, 2, kColumns);
  box.height = std::clamp(height, 2, kRows);
  box.left = PlaceOnAxis(x, box.width, kColumns);
  box.top = PlaceOnAxis(y, box.height, kRows);
  box.saved.reserve(static_cast<std::size_t>(box.width * box.height));
  // Must run before DrawFrame, or the box would save its own frame.
  for (int r = box.top; r < box.top + box.height; ++r) {
    for (int c = box.left; c < box.left + box.width; ++c)
      box.saved.push_back(CellAt(console, c, r));
  }
  box.savedColumn = console.column;
  box.savedRow = console.row;
  box.savedVisible = console.cursorVisible;
  box.savedShape = console.cursorShape;
  box.savedAttribute = console.attribute;
  DrawFrame(console, box, title, machine.dialogs.closeIcon);
  console.cursorVisible = false;
  return box;
}

void CloseDialogBox(Machine& machine, const DialogBox& box) {
  Console& console = machine.console;
  std::size_t i = 0;
  for (int r = box.top; r < box.top + box.height; ++r) {
    // Reads the cells in the order they were saved, so the box's position and size must not change
    // while it is open.
    for (int c = box.left; c < box.left + box.width; ++c) CellAt(console, c, r) = box.saved[i++];
  }
  console.column = box.savedColumn;
  console.row = box.savedRow;
  console.cursorVisible = box.savedVisible;
  console.cursorShape = box.savedShape;
  console.attribute = box.savedAttribute;
}

}  // namespace platform
