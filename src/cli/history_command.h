// `plyedit history [N] [--record R] [--format text|json]`: the last N entries
// of the journal of changes (PLYEDIT.JNL in the current directory), newest
// last, as readable lines or as JSON.
#pragma once

#include <cstdint>
#include <optional>

#include "cli/command_context.h"

namespace cli {

enum class HistoryFormat { Lines, Json };

inline constexpr std::size_t kHistoryDefaultCount = 20;

int RunHistory(CommandContext& context, std::size_t count, std::optional<std::uint32_t> record,
               HistoryFormat format);

}  // namespace cli
