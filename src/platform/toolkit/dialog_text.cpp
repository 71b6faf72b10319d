/*
 * Takes dialog strings apart into lines and captions, and writes text into the console's cells.
 * The drawing routines clip to the screen themselves, so a caller may pass a position partly or
 * wholly outside it.
 */
#include "platform/toolkit/dialog_text.h"

#include <algorithm>

namespace platform {

std::vector<Text> SplitDialogLines(std::string_view text) {
  // Starting with one line means an empty text still gives one empty line, so the result is never
  // empty.
  std::vector<Text> lines(1);
  for (char c : text) {
    if (c == '|') {
      lines.emplace_back();
    } else {
      lines.back().push_back(c);
    }
  }
  return lines;
}

int WidestLine(const std::vector<Text>& lines) {
  std::size_t widest = 0;
  for (const auto& line : lines) widest = std::max(widest, line.size());
  return static_cast<int>(widest);
}

Caption ParseCaption(std::string_view caption) {
  Caption parsed;
  bool inHot = false;
  for (char c : caption) {
    if (c == '~') {
      inHot = !inHot;
      continue;
    }
    // Only the first marked character counts: " ~C~ancel " is shown as " Cancel " with hotIndex 1
    // and the letter C. Later tildes are just removed.
    if (inHot && parsed.hotIndex < 0) {
      parsed.hotIndex = static_cast<int>(parsed.shown.size());
      parsed.hotLetter = UpperChar(c);
    }
    parsed.shown.push_back(c);
  }
  return parsed;
}

int CaptionWidth(const Caption& caption) { return static_cast<int>(caption.shown.size()); }

void PutText(Console& console, int column, int row, std::string_view text, std::uint8_t attribute,
             int width) {
  if (row < 1 || row > kRows) return;
  int count = std::min(static_cast<int>(text.size()), width);
  for (int i = 0; i < count; ++i) {
    int c = column + i;
    if (c > kColumns) break;
    // Characters left of the screen are skipped but keep their places: from column -1, the third
    // character lands in column 1.
    if (c < 1) continue;
    CellAt(console, c, row) =
        Cell{static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]), attribute};
  }
}

void FillCells(Console& console, int column, int row, int count, std::uint8_t ch,
               std::uint8_t attribute) {
  if (row < 1 || row > kRows) return;
  // The end is reckoned from the column as given, so 5 cells from column -1 fill only columns 1 to
  // 3.
  for (int c = std::max(column, 1); c < column + count && c <= kColumns; ++c) {
    CellAt(console, c, row) = Cell{ch, attribute};
  }
}

void PutCaption(Console& console, int column, int row, const Caption& caption,
                std::uint8_t attribute, std::uint8_t hotAttribute) {
  PutText(console, column, row, caption.shown, attribute, CaptionWidth(caption));
  if (caption.hotIndex >= 0) {
    int c = column + caption.hotIndex;
    if (row >= 1 && row <= kRows && c >= 1 && c <= kColumns)
      CellAt(console, c, row).attribute = hotAttribute;
  }
}

}  // namespace platform
