#include "editor/reset_player_stats.h"

#include <string_view>

#include "editor/field_table.h"
#include "editor/player_database.h"
#include "editor/record_screen.h"
#include "platform/toolkit/dialogs.h"
#include "textout/coded_text.h"

namespace editor {

namespace {

// Each field is compared at its own width, widened: the bytes as unsigned,
// the 16- and 32-bit fields as signed, so 255 in a byte counts as above zero.
void ApplyResetRule(PlayerRecord& r, const FieldRow& field, const ResetAdvisor& advise) {
  const FieldReset& reset = field.reset;
  switch (reset.rule) {
    case ResetRule::Kept: return;
    case ResetRule::SetTo160:
      StoreFieldNumber(r, field, kResetPlayerNumber);
      advise(reset.advisory);
      return;
    case ResetRule::ClearedSilently: StoreFieldNumber(r, field, 0); return;
    case ResetRule::ZeroWhenBelowThenAbove:
      // A negative field meets this step, so the one below no longer holds.
      if (FieldNumber(r, field) < 0) {
        StoreFieldNumber(r, field, 0);
        advise(reset.negativeAdvisory);
      }
      [[fallthrough]];
    case ResetRule::ZeroWhenAbove:
      if (FieldNumber(r, field) > 0) {
        StoreFieldNumber(r, field, 0);
        advise(reset.advisory);
      }
      return;
  }
}

}  // namespace

void ApplyResetRules(PlayerRecord& record, const ResetAdvisor& advise) {
  for (std::string_view name : ResetOrder()) ApplyResetRule(record, *FindFieldNamed(name), advise);
}

void ResetPlayerStats(Editor& editor) {
  platform::MoveCursor(editor.machine.console, 5, 19);
  textout::WriteCodedLine(editor.out,
                          "  `0Running `!\"Reset Player's Stats\" `0process. 3-second delay.");
  platform::Pause(editor.machine, 3000);

  // Every advisory is acknowledged before the next field is looked at.
  ApplyResetRules(editor.EditRecord, [&editor](const char* advisory) {
    platform::ShowMessage(editor.machine, "Advisory:", advisory);
  });
}

// The screen shows the reset values before the write, so a write that stops
// the program leaves them in view.
void ResetCommand(Editor& editor) {
  ResetPlayerStats(editor);
  DrawRecordScreen(editor);
  WriteCurrentRecord(editor, "screen-reset");
}

}  // namespace editor
