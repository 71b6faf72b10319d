#include "editor/player_search.h"

#include <cstdint>

#include "editor/player_database.h"
#include "editor/record_screen.h"
#include "platform/toolkit/dialogs.h"
#include "textout/coded_text.h"
#include "textout/file_helpers.h"
#include "textout/strip_codes.h"
#include "textout/text_helpers.h"

namespace editor {

namespace {

// The game name is tested with its colour codes in it; only the real name is
// stripped, after upper-casing. An empty pattern occurs nowhere.
bool CandidateMatches(const Editor& editor, const PlayerRecord& candidate, const Text& pattern) {
  if (pattern.empty()) return false;
  if (textout::UpperText(candidate.GameName.Get()).find(pattern) != Text::npos) return true;
  Text realName = textout::StripCodes(editor.out, textout::UpperText(candidate.RealName.Get()));
  return realName.find(pattern) != Text::npos;
}

Text CandidateQuestion(const Editor& editor, const PlayerRecord& candidate) {
  return platform::Cut("Are you looking for:|" + candidate.GameName.Get() + " known as " +
                       textout::StripCodes(editor.out, candidate.RealName.Get()) + "?");
}

}  // namespace

void SearchPlayer(Editor& editor) {
  if (!textout::FileExists(editor.machine.dos, DatabaseName(editor))) return;

  std::uint32_t counter = 0;
  Text typed = platform::PromptText(editor.machine, 0, 0, 50,
                                    " Enter full or partial name: ", " Player Search ", "", false);
  Text pattern = textout::UpperText(typed);

  // The file is counted at every candidate, so the scan follows a file that
  // grows or shrinks meanwhile and never reads past its end; the counter is as
  // wide as the count, so the scan always ends and reaches every record.
  std::uint32_t count = 0;
  do {
    count = ReadSearchRecordCounting(editor, counter);
    if (CandidateMatches(editor, editor.SearchRecord, pattern)) {
      if (platform::AskYesNo(editor.machine, "", CandidateQuestion(editor, editor.SearchRecord)) ==
          1) {
        editor.CurrentIndex = counter;
        ReadCurrentRecord(editor);
        DrawRecordScreen(editor);
        return;
      }
      // The module may have changed the file while the operator read the question.
      count = RecordCount(editor);
    }
    counter += 1;
  } while (counter < count);

  platform::ShowMessage(editor.machine, " Search Error! ",
                        platform::Cut("No match found for " + typed + "!"));
}

}  // namespace editor
