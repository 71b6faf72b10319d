// KESHPLAY.DAT: each access opens the file exclusively (mode 18), does one
// thing and closes it; nothing is held open and the count is never cached.
#pragma once

#include <cstdint>

#include "editor/editor_state.h"

namespace editor {

// Upper-cased DataPath followed by "KESHPLAY.DAT", rebuilt at every access:
// the database as the screen shows it.
Text DatabasePath(const Editor& editor);
// The database as the file services are given it: DataPath in the spelling
// PLYEDIT.CFG wrote it, so a directory spelled that way on disk wins over an
// upper-case twin (the look-up still finds any other case); DatabasePath when
// DataPath did not come from that line.
Text DatabaseName(const Editor& editor);
void ReadCurrentRecord(Editor& editor);
void WriteCurrentRecord(Editor& editor);
void ReadSearchRecord(Editor& editor, std::uint32_t index);
// Whole records in the file; 1 when the file does not exist.
std::uint32_t RecordCount(Editor& editor);

}  // namespace editor
