// KESHPLAY.DAT for a command: where it is, and one exclusive open of it for
// the whole command, so the module never sees a command's work half done.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/command_context.h"
#include "editor/player_database.h"
#include "editor/player_record.h"

namespace cli {

using platform::Text;

// The database named by --data DIR (the directory as typed, a separator put
// in when it has none), else by PLYEDIT.CFG in the current directory as the
// screen reads it. Never asks: a missing PLYEDIT.CFG is a CommandError.
Text FindDatabasePath(CommandContext& context, const std::optional<std::string>& dataDirectory);

struct CommandDatabase {
  editor::OpenDatabase db;
  std::uint32_t count = 0;             // whole records, counted once under the open
  editor::Journal* journal = nullptr;  // the context's, where every write is journaled
};

CommandDatabase OpenForCommand(CommandContext& context, const Text& path);
// The index of record number (1-based, as the screen shows it); a CommandError
// for a number the file does not hold.
std::uint32_t RecordIndex(const CommandDatabase& database, std::uint64_t number);
editor::RecordBytes ReadRecordBytes(CommandDatabase& database, std::uint32_t index);
// The one write of a command's change to a record, journaled first; the id of
// its journal entry, empty when none was appended.
std::string WriteChange(CommandDatabase& database, const editor::RecordChange& change);
void CloseForCommand(CommandDatabase& database);

// Every record, read under one open that is closed again before anything is
// shown, so a slow reader of the output never keeps the module waiting.
struct DatabaseContents {
  std::vector<editor::RecordBytes> records;
  std::string hostPath;  // where the file was found on this machine
};
DatabaseContents ReadWholeDatabase(CommandContext& context, const Text& path);

}  // namespace cli
