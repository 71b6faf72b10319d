// PLYEDIT.CFG in the current directory: its first line is the module's data
// directory, used as written apart from upper-casing (so it must end with a
// separator), and whole, however long. The installation dialog writes it when
// it is missing.
#pragma once

#include "editor/editor_state.h"

namespace editor {

// Sets DataPath from the file, running the installation first when it is missing.
void LoadConfiguration(Editor& editor);
// The file's first line as written (LoadConfiguration upper-cases it for
// DataPath); a stop when the file is missing.
Text ReadConfiguredDataPath(platform::Dos& dos);
// Asks for the data directory and writes it as the file's one line.
void RunInstallation(Editor& editor);

}  // namespace editor
