// The rules of `plyedit history`: the last N entries, newest last, of one
// record when asked; each as a readable line (names without colour codes,
// CP437 as Unicode or ASCII, nothing that could drive the terminal) or JSON.
#include "editor/journal_history.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "editor/player_record.h"

namespace editor {
namespace {

JournalEntry Entry(const char* id, std::uint32_t record, RecordBytes before, RecordBytes after,
                   const char* command = "set", const char* undoes = "") {
  JournalEntry e;
  e.id = id;
  e.time = "2024-05-01T10:15:00Z";
  e.record = record;
  e.command = command;
  e.before = before;
  e.after = after;
  e.undoes = undoes;
  return e;
}

RecordBytes Named(const Text& gameName, std::int32_t gold) {
  PlayerRecord r;
  r.GameName.Set(gameName);
  r.GoldCoins = gold;
  return EncodeRecord(r);
}

TEST(History, TheLastEntriesNewestLastOfOneRecordWhenAsked) {
  const RecordBytes a = Named("A", 1), b = Named("A", 2);
  const std::vector<JournalEntry> entries = {
      Entry("e1", 1, a, b), Entry("e2", 2, a, b),
      Entry("e3", 1, b, a), Entry("u3", 1, a, b, "undo", "e3"),
      Entry("e4", 2, b, a),
  };
  struct Case {
    std::size_t count;
    std::optional<std::uint32_t> record;
    std::vector<std::string> ids;  // "*" marks one an undo put back
  };
  const Case cases[] = {
      {20, std::nullopt, {"e1", "e2", "e3*", "u3", "e4"}},
      {2, std::nullopt, {"u3", "e4"}},
      {1, std::nullopt, {"e4"}},
      {20, 1, {"e1", "e3*", "u3"}},
      {2, 1, {"e3*", "u3"}},
      {20, 2, {"e2", "e4"}},
      {20, 9, {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> ids;
    for (const HistoryItem& item : SelectHistory(entries, c.count, c.record)) {
      ids.push_back(item.entry->id + (item.undone ? "*" : ""));
    }
    EXPECT_EQ(ids, c.ids) << "count " << c.count << " record "
                          << (c.record ? std::to_string(*c.record) : "any");
  }
}

TEST(History, ALineSaysTimeRecordNameCommandAndTheChangedFields) {
  PlayerRecord before;
  before.GameName.Set(
      "`4Z\x82"
      "d`%");  // colour codes and a CP437 letter
  before.RealName.Set("Real");
  before.GoldCoins = 100;
  PlayerRecord after = before;
  after.RealName.Set("X");
  after.GoldCoins = 0;
  const JournalEntry e = Entry("e1", 3, EncodeRecord(before), EncodeRecord(after), "screen-edit");
  EXPECT_EQ(HistoryTextLine({&e, false}, true),
            "2024-05-01T10:15:00Z  record 3  Zéd  screen-edit  RealName: \"Real\" -> \"X\", "
            "GoldCoins: 100 -> 0");
  EXPECT_EQ(HistoryTextLine({&e, true}, false),
            "2024-05-01T10:15:00Z  record 3  Zed  screen-edit  RealName: \"Real\" -> \"X\", "
            "GoldCoins: 100 -> 0  (undone)");
}

// Whatever the file holds, nothing shown can be a control byte.
TEST(History, NothingShownCanDriveTheTerminal) {
  PlayerRecord before;
  before.GameName.Set("\x1B]0;x\x07");
  JournalEntry e = Entry("e1", 1, EncodeRecord(before), Named("B", 0), "\x1B[2J\xC3\xA9");
  e.time = "2024\x07";
  EXPECT_EQ(HistoryTextLine({&e, false}, true),
            "2024?  record 1  ←]0;x•  ?[2J??  GameName: \"←]0;x•\" -> \"B\"");
  EXPECT_EQ(HistoryTextLine({&e, false}, false),
            "2024?  record 1  <]0;x*  ?[2J??  GameName: \"<]0;x*\" -> \"B\"");
}

// A change of a name's colour alone must show: the value is the whole text.
TEST(History, NamesAreShownWholeAndBytesBehindThemSaidSo) {
  EXPECT_EQ(ChangesText(Named("`4Zed", 1), Named("`5Zed", 1), true),
            "GameName: \"`4Zed\" -> \"`5Zed\"");
  RecordBytes after = Named("A", 1);
  after[60] = 'q';
  EXPECT_EQ(ChangesText(Named("A", 1), after, true), "bytes behind a name");
}

TEST(History, JsonIsTheEntriesAsTheirLinesHoldThemWithUndone) {
  const std::vector<JournalEntry> entries = {
      Entry("e1", 1, Named("A", 1), Named("A", 2)),
      Entry("u1", 1, Named("A", 2), Named("A", 1), "undo", "e1")};
  const nlohmann::json json = nlohmann::json::parse(HistoryJson(SelectHistory(entries, 20, {})));
  ASSERT_EQ(json.size(), 2u);
  EXPECT_EQ(json[0]["id"], "e1");
  EXPECT_EQ(json[0]["undone"], true);
  EXPECT_EQ(json[0]["changes"].dump(), R"([{"field":"GoldCoins","new":2,"old":1}])");
  EXPECT_EQ(json[1]["undoes"], "e1");
  EXPECT_EQ(json[1]["undone"], false);
  // Game name "A", 2 gold coins.
  EXPECT_EQ(json[1]["before"],
            std::string(102, '0') + "0141" + std::string(80, '0') + "02" + std::string(16, '0'));
  EXPECT_EQ(HistoryJson({}), "[]");
}

}  // namespace
}  // namespace editor
