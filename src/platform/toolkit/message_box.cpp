/*
 * Runs a modal box of text and buttons and returns the answer. RunMessageBox measures the lines
 * and buttons, opens a box of that size, and reads keys until one settles the choice; every answer
 * leaves through the end of the loop, so the box is closed on the way out. The functions after it
 * only choose the buttons, the style and the answer Esc gives.
 */
#include "platform/toolkit/message_box.h"

#include <algorithm>

#include "platform/toolkit/box.h"
#include "platform/toolkit/box_layout.h"
#include "platform/toolkit/dialog_text.h"
#include "platform/toolkit/focus.h"

namespace platform {

DialogChoice RunMessageBox(Machine& machine, const Text& title, const Text& text,
                           const std::vector<Button>& buttons, int initialFocus,
                           DialogChoice escape, const BoxStyle& style) {
  std::vector<Text> lines = SplitDialogLines(text);
  // Lines beyond the 20 that fit are dropped, so the button row stays on the screen.
  if (static_cast<int>(lines.size()) > kMostLines) lines.resize(kMostLines);
  ButtonRow row;
  row.buttons = buttons;
  TextBoxLayout layout = LayOutTextBox(WidestLine(lines), static_cast<int>(lines.size()),
                                       row.buttons, title, machine.dialogs.closeIcon);

  DialogBox box = OpenDialogBox(machine, 0, 0, layout.width, layout.height, title, style);
  Console& console = machine.console;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    PutText(console, TextLeft(box, layout), TextRow(box, static_cast<int>(i)), lines[i], style.body,
            TextWidth(box, layout));
  }
  PlaceButtons(row, InnerLeft(box), InnerWidth(box), ButtonsRow(box));

  int count = static_cast<int>(row.buttons.size());
  // There must be at least one button: with none, the upper bound would be -1 and there would be
  // nothing to focus.
  int focus = std::clamp(initialFocus, 0, count - 1);
  // Esc and the close key just break out of the loop, so their answer is set beforehand.
  DialogChoice choice = escape;
  for (;;) {
    // Drawn anew before each key, so the marks and colours follow the focus.
    DrawButtons(console, row, focus, style);
    DosKey key = ReadKey(machine);
    // A paste answers nothing; a click answers only on a button.
    if (key.kind == KeyKind::Pasted) continue;
    if (key.kind == KeyKind::Click) {
      const int clicked = ButtonAt(row, key.column, key.row);
      if (clicked < 0) continue;
      choice = row.buttons[static_cast<std::size_t>(clicked)].choice;
      break;
    }
    if (key == Char(key::Esc) || IsCloseKey(machine, key)) break;
    if (key == Char(key::Enter)) {
      choice = row.buttons[static_cast<std::size_t>(focus)].choice;
      break;
    }
    // Index 0 is a button too, so only a negative result means no hot key.
    if (int hot = HotKeyButton(row, key); hot >= 0) {
      choice = row.buttons[static_cast<std::size_t>(hot)].choice;
      break;
    }
    // Only buttons take the focus here, so the arrows step like Tab and Shift+Tab.
    int step = TabStep(key) != 0 ? TabStep(key) : ArrowStep(key);
    if (step != 0) focus = StepFocus(focus, step, count);
  }
  CloseDialogBox(machine, box);
  return choice;
}

// Each way out of the box gives Ok, so the result is not needed.
void ShowRefusal(Machine& machine, const Text& title, const Text& text) {
  RunMessageBox(machine, title, text, {MakeButton(kOkCaption, DialogChoice::Ok)}, 0,
                DialogChoice::Ok, kErrorStyle);
}

void ShowMessage(Machine& machine, const Text& title, const Text& text) {
  RunMessageBox(machine, title, text, {MakeButton(kOkCaption, DialogChoice::Ok)}, 0,
                DialogChoice::Ok, kWindowStyle);
}

// Gives 1 for Yes and 2 for No, Esc or the close key. Yes has the focus at first, so Enter alone
// answers 1.
int AskYesNo(Machine& machine, const Text& title, const Text& text) {
  DialogChoice choice = RunMessageBox(
      machine, title, text,
      {MakeButton(kYesCaption, DialogChoice::Yes), MakeButton(kNoCaption, DialogChoice::No)}, 0,
      DialogChoice::No, kWindowStyle);
  return choice == DialogChoice::Yes ? 1 : 2;
}

}  // namespace platform
