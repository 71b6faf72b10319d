// The main sequence: the switch, the configuration file and its installation
// dialog, the stale index file, the missing-database report and the credits.
#include "editor/startup.h"

#include <sys/stat.h>

#include "editor/editor_fixture.h"
#include "editor/configuration.h"
#include "editor/player_database.h"
#include "platform/io_stop.h"

namespace editor::testing {
namespace {

class Startup : public EditorFixture {
 protected:
  Startup() {
    // RunEditor sets these itself; start from what a fresh program has.
    editor.out.TranslateBackticks = false;
    editor.DataPath.clear();
    editor.CurrentIndex = 5;
    host.recordScreens = true;
  }
  int Run(std::vector<std::string> args = {}) { return RunEditor(editor, args); }
  std::string Row(const platform::Console& console, int row) const {
    std::string text = platform::RowText(console, row);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  // PLYEDIT.CFG naming the fixture's directory, as an operator would type it.
  void ConfigureDataDirectory() { WriteConfiguration(dir.string() + "/\r\n"); }
};

// The report's fourteen lines as the operator reads them.
std::vector<std::string> ReportLines(const std::string& databasePath) {
  return {
      " ",
      "  ERROR:  PLYEDIT could not locate the MORV Keshal's ",
      "  KESHPLAY.DAT file, which is REQUIRED for you to edit ",
      "  the IGM's database records.",
      " ",
      "  PLYEDIT looked for this file, which was not found: ",
      "    " + databasePath,
      " ",
      "  Problem Solving Note: Make sure the PLYEDIT.CFG file contains ",
      "  the correct path to where the IGM's data files are located.",
      " ",
      "  Terminating PLYEDIT after 3 seconds delay.  ",
      " ",
      "  This version is NOT usable with MORV Keshal v1.7.",
  };
}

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

TEST_F(Startup, MissingDatabaseReportLinesColoursAndOrder) {
  WriteConfiguration("c:\\doors\\module\\\r\n");
  EXPECT_EQ(Run(), 0);
  const auto lines = ReportLines("C:\\DOORS\\MODULE\\KESHPLAY.DAT");
  for (int row = 1; row <= 14; ++row) {
    std::string expected = lines[static_cast<std::size_t>(row - 1)];
    expected = expected.substr(0, expected.find_last_not_of(' ') + 1);
    EXPECT_EQ(Row(machine.console, row), expected) << "row " << row;
  }
  for (int row = 15; row <= 25; ++row) EXPECT_EQ(Row(machine.console, row), "") << "row " << row;
  const platform::Console& c = machine.console;
  EXPECT_EQ(MarkedRow(c, 2),
            "{07}  {0C}ERROR:  {0A}PLYEDIT {0B}could not locate the {0C}MORV Keshal's");
  EXPECT_EQ(MarkedRow(c, 3),
            "{0C}  {0D}KESHPLAY.DAT {0B}file, which is {0F}REQUIRED {0B}for you to edit");
  EXPECT_EQ(MarkedRow(c, 4), "{0B}  the IGM's database records.");
  EXPECT_EQ(MarkedRow(c, 6), "{0B}  {0A}PLYEDIT {0B}looked for this file, which was not found:");
  EXPECT_EQ(MarkedRow(c, 7), "{0B}    {0E}C:\\DOORS\\MODULE\\KESHPLAY.DAT");
  EXPECT_EQ(MarkedRow(c, 9),
            "{0E}  {0D}Problem Solving Note: {0F}Make sure the {0B}PLYEDIT.CFG {0F}file contains");
  EXPECT_EQ(MarkedRow(c, 10), "{0F}  the correct path to where the IGM's data files are located.");
  EXPECT_EQ(MarkedRow(c, 12), "{0F}  {0B}Terminating {0A}PLYEDIT {0B}after 3 seconds delay.");
  EXPECT_EQ(MarkedRow(c, 14),
            "{0B}  {0A}This version is {0C}NOT {0A}usable with {0D}MORV Keshal {0F}v1.7.");
  // The trailing blanks of a line are written in its last colour.
  EXPECT_EQ(platform::CellAt(c, 53, 2).ch, ' ');
  EXPECT_EQ(platform::CellAt(c, 53, 2).attribute, 0x0C);
  EXPECT_EQ(platform::CellAt(c, 54, 2).attribute, 0x07);
}

TEST_F(Startup, MissingDatabasePausesThreeSecondsAndKeepsTheReportOnExit) {
  ConfigureDataDirectory();
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(host.pauses, std::vector<int>{3000});
  EXPECT_EQ(host.clockMs, 3000);
  EXPECT_EQ(host.keptScreens, 1);
  EXPECT_EQ(host.restores, 0);
  EXPECT_EQ(host.waits, 0);
  EXPECT_FALSE(fs::exists(DatabaseFile())) << "nothing is created";
  std::string upper = dir.string() + "/KESHPLAY.DAT";
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(Row(machine.console, 7), "    " + upper);
}

TEST_F(Startup, DatabaseRunsTheEditorThenTheCreditsThenRestoresTheScreen) {
  WriteConfiguration(".\\\r\n");
  WriteDatabase({SamplePlayer(1), SamplePlayer(2)});
  host.Type("Q<Enter>");
  EXPECT_EQ(Run(), 0);
  ASSERT_EQ(host.waitScreens.size(), 2u);
  const platform::Console& screen = host.waitScreens[0];
  EXPECT_NE(RowWith(screen, "Record Number:  1 of 2"), 0);
  EXPECT_NE(RowWith(screen, "Real Name 1"), 0);
  EXPECT_EQ(RowWith(screen, "[Debug Mode]"), 0);
  const platform::Console& credits = host.waitScreens[1];
  EXPECT_NE(RowWith(credits, "MORV Keshal's Player Database Editor Credits:"), 0);
  EXPECT_NE(RowWith(credits, "PLYEDIT.EXE v1.17 Beta"), 0);
  EXPECT_NE(RowWith(credits, "** Compile Date:  December 26, 2010.  January 2011 Beta."), 0);
  EXPECT_NE(RowWith(credits, "Database Path: .\\KESHPLAY.DAT"), 0);
  EXPECT_EQ(host.restores, 1);
  EXPECT_EQ(host.keptScreens, 0);
  EXPECT_TRUE(host.pauses.empty());
  EXPECT_TRUE(host.keys.empty());
}

TEST_F(Startup, SwitchIsTheFirstArgumentOnlyInAnyCase) {
  struct Case {
    std::vector<std::string> args;
    bool debug;
  };
  const Case cases[] = {
      {{}, false},
      {{"/DEBUG"}, true},
      {{"/debug"}, true},
      {{"/DeBuG"}, true},
      {{"/DEBUGX"}, false},
      {{"DEBUG"}, false},
      {{" /DEBUG"}, false},
      {{""}, false},
      {{"x", "/debug"}, false},
      {{"/debug", "x"}, true},
  };
  WriteConfiguration(".\\\r\n");
  WriteDatabase({SamplePlayer(1)});
  for (const Case& c : cases) {
    std::string shown;
    for (const auto& a : c.args) shown += "«" + a + "» ";
    host.waitScreens.clear();
    host.Type("Q<Enter>");
    EXPECT_EQ(RunEditor(editor, c.args), 0) << shown;
    EXPECT_EQ(editor.DebugMode, c.debug) << shown;
    ASSERT_FALSE(host.waitScreens.empty()) << shown;
    EXPECT_EQ(RowWith(host.waitScreens[0], "[Debug Mode]") != 0, c.debug) << shown;
  }
}

TEST_F(Startup, SetsTheRunWideStateBeforeAnythingIsRead) {
  WriteConfiguration(".\\\r\n");
  WriteDatabase({SamplePlayer(1), SamplePlayer(2)});
  editor.DebugMode = true;
  machine.console.cursorVisible = true;
  host.onWait = [&](const platform::Console& console) {
    if (host.waits != 1) return;
    EXPECT_TRUE(editor.out.TranslateBackticks);
    EXPECT_FALSE(editor.DebugMode);
    EXPECT_FALSE(machine.dialogs.helpButton);
    EXPECT_FALSE(machine.dialogs.closeIcon);
    EXPECT_EQ(editor.CurrentIndex, 0u);
    EXPECT_FALSE(console.cursorVisible);
  };
  host.Type("Q<Enter>");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(editor.EditRecord, SamplePlayer(1)) << "record 0 is read";
}

TEST_F(Startup, InstallationDialogOpensOnAClearedScreenWithTheCursorHidden) {
  platform::ConsoleWrite(machine.console, std::string(300, '#'));
  machine.console.cursorVisible = true;
  host.Type("<Esc>");
  Run();
  ASSERT_FALSE(host.waitScreens.empty());
  EXPECT_EQ(RowWith(host.waitScreens[0], "###"), 0);
  EXPECT_FALSE(machine.console.cursorVisible)
      << "hidden at start; showing it again is the host's job";
}

TEST_F(Startup, StaleIndexFileIsRemoved) {
  ConfigureDataDirectory();
  WriteFileBytes(dir / "KESHPLAY.DAX", {1, 2, 3});
  EXPECT_EQ(Run(), 0);
  EXPECT_FALSE(fs::exists(dir / "KESHPLAY.DAX"));
}

TEST_F(Startup, UndeletableIndexFileDoesNotStopStartUp) {
  ConfigureDataDirectory();
  WriteDatabase({SamplePlayer(1)});
  struct Case {
    const char* what;
    void (*make)(const fs::path&);
  };
  const Case cases[] = {
      {"read-only file",
       [](const fs::path& p) {
         WriteFileBytes(p, {1});
         ::chmod(p.c_str(), 0444);
       }},
      {"directory", [](const fs::path& p) { fs::create_directory(p); }},
  };
  for (const Case& c : cases) {
    const fs::path stale = dir / "KESHPLAY.DAX";
    c.make(stale);
    host.waitScreens.clear();
    host.Type("Q<Enter>");
    EXPECT_EQ(Run(), 0) << c.what;
    EXPECT_TRUE(fs::exists(stale)) << c.what;
    EXPECT_FALSE(host.waitScreens.empty()) << c.what << ": the editor still ran";
    ::chmod(stale.c_str(), 0644);
    fs::remove_all(stale);
  }
}

TEST_F(Startup, EmptyDatabaseStopsWithAShortReadInPlainWords) {
  ConfigureDataDirectory();
  WriteFileBytes(DatabaseFile(), {});
  try {
    Run();
    FAIL() << "an empty database must stop the program";
  } catch (const platform::IoStop& stop) {
    EXPECT_EQ(stop.code(), 100);
    EXPECT_NE(stop.reason().find("no records"), std::string::npos) << stop.reason();
  }
  EXPECT_EQ(host.waits, 0);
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
