// Placeholder until this part of the editor lands.
#include "editor/reset_delete.h"

#include <stdexcept>

namespace editor {

[[noreturn]] static void NotYet() { throw std::logic_error("reset_delete not built yet"); }

void ResetCommand(Editor&) { NotYet(); }
void ResetPlayerStats(Editor&) { NotYet(); }
void DeleteCommand(Editor&) { NotYet(); }
void DeletePlayer(Editor&) { NotYet(); }

}  // namespace editor
