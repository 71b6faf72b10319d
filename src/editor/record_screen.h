// The editor's one screen: the edit record as a numbered form of nineteen
// fields, with its header and command legend.
#pragma once

#include "editor/editor_state.h"

namespace editor {

// The coloured display text of one field, by its command key; hides the cursor.
Text FieldText(Editor& editor, char key);
Text RecordPositionText(Editor& editor);
void DrawRecordScreen(Editor& editor);

}  // namespace editor
