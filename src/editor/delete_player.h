// "X": a record marked deleted for the module's New Day maintenance, in
// debug mode only.
#pragma once

#include "editor/editor_state.h"

namespace editor {

// What happens to a marked record, as the screen says it after the mark ("|"
// breaks the line).
inline constexpr const char* kRecordDeletionNote =
    "Actual record deletion will be handled by the IGM the |next day, when it runs the New Day "
    "maintenance process. ";

// The "X" command: the notice, and in debug mode DeletePlayer; then the redraw.
void DeleteCommand(Editor& editor);
// Asks, and on Yes marks the edit record, writes it, reports and redraws.
void DeletePlayer(Editor& editor);
// The mark the module's New Day maintenance looks for: the names "X" and
// "* DELETED *", the player number 160 and every other number field 0.
void MarkDeleted(PlayerRecord& record);
bool IsMarkedDeleted(const PlayerRecord& record);

}  // namespace editor
