// The rules of `plyedit undo`: the newest entry of the database not yet undone
// and not itself an undo; its "before" bytes go back only while the record
// holds its "after" bytes exactly; an entry whose write never landed is passed
// over; anything else is refused, saying what changed since and by whom.
#include "editor/journal_undo.h"

#include <gtest/gtest.h>

namespace editor {
namespace {

const std::string kDatabase = "/srv/keshal/KESHPLAY.DAT";

RecordBytes Gold(std::int32_t gold) {
  PlayerRecord r;
  r.GameName.Set("Zed");
  r.GoldCoins = gold;
  return EncodeRecord(r);
}

// The second character of the id is the second of the time.
JournalEntry Entry(const char* id, std::uint32_t record, std::int32_t from, std::int32_t to,
                   const char* command = "set") {
  JournalEntry e;
  e.id = id;
  e.time = std::string("2024-05-01T10:15:0") + id[1] + "Z";
  e.database = kDatabase;
  e.record = record;
  e.command = command;
  e.before = Gold(from);
  e.after = Gold(to);
  return e;
}

JournalEntry UndoOf(const JournalEntry& e) {
  JournalEntry u = e;
  u.id = "u" + e.id;
  u.command = "undo";
  u.undoes = e.id;
  std::swap(u.before, u.after);
  return u;
}

JournalEntry Elsewhere(JournalEntry e) {
  e.database = "/tmp/copy/KESHPLAY.DAT";
  return e;
}

// The writes of one import are undone together: those of the same run that
// stand before it among the database's entries, passing over another
// database's, stopping at another run or another command.
TEST(Undo, AnImportIsUndoneWithEveryWriteOfItsRun) {
  const auto import = [](const char* id, std::uint32_t record) {
    return Entry(id, record, 1, 2, "import");
  };
  const JournalEntry earlier = import("20240501T101500Z-7-1", 1);
  const JournalEntry first = import("20240501T101501Z-9-1", 1);
  const JournalEntry second = import("20240501T101501Z-9-2", 2);
  const JournalEntry third = import("20240501T101502Z-9-3", 3);
  const JournalEntry set = Entry("20240501T101500Z-8-1", 4, 1, 2);
  struct Case {
    const char* what;
    std::vector<JournalEntry> entries;
    std::vector<std::string> together;  // newest first, the target first
  };
  const Case cases[] = {
      {"the whole run", {earlier, first, second, third}, {third.id, second.id, first.id}},
      {"another database's entry between",
       {set, first, Elsewhere(import("20240501T101501Z-3-1", 9)), second, third},
       {third.id, second.id, first.id}},
      {"a write already undone left out",
       {first, second, third, UndoOf(second)},
       {third.id, first.id}},
      {"a set stands before it", {first, set, second, third}, {third.id, second.id}},
  };
  for (const Case& c : cases) {
    const JournalEntry* target = nullptr;
    for (const JournalEntry& e : c.entries) {
      if (e.id == third.id) target = &e;
    }
    ASSERT_NE(target, nullptr) << c.what;
    std::vector<std::string> together;
    for (const JournalEntry* e : UndoneTogether(c.entries, *target)) together.push_back(e->id);
    EXPECT_EQ(together, c.together) << c.what;
  }
  // Any other command is undone alone.
  const std::vector<JournalEntry> sets = {Entry("20240501T101500Z-9-1", 1, 1, 2),
                                          Entry("20240501T101500Z-9-2", 2, 1, 2)};
  ASSERT_EQ(UndoneTogether(sets, sets.back()).size(), 1u);
}

TEST(Undo, TakesTheNewestEntryNotUndoneAndNotItselfAnUndo) {
  const JournalEntry a = Entry("a1", 1, 1, 2), b = Entry("b2", 2, 1, 2);
  struct Case {
    const char* what;
    std::vector<JournalEntry> entries;
    std::set<std::string> passedOver;
    const char* target;  // nullptr: nothing to undo
  };
  const Case cases[] = {
      {"an empty journal", {}, {}, nullptr},
      {"one entry", {a}, {}, "a1"},
      {"the newest of two", {a, b}, {}, "b2"},
      {"the next older once the newest is undone", {a, b, UndoOf(b)}, {}, "a1"},
      {"nothing once both are undone", {a, b, UndoOf(b), UndoOf(a)}, {}, nullptr},
      {"a newer entry after an undo", {a, UndoOf(a), b}, {}, "b2"},
      {"the newest, when an older one was undone", {a, b, UndoOf(a)}, {}, "b2"},
      {"the next older past one passed over", {a, b}, {"b2"}, "a1"},
      {"never an entry of another database", {a, Elsewhere(b)}, {}, "a1"},
  };
  for (const Case& c : cases) {
    const JournalEntry* target = FindUndoTarget(c.entries, kDatabase, c.passedOver);
    if (c.target == nullptr) {
      EXPECT_EQ(target, nullptr) << c.what;
    } else {
      ASSERT_NE(target, nullptr) << c.what;
      EXPECT_EQ(target->id, c.target) << c.what;
    }
  }
}

TEST(Undo, PutsBackOnlyWhileTheRecordHoldsTheAfterBytesExactly) {
  const std::vector<JournalEntry> entries = {Entry("a1", 3, 100, 0)};
  EXPECT_EQ(PlanUndo(entries, entries[0], Gold(0), true).verdict, UndoVerdict::PutBack);
  // The "before" bytes there already: the write never landed, or was put back.
  EXPECT_EQ(PlanUndo(entries, entries[0], Gold(100), true).verdict, UndoVerdict::NotThere);
  // One byte behind the game name's length is a change all the same.
  RecordBytes tail = Gold(0);
  tail[60] = 'q';
  UndoPlan plan = PlanUndo(entries, entries[0], tail, true);
  EXPECT_EQ(plan.verdict, UndoVerdict::Refused);
  EXPECT_EQ(plan.refusal,
            "record 3 (Zed) was changed since the set of 2024-05-01T10:15:01Z: bytes behind a "
            "name; by another program (the game module, most likely) or a change not journaled");
}

TEST(Undo, ARefusalSaysWhatChangedSinceAndByWhom) {
  const JournalEntry a = Entry("a1", 3, 100, 0);
  // A later edit whose undo was journaled but never written (a crash between the two).
  const JournalEntry later = Entry("c3", 3, 0, 70, "screen-edit");
  const std::vector<JournalEntry> entries = {a, later, UndoOf(later)};
  ASSERT_EQ(FindUndoTarget(entries, kDatabase), &entries[0]);
  struct Case {
    const char* what;
    std::optional<RecordBytes> current;
    const char* refusal;
  };
  const Case cases[] = {
      {"changed by the module", Gold(500),
       "record 3 (Zed) was changed since the set of 2024-05-01T10:15:01Z: GoldCoins: 0 -> 500; "
       "by another program (the game module, most likely) or a change not journaled"},
      {"changed by a later edit", Gold(70),
       "record 3 (Zed) was changed since the set of 2024-05-01T10:15:01Z: GoldCoins: 0 -> 70; by "
       "the screen-edit of 2024-05-01T10:15:03Z"},
      {"gone from the file", std::nullopt, "record 3 (Zed) is no longer in the file"},
  };
  for (const Case& c : cases) {
    UndoPlan plan = PlanUndo(entries, entries[0], c.current, true);
    EXPECT_EQ(plan.verdict, UndoVerdict::Refused) << c.what;
    EXPECT_EQ(plan.refusal, c.refusal) << c.what;
  }
}

TEST(Undo, TheDescriptionSaysWhatGoesBack) {
  const JournalEntry a = Entry("a1", 3, 100, 0, "screen-reset");
  EXPECT_EQ(
      UndoDescription(a, UndoVerdict::PutBack, false, true),
      "record 3 (Zed): the screen-reset of 2024-05-01T10:15:01Z put back: GoldCoins: 0 -> 100");
  EXPECT_EQ(UndoDescription(a, UndoVerdict::PutBack, true, true),
            "record 3 (Zed): the screen-reset of 2024-05-01T10:15:01Z would be put back: "
            "GoldCoins: 0 -> 100");
  EXPECT_EQ(UndoDescription(a, UndoVerdict::NotThere, false, true),
            "record 3 (Zed): the screen-reset of 2024-05-01T10:15:01Z is not in the file (its "
            "write never landed or was put back); passed over");
}

}  // namespace
}  // namespace editor
