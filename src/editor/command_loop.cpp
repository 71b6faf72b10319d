#include "editor/command_loop.h"

#include <string_view>

#include "editor/delete_player.h"
#include "editor/field_edits.h"
#include "editor/player_search.h"
#include "editor/record_navigation.h"
#include "editor/record_screen.h"
#include "editor/reset_player_stats.h"
#include "textout/key_input.h"

namespace editor {

namespace {

// The keys that name a field on the record screen ("3" and "G" included: their
// commands are the player-number notice and the Fairy Rescue toggle).
constexpr std::string_view kFieldKeys = "1234567890ABCDEFGHI";

}  // namespace

void CommandLoop(Editor& editor) {
  DrawRecordScreen(editor);
  for (;;) {
    const char key = textout::GetKeyFromSet(editor.machine, kCommandSet);
    if (key == 'Q') return;  // every command has already written its change
    if (kFieldKeys.find(key) != std::string_view::npos) {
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
