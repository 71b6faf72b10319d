#include "editor/player_search.h"

#include <filesystem>
#include <string>
#include <vector>

#include "editor/player_database.h"
#include "editor/record_screen.h"
#include "editor_fixture.h"
#include "platform/console/console.h"
#include "screen_watch.h"

namespace editor::testing {
namespace {

const std::string kQuestion = "Are you looking for:";

PlayerRecord Named(const std::string& realName, const std::string& gameName) {
  PlayerRecord r = SamplePlayer(7);
  r.RealName.Set(realName);
  r.GameName.Set(gameName);
  return r;
}

std::vector<PlayerRecord> Players(int count) {
  std::vector<PlayerRecord> records;
  for (int i = 0; i < count; ++i) records.push_back(SamplePlayer(i));
  return records;
}

class PlayerSearchTest : public EditorFixture {
 protected:
  // The database, and the record at index shown as the operator sees it
  // before pressing S.
  void Start(const std::vector<PlayerRecord>& records, std::uint32_t index = 0) {
    WriteDatabase(records);
    editor.CurrentIndex = index;
    ReadCurrentRecord(editor);
    DrawRecordScreen(editor);
    screenBefore = machine.console;
    recordBefore = editor.EditRecord;
  }
  void ExpectNothingChanged(std::uint32_t index) {
    EXPECT_EQ(editor.CurrentIndex, index);
    EXPECT_EQ(editor.EditRecord, recordBefore);
    EXPECT_TRUE(machine.console == screenBefore) << "the screen differs from before the search";
  }
  // The names line of every question asked, in order.
  std::vector<std::string> Questions() const { return watch.SecondLines(kQuestion); }
  std::string ErrorMessageShown() {
    for (const auto& screen : watch.screens) {
      if (!ScreenHas(screen, " Search Error! ")) continue;
      auto at = FindOnScreen(screen, "No match found for ");
      if (!at) return "<title without text>";
      return DialogLine(screen, at->first, at->second);
    }
    return "<no error message>";
  }

  WaitScreens watch{host};
  platform::Console screenBefore;
  PlayerRecord recordBefore;
};

TEST_F(PlayerSearchTest, MissingDatabaseDoesNothingAtAll) {
  Start(Players(2), 1);
  std::filesystem::remove(DatabaseFile());
  SearchPlayer(editor);  // a dialog would wait for a key and throw: the script is empty
  EXPECT_EQ(host.waits, 0);
  ExpectNothingChanged(1);
}

TEST_F(PlayerSearchTest, GameNameMatchesWithItsColourCodeAndIsShownAsStored) {
  auto records = Players(3);
  records[1] = Named("Robert `4Jones", "`2Bobby");
  Start(records);
  host.Type("bob<Enter><Alt+Y>");
  SearchPlayer(editor);

  EXPECT_TRUE(watch.CountWith(" Player Search ") > 0);
  EXPECT_TRUE(watch.CountWith("Enter full or partial name:") > 0);
  EXPECT_EQ(Questions(), std::vector<std::string>{"`2Bobby known as Robert Jones?"});
  EXPECT_EQ(editor.CurrentIndex, 1u);
  EXPECT_EQ(editor.EditRecord, records[1]);
  EXPECT_EQ(HeaderPosition(machine.console), "2 of 3");
  EXPECT_TRUE(host.keys.empty());
}

// Codes are stripped from the real name only: a code splitting the word
// hides it in a game name but not in a real name.
TEST_F(PlayerSearchTest, CodesAreStrippedFromTheRealNameOnly) {
  std::vector<PlayerRecord> records = {Named("Alice", "Sm`@ith"), Named("Jo Sm`@ith", "Jo"),
                                       Named("Carl", "Carl")};
  Start(records);
  host.Type("smith<Enter><Alt+N><Enter>");
  SearchPlayer(editor);
  EXPECT_EQ(Questions(), std::vector<std::string>{"Jo known as Jo Smith?"});
  EXPECT_EQ(ErrorMessageShown(), "No match found for smith!");
  ExpectNothingChanged(0);
}

TEST_F(PlayerSearchTest, MatchesAreOfferedInFileOrderAndYesMakesOneCurrent) {
  auto records = Players(10);
  records[3].GameName.Set("Zed Three");
  records[7].RealName.Set("Zed `%Seven");
  Start(records, 5);
  host.Type("zed<Enter><Alt+N><Alt+Y>");
  SearchPlayer(editor);

  EXPECT_EQ(Questions(), (std::vector<std::string>{"Zed Three known as Real Name 3?",
                                                   "Game7 known as Zed Seven?"}));
  EXPECT_EQ(editor.CurrentIndex, 7u);
  EXPECT_EQ(editor.EditRecord, records[7]);
  EXPECT_EQ(HeaderPosition(machine.console), "8 of 10");
  EXPECT_EQ(ScreenText(22, 4, 9), "Zed Seven");
  EXPECT_EQ(watch.CountWith(" Search Error! "), 0);
}

struct FailedSearch {
  const char* script;
  const char* message;
  int questions;
};

// Every scan that reaches the end without an accepted candidate ends with the
// error message, the text as typed in it, and leaves everything as it was.
TEST_F(PlayerSearchTest, FailedSearchesEndWithTheErrorMessage) {
  const FailedSearch cases[] = {
      {"Bob<Enter><Enter>", "No match found for Bob!", 0},
      {"<Enter><Enter>", "No match found for !", 0},
      {"<Esc><Enter>", "No match found for !", 0},
      {"xyz<Esc><Enter>", "No match found for !", 0},
      {"zeD<Enter><Alt+N><Alt+N><Esc>", "No match found for zeD!", 2},
      {"zed<Enter><Esc><Esc><Enter>", "No match found for zed!", 2},
  };
  auto records = Players(5);
  records[1].GameName.Set("Zed");
  records[3].RealName.Set("zed");
  for (const auto& c : cases) {
    Start(records, 2);
    watch.screens.clear();
    host.Type(c.script);
    SearchPlayer(editor);
    EXPECT_EQ(ErrorMessageShown(), c.message) << c.script;
    EXPECT_EQ(watch.CountWith(kQuestion), c.questions) << c.script;
    EXPECT_EQ(editor.SearchRecord, records[4]) << c.script << ": the last record was not read";
    EXPECT_TRUE(host.keys.empty()) << c.script;
    ExpectNothingChanged(2);
  }
}

// The counter is as wide as the count: the scan ends on a file of more than
// 255 records and reaches its last one.
TEST_F(PlayerSearchTest, LargeFileIsSearchedToItsLastRecord) {
  auto records = Players(300);
  Start(records, 0);
  host.Type("nobody<Enter><Enter>");
  SearchPlayer(editor);
  EXPECT_EQ(ErrorMessageShown(), "No match found for nobody!");
  EXPECT_EQ(editor.SearchRecord, records[299]);
  ExpectNothingChanged(0);

  records[299].RealName.Set("The Last One");
  Start(records, 0);
  watch.screens.clear();
  host.Type("last<Enter><Alt+Y>");
  SearchPlayer(editor);
  EXPECT_EQ(Questions(), std::vector<std::string>{"Game299 known as The Last One?"});
  EXPECT_EQ(editor.CurrentIndex, 299u);
  EXPECT_EQ(HeaderPosition(machine.console), "300 of 300");
}

// The module may cut the file while a question is open: the scan stops at
// the new end instead of reading a record that is gone.
TEST_F(PlayerSearchTest, FileThatShrinksEndsTheSearchAtItsNewEnd) {
  auto records = Players(6);
  records[2].GameName.Set("Zed");
  records[4].GameName.Set("Zed Too");
  Start(records, 0);
  bool cut = false;
  host.onWait = [&](const platform::Console& screen) {
    watch.screens.push_back(screen);
    if (!cut && ScreenHas(screen, kQuestion)) {
      std::filesystem::resize_file(DatabaseFile(), 2 * kRecordSize);
      cut = true;
    }
  };
  host.Type("zed<Enter><Alt+N><Enter>");
  SearchPlayer(editor);
  EXPECT_TRUE(cut);
  EXPECT_EQ(watch.CountWith(kQuestion), 1);
  EXPECT_EQ(ErrorMessageShown(), "No match found for zed!");
  EXPECT_EQ(editor.SearchRecord, records[2]);
  ExpectNothingChanged(0);
}

TEST_F(PlayerSearchTest, FileThatGrowsIsFollowedToItsNewEnd) {
  auto records = Players(3);
  records[2].GameName.Set("Zed");
  Start(records, 0);
  auto grown = records;
  grown.push_back(SamplePlayer(3));
  grown.push_back(Named("Zed Late", "Late"));
  bool added = false;
  host.onWait = [&](const platform::Console& screen) {
    watch.screens.push_back(screen);
    if (!added && ScreenHas(screen, kQuestion)) {
      WriteDatabase(grown);
      added = true;
    }
  };
  host.Type("zed<Enter><Alt+N><Alt+Y>");
  SearchPlayer(editor);
  EXPECT_EQ(watch.CountWith(kQuestion), 2);
  EXPECT_EQ(editor.CurrentIndex, 4u);
  EXPECT_EQ(editor.EditRecord, grown[4]);
  EXPECT_EQ(HeaderPosition(machine.console), "5 of 5");
}

}  // namespace
}  // namespace editor::testing
