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
      {"abc", 10, "<End>d", "abcd", 4},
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
      {"abc", 10, "<Up><Down><PgUp><F1>", "abc", 3},
      {"abc", 10, "<Ctrl+A>x", "xabc", 1},  // Ctrl-A and Ctrl-E: the start and the end
      {"abc", 10, "<Ctrl+A><Ctrl+E>x", "abcx", 4},
      {"abc", 10, "<Left><Ctrl+U>", "", 0},  // Ctrl-U empties the field
      {"abc", 10, "<Ctrl+U>xy", "xy", 2},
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
  EXPECT_EQ(Feed(field, "<End>ef"),
            (std::vector{FieldEdit::Done, FieldEdit::Done, FieldEdit::Full}));
  EXPECT_EQ(field.text, "abcde");
  EXPECT_EQ(Feed(field, "<Home>z"), (std::vector{FieldEdit::Done, FieldEdit::Full}));
  EXPECT_EQ(field.text, "abcde");
  // Overtype replaces instead, and at the end of a full field takes nothing.
  EXPECT_EQ(Feed(field, "<Ins>z<End>y"),
            (std::vector{FieldEdit::Done, FieldEdit::Done, FieldEdit::Done, FieldEdit::Done}));
  EXPECT_EQ(field.text, "zbcde");
}

// A prompt opens with its default selected: what is typed first replaces it,
// an editing key ends the selection and acts on the text in place.
TEST(EntryField, APrefilledFieldStartsSelected) {
  struct Case {
    const char* keys;
    const char* text;
    int cursor;
    bool selected;
  };
  const Case cases[] = {
      {"", "2000000000", 10, true},
      {"5", "5", 1, false},
      {"<Ins>5", "20000000005", 11, false},
      {"<Left>5", "20000000050", 10, false},
      {"<Right>5", "20000000005", 11, false},
      {"<Home>5", "52000000000", 1, false},
      {"<End>5", "20000000005", 11, false},
      {"<Backspace>5", "2000000005", 10, false},
      {"<Del>5", "20000000005", 11, false},
      {"<Ctrl+A>5", "52000000000", 1, false},
      {"<Ctrl+E>5", "20000000005", 11, false},
      {"<Ctrl+U>5", "5", 1, false},
      {"<Enter><Tab><Esc><AltUp>", "2000000000", 10, true},  // the dialog's keys leave it
  };
  for (const auto& c : cases) {
    EntryField field = MakeEntryField("2000000000", 11, 11, false);
    Feed(field, c.keys);
    EXPECT_EQ(field.text, c.text) << c.keys;
    EXPECT_EQ(field.cursor, c.cursor) << c.keys;
    EXPECT_EQ(field.selected, c.selected) << c.keys;
  }
  EXPECT_FALSE(MakeEntryField("", 10, 10, false).selected) << "nothing to select";
}

// The whole text is replaced even when it fills the field: no Field Full.
TEST(EntryField, TypingOverASelectedFullFieldReplacesIt) {
  EntryField field = MakeEntryField("abcde", 5, 5, false);
  EXPECT_EQ(Feed(field, "xy"), (std::vector{FieldEdit::Done, FieldEdit::Done}));
  EXPECT_EQ(field.text, "xy");
}

// A paste is text: its printable characters go in (replacing a selection, the
// field's length and Field Full as for typing), its line ends and control
// bytes are dropped and never reach the dialog.
TEST(EntryField, APasteInsertsItsPrintableCharactersOnly) {
  struct Case {
    const char* initial;
    int maxLen;
    const char* pasted;
    const char* text;
    std::vector<FieldEdit> results;
  };
  using enum FieldEdit;
  const Case cases[] = {
      {"Bob", 20, "Quill\rg8", "Quillg8", {Done, Done, Done, Done, Done, Done, Done, Done}},
      {"", 20, "\x1b\t\n\x7f\x03x", "x", {Done, Done, Done, Done, Done, Done}},
      {"", 3, "abcd", "abc", {Done, Done, Done, Full}},
      {"", 10, "\x82", "\x82", {Done}},
  };
  for (const auto& c : cases) {
    EntryField field = MakeEntryField(c.initial, c.maxLen, c.maxLen, false);
    std::vector<FieldEdit> results;
    for (const char* p = c.pasted; *p != 0; ++p) {
      results.push_back(EditField(field, PastedChar(static_cast<std::uint8_t>(*p), 1)));
    }
    EXPECT_EQ(field.text, c.text) << c.pasted;
    EXPECT_EQ(results, c.results) << c.pasted;
  }
}

TEST(EntryField, AClickOnTheFieldPutsTheCursorThere) {
  EntryField field = MakeEntryField("abcdef", 20, 10, false);
  field.column = 30;
  field.row = 12;
  EXPECT_FALSE(ClickField(field, 29, 12));
  EXPECT_FALSE(ClickField(field, 40, 12)) << "the cell after the field";
  EXPECT_FALSE(ClickField(field, 31, 11));
  EXPECT_TRUE(field.selected);
  EXPECT_TRUE(ClickField(field, 32, 12));
  EXPECT_EQ(field.cursor, 2);
  EXPECT_FALSE(field.selected);
  EXPECT_TRUE(ClickField(field, 39, 12));
  EXPECT_EQ(field.cursor, 6) << "past the text: its end";
  EXPECT_EQ(Feed(field, std::string("x")), std::vector{FieldEdit::Done});
  EXPECT_EQ(field.text, "abcdefx");
  EXPECT_EQ(EditField(field, Click(31, 12)), FieldEdit::NotMine) << "a click is the dialog's";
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
  Feed(field, "<End>cD1\x84");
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
  // The default is selected: its cells white on green, the rest of the field black on cyan.
  EXPECT_EQ(CellAt(c, 10, 5).attribute, 0x2F);
  EXPECT_EQ(CellAt(c, 38, 5).attribute, 0x2F);
  EXPECT_EQ(CellAt(c, 39, 5).attribute, 0x30);
  EXPECT_EQ(c.column, 39);
  EXPECT_EQ(c.row, 5);
  EXPECT_TRUE(c.cursorVisible);
  EXPECT_EQ(c.cursorShape, CursorShape::Underline);

  Feed(field, "<Home><Ins>");
  DrawField(c, field, kWindowStyle, true);
  EXPECT_EQ(CellAt(c, 10, 5).attribute, kWindowStyle.field) << "no longer selected";
  EXPECT_EQ(CellAt(c, 9, 5).ch, ' ');
  EXPECT_EQ(CellAt(c, 40, 5).ch, 0x10) << "text hidden on the right";
  EXPECT_EQ(c.column, 10);
  EXPECT_EQ(c.cursorShape, CursorShape::Block) << "overtype shows a block";

  DrawField(c, field, kWindowStyle, false);
  EXPECT_FALSE(c.cursorVisible);
}

}  // namespace
}  // namespace platform
