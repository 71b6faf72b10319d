/*
 * Finds the player database for a command and opens, reads, changes and closes it. A path from
 * FindDatabasePath goes to OpenForCommand, whose result carries the open file, the record count
 * and the journal that the later calls share. Record numbers count from 1 outside and from 0
 * inside, with RecordIndex as the bridge.
 */
#include "cli/command_database.h"

#include "cli/command_error.h"
#include "editor/configuration.h"
#include "editor/editor_state.h"
#include "textout/file_helpers.h"

namespace cli {

namespace {

using platform::Place;

constexpr Place kOpen{0x0003, 0x0010};
constexpr Place kCount{0x0003, 0x0024};
constexpr Place kClose{0x0003, 0x0074};
// The two sets differ only in their third place.
constexpr editor::DatabasePlaces kRead{kOpen, {0x0003, 0x0038}, {0x0003, 0x004C}, kClose};
constexpr editor::DatabasePlaces kWrite{kOpen, {0x0003, 0x0038}, {0x0003, 0x0060}, kClose};

}  // namespace

Text FindDatabasePath(CommandContext& context, const std::optional<std::string>& dataDirectory) {
  if (dataDirectory) {
    Text path = *dataDirectory;
    // An empty directory gets no slash, which would make the path start at the root; "saves"
    // becomes "saves/".
    if (!path.empty() && path.back() != '/' && path.back() != '\\') path += '/';
    return path + editor::kDatabaseFileName;
  }
  if (!textout::FileExists(context.dos, editor::kConfigFileName)) {
    throw CommandError(std::string("plyedit: ") + editor::kConfigFileName +
                       " is missing in the current directory: run plyedit here once to make it, "
                       "or name the data directory with --data DIR");
  }
  // The line in its own spelling, as the screen looks it up: a directory spelled
  // so on disk wins over an upper-case twin.
  return editor::ReadConfiguredDataPath(context.dos) + editor::kDatabaseFileName;
}

CommandDatabase OpenForCommand(CommandContext& context, const Text& path) {
  CommandDatabase database;
  database.db = editor::OpenDatabaseFile(context.dos, path, kOpen);
  database.count = editor::DatabaseRecordCount(database.db, kCount);
  // Only a pointer is kept, so the context must outlive the database, and WriteChange needs this
  // set first.
  database.journal = &context.journal;
  return database;
}

std::uint32_t RecordIndex(const CommandDatabase& database, std::uint64_t number) {
  // With 3 records, number 3 gives index 2, while 0 and 4 throw; testing for 0 first keeps the
  // subtraction from wrapping.
  if (number >= 1 && number <= database.count) return static_cast<std::uint32_t>(number - 1);
  const std::string holds = database.count == 0 ? "it holds no records"
                            : database.count == 1
                                ? "it holds record 1 only"
                                : "it holds records 1 to " + std::to_string(database.count);
  throw CommandError("plyedit: record " + std::to_string(number) + " is not in " +
                     editor::kDatabaseFileName + ": " + holds);
}

// The index is zero-based and not checked against the count here.
editor::RecordBytes ReadRecordBytes(CommandDatabase& database, std::uint32_t index) {
  return editor::ReadDatabaseRecord(database.db, index, kRead);
}

std::string WriteChange(CommandDatabase& database, const editor::RecordChange& change) {
  return editor::WriteRecordChange(database.db, *database.journal, change, kWrite);
}

void CloseForCommand(CommandDatabase& database) { editor::CloseDatabase(database.db, kClose); }

DatabaseContents ReadWholeDatabase(CommandContext& context, const Text& path) {
  CommandDatabase database = OpenForCommand(context, path);
  DatabaseContents contents;
  contents.records.reserve(database.count);
  for (std::uint32_t i = 0; i < database.count; ++i) {
    contents.records.push_back(ReadRecordBytes(database, i));
  }
  CloseForCommand(database);
  // The path is taken from the file's own state, which is still there after the close.
  contents.hostPath = database.db.file.hostPath;
  return contents;
}

}  // namespace cli
