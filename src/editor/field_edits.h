// The nineteen field commands: ask for a new value in a dialog, store it,
// write the record at once, redraw the field's cell.
#pragma once

#include "editor/editor_state.h"

namespace editor {

// Runs the edit command of a field key: "1"-"9", "0", "A"-"I" ("G" toggles
// Fairy Rescue, "3" shows the player-number notice first).
void EditField(Editor& editor, char key);

}  // namespace editor
