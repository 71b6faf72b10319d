#include "platform/toolkit/entry_field.h"

#include <gtest/gtest.h>

#include "platform/console/headless.h"

namespace platform {
namespace {

// Feeds a key script ("<Left>" and the like) to the field; the results of each key.
std::vector<FieldEdit> Feed(EntryField& field, std::string_view script) {
  HeadlessHost keys;
  keys.Type(script);
  std::vector<FieldEdit> results;
  for (DosKey k : keys.keys) results.push_back(EditField(field, k));
  return results;
}

TEST(EntryField, EditingKeys) {
  struct Case {
    const char* initial;
    int maxLen;
    const char* keys;
    const char* text;
    int cursor;
  };
  const Case cases[] = {
      {"abc", 10, "", "abc", 3},
      {"abc", 10, "d", "abcd", 4},
      {"abc", 10, "<Home>x", "xabc", 1},
      {"abc", 10, "<Left>x", "abxc", 3},
      {"abc", 10, "<Left><Left><Left><Left>x", "xabc", 1},
      {"abc", 10, "<Right>x", "abcx", 4},
      {"abc", 10, "<Home><End>x", "abcx", 4},
      {"abc", 10, "<Backspace>", "ab", 2},
      {"abc", 10, "<Home><Backspace>", "abc", 0},
      {"abc", 10, "<Home><Del>", "bc", 0},
      {"abc", 10, "<Del>", "abc", 3},
      {"abc", 10, "<Backspace><Backspace><Backspace><Backspace>", "", 0},
      {"abc", 10, "<Home><Ins>XY", "XYc", 2},
      {"abc", 10, "<Home><Ins>XYZW", "XYZW", 4},
      {"abc", 10, "<Home><Ins>X<Ins>Y", "XYbc", 2},
      {"", 10, "`4~X|", "`4~X|", 5},
      {"", 10, "\x82\xE1", "\x82\xE1", 2},  // CP437 letters are typed characters too
      {"abc", 10, "<Up><Down><PgUp><F1><Ctrl+A>", "abc", 3},
      {"abcdefgh", 5, "", "abcde", 5},  // a default longer than the field is cut
  };
  for (const auto& c : cases) {
    EntryField field = MakeEntryField(c.initial, c.maxLen, c.maxLen, false);
    Feed(field, c.keys);
    EXPECT_EQ(field.text, c.text) << c.initial << " + " << c.keys;
    EXPECT_EQ(field.cursor, c.cursor) << c.initial << " + " << c.keys;
  }
}

TEST(EntryField, TypingIntoAFullFieldInInsertModeIsRefused) {
  EntryField field = MakeEntryField("abcd", 5, 5, false);
  EXPECT_EQ(Feed(field, "ef"), (std::vector{FieldEdit::Done, FieldEdit::Full}));
  EXPECT_EQ(field.text, "abcde");
  EXPECT_EQ(Feed(field, "<Home>z"), (std::vector{FieldEdit::Done, FieldEdit::Full}));
  EXPECT_EQ(field.text, "abcde");
  // Overtype replaces instead, and at the end of a full field takes nothing.
  EXPECT_EQ(Feed(field, "<Ins>z<End>y"),
            (std::vector{FieldEdit::Done, FieldEdit::Done, FieldEdit::Done, FieldEdit::Done}));
  EXPECT_EQ(field.text, "zbcde");
}

TEST(EntryField, KeysThatAreNotEditingAreLeftToTheDialog) {
  EntryField field = MakeEntryField("x", 5, 5, false);
  for (const char* k : {"<Enter>", "<Esc>", "<Tab>", "<ShiftTab>", "<Alt+O>", "<AltUp>"}) {
    EXPECT_EQ(Feed(field, k), std::vector{FieldEdit::NotMine}) << k;
  }
  EXPECT_EQ(field.text, "x");
}

TEST(EntryField, UpperForcesCapitalsOnTypedLettersOnly) {
  EntryField field = MakeEntryField("ab", 20, 20, true);
  Feed(field, "cD1\x84");
  EXPECT_EQ(field.text, "abCD1\x84");
}

TEST(EntryField, AWideFieldScrollsToKeepTheCursorInView) {
  EntryField field = MakeEntryField("", 50, 30, false);
  Feed(field, std::string(40, 'a'));
  EXPECT_EQ(field.offset, 11) << "the cursor rests on the last column";
  Feed(field, "<Home>");
  EXPECT_EQ(field.offset, 0);
  Feed(field, "<End>" + std::string(10, 'b'));
  EXPECT_EQ(field.text.size(), 50u);
  EXPECT_EQ(field.offset, 20) << "a full field shows its last 30 characters";
}

TEST(EntryField, DrawingShowsTheVisibleStretchMarksAndTheCursor) {
  Console c;
  EntryField field = MakeEntryField(std::string(40, 'a') + "XYZ", 50, 30, false);
  field.column = 10;
  field.row = 5;
  DrawField(c, field, kWindowStyle, true);
  EXPECT_EQ(CellAt(c, 9, 5).ch, 0x11) << "text hidden on the left";
  EXPECT_EQ(CellAt(c, 40, 5).ch, ' ') << "nothing hidden on the right";
  EXPECT_EQ(TextAt(c, 10, 5, 30), std::string(26, 'a') + "XYZ ");
  EXPECT_EQ(c.column, 39);
  EXPECT_EQ(c.row, 5);
  EXPECT_TRUE(c.cursorVisible);
  EXPECT_EQ(c.cursorShape, CursorShape::Underline);

  Feed(field, "<Home><Ins>");
  DrawField(c, field, kWindowStyle, true);
  EXPECT_EQ(CellAt(c, 9, 5).ch, ' ');
  EXPECT_EQ(CellAt(c, 40, 5).ch, 0x10) << "text hidden on the right";
  EXPECT_EQ(c.column, 10);
  EXPECT_EQ(c.cursorShape, CursorShape::Block) << "overtype shows a block";

  DrawField(c, field, kWindowStyle, false);
  EXPECT_FALSE(c.cursorVisible);
}

}  // namespace
}  // namespace platform
