// The two settings for the whole run in their other state: a Help button on
// the prompts and a close icon on every frame.
#include <gtest/gtest.h>

#include "dialog_testing.h"
#include "platform/toolkit/dialogs.h"

namespace platform {
namespace {

using testing::DialogMachine;
using testing::FindFrame;
using testing::FindText;
using testing::Shows;

TEST(DialogSettings, TheHelpButtonIsAThirdButtonAndShowsHelp) {
  DialogMachine m;
  m.machine.dialogs.helpButton = true;
  // Alt+H opens help at key wait 3 and Enter closes it. Three Tabs go from the field past OK and
  // Cancel to Help, where Enter opens it again at wait 8. Esc closes only the help, so Alt+O can
  // still accept "ab".
  m.host.Type("ab<Alt+H><Enter><Tab><Tab><Tab><Enter><Esc><Alt+O>");
  EXPECT_EQ(PromptText(m.machine, 0, 0, 20, "P", " T ", "", false), "ab");
  auto ok = FindText(m.Shown(0), "   OK   ");
  auto help = FindText(m.Shown(0), "  Help  ");
  ASSERT_TRUE(help);
  // Help stands on the same row as OK and to the right of Cancel.
  EXPECT_EQ(help->second, ok->second);
  EXPECT_GT(help->first, FindText(m.Shown(0), " Cancel ")->first);
  EXPECT_TRUE(Shows(m.Shown(3), " Help "));
  EXPECT_TRUE(Shows(m.Shown(3), "Ins switches between insert and overtype"));
  EXPECT_TRUE(Shows(m.Shown(8), " Help ")) << "Enter on the focused Help button";
}

TEST(DialogSettings, TheHelpButtonIsOnlyOnPrompts) {
  DialogMachine m;
  m.machine.dialogs.helpButton = true;
  // One Enter closes each dialog, so screen 0 is the message and screen 1 the question.
  m.host.Type("<Enter><Enter>");
  ShowMessage(m.machine, " M ", "text");
  AskYesNo(m.machine, " Q ", "text");
  EXPECT_FALSE(Shows(m.Shown(0), "Help"));
  EXPECT_FALSE(Shows(m.Shown(1), "Help"));
}

TEST(DialogSettings, TheCloseIconShowsAndActsAsCancel) {
  const DosKey altF3 = Extended(106);
  DialogMachine text;
  text.machine.dialogs.closeIcon = true;
  text.host.Type("xyz");
  text.host.Press(altF3);
  // Typing has already replaced the selected default, yet closing by the icon's key returns "ab"
  // as Esc would.
  EXPECT_EQ(PromptText(text.machine, 0, 0, 20, "P", " T ", "ab", false), "ab");
  auto frame = FindFrame(text.Shown());
  ASSERT_TRUE(frame);
  EXPECT_EQ(TextAt(text.Shown(), frame->left + 1, frame->top, 3), "[\xFE]");

  DialogMachine number;
  number.machine.dialogs.closeIcon = true;
  // Leaves the field empty, so the answer of 4 shows that the default is returned without the
  // field being read as a number.
  number.host.Type("<Backspace>");
  number.host.Press(altF3);
  EXPECT_EQ(PromptNumber(number.machine, 0, 0, "P", " T ", 4, 0, 9, true), 4);

  DialogMachine yesNo;
  yesNo.machine.dialogs.closeIcon = true;
  yesNo.host.Press(altF3);
  EXPECT_EQ(AskYesNo(yesNo.machine, " Q ", "text"), 2);

  // The icon stays off here; the second key is needed to end the dialog, since the first one does
  // nothing.
  DialogMachine off;
  off.host.Press(altF3);
  off.host.Type("<Enter>");
  EXPECT_EQ(AskYesNo(off.machine, " Q ", "text"), 1) << "without the icon the key does nothing";
  EXPECT_FALSE(Shows(off.Shown(), "[\xFE]"));
}

TEST(DialogSettings, ATitleStaysCentredBetweenTheCloseIconAndTheCorner) {
  DialogMachine m;
  m.machine.dialogs.closeIcon = true;
  m.host.Type("<Enter>");
  ShowMessage(m.machine, " A Rather Long Title For A Short Text ", "x");
  auto frame = FindFrame(m.Shown());
  auto title = FindText(m.Shown(), " A Rather Long Title For A Short Text ");
  ASSERT_TRUE(frame);
  ASSERT_TRUE(title);
  EXPECT_GT(title->first, frame->left + 3) << "clear of the icon";
  // Both gaps run from a corner to the nearest title character; the 38-character title ends at
  // first + 37.
  int leftGap = title->first - frame->left;
  int rightGap = frame->right - (title->first + 37);
  EXPECT_LE(std::abs(leftGap - rightGap), 1);
}

TEST(RestoreScreen, BackToTheStartUpScreen) {
  DialogMachine m;
  testing::FillWithPattern(m.machine.console);
  // Must follow FillWithPattern, which makes the cursor visible. The pattern also changes the
  // attribute and the cursor's place and shape, so the final comparison covers those as well.
  HideCursor(m.machine);
  EXPECT_FALSE(m.machine.console.cursorVisible);
  RestoreScreen(m.machine);
  EXPECT_EQ(m.host.restores, 1);
  EXPECT_EQ(m.machine.console, Console{});
}

}  // namespace
}  // namespace platform
