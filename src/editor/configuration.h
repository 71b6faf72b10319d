// PLYEDIT.CFG in the current directory: its first line is the module's data
// directory, used as written apart from upper-casing (so it must end with a
// separator), and whole, however long. The installation dialog writes it when
// it is missing.
#pragma once

#include "editor/editor_state.h"

namespace editor {

// Sets DataPath from the file, running the installation first when it is missing.
void LoadConfiguration(Editor& editor);
// Asks for the data directory and writes it as the file's one line.
void RunInstallation(Editor& editor);

}  // namespace editor
