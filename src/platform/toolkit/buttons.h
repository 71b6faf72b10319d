// A row of push buttons: captions with a hot key, one of them focused. The
// focused button is shown in its own colours with a mark on each side, so it
// stands out on a monochrome terminal too.
#pragma once

#include <string_view>
#include <vector>

#include "platform/console/console.h"
#include "platform/console/keyboard.h"
#include "platform/toolkit/dialog_text.h"
#include "platform/toolkit/style.h"

namespace platform {

enum class DialogChoice { Ok, Cancel, Yes, No, Help };

inline constexpr std::string_view kOkCaption = "   ~O~K   ";
inline constexpr std::string_view kCancelCaption = " ~C~ancel ";
inline constexpr std::string_view kYesCaption = "   ~Y~es   ";
inline constexpr std::string_view kNoCaption = "   ~N~o   ";
inline constexpr std::string_view kHelpCaption = "  ~H~elp  ";

struct Button {
  Caption caption;
  DialogChoice choice;
};

struct ButtonRow {
  std::vector<Button> buttons;
  std::vector<int> columns;  // where each caption starts
  int row = 0;
};

Button MakeButton(std::string_view caption, DialogChoice choice);
// The columns the row needs: the captions, the gaps between them and a cell at
// each end for the focus marks.
int ButtonRowWidth(const std::vector<Button>& buttons);
// Centres the row between left and left + width - 1 on the given screen row.
void PlaceButtons(ButtonRow& row, int left, int width, int screenRow);
// focused: the index of the focused button, or -1 when the focus is elsewhere.
void DrawButtons(Console& console, const ButtonRow& row, int focused, const BoxStyle& style);
// The index of the button whose hot key is this key (Alt plus its letter), or -1.
int HotKeyButton(const ButtonRow& row, DosKey key);
// The index of the button whose caption covers the screen cell, or -1.
int ButtonAt(const ButtonRow& row, int column, int screenRow);

}  // namespace platform
