// The first argument chooses: the screen as always, or the command line.
#include "cli/routing.h"

#include <gtest/gtest.h>

namespace cli::testing {
namespace {

struct Case {
  std::vector<std::string> args;
  Run run;
};

TEST(Routing, TheFirstArgumentChoosesTheScreenOrTheCommandLine) {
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
    for (const std::string& a : c.args) shown += " [" + a + "]";
    EXPECT_EQ(ChooseRun(c.args), c.run) << "args:" << shown;
  }
}

}  // namespace
}  // namespace cli::testing
