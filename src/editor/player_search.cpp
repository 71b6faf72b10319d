// Placeholder until this part of the editor lands.
#include "editor/player_search.h"

#include <stdexcept>

namespace editor {

[[noreturn]] static void NotYet() { throw std::logic_error("player_search not built yet"); }

void SearchPlayer(Editor&) { NotYet(); }

}  // namespace editor
