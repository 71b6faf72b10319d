// The rules of `plyedit undo`: the newest entry not yet undone and not itself
// an undo; its "before" bytes go back only while the record holds its "after"
// bytes exactly, otherwise a refusal that says what changed since and by whom.
#include "editor/journal_undo.h"

#include <gtest/gtest.h>

#include "editor/editor_fixture.h"

namespace editor::testing {
namespace {

RecordBytes Gold(std::int32_t gold) {
  PlayerRecord r;
  r.GameName.Set("Zed");
  r.GoldCoins = gold;
  return EncodeRecord(r);
}

JournalEntry Entry(const char* id, std::uint32_t record, std::int32_t from, std::int32_t to,
                   const char* command = "set", const char* undoes = "") {
  JournalEntry e;
  e.id = id;
  e.time = std::string("2024-05-01T10:15:0") + id[1] + "Z";
  e.record = record;
  e.command = command;
  e.before = Gold(from);
  e.after = Gold(to);
  e.undoes = undoes;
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

class Undo : public EditorFixture {};

TEST_F(Undo, TakesTheNewestEntryNotUndoneAndNotItselfAnUndo) {
  const JournalEntry a = Entry("a1", 1, 1, 2), b = Entry("b2", 2, 1, 2);
  struct Case {
    const char* what;
    std::vector<JournalEntry> entries;
    const char* target;  // nullptr: nothing to undo
  };
  const Case cases[] = {
      {"an empty journal", {}, nullptr},
      {"one entry", {a}, "a1"},
      {"the newest of two", {a, b}, "b2"},
      {"the next older once the newest is undone", {a, b, UndoOf(b)}, "a1"},
      {"nothing once both are undone", {a, b, UndoOf(b), UndoOf(a)}, nullptr},
      {"a newer entry after an undo", {a, UndoOf(a), b}, "b2"},
      {"the newest, when an older one was undone", {a, b, UndoOf(a)}, "b2"},
  };
  for (const Case& c : cases) {
    const JournalEntry* target = FindUndoTarget(c.entries);
    if (c.target == nullptr) {
      EXPECT_EQ(target, nullptr) << c.what;
    } else {
      ASSERT_NE(target, nullptr) << c.what;
      EXPECT_EQ(target->id, c.target) << c.what;
    }
  }
}

TEST_F(Undo, PutsBackOnlyWhileTheRecordHoldsTheAfterBytesExactly) {
  const std::vector<JournalEntry> entries = {Entry("a1", 3, 100, 0)};
  EXPECT_TRUE(PlanUndo(entries, entries[0], Gold(0), editor.out, true).allowed);
  // One byte behind the game name's length is a change all the same.
  RecordBytes tail = Gold(0);
  tail[60] = 'q';
  UndoPlan plan = PlanUndo(entries, entries[0], tail, editor.out, true);
  EXPECT_FALSE(plan.allowed);
  EXPECT_EQ(plan.refusal,
            "record 3 (Zed) was changed since the set of 2024-05-01T10:15:01Z: bytes behind a "
            "name; by another program (the game module, most likely) or a change not journaled; "
            "nothing was written");
}

TEST_F(Undo, ARefusalSaysWhatChangedSinceAndByWhom) {
  const JournalEntry a = Entry("a1", 3, 100, 0);
  // A later edit whose undo was journaled but never written (a crash between the two).
  const JournalEntry later = Entry("c3", 3, 0, 70, "screen-edit");
  const std::vector<JournalEntry> entries = {a, later, UndoOf(later)};
  ASSERT_EQ(FindUndoTarget(entries), &entries[0]);
  struct Case {
    const char* what;
    std::optional<RecordBytes> current;
    const char* refusal;
  };
  const Case cases[] = {
      {"changed by the module", Gold(500),
       "record 3 (Zed) was changed since the set of 2024-05-01T10:15:01Z: GoldCoins: 0 -> 500; "
       "by another program (the game module, most likely) or a change not journaled; nothing "
       "was written"},
      {"changed by a later edit", Gold(70),
       "record 3 (Zed) was changed since the set of 2024-05-01T10:15:01Z: GoldCoins: 0 -> 70; by "
       "the screen-edit of 2024-05-01T10:15:03Z; nothing was written"},
      {"gone from the file", std::nullopt,
       "record 3 (Zed) is no longer in the file; nothing was written"},
  };
  for (const Case& c : cases) {
    UndoPlan plan = PlanUndo(entries, entries[0], c.current, editor.out, true);
    EXPECT_FALSE(plan.allowed) << c.what;
    EXPECT_EQ(plan.refusal, c.refusal) << c.what;
  }
}

TEST_F(Undo, TheDescriptionSaysWhatGoesBack) {
  const JournalEntry a = Entry("a1", 3, 100, 0, "screen-reset");
  EXPECT_EQ(
      UndoDescription(a, false, editor.out, true),
      "record 3 (Zed): the screen-reset of 2024-05-01T10:15:01Z put back: GoldCoins: 0 -> 100");
  EXPECT_EQ(UndoDescription(a, true, editor.out, true),
            "record 3 (Zed): the screen-reset of 2024-05-01T10:15:01Z would be put back: "
            "GoldCoins: 0 -> 100");
}

}  // namespace
}  // namespace editor::testing
