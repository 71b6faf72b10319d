// "*": a player's statistics set back to the start, an advisory for each
// field reset.
#pragma once

#include <functional>

#include "editor/editor_state.h"

namespace editor {

// Called with each advisory's text right after its field is reset.
using ResetAdvisor = std::function<void(const char* advisory)>;

// The "*" command: ResetPlayerStats, DrawRecordScreen, WriteCurrentRecord.
void ResetCommand(Editor& editor);
// Changes the edit record only; writes nothing.
void ResetPlayerStats(Editor& editor);
// The reset's rules on a record, in their order; the screen shows each
// advisory in a box, the command line prints it.
void ApplyResetRules(PlayerRecord& record, const ResetAdvisor& advise);

}  // namespace editor
