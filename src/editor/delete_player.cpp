/*
 * Marks a record as deleted by overwriting its fields, and recognises that mark again.
 * DeleteCommand shows the notices and lets only debug mode through to DeletePlayer, which asks,
 * marks the edit record and writes it. MarkDeleted and IsMarkedDeleted must agree on every field,
 * or a record just marked would not be seen as deleted.
 */
#include "editor/delete_player.h"

#include <string_view>

#include "editor/field_table.h"
#include "editor/player_database.h"
#include "editor/record_screen.h"
#include "platform/toolkit/dialogs.h"
#include "textout/coded_text.h"
#include "textout/strip_codes.h"

namespace editor {

namespace {

constexpr const char* kDeletedRealName = "X";
constexpr const char* kDeletedGameName = "* DELETED *";

}  // namespace

// Only the names' lengths and characters change: the bytes behind the new
// lengths stay as they were.
void MarkDeleted(PlayerRecord& r) {
  r.RealName.Set(kDeletedRealName);
  r.GameName.Set(kDeletedGameName);
  for (const FieldRow& field : FieldTable()) {
    if (!IsTextField(field)) StoreFieldNumber(r, field, 0);
  }
  // Must follow the loop, which has just set this field to 0 along with the other numbers.
  r.PlayerNumber = kResetPlayerNumber;
}

// Every field has to match: a player who merely uses both names, but has one other number above 0,
// is not taken as deleted.
bool IsMarkedDeleted(const PlayerRecord& r) {
  if (r.RealName.Get() != kDeletedRealName || r.GameName.Get() != kDeletedGameName) return false;
  for (const FieldRow& field : FieldTable()) {
    if (IsTextField(field)) continue;
    // The string_view makes this a comparison of characters, not of pointers.
    const std::int32_t expected =
        field.codeName == std::string_view("PlayerNumber") ? kResetPlayerNumber : 0;
    if (FieldNumber(r, field) != expected) return false;
  }
  return true;
}

// Does not look at DebugMode itself, so a caller has to check it first, as DeleteCommand does.
void DeletePlayer(Editor& editor) {
  const PlayerRecord& r = editor.EditRecord;
  // Built before the marking, because r refers to the edit record and its names are about to be
  // replaced.
  Text question =
      platform::Cut("Are you sure you want to delete the player :|" + r.GameName.Get() +
                    " known as " + textout::StripCodes(editor.out, r.RealName.Get()) + "?");
  // Keys typed during the seven seconds of notices were not typed at this
  // question: an impatient Enter must not answer it unseen.
  platform::DropTypeAhead(editor.machine);
  // Any answer but 1 returns with the record and the file unchanged.
  if (platform::AskYesNo(editor.machine, " Warning Zandrel! Player Deletion! ", question) != 1) {
    return;
  }
  MarkDeleted(editor.EditRecord);
  WriteCurrentRecord(editor, "screen-delete");
  platform::ShowMessage(editor.machine, " Record Deletion: ", kRecordDeletionNote);
  DrawRecordScreen(editor);
}

void DeleteCommand(Editor& editor) {
  platform::MoveCursor(editor.machine.console, 1, 21);
  textout::WriteCodedLine(editor.out, Text(70, ' '));
  textout::WriteCodedLine(editor.out,
                          "  `0The `@Delete Player Record `0option is only usable when `$PLYEDIT ");
  textout::WriteCodedLine(editor.out,
                          "  `0is executed in `%Debug Mode, `0using the `!/Debug `0parameter. ");
  textout::WriteCodedLine(editor.out,
                          "  `!This option should only be used to deal with `@cheating players. ");
  platform::Pause(editor.machine, 4000);
  if (editor.DebugMode) {
    textout::BlankLines(editor.out, 1);
    textout::WriteCodedLine(editor.out,
                            "  `0Usage of `!/DEBUG `0parameter was detected, so user is allowed ");
    textout::WriteCodedLine(
        editor.out, "  `0to `#Delete this Record.  `0Do this only if absolutely necessary! ");
    platform::Pause(editor.machine, 3000);
    DeletePlayer(editor);
  }
  // Clears the notices in every case, including outside debug mode and after a declined question,
  // where DeletePlayer returns without redrawing.
  DrawRecordScreen(editor);
}

}  // namespace editor
