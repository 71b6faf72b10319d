// The main sequence: switch, toolkit settings, configuration, the database
// test, then either the editor and the credits or the missing-database report.
#include "editor/startup.h"

#include "editor/command_loop.h"
#include "editor/configuration.h"
#include "editor/credits.h"
#include "editor/missing_database_report.h"
#include "editor/player_database.h"
#include "platform/console/console.h"
#include "platform/toolkit/dialogs.h"
#include "textout/file_helpers.h"
#include "textout/text_helpers.h"

namespace editor {

namespace {

// Left behind by the module; nothing else refers to it.
constexpr const char* kStaleIndexFile = "KESHPLAY.DAX";
constexpr int kReportPauseMs = 3000;

}  // namespace

int RunEditor(Editor& editor, const std::vector<std::string>& args) {
  platform::Machine& machine = editor.machine;
  platform::ClearScreen(machine.console);
  platform::HideCursor(machine);

  editor.out.TranslateBackticks = true;
  editor.DebugMode = false;
  // Only the first argument is looked at, as a whole, in any case.
  const Text firstArgument = args.empty() ? Text() : platform::Cut(args.front());
  if (textout::UpperText(firstArgument) == "/DEBUG") editor.DebugMode = true;

  machine.dialogs.helpButton = false;
  machine.dialogs.closeIcon = false;
  editor.CurrentIndex = 0;

  // A file that cannot be deleted stays, and start-up goes on.
  if (textout::FileExists(machine.dos, kStaleIndexFile)) {
    textout::DeleteFile(machine.dos, kStaleIndexFile);
  }

  LoadConfiguration(editor);

  if (textout::FileExists(machine.dos, DatabaseName(editor))) {
    ReadCurrentRecord(editor);
    CommandLoop(editor);
    ShowCredits(editor);
    platform::RestoreScreen(machine);
    return 0;
  }

  WriteMissingDatabaseReport(editor);
  platform::Pause(machine, kReportPauseMs);
  // The report must stay readable after the program ends, with the cursor shown again.
  machine.host.EndKeepingScreen(machine.console);
  return 0;
}

}  // namespace editor
