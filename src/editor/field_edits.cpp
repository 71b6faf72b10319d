#include "editor/field_edits.h"

#include "editor/field_table.h"
#include "editor/player_database.h"
#include "editor/record_screen.h"
#include "platform/console/console.h"
#include "platform/toolkit/dialogs.h"
#include "textout/coded_text.h"
#include "textout/text_helpers.h"

namespace editor {

namespace {

constexpr int kNoticePauseMs = 3000;

void RedrawCell(Editor& editor, const FieldRow& row) {
  const FieldEdit& edit = row.edit;
  textout::WriteCodedAt(editor.out, edit.column, edit.row, textout::RepeatChar(edit.blanks, ' '));
  textout::WriteCodedAt(editor.out, edit.column, edit.row, FieldText(editor, row.key));
}

// The record is written even when nothing changed or the dialog was cancelled,
// so every field command leaves the file holding the record on the screen.
void EditTextField(Editor& editor, const FieldRow& row) {
  const FieldEdit& edit = row.edit;
  Text value = platform::PromptText(editor.machine, 0, 0, edit.maxLength, edit.prompt, edit.title,
                                    FieldTextValue(editor.EditRecord, row), false);
  StoreFieldText(editor.EditRecord, row, value);
  WriteCurrentRecord(editor, "screen-edit");
  RedrawCell(editor, row);
}

void EditNumberField(Editor& editor, const FieldRow& row, bool redrawCell) {
  const FieldEdit& edit = row.edit;
  std::int32_t value =
      platform::PromptNumber(editor.machine, 0, 0, edit.prompt, edit.title,
                             FieldNumber(editor.EditRecord, row), edit.low, edit.high, true);
  StoreFieldNumber(editor.EditRecord, row, value);
  WriteCurrentRecord(editor, "screen-edit");
  if (redrawCell) RedrawCell(editor, row);
}

// Only 0 and 1 are flipped; any other byte the module may have stored is kept.
void ToggleFairyRescue(Editor& editor, const FieldRow& row) {
  std::uint8_t& flag = editor.EditRecord.FairyRescue;
  if (flag == 1) {
    flag = 0;
  } else if (flag == 0) {
    flag = 1;
  }
  WriteCurrentRecord(editor, "screen-edit");
  RedrawCell(editor, row);
}

// The player number ties the record to the game's own player file, so it is
// changed only under /DEBUG, after a warning.
void PlayerNumberNotice(Editor& editor, const FieldRow& row) {
  textout::CodedOutput& out = editor.out;
  platform::MoveCursor(editor.machine.console, 1, 21);
  textout::WriteCodedLine(out,
                          "  `0The `$MORV Player Number `0field is display-only.  I don't see ");
  textout::WriteCodedLine(out, "  `0a valid reason to allow it to be edited.  3-second delay. ");
  platform::Pause(editor.machine, kNoticePauseMs);
  if (editor.DebugMode) {
    textout::BlankLines(out, 1);
    textout::WriteCodedLine(out, "  `0Usage of `!/DEBUG `0parameter was detected, so user is ");
    textout::WriteCodedLine(out, "  `0allowed to modify the `#Player Number `0field.  Do so with ");
    textout::WriteCodedLine(out,
                            "  `@CAUTION `0because it is a `@VERY `0important database field.");
    platform::Pause(editor.machine, kNoticePauseMs);
    EditNumberField(editor, row, false);
  }
  DrawRecordScreen(editor);
}

}  // namespace

void EditField(Editor& editor, char key) {
  const FieldRow* row = FindFieldRow(key);
  if (!row) return;
  if (row->key == '3') {
    PlayerNumberNotice(editor, *row);
    return;
  }
  switch (row->edit.dialog) {
    case FieldDialog::TextField: EditTextField(editor, *row); break;
    case FieldDialog::NumberField: EditNumberField(editor, *row, true); break;
    case FieldDialog::Toggle: ToggleFairyRescue(editor, *row); break;
  }
}

}  // namespace editor
