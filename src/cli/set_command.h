// `plyedit set N FIELD=VALUE...`: fields of one record changed through the
// dialogs' checks, then the record written once. Any refused value: nothing
// is written and every refusal is told.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/command_context.h"

namespace cli {

int RunSet(CommandContext& context, const platform::Text& databasePath, std::uint64_t number,
           const std::vector<std::string>& assignments, bool debug);

}  // namespace cli
