// "S": find a player by a full or partial name.
#pragma once

#include "editor/editor_state.h"

namespace editor {

void SearchPlayer(Editor& editor);

}  // namespace editor
