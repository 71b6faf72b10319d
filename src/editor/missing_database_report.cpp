#include "editor/missing_database_report.h"

#include <algorithm>

#include "editor/player_database.h"
#include "platform/console/console.h"
#include "textout/coded_text.h"

namespace editor {

namespace {

// The report's lines around the path; the path follows "    `$" on its own line.
constexpr const char* kLinesBefore[] = {
    " ",
    "  `@ERROR:  `0PLYEDIT `!could not locate the `@MORV Keshal's ",
    "  `#KESHPLAY.DAT `!file, which is `%REQUIRED `!for you to edit ",
    "  `!the IGM's database records.",
    " ",
    "  `0PLYEDIT `!looked for this file, which was not found: ",
};
constexpr const char* kPathIndent = "    `$";
constexpr std::size_t kIndentWidth = 4;
constexpr const char* kLinesAfter[] = {
    " ",
    "  `#Problem Solving Note: `%Make sure the `!PLYEDIT.CFG `%file contains ",
    "  `%the correct path to where the IGM's data files are located.",
    " ",
    "  `!Terminating `0PLYEDIT `!after 3 seconds delay.  ",
    " ",
    "  `0This version is `@NOT `0usable with `#MORV Keshal `%v1.7.",
};

// The rows the path may wrap over: all the other lines and the row the last
// line end moves to stay on the screen, and the path stops short of its
// last row's last cell, which would wrap onto one row more.
constexpr std::size_t kPathRows =
    platform::kRows - std::size(kLinesBefore) - std::size(kLinesAfter) - 1;
constexpr std::size_t kPathShown = kPathRows * platform::kColumns - 1 - kIndentWidth;

}  // namespace

void WriteMissingDatabaseReport(Editor& editor) {
  auto& out = editor.out;
  for (const char* line : kLinesBefore) textout::WriteCodedLine(out, line);
  // The path as it was used, in the line's colour: written straight to the
  // console, so a "~" or a backtick in it is shown, never taken as a code.
  textout::WriteCoded(out, kPathIndent);
  const Text path = DatabasePath(editor);
  platform::ConsoleWrite(out.machine.console,
                         std::string_view(path).substr(0, std::min(path.size(), kPathShown)));
  platform::ConsoleWriteLine(out.machine.console, "");
  for (const char* line : kLinesAfter) textout::WriteCodedLine(out, line);
}

}  // namespace editor
