// What the operator sees when KESHPLAY.DAT is not where PLYEDIT.CFG says.
#pragma once

#include "editor/editor_state.h"

namespace editor {

// The fourteen lines of the report, from the cursor down (the top of the cleared screen).
void WriteMissingDatabaseReport(Editor& editor);

}  // namespace editor
