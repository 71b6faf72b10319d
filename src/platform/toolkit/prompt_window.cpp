#include "platform/toolkit/prompt_window.h"

#include <algorithm>
#include <vector>

#include "platform/toolkit/box.h"
#include "platform/toolkit/box_layout.h"
#include "platform/toolkit/buttons.h"
#include "platform/toolkit/dialog_text.h"
#include "platform/toolkit/entry_field.h"
#include "platform/toolkit/focus.h"
#include "platform/toolkit/message_box.h"

namespace platform {

namespace {

constexpr int kSpinColumns = 2;
constexpr std::string_view kSpinArrows = "\x18\x19";

const Text kFieldFullText =
    "The field is full. Press Ins to change to overtype|mode or delete some characters.";

std::vector<Button> PromptButtons(const Machine& machine) {
  std::vector<Button> buttons{MakeButton(kOkCaption, DialogChoice::Ok),
                              MakeButton(kCancelCaption, DialogChoice::Cancel)};
  if (machine.dialogs.helpButton) buttons.push_back(MakeButton(kHelpCaption, DialogChoice::Help));
  return buttons;
}

bool IsKey(DosKey key, std::uint8_t scanCode) { return key == Extended(scanCode); }

}  // namespace

std::optional<Text> RunPrompt(Machine& machine, const PromptSetup& setup) {
  Console& console = machine.console;
  const BoxStyle& style = kWindowStyle;
  EntryField field = MakeEntryField(setup.initial, setup.maxLen, setup.width, setup.upper);

  std::vector<Text> lines = SplitDialogLines(setup.prompt);
  // Too many lines lose those before the last: the field stands beside the last one.
  if (static_cast<int>(lines.size()) > kMostLines) {
    lines.erase(lines.begin() + (kMostLines - 1), lines.end() - 1);
  }
  // A scroll-mark cell on each side of the field, then the spin arrows.
  int fieldPart = field.width + 2 + (setup.step ? kSpinColumns : 0);
  ButtonRow row;
  row.buttons = PromptButtons(machine);
  int columns = static_cast<int>(lines.back().size()) + fieldPart;
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    columns = std::max(columns, static_cast<int>(lines[i].size()));
  }
  TextBoxLayout layout = LayOutTextBox(columns, static_cast<int>(lines.size()), row.buttons,
                                       setup.title, machine.dialogs.closeIcon);

  DialogBox box =
      OpenDialogBox(machine, setup.x, setup.y, layout.width, layout.height, setup.title, style);
  int textLeft = TextLeft(box, layout);
  int textWidth = TextWidth(box, layout);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    int room = i + 1 < lines.size() ? textWidth : std::max(0, textWidth - fieldPart);
    PutText(console, textLeft, TextRow(box, static_cast<int>(i)), lines[i], style.body, room);
  }
  // The field stands right after the last prompt line, so a cut prompt keeps it whole.
  int lastRoom = std::max(0, textWidth - fieldPart);
  field.row = TextRow(box, static_cast<int>(lines.size()) - 1);
  field.column = textLeft + std::min(static_cast<int>(lines.back().size()), lastRoom) + 1;
  if (setup.step) {
    PutText(console, field.column + field.width + 1, field.row, kSpinArrows, style.marker,
            kSpinColumns);
  }
  PlaceButtons(row, InnerLeft(box), InnerWidth(box), ButtonsRow(box));

  int buttonCount = static_cast<int>(row.buttons.size());
  int items = 1 + buttonCount;  // the field, then the buttons
  int focus = 0;
  // A paste that met a full field: the rest of it is dropped, so one paste
  // never opens a row of refusals.
  std::uint8_t refusedPaste = 0;
  std::optional<Text> result;
  for (;;) {
    DrawField(console, field, style, focus == 0);
    DrawButtons(console, row, focus - 1, style);
    DosKey key = ReadKey(machine);

    std::optional<DialogChoice> chosen;
    if (key.kind == KeyKind::Click) {
      if (ClickField(field, key.column, key.row)) {
        focus = 0;
      } else if (int clicked = ButtonAt(row, key.column, key.row); clicked >= 0) {
        chosen = row.buttons[static_cast<std::size_t>(clicked)].choice;
      }
    } else if (key.kind == KeyKind::Pasted) {
      // A paste is text for the field and nothing for the buttons.
      if (focus == 0 && key.paste != refusedPaste && EditField(field, key) == FieldEdit::Full) {
        refusedPaste = key.paste;
        ShowRefusal(machine, " Field Full ", kFieldFullText);
      }
    } else if (key == Char(key::Esc) || IsCloseKey(machine, key)) {
      break;
    } else if (int hot = HotKeyButton(row, key); hot >= 0) {
      chosen = row.buttons[static_cast<std::size_t>(hot)].choice;
    } else if (key == Char(key::Enter)) {
      chosen =
          focus == 0 ? DialogChoice::Ok : row.buttons[static_cast<std::size_t>(focus - 1)].choice;
    } else if (setup.step && (IsKey(key, scan::AltUp) || IsKey(key, scan::AltDown))) {
      if (auto stepped = setup.step(field.text, IsKey(key, scan::AltUp) ? 1 : -1)) {
        SetFieldText(field, *stepped);
      }
      field.selected = false;
    } else if (int tab = TabStep(key); tab != 0) {
      focus = StepFocus(focus, tab, items);
    } else if (focus == 0) {
      if (EditField(field, key) == FieldEdit::Full) {
        ShowRefusal(machine, " Field Full ", kFieldFullText);
      }
    } else if (int arrow = ArrowStep(key); arrow != 0) {
      // The arrows go round the buttons only; in the field they move the cursor.
      focus = 1 + StepFocus(focus - 1, arrow, buttonCount);
    }

    if (chosen == DialogChoice::Ok) {
      if (!setup.accept || setup.accept(machine, field.text)) {
        result = field.text;
        break;
      }
      focus = 0;
    } else if (chosen == DialogChoice::Cancel) {
      break;
    } else if (chosen == DialogChoice::Help) {
      ShowMessage(machine, " Help ", setup.helpText);
    }
  }
  CloseDialogBox(machine, box);
  return result;
}

}  // namespace platform
