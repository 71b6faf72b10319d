// The closing dialog after Q: what the program is, when it was built, and
// which database it worked on.
#pragma once

#include "editor/editor_state.h"

namespace editor {

void ShowCredits(Editor& editor);

}  // namespace editor
