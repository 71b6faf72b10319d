// `plyedit show N`: one record, all nineteen fields, under the record screen's
// labels ("Label: value" lines) or as the export writes a record.
#pragma once

#include <cstdint>
#include <string>

#include "cli/command_context.h"
#include "editor/player_record.h"

namespace cli {

enum class ShowFormat { Plain, Json };

std::string ShowText(std::uint32_t number, std::uint32_t count, const editor::RecordBytes& bytes,
                     ShowFormat format, bool utf8);
int RunShow(CommandContext& context, const platform::Text& databasePath, std::uint64_t number,
            ShowFormat format);

}  // namespace cli
