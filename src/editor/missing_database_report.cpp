#include "editor/missing_database_report.h"

#include "editor/player_database.h"
#include "textout/coded_text.h"

namespace editor {

void WriteMissingDatabaseReport(Editor& editor) {
  auto& out = editor.out;
  const Text lines[] = {
      " ",
      "  `@ERROR:  `0PLYEDIT `!could not locate the `@MORV Keshal's ",
      "  `#KESHPLAY.DAT `!file, which is `%REQUIRED `!for you to edit ",
      "  `!the IGM's database records.",
      " ",
      "  `0PLYEDIT `!looked for this file, which was not found: ",
      platform::Cut("    `$" + DatabasePath(editor)),
      " ",
      "  `#Problem Solving Note: `%Make sure the `!PLYEDIT.CFG `%file contains ",
      "  `%the correct path to where the IGM's data files are located.",
      " ",
      "  `!Terminating `0PLYEDIT `!after 3 seconds delay.  ",
      " ",
      "  `0This version is `@NOT `0usable with `#MORV Keshal `%v1.7.",
  };
  for (const Text& line : lines) textout::WriteCodedLine(out, line);
}

}  // namespace editor
