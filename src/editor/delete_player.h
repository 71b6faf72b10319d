// "X": a record marked deleted for the module's New Day maintenance, in
// debug mode only.
#pragma once

#include "editor/editor_state.h"

namespace editor {

// The "X" command: the notice, and in debug mode DeletePlayer; then the redraw.
void DeleteCommand(Editor& editor);
// Asks, and on Yes marks the edit record, writes it, reports and redraws.
void DeletePlayer(Editor& editor);

}  // namespace editor
