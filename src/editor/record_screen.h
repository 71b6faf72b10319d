// The editor's one screen: the edit record as a numbered form of nineteen
// fields, with its header and command legend.
#pragma once

#include <optional>

#include "editor/editor_state.h"

namespace editor {

// The coloured display text of one field, by its command key; hides the cursor.
Text FieldText(Editor& editor, char key);
Text RecordPositionText(Editor& editor);
void DrawRecordScreen(Editor& editor);

// The command a click on a cell of the record screen stands for: a field's
// line (its key, label and value, up to the next label on that row) or a
// legend entry. From the screen's layout, never from what a name shows there.
std::optional<char> RecordScreenKeyAt(int column, int row);

}  // namespace editor
