// The command line's arguments: help and version on standard output, usage
// errors as one line and the pointer to --help on standard error with status
// 2, and the database untouched by all of them.
#include "cli/command_line.h"

#include "cli/cli_fixture.h"

namespace cli::testing {
namespace {

class CommandLine : public CliFixture {};

TEST_F(CommandLine, HelpListsEveryCommandOnStandardOutput) {
  // Both spellings must give the same help.
  for (const char* flag : {"-h", "--help"}) {
    const Ran ran = Run({flag});
    EXPECT_EQ(ran.status, 0) << ran;
    EXPECT_EQ(ran.err, "");
    for (const char* line : {
             "  list [--format table|csv|json]      Every record on a line, deleted ones marked\n",
             "  show N [--format text|json]         Record N, all nineteen fields\n",
             "  export [--format json|csv] [FILE]   Every record, field and byte, for import\n",
             "  set N FIELD=VALUE... [--debug]      Change fields of record N, in their ranges\n",
             "  reset N                             Reset the statistics of record N (the "
             "screen's *)\n",
             "  delete N --debug                    Mark record N deleted (the screen's X)\n",
             "  import FILE [--dry-run] [--debug]   Apply a JSON export, checked as set checks\n",
             "  history [N] [--record R] [--format text|json]\n"
             "                                      The last N changes journaled (default 20)\n",
             "  undo [--dry-run]                    Put back the newest change journaled, not yet "
             "undone\n",
             "  -V,--version                        Print the version and exit\n",
         }) {
      // Each line is looked for on its own, with its spacing and line end, so a failure names the
      // line that is missing and text between the lines may change freely.
      EXPECT_NE(ran.out.find(line), std::string::npos) << flag << " lacks: " << line << ran;
    }
  }
}

// Output that cannot be written (a full disk, /dev/full) is an error, said on
// standard error, and a change that was made all the same is said to be made:
// status 1 otherwise tells a script that nothing was written.
TEST_F(CommandLine, OutputThatCannotBeWrittenIsAnError) {
  const std::string lost = "plyedit: the output could not be written\n";
  const std::string made =
      "plyedit: the output could not be written; the changes it tells of were made all the same "
      "(plyedit history lists them)\n";
  struct Case {
    std::vector<std::string> args;
    std::string err;
    int gems;  // record 1's Gems afterwards
  };
  // The order counts, as the cases share one database and one journal. The set takes Gems from 0
  // to 5, the dry run leaves the 5 in place, and the last undo finds the set's entry and brings
  // back 0. The made message belongs to the two runs that write; the dry run gets the plain one.
  for (const Case& c : std::vector<Case>{{{"--help"}, lost, 0},
                                         {{"--version"}, lost, 0},
                                         {{"list"}, lost, 0},
                                         {{"set", "1", "Gems=5"}, made, 5},
                                         {{"undo", "--dry-run"}, lost, 5},
                                         {{"undo"}, made, 0}}) {
    // The third argument puts standard output into a failed state before the command starts, so
    // everything printed there is lost.
    const Ran ran = Run(c.args, "", true);
    EXPECT_EQ(ran.status, 1) << c.args.front();
    EXPECT_EQ(ran.err, c.err) << c.args.front();
    // The byte is read from the file, which shows whether a change was really made, whatever the
    // messages say.
    EXPECT_EQ(RecordBytesAt(0)[89], c.gems) << c.args.front();
  }
}

TEST_F(CommandLine, VersionIsTheProgramsNameAndVersion) {
  for (const char* flag : {"-V", "--version"}) {
    const Ran ran = Run({flag});
    EXPECT_EQ(ran.status, 0);
    // Compared whole, so that a script can rely on this single line.
    EXPECT_EQ(ran.out, "plyedit 1.17 Beta\n");
    EXPECT_EQ(ran.err, "");
  }
}

TEST_F(CommandLine, ACommandsHelpShowsItsArguments) {
  // Help is given although N and FIELD=VALUE are missing, which without --help would be a usage
  // error.
  const Ran ran = Run({"set", "--help"});
  EXPECT_EQ(ran.status, 0);
  EXPECT_NE(ran.out.find("Usage: plyedit set [OPTIONS] N FIELD=VALUE...\n"), std::string::npos)
      << ran;
  EXPECT_NE(ran.out.find("--debug"), std::string::npos) << ran;
}

// Only the first line differs between cases; the pointer to --help after it is the same for each
// and is added in the comparison.
struct UsageCase {
  std::vector<std::string> args;
  std::string line;  // the first line on standard error
};

TEST_F(CommandLine, UsageErrorsNameTheProblemAndExit2) {
  // The messages quote what was typed, and an escape byte in it comes out as the four characters
  // \x1B, so it cannot act on the terminal. The numbers sit at the edges: 4294967296 is one more
  // than 32 bits can hold, and the twenty nines do not fit in 64 bits either. "-1" and "-3" must
  // be taken as values and refused as numbers, not mistaken for options. An option known to one
  // command is still refused by another, as --debug is by reset, and --format accepts a different
  // set of words for each command.
  const std::vector<UsageCase> cases = {
      {{"--frobnicate"}, "plyedit: The following argument was not expected: --frobnicate"},
      {{"list", "--frobnicate"}, "plyedit: The following argument was not expected: --frobnicate"},
      {{"list", "--fr\x1b[2Job"},
       "plyedit: The following argument was not expected: --fr\\x1B[2Job"},
      {{"--data", "/x"},
       "plyedit: a command is needed: list, show, export, set, reset, delete, import, history "
       "or undo"},
      {{"--data"}, "plyedit: --data: 1 required DIR missing"},
      {{"list", "extra"}, "plyedit: The following argument was not expected: extra"},
      {{"list", "--format", "xml"}, "plyedit: --format: xml not in {table,csv,json}"},
      {{"show"}, "plyedit: N is required"},
      {{"show", "three"}, "plyedit show: N must be a record number, not \"three\""},
      {{"show", "-1"}, "plyedit show: N must be a record number, not \"-1\""},
      {{"show", "99999999999999999999"},
       "plyedit show: N must be a record number, not \"99999999999999999999\""},
      // An empty N or R ("$N" unset in a script) is no record 0 and no default.
      {{"show", ""}, "plyedit show: N must be a record number, not \"\""},
      {{"set", "", "Gems=5"}, "plyedit set: N must be a record number, not \"\""},
      {{"delete", "", "--debug"}, "plyedit delete: N must be a record number, not \"\""},
      {{"history", ""}, "plyedit history: N must be a whole number from 1 to 4294967295, not \"\""},
      {{"history", "--record", ""},
       "plyedit history: R must be a whole number from 1 to 4294967295, not \"\""},
      {{"show", "1", "--format", "csv"}, "plyedit: --format: csv not in {text,json}"},
      {{"export", "--format", "table"}, "plyedit: --format: table not in {json,csv}"},
      {{"set", "1"}, "plyedit: FIELD=VALUE is required"},
      {{"set", "1", "Gems"}, "plyedit set: \"Gems\" is not FIELD=VALUE"},
      {{"set", "1", "=5"}, "plyedit set: \"=5\" is not FIELD=VALUE"},
      {{"reset"}, "plyedit: N is required"},
      {{"reset", "1", "2"}, "plyedit: The following argument was not expected: 2"},
      {{"reset", "1", "--debug"}, "plyedit: The following argument was not expected: --debug"},
      {{"delete", "1"},
       "plyedit delete: marking a record deleted needs --debug (as X on the "
       "screen needs /DEBUG)"},
      {{"import"}, "plyedit: FILE is required"},
      {{"history", "0"},
       "plyedit history: N must be a whole number from 1 to 4294967295, not \"0\""},
      {{"history", "ten"},
       "plyedit history: N must be a whole number from 1 to 4294967295, not \"ten\""},
      {{"history", "4294967296"},
       "plyedit history: N must be a whole number from 1 to 4294967295, not \"4294967296\""},
      {{"history", "--record", "-3"},
       "plyedit history: R must be a whole number from 1 to 4294967295, not \"-3\""},
      {{"history", "--format", "csv"}, "plyedit: --format: csv not in {text,json}"},
      {{"history", "5", "6"}, "plyedit: The following argument was not expected: 6"},
      {{"undo", "5"}, "plyedit: The following argument was not expected: 5"},
      {{"list", "show"}, "plyedit: The following argument was not expected: show"},
  };
  // One copy before the first case and one comparison after the last are enough, since none of
  // these runs may write.
  const std::vector<std::uint8_t> before = DatabaseBytes();
  for (const UsageCase& c : cases) {
    std::string shown;
    // The whole command line goes into the failure message, because many cases begin with the same
    // word.
    for (const std::string& a : c.args) shown += " " + a;
    const Ran ran = Run(c.args);
    EXPECT_EQ(ran.status, 2) << shown << "\n" << ran;
    EXPECT_EQ(ran.out, "") << shown;
    // An exact comparison: a second complaint or a longer usage text after the two lines would
    // fail.
    EXPECT_EQ(ran.err, c.line + "\nTry 'plyedit --help'.\n") << shown;
  }
  EXPECT_EQ(DatabaseBytes(), before);
}

// The status of each kind of end, for scripts to tell them apart.
TEST_F(CommandLine, StatusIsZeroOneOrTwo) {
  struct Case {
    std::vector<std::string> args;
    int status;
  };
  // Arguments that cannot be understood give 2; arguments that read well but cannot be carried out
  // give 1. So "show x" ends with 2, as x is no number, while "show 4" and "show 0" end with 1,
  // being numbers for which the three players have no record. A missing data directory or import
  // file, a value out of range and an unknown field name are likewise found only when the command
  // does its work, and give 1.
  for (const Case& c : std::vector<Case>{{{"list"}, 0},
                                         {{"show", "2"}, 0},
                                         {{"show", "4"}, 1},
                                         {{"show", "0"}, 1},
                                         {{"set", "1", "Gems=16001"}, 1},
                                         {{"set", "1", "NoSuchField=1"}, 1},
                                         {{"--data", "/no/such/dir", "list"}, 1},
                                         {{"import", "no-such.json"}, 1},
                                         {{"show", "x"}, 2},
                                         {{"--frobnicate"}, 2}}) {
    std::string shown;
    for (const std::string& a : c.args) shown += " " + a;
    // Only the status is compared here, as a script would do; the wording is left to the other
    // tests.
    EXPECT_EQ(Run(c.args).status, c.status) << shown;
  }
}

}  // namespace
}  // namespace cli::testing
