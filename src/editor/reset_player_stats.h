// "*": a player's statistics set back to the start, an advisory for each
// field reset.
#pragma once

#include "editor/editor_state.h"

namespace editor {

// The "*" command: ResetPlayerStats, DrawRecordScreen, WriteCurrentRecord.
void ResetCommand(Editor& editor);
// Changes the edit record only; writes nothing.
void ResetPlayerStats(Editor& editor);

}  // namespace editor
