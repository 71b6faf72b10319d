#include "editor/record_screen.h"

#include <cstdint>

#include "editor/player_database.h"
#include "platform/console/console.h"
#include "platform/toolkit/dialogs.h"
#include "textout/coded_text.h"
#include "textout/text_helpers.h"

namespace editor {

namespace {

using textout::CommaNumber;
using textout::IntText;

// "`#None" only for an exact 0: negative statistics show as numbers.
Text CountText(std::int32_t value) { return value == 0 ? Text("`#None") : "`$" + IntText(value); }
Text AmountText(std::int32_t value) {
  return value == 0 ? Text("`#None") : "`$" + CommaNumber(value);
}

Text ComposeFieldText(const PlayerRecord& r, char key) {
  switch (key) {
    case '1': return "`!" + r.RealName.Get();
    case '2': return "`$" + r.GameName.Get();
    case '3': return "`@" + IntText(r.PlayerNumber);
    case '4': return CountText(r.VisitsToday);
    case '5': return AmountText(r.MaxHitPoints);
    case '6': return AmountText(r.Strength);
    case '7': return AmountText(r.Defense);
    case '8': return AmountText(r.Charm);
    case '9': return AmountText(r.ForestFights);
    case '0': return AmountText(r.Gems);
    case 'A': return AmountText(r.GoldCoins);
    case 'B': return AmountText(r.WisdomPoints);
    case 'C': return AmountText(r.Adoptions);
    case 'D': return CountText(r.SkillUsePoints);
    case 'E': return CountText(r.SearchesLeft);
    case 'F': return CountText(r.LayPoints);
    case 'G': return r.FairyRescue == 0 ? Text("`0Nope!") : Text("`@Yes! ");
    case 'H': return CountText(r.KidsLost);
    case 'I': return CountText(r.FairyCounter);
    default: return Text();
  }
}

// One row of the form: a label at column 3, and on most rows a second label
// further right. The right-hand label ends the row with a line end.
struct FormRow {
  std::uint8_t row;
  const char* leftLabel;
  char leftKey;
  std::uint8_t rightColumn;  // 0: no second field on this row
  const char* rightLabel;
  char rightKey;
};

// With these labels every value starts at column 22 (left), 58 (right),
// 59 (Player #) or 51 (Gold Coins); the field edits redraw them there.
constexpr FormRow kForm[] = {
    {4, "`#(`%1`#) `!Real Name    `%: ", '1', 0, nullptr, 0},
    {5, "`#(`%2`#) `!MORV Name    `%: ", '2', 45, "`#(`%3`#) `!Player #`%: ", '3'},
    {6, "`#(`%4`#) `!Visits Today `%: ", '4', 38, "`#(`%5`#) `!Max HitPoints `%: ", '5'},
    {7, "`#(`%6`#) `!Strength Pts `%: ", '6', 38, "`#(`%7`#) `!Defense Points`%: ", '7'},
    {8, "`#(`%8`#) `!Charm Points `%: ", '8', 38, "`#(`%9`#) `!Forest Fights `%: ", '9'},
    {9, "`#(`%0`#) `!Gems Found   `%: ", '0', 34, "`#(`%A`#) `!Gold Coins `%: ", 'A'},
    {10, "`#(`%B`#) `!Wisdom Points`%: ", 'B', 38, "`#(`%C`#) `!Kids Adopted  `%: ", 'C'},
    {11, "`#(`%D`#) `!Skill Use Pts`%: ", 'D', 38, "`#(`%E`#) `!Searches Left `%: ", 'E'},
    {12, "`#(`%F`#) `!Lay Points   `%: ", 'F', 38, "`#(`%G`#) `!Fairy Rescue? `%: ", 'G'},
    {13, "`#(`%H`#) `!Kids Lost    `%: ", 'H', 38, "`#(`%I`#) `!Fairy Counter `%: ", 'I'},
};

}  // namespace

Text FieldText(Editor& editor, char key) {
  Text text = ComposeFieldText(editor.EditRecord, key);
  platform::HideCursor(editor.machine);
  return text;
}

Text RecordPositionText(Editor& editor) {
  // Wide arithmetic: the shown number of the last record of a big file is its index + 1.
  const auto shown = static_cast<std::int64_t>(editor.CurrentIndex) + 1;
  const auto count = static_cast<std::int64_t>(RecordCount(editor));
  return "`$" + std::to_string(shown) + " `%of `@" + std::to_string(count);
}

void DrawRecordScreen(Editor& editor) {
  auto& out = editor.out;
  platform::ClearScreen(editor.machine.console);
  textout::WriteCodedCentred(
      out, Text("`%    ** `$MORV Keshal's `0Player Database Editor `!") + kVersionText + " `%**");
  textout::WriteCodedCentred(
      out, "`@    KESHPLAY.DAT `%Record Number:  `$" + RecordPositionText(editor));
  textout::WriteCodedLine(out, " ");

  for (const FormRow& f : kForm) {
    textout::WriteCodedAt(out, 3, f.row, f.leftLabel);
    if (f.rightColumn == 0) {
      textout::WriteCodedLine(out, FieldText(editor, f.leftKey));
      continue;
    }
    textout::WriteCoded(out, FieldText(editor, f.leftKey));
    textout::WriteCodedAt(out, f.rightColumn, f.row, f.rightLabel);
    textout::WriteCodedLine(out, FieldText(editor, f.rightKey));
  }
  textout::WriteCodedLine(out, " ");

  textout::WriteCodedAt(out, 3, 15, "`2(`0S`2) `%Search for Player");
  textout::WriteCodedAt(out, 40, 15, "`2(`0]`2) `%Advance One Record");
  textout::WriteCodedAt(out, 3, 16, "`2(`0[`2) `%Back Up One Record");
  platform::MoveCursor(editor.machine.console, 40, 16);
  textout::WriteCodedLine(out, "`2(`0*`2) `%Reset Player Stats");
  platform::MoveCursor(editor.machine.console, 3, 17);
  textout::WriteCodedLine(out, "`2(`0X`2) `%Delete Current Player");
  textout::BlankLines(out, 1);

  textout::WriteCodedAt(out, 3, 19, "`$    Input key to change, or `%Q `$to quit and save.");
  if (editor.DebugMode) textout::WriteCoded(out, "  `@[Debug Mode] ");
}

}  // namespace editor
