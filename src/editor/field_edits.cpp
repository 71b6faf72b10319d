// Placeholder until this part of the editor lands.
#include "editor/field_edits.h"

#include <stdexcept>

namespace editor {

[[noreturn]] static void NotYet() { throw std::logic_error("field_edits not built yet"); }

void EditField(Editor&, char) { NotYet(); }

}  // namespace editor
