// The layout of a box sized to its text and buttons: the frame, a blank row,
// the text lines, a blank row, the button row and the frame; the text kept
// between blank columns inside the frame. Message boxes and the prompt window
// both stand in it.
#pragma once

#include <vector>

#include "platform/console/console.h"
#include "platform/text.h"
#include "platform/toolkit/box.h"
#include "platform/toolkit/buttons.h"

namespace platform {

// The rows of a box that are not text lines.
inline constexpr int kChromeRows = 5;
// The most text lines a box holds on the screen.
inline constexpr int kMostLines = kRows - kChromeRows;

struct TextBoxLayout {
  int width = 0;   // outer, frame included; never more than the screen
  int height = 0;  // outer, frame included; never more than the screen
  int pad = 0;     // blank columns on each side between the frame and the text
};

// The box for `lines` text lines of at most `columns` columns over the row of
// `buttons`, wide enough for its title on the top frame, cut to 80 x 25.
TextBoxLayout LayOutTextBox(int columns, int lines, const std::vector<Button>& buttons,
                            const Text& title, bool closeIcon);

// Where the parts go in a box opened at the layout's size: the text's first
// column and its width, the screen row of text line `line` (0 first), and the
// button row.
inline int TextLeft(const DialogBox& box, const TextBoxLayout& layout) {
  return InnerLeft(box) + layout.pad;
}
inline int TextWidth(const DialogBox& box, const TextBoxLayout& layout) {
  return InnerWidth(box) - 2 * layout.pad;
}
inline int TextRow(const DialogBox& box, int line) { return InnerTop(box) + 1 + line; }
inline int ButtonsRow(const DialogBox& box) { return box.top + box.height - 2; }

}  // namespace platform
