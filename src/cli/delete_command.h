// `plyedit delete N --debug`: the screen's "X" on record N: the delete mark
// the module's New Day maintenance acts on, one write. Like the screen, only
// in debug mode.
#pragma once

#include <cstdint>

#include "cli/command_context.h"

namespace cli {

int RunDelete(CommandContext& context, const platform::Text& databasePath, std::uint64_t number);

}  // namespace cli
