#include "editor/record_navigation.h"

#include "editor/player_database.h"
#include "editor/record_screen.h"

namespace editor {

// The index is as wide as the count, so every record of a larger file is
// reachable; up to 256 records this is the old 8-bit stepping exactly.
void AdvanceOneRecord(Editor& editor) {
  editor.CurrentIndex += 1;
  // An empty file gives a last index of 0xFFFFFFFF: the read below then fails
  // and stops the program, as every read of a missing record does.
  std::uint32_t last = RecordCount(editor) - 1;
  if (editor.CurrentIndex > last) editor.CurrentIndex = 0;
  ReadCurrentRecord(editor);
  DrawRecordScreen(editor);
}

void BackUpOneRecord(Editor& editor) {
  if (editor.CurrentIndex == 0) {
    editor.CurrentIndex = RecordCount(editor) - 1;
  } else {
    editor.CurrentIndex -= 1;
  }
  ReadCurrentRecord(editor);
  DrawRecordScreen(editor);
}

}  // namespace editor
