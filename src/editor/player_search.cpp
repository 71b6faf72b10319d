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

  // The count is asked after every candidate, so the scan follows a file that
  // grows or shrinks meanwhile; "below the count" ends it at the new end and
  // never reads past it. The counter is as wide as the count, so the scan
  // always ends and reaches every record. A candidate read and nothing asked:
  // the count taken under the read's own open is the one the file has now; after
  // a question the file is counted again, for the module may have changed it
  // while the operator read.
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
      count = RecordCount(editor);
    }
    counter += 1;
  } while (counter < count);

  platform::ShowMessage(editor.machine, " Search Error! ",
                        platform::Cut("No match found for " + typed + "!"));
}

}  // namespace editor
