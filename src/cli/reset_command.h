// `plyedit reset N`: the screen's "*" on record N by the same rules, its
// advisories printed as lines in the order the screen shows them, one write.
#pragma once

#include <cstdint>

#include "cli/command_context.h"

namespace cli {

int RunReset(CommandContext& context, const platform::Text& databasePath, std::uint64_t number);

}  // namespace cli
