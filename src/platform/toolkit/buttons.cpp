/*
 * Lays out a row of buttons, draws it and finds the button a click or key means. PlaceButtons
 * stores the column where each caption starts, and DrawButtons and ButtonAt read it by the
 * button's index, so it must run before them and again whenever the buttons change.
 */
#include "platform/toolkit/buttons.h"

namespace platform {

namespace {

constexpr int kGap = 2;
constexpr std::uint8_t kMarkLeft = 0x10;   // a triangle pointing right, at the button
constexpr std::uint8_t kMarkRight = 0x11;  // and one pointing left

}  // namespace

Button MakeButton(std::string_view caption, DialogChoice choice) {
  return Button{ParseCaption(caption), choice};
}

int ButtonRowWidth(const std::vector<Button>& buttons) {
  if (buttons.empty()) return 0;
  // The 2 is one mark cell at each end; inner marks stand in the gaps. Two captions of 8 need 2 +
  // 2 + 16 = 20 columns.
  int width = 2 + kGap * (static_cast<int>(buttons.size()) - 1);
  for (const auto& b : buttons) width += CaptionWidth(b.caption);
  return width;
}

void PlaceButtons(ButtonRow& row, int left, int width, int screenRow) {
  row.row = screenRow;
  row.columns.clear();
  // The last + 1 steps over the left mark's cell, so the column is that of the caption itself.
  int column = left + (width - ButtonRowWidth(row.buttons)) / 2 + 1;
  for (const auto& b : row.buttons) {
    row.columns.push_back(column);
    column += CaptionWidth(b.caption) + kGap;
  }
}

void DrawButtons(Console& console, const ButtonRow& row, int focused, const BoxStyle& style) {
  for (std::size_t i = 0; i < row.buttons.size(); ++i) {
    const Caption& caption = row.buttons[i].caption;
    int column = row.columns[i];
    bool isFocused = static_cast<int>(i) == focused;
    std::uint8_t left = isFocused ? kMarkLeft : ' ';
    std::uint8_t right = isFocused ? kMarkRight : ' ';
    // Both mark cells are written for unfocused buttons too, as blanks, which wipes the marks when
    // the focus moves on.
    FillCells(console, column - 1, row.row, 1, left, style.marker);
    FillCells(console, column + CaptionWidth(caption), row.row, 1, right, style.marker);
    if (isFocused) {
      PutCaption(console, column, row.row, caption, style.focusButton, style.focusHot);
    } else {
      PutCaption(console, column, row.row, caption, style.button, style.buttonHot);
    }
  }
}

int ButtonAt(const ButtonRow& row, int column, int screenRow) {
  if (screenRow != row.row) return -1;
  for (std::size_t i = 0; i < row.buttons.size(); ++i) {
    const int first = row.columns[i];
    if (column >= first && column < first + CaptionWidth(row.buttons[i].caption)) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

int HotKeyButton(const ButtonRow& row, DosKey key) {
  // Only a key without a character can be Alt plus a letter; a plain typed letter chooses nothing.
  if (key.kind != KeyKind::Typed || key.ch != 0) return -1;
  auto letter = LetterOfAltScan(key.scan);
  if (!letter) return -1;
  for (std::size_t i = 0; i < row.buttons.size(); ++i) {
    if (row.buttons[i].caption.hotLetter == *letter) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace platform
