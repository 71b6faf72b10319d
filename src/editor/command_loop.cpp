#include "editor/command_loop.h"

#include "editor/delete_player.h"
#include "editor/field_edits.h"
#include "editor/field_table.h"
#include "editor/player_search.h"
#include "editor/record_navigation.h"
#include "editor/record_screen.h"
#include "editor/reset_player_stats.h"
#include "textout/key_input.h"

namespace editor {

void CommandLoop(Editor& editor) {
  DrawRecordScreen(editor);
  for (;;) {
    const char key = textout::GetKeyFromSet(editor.machine, kCommandSet, RecordScreenKeyAt);
    if (key == 'Q') return;  // every command has already written its change
    // A field's key runs its command: for "3" the player-number notice, for "G" the toggle.
    if (FindFieldRow(key) != nullptr) {
      EditField(editor, key);
      continue;
    }
    switch (key) {
      case 'S': SearchPlayer(editor); break;
      case ']': AdvanceOneRecord(editor); break;
      case '[': BackUpOneRecord(editor); break;
      case '*': ResetCommand(editor); break;
      case 'X': DeleteCommand(editor); break;
      default: break;
    }
  }
}

}  // namespace editor
