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
    const char* written;  // kept beside it, for finding the directory in its own spelling
  };
  const Case cases[] = {
      {"c:\\doors\\module\\\r\n", "C:\\DOORS\\MODULE\\", "c:\\doors\\module\\"},
      {"C:\\DOORS\\MODULE\r\n", "C:\\DOORS\\MODULE", "C:\\DOORS\\MODULE"},  // no separator is added
      {"", "", ""},
      {"\r\n", "", ""},
      {"d:\\first\\\r\nd:\\second\\\r\n", "D:\\FIRST\\", "d:\\first\\"},
      {"/srv/bbs/doors/keshal/", "/SRV/BBS/DOORS/KESHAL/", "/srv/bbs/doors/keshal/"},
      {"  spaced \xe9t\xe9/\r\n", "  SPACED \xe9T\xe9/", "  spaced \xe9t\xe9/"},
  };
  for (const Case& c : cases) {
    WriteConfiguration(c.file);
    LoadConfiguration(editor);
    EXPECT_EQ(editor.DataPath, c.dataPath) << "PLYEDIT.CFG: " << c.file;
    EXPECT_EQ(editor.DataPathAsWritten, c.written) << "PLYEDIT.CFG: " << c.file;
  }
  EXPECT_TRUE(host.keys.empty());
  EXPECT_EQ(host.waits, 0) << "an existing file must not run the installation";
}

// The line is a path: used whole, never cut at the 255 characters of a text.
// Only past the host's own limit on a path is the rest left unread, as no
// file could have such a name anyway.
TEST_F(Startup, LongConfigurationLineIsReadWhole) {
  WriteConfiguration(std::string(300, 'p') + "\r\n");
  LoadConfiguration(editor);
  EXPECT_EQ(editor.DataPath, std::string(300, 'P'));
  EXPECT_EQ(editor.DataPathAsWritten, std::string(300, 'p'));
  WriteConfiguration(std::string(platform::kHostPathMax + 900, 'q') + "\r\nsecond\r\n");
  LoadConfiguration(editor);
  EXPECT_EQ(editor.DataPath, std::string(platform::kHostPathMax, 'Q'));
}

// keshal/ beside an upper-case twin KESHAL/: the directory spelled as
// PLYEDIT.CFG writes it is the one edited; a spelling that is neither takes
// the first twin in byte order, as every look-up does. The screen shows the
// upper-cased path either way.
TEST_F(Startup, DirectoryInTheConfiguredSpellingWinsOverAnUpperCaseTwin) {
  struct Case {
    std::string line;
    const char* edited;
    const char* shown;
  };
  const Case cases[] = {
      {"keshal/", "keshal", "Database Path: KESHAL/KESHPLAY.DAT"},
      {"KESHAL/", "KESHAL", "Database Path: KESHAL/KESHPLAY.DAT"},
      {"Keshal/", "KESHAL", "Database Path: KESHAL/KESHPLAY.DAT"},
      {"./keshal\\", "keshal", "Database Path: ./KESHAL\\KESHPLAY.DAT"},
  };
  for (const Case& c : cases) {
    for (const char* twin : {"keshal", "KESHAL"}) {
      fs::create_directories(twin);
      WriteDatabase({SamplePlayer(1), SamplePlayer(2)});
      fs::rename(DatabaseFile(), fs::path(twin) / "KESHPLAY.DAT");
    }
    const std::vector<std::uint8_t> before = ReadFileBytes("keshal/KESHPLAY.DAT");
    std::vector<std::uint8_t> toggled = before;
    toggled[101] ^= 1;
    WriteConfiguration(c.line + "\r\n");
    host.waitScreens.clear();
    host.Type("GQ<Enter>");
    EXPECT_EQ(Run(), 0) << c.line;
    for (const char* twin : {"keshal", "KESHAL"}) {
      const bool edited = std::string(twin) == c.edited;
      EXPECT_EQ(ReadFileBytes(fs::path(twin) / "KESHPLAY.DAT"), edited ? toggled : before)
          << c.line << ": " << twin;
    }
    EXPECT_TRUE(SomeWaitShowed(c.shown)) << c.line;
  }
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
