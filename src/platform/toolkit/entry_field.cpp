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
  if (field.cursor - field.offset > field.width - 1) field.offset = field.cursor - field.width + 1;
  int lastOffset = std::max(0, std::min(Length(field) + 1, field.maxLen) - field.width);
  field.offset = std::clamp(field.offset, 0, lastOffset);
}

bool IsTypedCharacter(DosKey key) { return key.ch >= 32 && key.ch != 127; }

char Typed(const EntryField& field, std::uint8_t ch) {
  return field.upper ? UpperChar(static_cast<char>(ch)) : static_cast<char>(ch);
}

FieldEdit TypeCharacter(EntryField& field, std::uint8_t ch) {
  auto at = static_cast<std::size_t>(field.cursor);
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

FieldEdit EditExtended(EntryField& field, std::uint8_t scanCode) {
  switch (scanCode) {
    case scan::Left:
      if (field.cursor > 0) --field.cursor;
      return FieldEdit::Done;
    case scan::Right:
      if (field.cursor < Length(field)) ++field.cursor;
      return FieldEdit::Done;
    case scan::Home: field.cursor = 0; return FieldEdit::Done;
    case scan::End: field.cursor = Length(field); return FieldEdit::Done;
    case scan::Del:
      if (field.cursor < Length(field)) field.text.erase(static_cast<std::size_t>(field.cursor), 1);
      return FieldEdit::Done;
    case scan::Ins: field.insert = !field.insert; return FieldEdit::Done;
    default: return FieldEdit::NotMine;
  }
}

}  // namespace

EntryField MakeEntryField(const Text& initial, int maxLen, int width, bool upper) {
  EntryField field;
  field.maxLen = std::clamp(maxLen, 1, static_cast<int>(kTextMax));
  field.width = std::clamp(width, 1, field.maxLen);
  field.upper = upper;
  SetFieldText(field, initial);
  return field;
}

void SetFieldText(EntryField& field, const Text& text) {
  field.text = Cut(text, static_cast<std::size_t>(field.maxLen));
  field.cursor = Length(field);
  KeepCursorInView(field);
}

FieldEdit EditField(EntryField& field, DosKey key) {
  FieldEdit result;
  if (key.ch == 0) {
    result = EditExtended(field, key.scan);
  } else if (key.ch == key::Backspace) {
    if (field.cursor > 0) {
      field.text.erase(static_cast<std::size_t>(field.cursor - 1), 1);
      --field.cursor;
    }
    result = FieldEdit::Done;
  } else if (IsTypedCharacter(key)) {
    result = TypeCharacter(field, key.ch);
  } else {
    result = FieldEdit::NotMine;
  }
  KeepCursorInView(field);
  return result;
}

void DrawField(Console& console, const EntryField& field, const BoxStyle& style, bool focused) {
  FillCells(console, field.column, field.row, field.width, ' ', style.field);
  std::string_view shown(field.text);
  shown = shown.substr(std::min(static_cast<std::size_t>(field.offset), shown.size()));
  PutText(console, field.column, field.row, shown, style.field, field.width);
  bool hiddenLeft = field.offset > 0;
  bool hiddenRight = Length(field) > field.offset + field.width;
  FillCells(console, field.column - 1, field.row, 1, hiddenLeft ? kHiddenLeft : ' ', style.marker);
  FillCells(console, field.column + field.width, field.row, 1, hiddenRight ? kHiddenRight : ' ',
            style.marker);
  if (focused) {
    console.column = field.column + std::min(field.cursor - field.offset, field.width - 1);
    console.row = field.row;
    console.cursorShape = field.insert ? CursorShape::Underline : CursorShape::Block;
    console.cursorVisible = true;
  } else {
    console.cursorVisible = false;
  }
}

}  // namespace platform
