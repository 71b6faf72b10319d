/*
 * Checks how a text box gets its size and where its contents then land. LayOutTextBox turns the
 * text's columns and lines, the buttons, the title and the close icon into a width, a height and a
 * side padding, held to the 80 by 25 screen. The second test opens a real box from such a layout
 * and reads back the text and button positions, which depend on both the box and the layout.
 */
#include "platform/toolkit/box_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog_testing.h"

namespace platform {
namespace {

using testing::DialogMachine;

std::vector<Button> Ok() { return {MakeButton(kOkCaption, DialogChoice::Ok)}; }
std::vector<Button> YesNo() {
  return {MakeButton(kYesCaption, DialogChoice::Yes), MakeButton(kNoCaption, DialogChoice::No)};
}
std::vector<Button> OkCancel() {
  return {MakeButton(kOkCaption, DialogChoice::Ok),
          MakeButton(kCancelCaption, DialogChoice::Cancel)};
}

TEST(BoxLayout, SizedToTheWidestOfTextButtonsAndTitleAndNeverPastTheScreen) {
  struct Case {
    const char* what;
    int columns, lines;
    std::vector<Button> buttons;
    std::string title;
    bool closeIcon;
    int width, height, pad;
  };
  // The width is the text plus padding and frame on both sides: 50 + 2*2 + 2 = 56. At 75 columns
  // that would be 81, so the padding drops to 1 and gives 79. The height is the lines plus 5: 2 +
  // 5 = 7. A title of 38 needs 40, and 46 beside the close icon.
  const Case cases[] = {
      {"the Field Full box", 50, 2, Ok(), " Field Full ", false, 56, 7, 2},
      {"a short text: as wide as its button", 1, 1, Ok(), "", false, 16, 6, 2},
      {"Yes and No", 5, 2, YesNo(), "", false, 27, 7, 2},
      {"a prompt's line and field", 48, 1, OkCancel(), " T ", false, 54, 6, 2},
      {"two blank columns while they fit", 74, 1, Ok(), "", false, 80, 6, 2},
      {"one blank column when two do not fit", 75, 1, Ok(), "", false, 79, 6, 1},
      {"one blank column, the screen's width", 76, 1, Ok(), "", false, 80, 6, 1},
      {"a line one too long", 77, 1, Ok(), "", false, 80, 6, 1},
      {"a very long line", 200, 1, Ok(), "", false, 80, 6, 1},
      {"a title wider than the text", 1, 1, Ok(), std::string(38, 'T'), false, 40, 6, 2},
      {"a title beside the close icon", 1, 1, Ok(), std::string(38, 'T'), true, 46, 6, 2},
      {"a title wider than the screen", 1, 1, Ok(), std::string(100, 'T'), false, 80, 6, 2},
      {"the most lines", 10, 20, Ok(), "", false, 16, 25, 2},
      {"more lines than the screen holds", 10, 40, Ok(), "", false, 16, 25, 2},
  };
  for (const auto& c : cases) {
    TextBoxLayout layout = LayOutTextBox(c.columns, c.lines, c.buttons, c.title, c.closeIcon);
    EXPECT_EQ(layout.width, c.width) << c.what;
    EXPECT_EQ(layout.height, c.height) << c.what;
    EXPECT_EQ(layout.pad, c.pad) << c.what;
  }
}

TEST(BoxLayout, AWholeScreenBoxKeepsTextAndButtonsInsideItsFrame) {
  DialogMachine m;
  TextBoxLayout layout = LayOutTextBox(200, 20, Ok(), "", false);
  // The layout is 80 by 25 with one column of padding, so the box can only start at column 1, row
  // 1. Text rows run from 3 to 22, row 23 is blank, the buttons are on 24 and the frame closes on
  // 25.
  DialogBox box = OpenDialogBox(m.machine, 0, 0, layout.width, layout.height, "", kWindowStyle);
  EXPECT_EQ(box.left, 1);
  EXPECT_EQ(box.top, 1);
  EXPECT_EQ(TextLeft(box, layout), 3) << "the frame, then one blank column";
  EXPECT_EQ(TextWidth(box, layout), 76) << "up to the blank column before the right frame";
  EXPECT_EQ(TextRow(box, 0), 3) << "the frame, then a blank row";
  EXPECT_EQ(TextRow(box, 19), 22);
  EXPECT_EQ(ButtonsRow(box), 24) << "a blank row after the text, the frame after the buttons";
  CloseDialogBox(m.machine, box);
}

}  // namespace
}  // namespace platform
