// Where plyedit finds the command line's own program: installed, at its path
// from the editor's directory; in a build tree, beside the editor; never a
// file it could not run.
#include "cli/command_program.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "test_dirs.h"

namespace cli::testing {
namespace {

namespace fs = std::filesystem;

class CommandProgram : public ::testing::Test {
 protected:
  CommandProgram() : dir(testdirs::MakeTestDir("plyedit-program")) {
    fs::create_directories(dir / "bin");
    fs::create_directories(dir / "libexec/plyedit");
  }
  ~CommandProgram() override { testdirs::RemoveTestDir(dir); }

  void Put(const fs::path& path, bool runnable) {
    std::ofstream(path) << "#!/bin/sh\n";
    fs::permissions(path, runnable ? fs::perms::owner_all : fs::perms::owner_read);
  }
  std::string Find() {
    return FindCommandProgram((dir / "bin/plyedit").string(),
                              "../libexec/plyedit/plyedit-commands");
  }

  fs::path dir;
};

TEST_F(CommandProgram, InstalledBeforeBeside) {
  Put(dir / "libexec/plyedit/plyedit-commands", true);
  Put(dir / "bin/plyedit-commands", true);
  EXPECT_EQ(Find(), (dir / "bin/../libexec/plyedit/plyedit-commands").string());
}

TEST_F(CommandProgram, BesideTheEditorInABuildTree) {
  Put(dir / "bin/plyedit-commands", true);
  EXPECT_EQ(Find(), (dir / "bin/plyedit-commands").string());
}

TEST_F(CommandProgram, NoneThatCanRunIsNone) {
  EXPECT_EQ(Find(), "");
  Put(dir / "libexec/plyedit/plyedit-commands", false);
  Put(dir / "bin/plyedit-commands", false);
  EXPECT_EQ(Find(), "");
  EXPECT_EQ(FindCommandProgram("plyedit", "../libexec/plyedit/plyedit-commands"), "");
}

}  // namespace
}  // namespace cli::testing
