// The framed window every dialog stands in. Opening it keeps what it covers
// and the cursor; closing it puts back every cell, the cursor (position,
// shape, visibility) and the current attribute exactly, so callers never
// redraw after a dialog.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/console/console.h"
#include "platform/machine.h"
#include "platform/text.h"
#include "platform/toolkit/style.h"

namespace platform {

struct DialogBox {
  int left = 1;  // screen column and row of the top-left corner
  int top = 1;
  int width = 0;  // frame included
  int height = 0;
  BoxStyle style = kWindowStyle;
  std::vector<Cell> saved;  // the covered cells, row by row
  int savedColumn = 1;
  int savedRow = 1;
  bool savedVisible = true;
  CursorShape savedShape = CursorShape::Underline;
  std::uint8_t savedAttribute = 0x07;
};

// The columns a title needs on the top frame (with the close icon, if shown).
int TitleNeed(const Text& title, bool closeIcon);

// Opens a box of the given outer size, cut to 80 x 25: its top-left corner at
// x,y, or centred on an axis given as 0; always wholly on the screen. Draws the
// frame, the title centred on the top edge, the close icon when the run's
// settings show it, and a blank interior. The cursor is hidden until a field
// shows it.
DialogBox OpenDialogBox(Machine& machine, int x, int y, int width, int height, const Text& title,
                        const BoxStyle& style);
void CloseDialogBox(Machine& machine, const DialogBox& box);

// The key that acts as the close icon when the run's settings show it (Alt+F3,
// as DOS windows close).
bool IsCloseKey(const Machine& machine, DosKey key);

// The interior: the columns and rows inside the frame.
inline int InnerLeft(const DialogBox& box) { return box.left + 1; }
inline int InnerTop(const DialogBox& box) { return box.top + 1; }
inline int InnerWidth(const DialogBox& box) { return box.width - 2; }
inline int InnerHeight(const DialogBox& box) { return box.height - 2; }

}  // namespace platform
