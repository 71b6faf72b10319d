/*
 * Draws the record form and tells which command a clicked cell stands for, both from the same
 * field table and legend, so a moved label moves its click area too. Field values come from the
 * edit record in memory, so changes not yet written show as well, while the record count is asked
 * of the database. Drawing runs from clearing through header, fields and legend to the prompt, and
 * each value starts where its label left the cursor.
 */
#include "editor/record_screen.h"

#include <cstdint>
#include <span>

#include "editor/field_table.h"
#include "editor/player_database.h"
#include "platform/console/console.h"
#include "platform/toolkit/dialogs.h"
#include "textout/coded_text.h"
#include "textout/text_helpers.h"

namespace editor {

namespace {

using textout::CommaNumber;
using textout::IntText;

// The command legend below the fields; an entry that ends its row ends it
// with a line end.
struct LegendEntry {
  char key;
  std::uint8_t column;
  std::uint8_t row;
  const char* text;
  bool endsLine;
};
constexpr LegendEntry kLegend[] = {
    {'S', 3, 15, "`2(`0S`2) `%Search for Player", false},
    {']', 40, 15, "`2(`0]`2) `%Advance One Record", false},
    {'[', 3, 16, "`2(`0[`2) `%Back Up One Record", false},
    {'*', 40, 16, "`2(`0*`2) `%Reset Player Stats", true},
    {'X', 3, 17, "`2(`0X`2) `%Delete Current Player", true},
};

// "`#None" only for an exact 0: negative statistics show as numbers.
Text CountText(std::int32_t value) { return value == 0 ? Text("`#None") : "`$" + IntText(value); }
Text AmountText(std::int32_t value) {
  return value == 0 ? Text("`#None") : "`$" + CommaNumber(value);
}

Text ComposeFieldText(const PlayerRecord& r, const FieldRow& field) {
  switch (field.shown) {
    case FieldShown::Name: return field.nameColour + FieldTextValue(r, field);
    case FieldShown::PlayerNumber: return "`@" + IntText(FieldNumber(r, field));
    case FieldShown::Count: return CountText(FieldNumber(r, field));
    case FieldShown::Amount: return AmountText(FieldNumber(r, field));
    // Both answers are five characters after the colour code, so either one fully covers the other
    // in the same place.
    case FieldShown::YesNo: return FieldNumber(r, field) == 0 ? Text("`0Nope!") : Text("`@Yes! ");
  }
  // Reached only when the shown kind is none of the cases above; the field then displays as empty.
  return Text();
}

// A null row, from a key that no field has, gives an empty text; the cursor is hidden in that case
// too.
Text FieldTextOf(Editor& editor, const FieldRow* field) {
  Text text = field ? ComposeFieldText(editor.EditRecord, *field) : Text();
  platform::HideCursor(editor.machine);
  return text;
}

}  // namespace

Text FieldText(Editor& editor, char key) { return FieldTextOf(editor, FindFieldRow(key)); }

Text RecordPositionText(Editor& editor) {
  // Wide arithmetic: the shown number of the last record of a big file is its index + 1.
  const auto shown = static_cast<std::int64_t>(editor.CurrentIndex) + 1;
  const auto count = static_cast<std::int64_t>(RecordCount(editor));
  return "`$" + std::to_string(shown) + " `%of `@" + std::to_string(count);
}

void DrawRecordScreen(Editor& editor) {
  auto& out = editor.out;
  // Clearing also puts the cursor at column 1, row 1, and the header lines, which carry no
  // position of their own, rely on that.
  platform::ClearScreen(editor.machine.console);
  textout::WriteCodedCentred(
      out, Text("`%    ** `$MORV Keshal's `0Player Database Editor `!") + kVersionText + " `%**");
  textout::WriteCodedCentred(
      out, "`@    KESHPLAY.DAT `%Record Number:  `$" + RecordPositionText(editor));
  textout::WriteCodedLine(out, " ");

  const std::span<const FieldRow> fields = FieldTable();
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const FieldRow& field = fields[i];
    textout::WriteCodedAt(out, field.label.column, field.label.row, field.label.text);
    // The last field of a screen row ends it with a line end.
    const bool endsRow = i + 1 == fields.size() || fields[i + 1].label.row != field.label.row;
    if (endsRow) {
      textout::WriteCodedLine(out, FieldTextOf(editor, &field));
    } else {
      textout::WriteCoded(out, FieldTextOf(editor, &field));
    }
  }
  textout::WriteCodedLine(out, " ");

  for (const LegendEntry& entry : kLegend) {
    if (entry.endsLine) {
      // The line-ending write takes no position, so the cursor has to be placed first.
      platform::MoveCursor(editor.machine.console, entry.column, entry.row);
      textout::WriteCodedLine(out, entry.text);
    } else {
      textout::WriteCodedAt(out, entry.column, entry.row, entry.text);
    }
  }
  textout::BlankLines(out, 1);

  textout::WriteCodedAt(out, 3, 19, "`$    Input key to change, or `%Q `$to quit and save.");
  if (editor.DebugMode) textout::WriteCoded(out, "  `@[Debug Mode] ");
}

// The rightmost place that starts at or left of the click wins. Of the legend's row 15, column 45
// passes both 'S' at 3 and ']' at 40 and gives ']'; column 39 gives 'S'. A click left of the first
// place, or on a row without one, gives nullopt.
std::optional<char> RecordScreenKeyAt(int column, int row) {
  // A place's line reaches from its column to the next place's on the row.
  std::optional<char> key;
  int from = 0;
  const auto consider = [&](int placeColumn, int placeRow, char placeKey) {
    // The strict comparison with the best start so far makes the result independent of table
    // order; if two places shared a start, the first considered would win, fields before legend.
    if (placeRow == row && placeColumn <= column && placeColumn > from) {
      from = placeColumn;
      key = placeKey;
    }
  };
  for (const FieldRow& field : FieldTable()) {
    consider(field.label.column, field.label.row, field.key);
  }
  for (const LegendEntry& entry : kLegend) consider(entry.column, entry.row, entry.key);
  return key;
}

}  // namespace editor
