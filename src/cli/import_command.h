// `plyedit import FILE [--dry-run]`: an export applied to the database. Every
// record is checked first and every problem told; then, under one exclusive
// open, the changed records are written, or with --dry-run only told.
#pragma once

#include <string>

#include "cli/command_context.h"

namespace cli {

// FILE "-" is standard input.
int RunImport(CommandContext& context, const platform::Text& databasePath, const std::string& file,
              bool dryRun, bool debug);

}  // namespace cli
