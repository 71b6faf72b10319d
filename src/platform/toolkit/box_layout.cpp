#include "platform/toolkit/box_layout.h"

#include <algorithm>

namespace platform {

namespace {

// Two blank columns beside the text while the box fits the screen with them,
// one when it does not, so a long line loses as little as it can.
int Pad(int content) { return content + 2 + 2 * 2 <= kColumns ? 2 : 1; }

}  // namespace

TextBoxLayout LayOutTextBox(int columns, int lines, const std::vector<Button>& buttons,
                            const Text& title, bool closeIcon) {
  int content = std::max(columns, ButtonRowWidth(buttons));
  TextBoxLayout layout;
  layout.pad = Pad(content);
  layout.width =
      std::min(std::max(content + 2 + 2 * layout.pad, TitleNeed(title, closeIcon)), kColumns);
  layout.height = std::min(lines + kChromeRows, kRows);
  return layout;
}

}  // namespace platform
