/*
 * Edits, scrolls and draws a one-line text. EditField hands each key to the helper for its kind,
 * then calls KeepCursorInView, so the helpers need not care about scrolling; ClickField and
 * SetFieldText end the same way. Code that changes the text or cursor must keep to this, since
 * DrawField trusts the offset it finds. The field's screen position is left for the caller to set.
 */
#include "platform/toolkit/entry_field.h"

#include <algorithm>

#include "platform/toolkit/dialog_text.h"

namespace platform {

namespace {

constexpr std::uint8_t kHiddenLeft = 0x11;
constexpr std::uint8_t kHiddenRight = 0x10;

int Length(const EntryField& field) { return static_cast<int>(field.text.size()); }

// Keeps the cursor's cell in view and as much text as fits shown. A full field
// no wider than its view never scrolls: the cursor then rests on the last cell.
void KeepCursorInView(EntryField& field) {
  if (field.cursor < field.offset) field.offset = field.cursor;
  // In a view of 10, a cursor at 25 gives offset 16, which puts it on the last cell.
  if (field.cursor - field.offset > field.width - 1) field.offset = field.cursor - field.width + 1;
  // The + 1 leaves room for the cursor after the text, unless the field is full. With width 10 and
  // maxLen 20, a text of 12 may scroll to 3, and a full one only to 10.
  int lastOffset = std::max(0, std::min(Length(field) + 1, field.maxLen) - field.width);
  field.offset = std::clamp(field.offset, 0, lastOffset);
}

// The readline habits: Ctrl-A to the start, Ctrl-E to the end, Ctrl-U empties.
constexpr std::uint8_t kCtrlA = 1;
constexpr std::uint8_t kCtrlE = 5;
constexpr std::uint8_t kCtrlU = 21;

bool IsTypedCharacter(DosKey key) { return key.ch >= 32 && key.ch != 127; }

void Empty(EntryField& field) {
  field.text.clear();
  field.cursor = 0;
  field.offset = 0;
}

char Typed(const EntryField& field, std::uint8_t ch) {
  return field.upper ? UpperChar(static_cast<char>(ch)) : static_cast<char>(ch);
}

// A selected text is replaced by what is typed.
FieldEdit TypeCharacter(EntryField& field, std::uint8_t ch) {
  if (field.selected) Empty(field);
  field.selected = false;
  auto at = static_cast<std::size_t>(field.cursor);
  // Overtyping keeps the length, so it works in a full field too. At the end of the text there is
  // nothing to replace, and the character is inserted below.
  if (!field.insert && field.cursor < Length(field)) {
    field.text[at] = Typed(field, ch);
    ++field.cursor;
    return FieldEdit::Done;
  }
  if (Length(field) >= field.maxLen) return field.insert ? FieldEdit::Full : FieldEdit::Done;
  field.text.insert(at, 1, Typed(field, ch));
  ++field.cursor;
  return FieldEdit::Done;
}

// A key the field does not know returns before the selection is ended, so it leaves the field
// untouched.
FieldEdit EditExtended(EntryField& field, std::uint8_t scanCode) {
  switch (scanCode) {
    case scan::Left:
      if (field.cursor > 0) --field.cursor;
      break;
    case scan::Right:
      if (field.cursor < Length(field)) ++field.cursor;
      break;
    case scan::Home: field.cursor = 0; break;
    case scan::End: field.cursor = Length(field); break;
    case scan::Del:
      if (field.cursor < Length(field)) field.text.erase(static_cast<std::size_t>(field.cursor), 1);
      break;
    case scan::Ins: field.insert = !field.insert; break;
    default: return FieldEdit::NotMine;
  }
  field.selected = false;
  return FieldEdit::Done;
}

FieldEdit EditControl(EntryField& field, std::uint8_t ch) {
  switch (ch) {
    case key::Backspace:
      // With the initial text still selected, this takes off only its last character, not the
      // whole text.
      if (field.cursor > 0) {
        field.text.erase(static_cast<std::size_t>(field.cursor - 1), 1);
        --field.cursor;
      }
      break;
    case kCtrlA: field.cursor = 0; break;
    case kCtrlE: field.cursor = Length(field); break;
    case kCtrlU: Empty(field); break;
    default: return FieldEdit::NotMine;
  }
  field.selected = false;
  return FieldEdit::Done;
}

// A paste is text: its printable characters go in as typed, and nothing else
// of it acts (a pasted line end must not accept the dialog).
FieldEdit EditPasted(EntryField& field, DosKey key) {
  if (!IsTypedCharacter(key)) return FieldEdit::Done;
  return TypeCharacter(field, key.ch);
}

}  // namespace

EntryField MakeEntryField(const Text& initial, int maxLen, int width, bool upper) {
  EntryField field;
  field.maxLen = std::clamp(maxLen, 1, static_cast<int>(kTextMax));
  field.width = std::clamp(width, 1, field.maxLen);
  field.upper = upper;
  // The limits must be set first, since this call cuts to maxLen and scrolls by width. It also
  // clears the selection, so that is set after it.
  SetFieldText(field, initial);
  field.selected = !field.text.empty();
  return field;
}

void SetFieldText(EntryField& field, const Text& text) {
  // The text is stored as given: upper applies to typed and pasted characters only.
  field.text = Cut(text, static_cast<std::size_t>(field.maxLen));
  field.cursor = Length(field);
  field.selected = false;
  KeepCursorInView(field);
}

FieldEdit EditField(EntryField& field, DosKey key) {
  FieldEdit result;
  if (key.kind == KeyKind::Click) return FieldEdit::NotMine;
  // Tested before the character is looked at, or a pasted control byte would act as its key.
  if (key.kind == KeyKind::Pasted) {
    result = EditPasted(field, key);
  } else if (key.ch == 0) {
    result = EditExtended(field, key.scan);
  } else if (IsTypedCharacter(key)) {
    result = TypeCharacter(field, key.ch);
  } else {
    result = EditControl(field, key.ch);
  }
  KeepCursorInView(field);
  return result;
}

bool ClickField(EntryField& field, int column, int row) {
  if (row != field.row || column < field.column || column >= field.column + field.width) {
    return false;
  }
  // With offset 16, a click on the fourth cell puts the cursor at 19; a click beyond the text puts
  // it at the end.
  field.cursor = std::min(field.offset + (column - field.column), Length(field));
  field.selected = false;
  KeepCursorInView(field);
  return true;
}

void DrawField(Console& console, const EntryField& field, const BoxStyle& style, bool focused) {
  FillCells(console, field.column, field.row, field.width, ' ', style.field);
  std::string_view shown(field.text);
  // substr throws when its start lies past the end, hence the cap.
  shown = shown.substr(std::min(static_cast<std::size_t>(field.offset), shown.size()));
  PutText(console, field.column, field.row, shown, field.selected ? style.selection : style.field,
          field.width);
  bool hiddenLeft = field.offset > 0;
  bool hiddenRight = Length(field) > field.offset + field.width;
  // The marks stand just outside the field, so the layout must keep one cell free on each side. A
  // blank is written when nothing is hidden, to wipe an old mark.
  FillCells(console, field.column - 1, field.row, 1, hiddenLeft ? kHiddenLeft : ' ', style.marker);
  FillCells(console, field.column + field.width, field.row, 1, hiddenRight ? kHiddenRight : ' ',
            style.marker);
  if (focused) {
    // In a full field the cursor may stand one past the view: at 20 with offset 10 and width 10 it
    // is held on the last cell, 9.
    console.column = field.column + std::min(field.cursor - field.offset, field.width - 1);
    console.row = field.row;
    console.cursorShape = field.insert ? CursorShape::Underline : CursorShape::Block;
    console.cursorVisible = true;
  } else {
    // This hides the console's one cursor, so where several fields are drawn the focused one must
    // come last.
    console.cursorVisible = false;
  }
}

}  // namespace platform
