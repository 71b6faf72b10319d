// The first argument chooses: the screen as always, or the command line.
#include "cli/routing.h"

#include <gtest/gtest.h>

namespace cli::testing {
namespace {

// Feeds argument lists to the two functions that decide at start-up: ChooseRun picks the screen or
// the command line, and NoCommandLine gives the message for a mistyped command, or an empty
// string. Both are tested as tables of plain values, with no database or terminal.
struct Case {
  std::vector<std::string> args;
  Run run;
};

TEST(Routing, TheFirstArgumentChoosesTheScreenOrTheCommandLine) {
  // Commands match exactly, so "LIST" and "lists" go to the screen. A dash with something after it
  // goes to the command line even when the option is unknown, but a lone "-" does not. Later
  // arguments have no say: "/DEBUG" followed by "--data" is still the screen.
  const std::vector<Case> cases = {
      {{}, Run::Screen},
      {{"/DEBUG"}, Run::Screen},
      {{"/debug", "list"}, Run::Screen},
      {{"/Debug"}, Run::Screen},
      {{"anything", "--help"}, Run::Screen},
      {{"-"}, Run::Screen},
      {{""}, Run::Screen},
      {{"LIST"}, Run::Screen},
      {{"lists"}, Run::Screen},
      {{"/DEBUG", "--data", "x"}, Run::Screen},
      {{"-h"}, Run::CommandLine},
      {{"--help"}, Run::CommandLine},
      {{"-V"}, Run::CommandLine},
      {{"--version"}, Run::CommandLine},
      {{"--frobnicate"}, Run::CommandLine},
      {{"-x"}, Run::CommandLine},
      {{"--data", "/srv/keshal", "list"}, Run::CommandLine},
      {{"list"}, Run::CommandLine},
      {{"show", "3"}, Run::CommandLine},
      {{"export"}, Run::CommandLine},
      {{"set"}, Run::CommandLine},
      {{"reset", "1"}, Run::CommandLine},
      {{"delete", "1"}, Run::CommandLine},
      {{"import", "x.json"}, Run::CommandLine},
      {{"history", "5"}, Run::CommandLine},
      {{"undo"}, Run::CommandLine},
  };
  for (const Case& c : cases) {
    std::string shown;
    // Brackets make an empty argument visible in a failure: " []" against nothing at all.
    for (const std::string& a : c.args) shown += " [" + a + "]";
    EXPECT_EQ(ChooseRun(c.args), c.run) << "args:" << shown;
  }
}

// Only a first word that asks for the screen without being its switch is a
// mistyped command; the line names it printably and lists the commands.
TEST(Routing, AWordThatIsNoCommandIsSaid) {
  // Starts with the closing quote, so that each case supplies only the word as it should be
  // printed.
  const std::string commands =
      "\" is no command, so the full-screen editor was asked for; the commands are list, show, "
      "export, set, reset, delete, import, history or undo";
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{}, ""},
      {{"/DEBUG"}, ""},
      {{"/Debug", "lsit"}, ""},
      {{"list"}, ""},
      {{"--frobnicate"}, ""},
      {{"exprot", "backup.json"}, "plyedit: \"exprot" + commands},
      {{"LIST"}, "plyedit: \"LIST" + commands},
      {{"a\x1b[2Jb"}, "plyedit: \"a\\x1B[2Jb" + commands},
  };
  for (const auto& [args, line] : cases) {
    // The check for empty arguments comes first because front() on an empty vector is undefined.
    EXPECT_EQ(NoCommandLine(args), line) << (args.empty() ? "(none)" : args.front());
  }
}

}  // namespace
}  // namespace cli::testing
