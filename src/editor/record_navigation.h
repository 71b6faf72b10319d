// "]" and "[": one record forward or back, wrapping at the ends of the file.
#pragma once

#include "editor/editor_state.h"

namespace editor {

void AdvanceOneRecord(Editor& editor);
void BackUpOneRecord(Editor& editor);

}  // namespace editor
