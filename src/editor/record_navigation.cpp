// Placeholder until this part of the editor lands.
#include "editor/record_navigation.h"

#include <stdexcept>

namespace editor {

[[noreturn]] static void NotYet() { throw std::logic_error("record_navigation not built yet"); }

void AdvanceOneRecord(Editor&) { NotYet(); }
void BackUpOneRecord(Editor&) { NotYet(); }

}  // namespace editor
