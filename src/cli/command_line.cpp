/*
 * Turns an argument list into the run of one command and an exit status. RunCommandLine calls
 * RunCommands, which lets DefineCommands bind the options to an Arguments, parses, and passes the
 * result to Dispatch. Dispatch checks what the parser left as plain text, finds the database path
 * where one is needed and calls the chosen command's Run function. Failures travel up as
 * exceptions and become lines on standard error in RunCommands. The Arguments has to live through
 * the parse, since CLI11 writes into it by reference, and the values it starts with are the
 * defaults of options not given.
 */
#include "cli/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "cli/command_database.h"
#include "cli/command_error.h"
#include "cli/delete_command.h"
#include "cli/export_command.h"
#include "cli/history_command.h"
#include "cli/import_command.h"
#include "cli/list_command.h"
#include "cli/reset_command.h"
#include "cli/set_command.h"
#include "cli/show_command.h"
#include "cli/undo_command.h"
#include "editor/editor_state.h"
#include "platform/utf8_text.h"

namespace cli {

namespace {

// Report adds this after a usage error only; an error of status 1 is not about how the command was
// typed.
constexpr const char* kTryHelp = "Try 'plyedit --help'.";

// The help lists each command with its arguments, as it is typed.
class CommandsFormatter : public CLI::Formatter {
 public:
  // Keyed by the command's name. A command without an entry here is still listed, by its bare
  // name.
  std::map<std::string, std::string> synopses;

  // Overrides CLI11's layout of one command in the help, putting the synopsis where the bare name
  // would stand. The column width is the one DefineCommands sets on this formatter.
  std::string make_subcommand(const CLI::App* sub) const override {
    const auto it = synopses.find(sub->get_name());
    std::stringstream out;
    CLI::detail::format_help(out, it == synopses.end() ? sub->get_name() : it->second,
                             sub->get_description(), column_width_);
    return out.str();
  }
};

// What the options and arguments were read into.
struct Arguments {
  // Empty both when --data is absent and when it is given empty; Dispatch tells the two apart by
  // the option's count and passes on an empty string only in the second case.
  std::string dataDirectory;
  // The four formats start with their defaults. The help text reads them while the options are
  // defined, so a default changed here changes in the help too.
  std::string listFormat = "table";
  std::string showFormat = "text";
  std::string exportFormat = "json";
  std::string historyFormat = "text";
  // Also bound to history's N, which is a count there and is checked by DispatchHistory instead.
  std::string number;         // N, checked by RecordNumber
  std::string historyRecord;  // R of history's --record, checked by RecordNumber
  std::string file;
  std::vector<std::string> assignments;
  // One flag for set, delete and import. They can share it because a command line holds at most
  // one command.
  bool debug = false;
  bool dryRun = false;
};

// Pointers into the CLI::App that DefineCommands filled, which owns what they point to: they are
// valid only while that app lives. After the parse they tell which command and which options were
// given.
struct Commands {
  CLI::App* list;
  CLI::App* show;
  CLI::App* exportRecords;
  CLI::App* set;
  CLI::App* reset;
  CLI::App* remove;
  CLI::App* import;
  CLI::App* history;
  CLI::App* undo;
  CLI::Option* data;
  CLI::Option* historyCount;
  CLI::Option* historyRecord;
};

// The app keeps references to the members of a, so a must neither move nor end before the parse is
// over. The returned pointers are how Dispatch later recognises the command, by address and not by
// name.
Commands DefineCommands(CLI::App& app, Arguments& a) {
  Commands c{};
  auto formatter = std::make_shared<CommandsFormatter>();
  formatter->column_width(38);
  formatter->label("SUBCOMMAND", "COMMAND");
  formatter->synopses = {
      {"list", "list [--format table|csv|json]"},
      {"show", "show N [--format text|json]"},
      {"export", "export [--format json|csv] [FILE]"},
      {"set", "set N FIELD=VALUE... [--debug]"},
      {"reset", "reset N"},
      {"delete", "delete N --debug"},
      {"import", "import FILE [--dry-run] [--debug]"},
      {"history", "history [N] [--record R] [--format text|json]"},
      {"undo", "undo [--dry-run]"},
  };
  app.formatter(formatter);
  app.set_help_flag("-h,--help", "Print this help and exit");
  app.set_version_flag("-V,--version", VersionLine(), "Print the version and exit");
  c.data = app.add_option("--data", a.dataDirectory,
                          "The module's data directory (default: PLYEDIT.CFG's line)");
  c.data->type_name("DIR");
  // At most one command; none is told after the parse, so that an unknown
  // option is named first.
  app.require_subcommand(0, 1);
  // --data may stand after the command too.
  app.fallthrough();

  // The parser sees to it that N is there but not that it is a number: "show abc" parses, and
  // RecordNumber refuses it later with a message of its own.
  const auto record = [&a](CLI::App* command) {
    command->add_option("N", a.number, "Record number, from 1, as the screen shows it")
        ->required()
        ->type_name("");
  };
  // The first of the names is the default.
  const auto format = [](CLI::App* command, std::string& into, std::vector<std::string> names) {
    // The help and the check are both made from names, so they cannot differ. For list the help
    // reads "Output format: table, csv, json (default table)".
    std::string shown;
    for (const std::string& name : names) shown += (shown.empty() ? "" : ", ") + name;
    command->add_option("--format", into, "Output format: " + shown + " (default " + into + ")")
        ->check(CLI::IsMember(names));
  };

  c.list = app.add_subcommand("list", "Every record on a line, deleted ones marked");
  format(c.list, a.listFormat, {"table", "csv", "json"});

  c.show = app.add_subcommand("show", "Record N, all nineteen fields");
  record(c.show);
  format(c.show, a.showFormat, {"text", "json"});

  c.exportRecords = app.add_subcommand("export", "Every record, field and byte, for import");
  format(c.exportRecords, a.exportFormat, {"json", "csv"});
  c.exportRecords->add_option("FILE", a.file, "Where to write (standard output when absent or -)")
      ->type_name("");

  c.set = app.add_subcommand("set", "Change fields of record N, in their ranges");
  record(c.set);
  c.set
      ->add_option("FIELD=VALUE", a.assignments,
                   "A field by its code name (GoldCoins) or screen key (A), in any case")
      ->required()
      ->type_name("");
  c.set->add_flag("--debug", a.debug, "Allow the player number to change, as /DEBUG does");

  c.reset = app.add_subcommand("reset", "Reset the statistics of record N (the screen's *)");
  record(c.reset);

  c.remove = app.add_subcommand("delete", "Mark record N deleted (the screen's X)");
  record(c.remove);
  // Not marked as required: the parser lets delete through without it, so that Dispatch can refuse
  // with a message that explains the reason.
  c.remove->add_flag("--debug", a.debug, "Allow the delete mark, as /DEBUG does");

  c.import = app.add_subcommand("import", "Apply a JSON export, checked as set checks");
  c.import->add_option("FILE", a.file, "The export (- for standard input)")
      ->required()
      ->type_name("");
  c.import->add_flag("--dry-run", a.dryRun, "Tell what would change and write nothing");
  c.import->add_flag("--debug", a.debug, "Allow player numbers to change, as /DEBUG does");

  c.history = app.add_subcommand("history", "The last N changes journaled (default 20)");
  // Optional and taken as plain text; DispatchHistory uses the option's count to tell an absent N
  // from an empty one.
  c.historyCount = c.history->add_option("N", a.number, "How many, newest last");
  c.historyCount->type_name("");
  c.historyRecord =
      c.history->add_option("--record", a.historyRecord, "Only the changes of record R");
  c.historyRecord->type_name("R");
  format(c.history, a.historyFormat, {"text", "json"});

  c.undo = app.add_subcommand("undo", "Put back the newest change journaled, not yet undone");
  c.undo->add_flag("--dry-run", a.dryRun, "Tell what would be put back and write nothing");

  for (CLI::App* command :
       {c.list, c.show, c.exportRecords, c.set, c.reset, c.remove, c.import, c.history, c.undo}) {
    command->group("Commands");
  }
  app.footer(
      "N is a record number as the screen shows it, from 1. FIELD is a code name (GoldCoins)\n"
      "or a screen key (A). Without a command, or with /DEBUG, plyedit runs the full-screen\n"
      "editor. Exit status: 0 success; 1 an error, nothing written; 2 a usage error.\n"
      "See plyedit(1) for more.");
  return c;
}

// The value of text made of 1 to `most` decimal digits and nothing else.
std::optional<std::uint64_t> DigitsValue(const std::string& text, std::size_t most) {
  // The length limit keeps stoull from throwing on overflow: callers pass 18 or 10, and up to 19
  // digits fit in 64 bits. The digit test refuses the blanks and signs that stoull itself would
  // accept, as in "-1". Leading zeros count towards the length, so "007" is 7 but takes three
  // digits.
  if (text.empty() || text.size() > most ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  return std::stoull(text);
}

// N as given: decimal digits only; anything else is a usage error.
std::uint64_t RecordNumber(const std::string& command, const std::string& text) {
  // Only the form is checked here. Zero passes, as does a number beyond the end of the file;
  // RecordIndex, which knows how many records there are, has to judge those.
  const std::optional<std::uint64_t> number = DigitsValue(text, 18);
  if (!number) {
    throw CommandError("plyedit " + command + ": N must be a record number, not \"" +
                           platform::Printable(text) + "\"",
                       kExitUsage);
  }
  return *number;
}

// history reads only the journal: it needs neither PLYEDIT.CFG nor the database.
int DispatchHistory(CommandContext& context, const Commands& c, const Arguments& a) {
  const auto positive = [](const char* what, const std::string& text) {
    // Text that is not digits becomes 0, which is refused anyway, so one test covers both. Ten
    // digits are enough for 4294967295 but also admit 9999999999, so the upper limit is tested
    // before the cast below, which would wrap it.
    const std::uint64_t n = DigitsValue(text, 10).value_or(0);
    if (n == 0 || n > UINT32_MAX) {
      throw CommandError("plyedit history: " + std::string(what) +
                             " must be a whole number from 1 to 4294967295, not \"" +
                             platform::Printable(text) + "\"",
                         kExitUsage);
    }
    return static_cast<std::uint32_t>(n);
  };
  // Told apart by whether they were given: an empty one ("$R" unset in a
  // script) is a mistake, not the default of all records.
  const std::size_t count =
      c.historyCount->count() == 0 ? kHistoryDefaultCount : positive("N", a.number);
  std::optional<std::uint32_t> record;
  if (c.historyRecord->count() > 0) record = positive("R", a.historyRecord);
  return RunHistory(context, count, record,
                    a.historyFormat == "json" ? HistoryFormat::Json : HistoryFormat::Lines);
}

// The order of the checks matters. A missing --debug, a missing command and a malformed N are
// reported before the database is looked for, so a usage error gets status 2 even where
// PLYEDIT.CFG is missing. A history command leaves before that search as well.
int Dispatch(CommandContext& context, const Commands& c, const Arguments& a) {
  std::optional<std::string> data;
  if (c.data->count() > 0) data = a.dataDirectory;
  if (c.remove->parsed() && !a.debug) {
    throw CommandError(
        "plyedit delete: marking a record deleted needs --debug (as X on the screen needs /DEBUG)",
        kExitUsage);
  }
  // The parser allows at most one command, so the loop finds one or none. A new command has to be
  // added to this list, or it would be treated as no command at all.
  const CLI::App* chosen = nullptr;
  for (const CLI::App* command :
       {c.list, c.show, c.exportRecords, c.set, c.reset, c.remove, c.import, c.history, c.undo}) {
    if (command->parsed()) chosen = command;
  }
  // The parse accepts a line without a command, such as --data DIR alone, so its absence is
  // reported here.
  if (!chosen) {
    throw CommandError(
        "plyedit: a command is needed: list, show, export, set, reset, delete, import, history "
        "or undo",
        kExitUsage);
  }
  const std::string name = chosen->get_name();
  if (chosen == c.history) return DispatchHistory(context, c, a);
  // N is required where it is taken, so an empty one was given empty.
  const bool takesNumber =
      chosen == c.show || chosen == c.set || chosen == c.reset || chosen == c.remove;
  // The 0 only fills the variable for commands that take no record number; none of their calls
  // below uses it.
  const std::uint64_t number = takesNumber ? RecordNumber(name, a.number) : 0;
  const platform::Text path = FindDatabasePath(context, data);
  if (chosen == c.list) {
    // The parser has let through only the three names, so the last branch can only mean table.
    const ListFormat format = a.listFormat == "csv"    ? ListFormat::Csv
                              : a.listFormat == "json" ? ListFormat::Json
                                                       : ListFormat::Table;
    return RunList(context, path, format);
  }
  if (chosen == c.show) {
    return RunShow(context, path, number,
                   a.showFormat == "json" ? ShowFormat::Json : ShowFormat::Plain);
  }
  if (chosen == c.exportRecords) {
    return RunExport(context, path,
                     a.exportFormat == "csv" ? ExportFormat::Csv : ExportFormat::Json, a.file);
  }
  if (chosen == c.set) return RunSet(context, path, number, a.assignments, a.debug);
  if (chosen == c.reset) return RunReset(context, path, number);
  if (chosen == c.remove) return RunDelete(context, path, number);
  if (chosen == c.undo) return RunUndo(context, path, a.dryRun);
  // Import is what remains when no test above matched. A command added to the list but given no
  // branch of its own would run as an import.
  return RunImport(context, path, a.file, a.dryRun, a.debug);
}

// Whether standard output took everything; if not, it is said, and whether
// the command's changes were made all the same (status 1 otherwise means
// that nothing was written).
bool OutputWritten(CommandContext& context) {
  // Flushed before the test because a full disk or a closed pipe may show only when the buffered
  // text is really written.
  context.out.flush();
  if (context.out) return true;
  context.err << "plyedit: the output could not be written"
              << (context.journal.made > 0
                      ? "; the changes it tells of were made all the same (plyedit history lists "
                        "them)"
                      : "")
              << "\n";
  return false;
}

void Report(CommandContext& context, const CommandError& error) {
  for (const std::string& line : error.lines()) context.err << line << "\n";
  if (error.status() == kExitUsage) context.err << kTryHelp << "\n";
}

}  // namespace

// The + 1 moves the pointer past the "v"; a version text without such a first character would lose
// its first digit.
std::string VersionLine() {
  // The screen's version text is "v1.17 Beta".
  return std::string("plyedit ") + (editor::kVersionText + 1);
}

// Gives the status of a finished command only if its output was taken too: a command that worked
// but could not print returns 1. No exception derived from std::exception leaves this function.
static int RunCommands(const std::vector<std::string>& args, CommandContext& context) {
  CLI::App app("PLYEDIT, the player database editor of MORV Keshal: commands for scripts.",
               "plyedit");
  Arguments arguments;
  const Commands commands = DefineCommands(app, arguments);
  int status = kExitSuccess;
  try {
    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    // CLI11 reports --help and --version by throwing, and both types derive from ParseError, so
    // they are caught ahead of it. A real parse error is thrown on as a CommandError, which the
    // outer handlers print like a usage error found by Dispatch.
    try {
      app.parse(reversed);
    } catch (const CLI::CallForHelp& help) {
      status = app.exit(help, context.out, context.err);
      return OutputWritten(context) ? status : kExitError;
    } catch (const CLI::CallForVersion& version) {
      status = app.exit(version, context.out, context.err);
      return OutputWritten(context) ? status : kExitError;
    } catch (const CLI::ParseError& e) {
      throw CommandError("plyedit: " + platform::Printable(e.what()), kExitUsage);
    }
    status = Dispatch(context, commands, arguments);
  } catch (const CommandError& error) {
    // Caught ahead of std::exception, its base class; there only the first line would be printed
    // and the status would be 1 even for a usage error.
    Report(context, error);
    return error.status();
  } catch (const platform::IoStop& stop) {
    context.err << StopLine(stop) << "\n";
    return kExitError;
  } catch (const std::exception& e) {
    context.err << "plyedit: " << e.what() << "\n";
    return kExitError;
  }
  return OutputWritten(context) ? status : kExitError;
}

// Whatever way a command ends, the changes it could not journal are said last.
int RunCommandLine(const std::vector<std::string>& args, CommandContext& context) {
  const int status = RunCommands(args, context);
  // Added after success and failure alike, and the status is left as it was.
  const std::string notJournaled = editor::NotJournaledLine(context.journal);
  if (!notJournaled.empty()) context.err << notJournaled << "\n";
  return status;
}

}  // namespace cli
