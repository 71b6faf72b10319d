// The one-line entry field of the prompts. It holds at most maxLen characters
// and shows `width` of them, scrolling to keep the cursor in view; a mark in
// the cell before or after the field tells that text is hidden on that side.
// Insert mode is the default; Ins toggles overtype. A field opened with text
// starts with it selected: the first character typed or pasted replaces it.
#pragma once

#include <cstdint>

#include "platform/console/console.h"
#include "platform/console/keyboard.h"
#include "platform/text.h"
#include "platform/toolkit/style.h"

namespace platform {

struct EntryField {
  Text text;
  int maxLen = 1;
  int width = 1;
  int cursor = 0;  // 0..text.size(): the place the next character goes
  int offset = 0;  // the first character shown
  bool insert = true;
  bool upper = false;     // typed letters a-z are stored as capitals
  bool selected = false;  // the whole text is selected
  int column = 1;         // screen cell of the field's first column
  int row = 1;
};

// The field starts with `initial` (cut to maxLen) selected, the cursor after its end.
EntryField MakeEntryField(const Text& initial, int maxLen, int width, bool upper);

enum class FieldEdit {
  Done,     // the key was an editing key (it may have changed nothing)
  Full,     // a character was typed into a full field in insert mode
  NotMine,  // not an editing key: the dialog handles it
};

// Left, Right, Home, End, Backspace, Del, Ins, Ctrl-A (start), Ctrl-E (end),
// Ctrl-U (empties the field) and typed characters. The editing keys end a
// selection and act in place. Pasted characters are typed characters, save
// that line ends and other control bytes in a paste are dropped.
FieldEdit EditField(EntryField& field, DosKey key);

// A click on the field's cell puts the cursor there, ending a selection;
// false for a cell outside the field.
bool ClickField(EntryField& field, int column, int row);

// Sets the whole text, not selected, the cursor after its end (the spin of
// number fields).
void SetFieldText(EntryField& field, const Text& text);

// The field's cells and its two scroll marks, a selected text in the style's
// selection look. When focused, the cursor is shown in the field: an
// underline in insert mode, a block in overtype.
void DrawField(Console& console, const EntryField& field, const BoxStyle& style, bool focused);

}  // namespace platform
