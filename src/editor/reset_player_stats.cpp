#include "editor/reset_player_stats.h"

#include <cstdint>

#include "editor/player_database.h"
#include "editor/record_screen.h"
#include "platform/toolkit/dialogs.h"
#include "textout/coded_text.h"

namespace editor {

namespace {

void Advise(Editor& editor, const char* text) {
  platform::ShowMessage(editor.machine, "Advisory:", text);
}

// Each field is compared in its own type: the bytes as unsigned, the 16- and
// 32-bit fields as signed, so 255 in a byte counts as above zero.
template <typename Field>
void ZeroIfNegative(Editor& editor, Field& field, const char* text) {
  if (field < 0) {
    field = 0;
    Advise(editor, text);
  }
}

template <typename Field>
void ZeroIfPositive(Editor& editor, Field& field, const char* text) {
  if (field > 0) {
    field = 0;
    Advise(editor, text);
  }
}

}  // namespace

void ResetPlayerStats(Editor& editor) {
  platform::MoveCursor(editor.machine.console, 5, 19);
  textout::WriteCodedLine(editor.out,
                          "  `0Running `!\"Reset Player's Stats\" `0process. 3-second delay.");
  platform::Pause(editor.machine, 3000);

  // The order is the operator's: every advisory is acknowledged before the
  // next field is looked at. A negative field meets its first rule, so the
  // second one of the pair no longer holds.
  PlayerRecord& r = editor.EditRecord;
  r.PlayerNumber = 160;
  Advise(editor, " Resetting MORV Player # field to 160.");
  ZeroIfPositive(editor, r.VisitsToday, " Resetting the Visits Today field to Zero.");
  ZeroIfPositive(editor, r.SearchesLeft, " Resetting the Kesh Searches Left field to Zero.");
  ZeroIfPositive(editor, r.LayPoints, " Resetting the Lay Points field to Zero.");
  ZeroIfPositive(editor, r.SkillUsePoints, " Resetting the Skill Use Points field to Zero.");
  ZeroIfNegative(editor, r.MaxHitPoints, " Reset negative Max HitPoints field to Zero.");
  ZeroIfPositive(editor, r.MaxHitPoints, " Resetting the Max HitPoints field to Zero.");
  ZeroIfNegative(editor, r.Strength, " Reset negative Strength Points field to Zero.");
  ZeroIfPositive(editor, r.Strength, " Resetting the Strength Points field to Zero.");
  ZeroIfNegative(editor, r.Defense, " Reset negative Defense Points field to Zero.");
  ZeroIfPositive(editor, r.Defense, " Resetting the Defense Points field to Zero.");
  ZeroIfNegative(editor, r.Charm, " Reset negative Charm Points field to Zero.");
  ZeroIfPositive(editor, r.Charm, " Resetting the Charm Points field to Zero.");
  ZeroIfNegative(editor, r.ForestFights, " Reset negative Forest Fights field to Zero.");
  ZeroIfPositive(editor, r.ForestFights, " Resetting the Forest Fights field to Zero.");
  ZeroIfNegative(editor, r.Gems, " Reset negative Gems field to Zero.");
  ZeroIfPositive(editor, r.Gems, " Resetting the Gems field to Zero.");
  ZeroIfNegative(editor, r.GoldCoins, " Reset negative Gold Coins field to Zero.");
  ZeroIfPositive(editor, r.GoldCoins, " Resetting the Gold Coins field to Zero.");
  ZeroIfNegative(editor, r.WisdomPoints, " Reset negative Wisdom Points field to Zero.");
  ZeroIfPositive(editor, r.WisdomPoints, " Resetting the Wisdom Points field to Zero.");
  ZeroIfNegative(editor, r.Adoptions, " Reset negative Adoptions field to Zero.");
  ZeroIfPositive(editor, r.Adoptions, " Resetting the Adoptions field to Zero.");
  r.FairyRescue = 0;
  ZeroIfPositive(editor, r.KidsLost, " Resetting the Kids Lost field to Zero.");
  ZeroIfPositive(editor, r.FairyCounter, " Resetting the Fairies Received counter field to Zero.");
}

// The screen shows the reset values before the write, so a write that stops
// the program leaves them in view.
void ResetCommand(Editor& editor) {
  ResetPlayerStats(editor);
  DrawRecordScreen(editor);
  WriteCurrentRecord(editor);
}

}  // namespace editor
