#include "cli/import_command.h"

#include <iterator>
#include <vector>

#include "cli/command_database.h"
#include "cli/command_error.h"
#include "cli/held_signals.h"
#include "cli/import_plan.h"
#include "cli/json_reading.h"
#include "platform/dos/native_files.h"
#include "platform/utf8_text.h"

namespace cli {

namespace {

constexpr platform::Place kReadImport{0x0003, 0x009C};
// Far above an export of the most records the screen can count (65,535 make about 50 MB).
constexpr std::size_t kLargestImport = std::size_t{256} << 20;

std::string ImportText(CommandContext& context, const std::string& file) {
  if (file != "-") return platform::ReadNativeFile(context.dos, file, kLargestImport, kReadImport);
  std::string text;
  char buffer[1 << 16];
  while (context.in.read(buffer, sizeof buffer) || context.in.gcount() > 0) {
    text.append(buffer, static_cast<std::size_t>(context.in.gcount()));
    if (text.size() > kLargestImport) {
      throw CommandError("plyedit: standard input holds more than " +
                         std::to_string(kLargestImport) + " bytes");
    }
  }
  return text;
}

std::string Records(std::size_t n) { return n == 1 ? "1 record" : std::to_string(n) + " records"; }

// A record the import wrote, and the journal entry of that write.
struct Written {
  const ImportChange* change;
  std::string entry;
};

// A write that stops part way: the records already written get their bytes
// back (as far as the disk still lets them), so the import is undone whole.
// Each put-back is journaled as the undo of its write, so that `plyedit undo`
// never takes it for a change of its own.
void PutBack(CommandDatabase& database, const std::vector<Written>& written) {
  for (auto it = written.rbegin(); it != written.rend(); ++it) {
    const ImportChange& change = *it->change;
    try {
      WriteChange(database, {change.index, change.after, change.before, "undo", it->entry});
    } catch (const platform::IoStop&) {
      // The stop that ended the import is the one to report.
    }
  }
}

}  // namespace

int RunImport(CommandContext& context, const platform::Text& databasePath, const std::string& file,
              bool dryRun, bool debug) {
  const std::string name = file == "-" ? "standard input" : file;
  const nlohmann::json document = ParseExport(ImportText(context, file), name);

  CommandDatabase database = OpenForCommand(context, databasePath);
  std::vector<editor::RecordBytes> current;
  current.reserve(database.count);
  for (std::uint32_t i = 0; i < database.count; ++i) {
    current.push_back(ReadRecordBytes(database, i));
  }
  const ImportPlan plan = PlanImport(document, current, debug, context.utf8);
  if (!plan.problems.empty()) {
    std::vector<std::string> lines;
    for (const std::string& problem : plan.problems) {
      lines.push_back("plyedit: " + platform::Printable(name) + ": " + problem);
    }
    lines.push_back("plyedit: nothing was written");
    throw CommandError(lines);
  }

  if (!dryRun) {
    HeldEndSignals held;
    std::vector<Written> written;
    try {
      for (const ImportChange& change : plan.changes) {
        written.push_back({&change, WriteChange(database, {change.index, change.before,
                                                           change.after, "import", ""})});
      }
    } catch (platform::IoStop& stop) {
      if (!written.empty()) {
        PutBack(database, written);
        stop.SetReason(stop.reason() + "; the records written before it were put back");
      }
      throw;
    }
  }
  CloseForCommand(database);

  for (const ImportChange& change : plan.changes) {
    for (const std::string& line : change.lines) context.out << line << "\n";
  }
  if (dryRun) {
    context.out << "dry run: " << Records(plan.changes.size())
                << " would change; nothing was written\n";
  } else {
    context.out << "imported: " << Records(plan.changes.size()) << " changed\n";
  }
  return 0;
}

}  // namespace cli
