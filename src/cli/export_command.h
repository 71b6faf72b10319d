// `plyedit export`: every record, every field by its code name, and the raw
// bytes of each record, as JSON (what `import` reads back) or CSV.
#pragma once

#include <string>
#include <vector>

#include "cli/command_context.h"
#include "editor/player_record.h"

namespace cli {

enum class ExportFormat { Json, Csv };

inline constexpr const char* kExportFormatName = "plyedit-export";
inline constexpr int kExportVersion = 1;

std::string ExportText(const std::vector<editor::RecordBytes>& records,
                       const std::string& databasePath, ExportFormat format);
// To standard output when file is empty or "-"; else the file is replaced
// whole, or left as it was when the export fails.
int RunExport(CommandContext& context, const platform::Text& databasePath, ExportFormat format,
              const std::string& file);

}  // namespace cli
