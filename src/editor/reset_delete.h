// "*" resets a player's statistics; "X" marks a record deleted (debug mode only).
#pragma once

#include "editor/editor_state.h"

namespace editor {

// The "*" command: ResetPlayerStats, DrawRecordScreen, WriteCurrentRecord.
void ResetCommand(Editor& editor);
void ResetPlayerStats(Editor& editor);
// The "X" command: the notice, and in debug mode DeletePlayer; then the redraw.
void DeleteCommand(Editor& editor);
void DeletePlayer(Editor& editor);

}  // namespace editor
