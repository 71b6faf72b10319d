// The prompt window, driven through PromptText, its plainest caller.
#include "platform/toolkit/prompt_window.h"

#include <gtest/gtest.h>

#include "dialog_testing.h"
#include "platform/toolkit/text_prompt.h"

namespace platform {
namespace {

using testing::DialogMachine;
using testing::FieldCells;
using testing::FieldRow;
using testing::FindFrame;
using testing::FindText;
using testing::Shows;

Text Prompt(DialogMachine& m, const std::string& keys, const Text& def = "Bob", int maxLen = 20) {
  m.host.Type(keys);
  return PromptText(m.machine, 0, 0, maxLen, "Enter MORV Name for player",
                    " Player Morv Name Change ", def, false);
}

TEST(PromptText, HowEachWayOfClosingAnswers) {
  struct Case {
    const char* keys;
    const char* result;
  };
  const Case cases[] = {
      {"<Enter>", "Bob"},
      {"by<Enter>", "by"},  // the default starts selected: what is typed replaces it
      {"<End>by<Enter>", "Bobby"},
      {"<End>by<Esc>", "Bob"},
      {"<End>by<Alt+O>", "Bobby"},
      {"<End>by<Alt+C>", "Bob"},
      {"<End>by<Tab><Enter>", "Bobby"},            // focus on OK
      {"<End>by<Tab><Tab><Enter>", "Bob"},         // focus on Cancel
      {"<End>by<ShiftTab><Enter>", "Bob"},         // backwards: Cancel
      {"<End>by<Tab><Tab><Tab><Enter>", "Bobby"},  // round to the field again
      {"<End>by<Tab><Right><Enter>", "Bob"},       // arrows move among the buttons
      {"<End>by<Tab><Right><Left><Enter>", "Bobby"},
      {"<End>by<Tab><Left><Enter>", "Bob"},             // the arrows go round the buttons only,
      {"<End>by<Tab><Right><Right>x<Enter>", "Bobby"},  // never into the field
      {"<Tab>xyz<Enter>", "Bob"},  // letters do not reach the field from a button
      {"<Backspace><Backspace><Backspace><Enter>", ""},
      {"<Backspace><Backspace><Backspace><Alt+O>", ""},
      {"<Home><Del>R<Enter>", "Rob"},
      {"<Alt+H><Enter>", "Bob"},  // no Help button in this run
  };
  for (const auto& c : cases) {
    DialogMachine m;
    EXPECT_EQ(Prompt(m, c.keys), c.result) << "keys: " << c.keys;
    EXPECT_TRUE(m.host.keys.empty()) << "keys left over after: " << c.keys;
  }
}

TEST(PromptText, ShowsTitlePromptDefaultAndTheTwoButtonsCentred) {
  DialogMachine m;
  Prompt(m, "<Esc>", "`4Bo~b");
  const Console& s = m.Shown();
  auto frame = FindFrame(s);
  ASSERT_TRUE(frame);
  int width = frame->right - frame->left + 1;
  int height = frame->bottom - frame->top + 1;
  EXPECT_EQ(frame->left, (80 - width) / 2 + 1);
  EXPECT_EQ(frame->top, (25 - height) / 2 + 1);

  auto title = FindText(s, " Player Morv Name Change ");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->second, frame->top) << "the title stands on the top frame";
  auto prompt = FindText(s, "Enter MORV Name for player");
  ASSERT_TRUE(prompt);
  int row = FieldRow(s);
  EXPECT_EQ(row, prompt->second) << "the field stands beside the prompt";
  auto [fieldColumn, fieldWidth] = FieldCells(s, row);
  EXPECT_GT(fieldColumn, prompt->first + 26);
  EXPECT_EQ(fieldWidth, 20);
  EXPECT_EQ(TextAt(s, fieldColumn, row, 7), "`4Bo~b ") << "colour codes shown as typed";

  auto ok = FindText(s, "   OK   ");
  auto cancel = FindText(s, " Cancel ");
  ASSERT_TRUE(ok);
  ASSERT_TRUE(cancel);
  EXPECT_EQ(ok->second, cancel->second);
  EXPECT_LT(ok->first, cancel->first);
  EXPECT_EQ(RowText(s, ok->second).find('~'), std::string::npos)
      << "tildes of captions are never shown";
  EXPECT_FALSE(Shows(s, "Help"));
  // The hot letters stand out from the rest of their caption.
  EXPECT_NE(CellAt(s, ok->first + 3, ok->second).attribute,
            CellAt(s, ok->first + 4, ok->second).attribute);
  EXPECT_NE(CellAt(s, cancel->first + 1, cancel->second).attribute,
            CellAt(s, cancel->first + 2, cancel->second).attribute);
}

TEST(PromptText, TheCursorShowsInTheFieldWhileEditing) {
  DialogMachine m;
  m.machine.console.cursorVisible = false;
  Prompt(m, "<Home><Ins><Tab><Esc>");
  int row = FieldRow(m.Shown(0));
  int column = FieldCells(m.Shown(0), row).first;
  EXPECT_TRUE(m.Shown(0).cursorVisible);
  EXPECT_EQ(m.Shown(0).row, row);
  EXPECT_EQ(m.Shown(0).column, column + 3) << "after the default";
  EXPECT_EQ(m.Shown(0).cursorShape, CursorShape::Underline);
  EXPECT_EQ(m.Shown(1).column, column);
  EXPECT_EQ(m.Shown(2).cursorShape, CursorShape::Block) << "overtype";
  EXPECT_FALSE(m.Shown(3).cursorVisible) << "a button has the focus";
}

TEST(PromptText, TheFocusedButtonIsMarked) {
  DialogMachine m;
  Prompt(m, "<Tab><Tab><Esc>");
  auto ok = FindText(m.Shown(1), "   OK   ");
  ASSERT_TRUE(ok);
  auto [c, r] = *ok;
  EXPECT_EQ(CellAt(m.Shown(0), c - 1, r).ch, ' ');
  EXPECT_EQ(CellAt(m.Shown(1), c - 1, r).ch, 0x10);
  EXPECT_EQ(CellAt(m.Shown(1), c + 8, r).ch, 0x11);
  EXPECT_NE(CellAt(m.Shown(0), c, r).attribute, CellAt(m.Shown(1), c, r).attribute);
  EXPECT_EQ(CellAt(m.Shown(2), c - 1, r).ch, ' ') << "the focus went on to Cancel";
}

TEST(PromptText, FieldFullBoxThenBackToTheField) {
  DialogMachine m;
  // "Bob" + "by" fills five; "z" is one too many.
  EXPECT_EQ(Prompt(m, "<End>byz<Enter><Enter>", "Bob", 5), "Bobby");
  const Console& full = m.Shown(4);
  EXPECT_TRUE(Shows(full, " Field Full "));
  EXPECT_TRUE(Shows(full, "The field is full. Press Ins to change to overtype"));
  EXPECT_TRUE(Shows(full, "mode or delete some characters."));
  auto line1 = FindText(full, "The field is full.");
  auto line2 = FindText(full, "mode or delete");
  EXPECT_EQ(line2->second, line1->second + 1);
  EXPECT_EQ(line2->first, line1->first);
  EXPECT_TRUE(Shows(full, "   OK   "));
  // Closed, the prompt is back as it was, and the next Enter there returns the text.
  EXPECT_FALSE(Shows(m.Shown(5), "Field Full"));
  EXPECT_EQ(m.Shown(5), m.Shown(3)) << "the box left the prompt exactly as it was";
}

TEST(PromptText, FieldFullAlsoClosesWithEscAndOvertypeNeverShowsIt) {
  DialogMachine m;
  EXPECT_EQ(Prompt(m, "<End>zz<Esc><Ins><Home>R<Alt+O>", "Bob", 4), "Robz");
  EXPECT_TRUE(Shows(m.Shown(3), " Field Full "));
  for (std::size_t i = 4; i < m.host.waitScreens.size(); ++i) {
    EXPECT_FALSE(Shows(m.Shown(i), " Field Full ")) << "wait " << i;
  }
}

// A paste is text for the field: its line end neither accepts nor cancels,
// and the first pasted character replaces the selected default.
TEST(PromptText, APasteChangesOnlyTheField) {
  struct Case {
    const char* before;  // typed keys, then the paste, then the keys after it
    const char* pasted;
    const char* after;
    const char* result;
  };
  const Case cases[] = {
      {"", "Quill\rg8", "<Enter>", "Quillg8"},
      {"", "\r", "<Enter>", "Bob"},                    // nothing printable: the default stays
      {"", "x\x1b", "<Esc>", "Bob"},                   // a pasted Esc cancels nothing
      {"<End>", "by", "<Enter>", "Bobby"},             // at the cursor once the selection ended
      {"<Tab>", "xyz\r", "<ShiftTab><Enter>", "Bob"},  // nothing for a focused button
  };
  for (const Case& c : cases) {
    DialogMachine m;
    m.host.Type(c.before);
    m.host.Paste(c.pasted);
    EXPECT_EQ(Prompt(m, c.after), c.result) << "pasted: " << c.pasted;
    EXPECT_TRUE(m.host.keys.empty()) << "pasted: " << c.pasted;
  }
}

// A paste into a full field meets one refusal, and the rest of that paste is
// dropped; the next paste is a paste of its own.
TEST(PromptText, APasteThatFillsTheFieldMeetsOneRefusal) {
  DialogMachine m;
  m.host.Paste("abcdef");
  m.host.Type("<Enter>");  // closes the " Field Full " box
  m.host.Press(PastedChar('g', m.host.pastes));
  m.host.Press(PastedChar('h', m.host.pastes));
  m.host.Paste("i");
  m.host.Type("<Enter><Backspace>");
  m.host.Paste("jk");
  m.host.Type("<Enter><Enter>");
  EXPECT_EQ(Prompt(m, "", "", 5), "abcdj");
  int refusals = 0;
  for (const Console& screen : m.host.waitScreens) {
    if (Shows(screen, " Field Full ")) ++refusals;
  }
  EXPECT_EQ(refusals, 3) << "one for the first paste, one for \"i\", one for \"jk\"";
}

// A click on OK or Cancel chooses it; a click in the field puts the cursor there.
TEST(PromptText, AClickOnAButtonChoosesItAndOneInTheFieldPlacesTheCursor) {
  DialogMachine probe;
  Prompt(probe, "<Esc>");
  auto ok = FindText(probe.Shown(), "   OK   ");
  auto cancel = FindText(probe.Shown(), " Cancel ");
  const int row = FieldRow(probe.Shown());
  const int field = FieldCells(probe.Shown(), row).first;
  ASSERT_TRUE(ok && cancel);

  DialogMachine okClicked;
  okClicked.host.Type("<End>by");
  okClicked.host.Click(ok->first + 2, ok->second);
  EXPECT_EQ(Prompt(okClicked, ""), "Bobby");

  DialogMachine cancelClicked;
  cancelClicked.host.Type("<End>by");
  cancelClicked.host.Click(cancel->first, cancel->second);
  EXPECT_EQ(Prompt(cancelClicked, ""), "Bob");

  DialogMachine fieldClicked;
  fieldClicked.host.Type("<Tab>");
  fieldClicked.host.Click(field + 1, row);
  EXPECT_EQ(Prompt(fieldClicked, "x<Enter>"), "Bxob") << "focus back in the field, after the B";
}

TEST(PromptText, AGivenPositionPlacesTheTopLeftCornerOnTheScreen) {
  DialogMachine m;
  m.host.Type("<Esc>");
  PromptText(m.machine, 3, 4, 10, "P", " T ", "", false);
  auto frame = FindFrame(m.Shown());
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->left, 3);
  EXPECT_EQ(frame->top, 4);

  DialogMachine far;
  far.host.Type("<Esc>");
  PromptText(far.machine, 79, 25, 10, "P", " T ", "", false);
  frame = FindFrame(far.Shown());
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->right, 80) << "kept inside the screen";
  EXPECT_EQ(frame->bottom, 25);
}

TEST(DialogSettings, TheHelpButtonIsAThirdButtonAndShowsHelp) {
  DialogMachine m;
  m.machine.dialogs.helpButton = true;
  m.host.Type("ab<Alt+H><Enter><Tab><Tab><Tab><Enter><Esc><Alt+O>");
  EXPECT_EQ(PromptText(m.machine, 0, 0, 20, "P", " T ", "", false), "ab");
  auto ok = FindText(m.Shown(0), "   OK   ");
  auto help = FindText(m.Shown(0), "  Help  ");
  ASSERT_TRUE(help);
  EXPECT_EQ(help->second, ok->second);
  EXPECT_GT(help->first, FindText(m.Shown(0), " Cancel ")->first);
  EXPECT_TRUE(Shows(m.Shown(3), " Help "));
  EXPECT_TRUE(Shows(m.Shown(3), "Ins switches between insert and overtype"));
  EXPECT_TRUE(Shows(m.Shown(8), " Help ")) << "Enter on the focused Help button";
}

}  // namespace
}  // namespace platform
