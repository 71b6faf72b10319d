// `plyedit undo [--dry-run]`: puts back the record of the newest change in the
// journal not yet undone, under one exclusive open of the database, only while
// the record still holds what that change left in it.
#pragma once

#include "cli/command_context.h"

namespace cli {

int RunUndo(CommandContext& context, const platform::Text& databasePath, bool dryRun);

}  // namespace cli
