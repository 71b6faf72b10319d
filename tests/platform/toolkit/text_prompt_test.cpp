/*
 * Checks the text prompt where the field is longer than the space shown for it, and its option for
 * capitals. Scripted keys go through the prompt window to the field, and the screens kept at each
 * wait show how it scrolled.
 */
#include "platform/toolkit/text_prompt.h"

#include <gtest/gtest.h>

#include "dialog_testing.h"

namespace platform {
namespace {

using testing::DialogMachine;
using testing::FieldCells;
using testing::FieldRow;
using testing::FindFrame;
using testing::Shows;

Text Prompt(DialogMachine& m, const std::string& keys, const Text& def = "Bob", int maxLen = 20) {
  m.host.Type(keys);
  return PromptText(m.machine, 0, 0, maxLen, "Enter MORV Name for player",
                    " Player Morv Name Change ", def, false);
}

TEST(PromptText, AFieldOverThirtyShowsThirtyColumnsAndScrolls) {
  DialogMachine m;
  std::string typed(45, 'q');
  EXPECT_EQ(Prompt(m, typed + "<Enter>", "", 60), typed);
  const Console& last = m.host.waitScreens.back();
  int row = FieldRow(last);
  auto [column, width] = FieldCells(last, row);
  EXPECT_EQ(width, 30);
  // The cursor stands after the 45th character, in the last of 30 columns, so the first 16
  // characters are scrolled out of view.
  EXPECT_EQ(CellAt(last, column - 1, row).ch, 0x11) << "marked: text hidden on the left";
  EXPECT_EQ(last.column, column + 29);
}

TEST(PromptText, TheInstallationPromptFitsWithItsSixtyCharacterField) {
  DialogMachine m;
  m.host.Type("c:\\doors\\keshal\\<Enter>");
  EXPECT_EQ(
      PromptText(m.machine, 0, 0, 60, "Enter path to MORV Keshal IGM", " Installation ", "", false),
      "c:\\doors\\keshal\\");
  auto frame = FindFrame(m.Shown());
  ASSERT_TRUE(frame);
  EXPECT_GE(frame->left, 1);
  // The prompt text takes 29 columns; with all 60 field columns beside it the box would exceed 80.
  EXPECT_LE(frame->right, 80);
  EXPECT_TRUE(Shows(m.Shown(), " Installation "));
  EXPECT_TRUE(Shows(m.Shown(), "Enter path to MORV Keshal IGM"));
}

TEST(PromptText, UpperTypesCapitals) {
  DialogMachine m;
  m.host.Type("<End>ab<Enter>");
  // The option affects typed letters; the default keeps its small x.
  EXPECT_EQ(PromptText(m.machine, 0, 0, 10, "P", "T", "x", true), "xAB");
}

}  // namespace
}  // namespace platform
