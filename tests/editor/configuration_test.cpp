// PLYEDIT.CFG: its installation dialog and the first line used as the data
// directory.
#include "editor/configuration.h"

#include "editor/player_database.h"
#include "editor/startup_fixture.h"
#include "platform/io_stop.h"

namespace editor::testing {
namespace {

TEST_F(Startup, FirstRunAsksForThePathAndWritesTheConfiguration) {
  host.Type("c:\\doors\\module<Enter>");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(ConfigurationBytes(), "C:\\DOORS\\MODULE\\\r\n");
  EXPECT_EQ(editor.DataPath, "C:\\DOORS\\MODULE\\");
  EXPECT_EQ(DatabasePath(editor), "C:\\DOORS\\MODULE\\KESHPLAY.DAT");
  ASSERT_GE(host.waitScreens.size(), 1u);
  EXPECT_NE(RowWith(host.waitScreens[0], "Installation"), 0);
  EXPECT_NE(RowWith(host.waitScreens[0], "Enter path to MORV Keshal IGM"), 0);
  EXPECT_EQ(Row(machine.console, 7), "    C:\\DOORS\\MODULE\\KESHPLAY.DAT");
}

TEST_F(Startup, CancelledOrEmptyInstallationWritesOneEmptyLine) {
  for (const char* answer : {"<Esc>", "<Enter>"}) {
    fs::remove(dir / "PLYEDIT.CFG");
    host.Type(answer);
    EXPECT_EQ(Run(), 0) << answer;
    EXPECT_EQ(ConfigurationBytes(), "\r\n") << answer;
    EXPECT_EQ(editor.DataPath, "") << answer;
    EXPECT_EQ(Row(machine.console, 7), "    KESHPLAY.DAT") << answer;
  }
}

TEST_F(Startup, EmptyDataPathFindsTheDatabaseInTheCurrentDirectory) {
  WriteConfiguration("");
  WriteDatabase({SamplePlayer(1)});
  host.Type("Q<Enter>");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(editor.DataPath, "");
  EXPECT_TRUE(SomeWaitShowed("Database Path: KESHPLAY.DAT"));
}

TEST_F(Startup, ConfigurationLineIsUsedAsWrittenButUpperCased) {
  struct Case {
    const char* file;
    const char* dataPath;
  };
  const Case cases[] = {
      {"c:\\doors\\module\\\r\n", "C:\\DOORS\\MODULE\\"},
      {"C:\\DOORS\\MODULE\r\n", "C:\\DOORS\\MODULE"},  // no separator is added
      {"", ""},
      {"\r\n", ""},
      {"d:\\first\\\r\nd:\\second\\\r\n", "D:\\FIRST\\"},
      {"/srv/bbs/doors/keshal/", "/SRV/BBS/DOORS/KESHAL/"},
      {"  spaced \xe9t\xe9/\r\n", "  SPACED \xe9T\xe9/"},
  };
  for (const Case& c : cases) {
    WriteConfiguration(c.file);
    LoadConfiguration(editor);
    EXPECT_EQ(editor.DataPath, c.dataPath) << "PLYEDIT.CFG: " << c.file;
  }
  EXPECT_TRUE(host.keys.empty());
  EXPECT_EQ(host.waits, 0) << "an existing file must not run the installation";
}

TEST_F(Startup, LongConfigurationLineIsCutAt255) {
  WriteConfiguration(std::string(300, 'p') + "\r\n");
  LoadConfiguration(editor);
  EXPECT_EQ(editor.DataPath, std::string(255, 'P'));
}

TEST_F(Startup, PathWithoutItsSeparatorShowsTheRunTogetherName) {
  WriteConfiguration("C:\\DOORS\\MODULE\r\n");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Row(machine.console, 7), "    C:\\DOORS\\MODULEKESHPLAY.DAT");
}

TEST_F(Startup, UnreadableConfigurationStops) {
  fs::create_directory(dir / "PLYEDIT.CFG");
  try {
    Run();
    FAIL() << "a configuration that cannot be read must stop the program";
  } catch (const platform::IoStop& stop) {
    EXPECT_NE(stop.code(), 0);
  }
}

}  // namespace
}  // namespace editor::testing
