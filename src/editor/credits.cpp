/*
 * Joins the version, the credit lines, the compile date and the database path into one text and
 * shows it in a single message dialog.
 */
#include "editor/credits.h"

#include "editor/player_database.h"
#include "platform/toolkit/dialogs.h"

namespace editor {

namespace {

// Each credit line ends with "||": the line, then an empty one.
constexpr const char* kCreditLines[] = {
    " - MORV Keshal's player database editor.||",
    "Brought to today's terminals, unchanged at heart.||",
};

}  // namespace

void ShowCredits(Editor& editor) {
  // The first literal is made a Text because two character pointers cannot be added.
  Text text = Text("PLYEDIT.EXE ") + kVersionText;
  for (const char* line : kCreditLines) text += line;
  text += "** Compile Date:  ";
  text += kCompileDateText;
  text += "  January 2011 Beta. ||";
  text += "Database Path: " + DatabasePath(editor);
  platform::ShowMessage(editor.machine,
                        " MORV Keshal's Player Database Editor Credits: ", platform::Cut(text));
}

}  // namespace editor
