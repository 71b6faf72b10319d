// The record screen's single-key commands, run one at a time until Q.
#pragma once

#include "editor/editor_state.h"

namespace editor {

inline constexpr const char* kCommandSet = "1234567890ABCDEFGHIQSX][*";

void CommandLoop(Editor& editor);

}  // namespace editor
