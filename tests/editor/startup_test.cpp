// The main sequence: the switch, the run-wide settings, the stale index file,
// then the editor and the credits, or the missing-database report kept on exit.
#include "editor/startup.h"

#include <sys/stat.h>

#include "editor/player_database.h"
#include "editor/startup_fixture.h"
#include "platform/io_stop.h"

namespace editor::testing {
namespace {

// Nothing here writes a database, so the run takes the report branch and returns 0 without waiting
// for a key. The three seconds pass on the host's clock counter, so pauses and clockMs can be
// compared exactly. One kept screen and no restore show that the report is still there when the
// program ends.
TEST_F(Startup, MissingDatabasePausesThreeSecondsAndKeepsTheReportOnExit) {
  ConfigureDataDirectory();
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(host.pauses, std::vector<int>{3000});
  EXPECT_EQ(host.clockMs, 3000);
  EXPECT_EQ(host.keptScreens, 1);
  EXPECT_EQ(host.restores, 0);
  EXPECT_EQ(host.waits, 0);
  EXPECT_FALSE(fs::exists(DatabaseFile())) << "nothing is created";
  // The report shows the path in capitals although the configuration holds it as typed. Row strips
  // only trailing blanks, so the four leading spaces are part of what is compared.
  std::string upper = dir.string() + "/KESHPLAY.DAT";
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_EQ(Row(machine.console, 7), "    " + upper);
}

// The two typed keys answer two separate waits: Q leaves the editor, Enter leaves the credits.
// That is why exactly two wait screens are expected and the key queue must end up empty. The
// screen is restored here, the opposite of the missing-database exit.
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
  // The switch must be the whole first argument: a trailing X, a leading blank or a missing slash
  // turns it down, and a later position does not count. False cases that follow true ones also
  // show that each run sets DebugMode afresh, as the same editor is used throughout.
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
    // Wait screens pile up over runs, so they are cleared to make index 0 this case's editor
    // screen.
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
  // Starts from the opposite of what the run should set, as the fixture does for the backticks and
  // the record index, so the checks below cannot pass on leftover values.
  editor.DebugMode = true;
  machine.console.cursorVisible = true;
  // The checks run inside the first key wait, while the editor is open. Later waits are skipped
  // because the state may rightly have changed by then.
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
  // No configuration is written in this test, so the first wait is the installation dialog's. The
  // 300 marks fill more than three rows of 80, and none may show behind the dialog.
  platform::ConsoleWrite(machine.console, std::string(300, '#'));
  machine.console.cursorVisible = true;
  host.Type("<Esc>");
  Run();
  ASSERT_FALSE(host.waitScreens.empty());
  EXPECT_EQ(RowWith(host.waitScreens[0], "###"), 0);
  EXPECT_FALSE(machine.console.cursorVisible)
      << "hidden at start; showing it again is the host's job";
}

// The database is missing too, so the index file has to go even on a run that ends with the
// report.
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
  // Two things the erase refuses: a file without write permission and a directory. In both cases
  // the refusal is ignored and the editor opens.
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
    // The path must be free before the next case, which creates a directory under the same name.
    fs::remove_all(stale);
  }
}

// The stop leaves RunEditor as an exception, so the test catches it where the caller would. No key
// wait may come first: the read of record 0 fails before the editor shows a screen to wait at.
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

}  // namespace
}  // namespace editor::testing
