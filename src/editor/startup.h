// The program's entry and outermost control flow.
#pragma once

#include <string>
#include <vector>

#include "editor/editor_state.h"

namespace editor {

// The main sequence; returns the exit code of a normal end (0). An I/O stop
// leaves it as platform::IoStop. args are the command-line arguments after
// the program name.
int RunEditor(Editor& editor, const std::vector<std::string>& args);

}  // namespace editor
