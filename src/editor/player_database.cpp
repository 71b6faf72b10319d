// Placeholder until this part of the editor lands.
#include "editor/player_database.h"

#include <stdexcept>

namespace editor {

[[noreturn]] static void NotYet() { throw std::logic_error("player_database not built yet"); }

Text DatabasePath(const Editor&) { NotYet(); }
void ReadCurrentRecord(Editor&) { NotYet(); }
void WriteCurrentRecord(Editor&) { NotYet(); }
void ReadSearchRecord(Editor&, std::uint32_t) { NotYet(); }
std::uint32_t RecordCount(Editor&) { NotYet(); }

}  // namespace editor
