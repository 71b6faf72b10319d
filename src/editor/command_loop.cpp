// Placeholder until this part of the editor lands.
#include "editor/command_loop.h"

#include <stdexcept>

namespace editor {

[[noreturn]] static void NotYet() { throw std::logic_error("command_loop not built yet"); }

void CommandLoop(Editor&) { NotYet(); }

}  // namespace editor
