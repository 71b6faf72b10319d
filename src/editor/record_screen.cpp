// Placeholder until this part of the editor lands.
#include "editor/record_screen.h"

#include <stdexcept>

namespace editor {

[[noreturn]] static void NotYet() { throw std::logic_error("record_screen not built yet"); }

Text FieldText(Editor&, char) { NotYet(); }
Text RecordPositionText(Editor&) { NotYet(); }
void DrawRecordScreen(Editor&) { NotYet(); }

}  // namespace editor
