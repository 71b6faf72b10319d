/*
 * Takes one record from raw bytes through the reset rules and back to bytes, all under a single
 * open of the database.
 */
#include "cli/reset_command.h"

#include <string>
#include <vector>

#include "cli/command_database.h"
#include "editor/reset_player_stats.h"

namespace cli {

int RunReset(CommandContext& context, const platform::Text& databasePath, std::uint64_t number) {
  CommandDatabase database = OpenForCommand(context, databasePath);
  const std::uint32_t index = RecordIndex(database, number);
  const editor::RecordBytes before = ReadRecordBytes(database, index);
  editor::PlayerRecord record = editor::DecodeRecord(before);
  std::vector<std::string> advisories;
  // The screen's box is titled "Advisory:" and its texts start with a blank.
  editor::ApplyResetRules(record, [&advisories](const char* advisory) {
    advisories.push_back(std::string("Advisory:") + advisory);
  });
  WriteChange(database, {index, before, editor::EncodeRecord(record), "reset", ""});
  CloseForCommand(database);
  // Printed only once the write and the close are through: if either throws, the user sees no
  // advisories for a reset that did not complete.
  for (const std::string& line : advisories) context.out << line << "\n";
  return 0;
}

}  // namespace cli
