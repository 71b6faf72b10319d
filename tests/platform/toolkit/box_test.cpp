// The box every dialog stands in, seen through each dialog: it leaves the
// whole console as it found it (cells, attributes, the current attribute and
// the cursor's position, shape and visibility), and with the close icon shown
// it draws the icon, keeps the title centred and closes on its key.
#include "platform/toolkit/box.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "dialog_testing.h"
#include "platform/toolkit/dialogs.h"

namespace platform {
namespace {

using testing::DialogMachine;
using testing::FillWithPattern;
using testing::FindFrame;
using testing::FindText;
using testing::Shows;

// One dialog and the key script that drives it from opening to closing. The script must be used up
// exactly, since the invariant test checks that no key is left over.
struct Journey {
  const char* name;
  const char* keys;
  std::function<void(Machine&)> run;
};

// The dialogs' answers are ignored, as only the console left behind matters here. The scripts also
// open boxes over boxes: with a limit of 4, "ab" grows to "abyz", q brings up Field Full, Enter
// closes that and Esc cancels the prompt.
std::vector<Journey> Journeys() {
  return {
      {"PromptText, edited and accepted", "xy<Home><Del><Ins>z<Enter>",
       [](Machine& m) {
         // "xy" replaces the selected "Bob", Home and Del remove the x, and z in overtype replaces
         // the y, so "z" is accepted.
         PromptText(m, 0, 0, 50, "Enter REAL name for player", " Player Real Name Change ", "Bob",
                    false);
       }},
      {"PromptText over Field Full, cancelled", "<End>yzq<Enter><Esc>",
       [](Machine& m) { PromptText(m, 0, 0, 4, "P", " T ", "ab", false); }},
      {"PromptText, wide and scrolled", "0123456789012345678901234567890123456789<Alt+O>",
       [](Machine& m) {
         PromptText(m, 0, 0, 60, "Enter path to MORV Keshal IGM", " Installation ", "", false);
       }},
      {"PromptNumber over both refusals, then accepted",
       "<Backspace>x<Enter><Enter><Backspace>99<Enter><Esc><Backspace><Backspace>9<AltUp><Enter>",
       [](Machine& m) {
         // Two refusals: x is no number, and 99 is above the limit of 50. Enter closes the first
         // and Esc the second, each leaving the prompt open, until 9 is accepted.
         PromptNumber(m, 0, 0, "Enter # of Lays (0-50)?", " Lay Points Change", 3, 0, 50, true);
       }},
      {"PromptNumber cancelled", "<AltDown><Alt+C>",
       [](Machine& m) {
         PromptNumber(m, 0, 0, "Enter # of Adoptions (-50 to 125)?", " Adoptions Change", -7, -50,
                      125, true);
       }},
      {"ShowMessage", "<Tab><Alt+O>",
       [](Machine& m) {
         ShowMessage(m, " MORV Keshal's Player Database Editor Credits: ",
                     "PLYEDIT.EXE 1.17||Database Path: C:\\KESH\\");
       }},
      {"AskYesNo", "<Right><Enter>",
       [](Machine& m) { AskYesNo(m, "", "Are you looking for:|`4Zed~ known as Bob?"); }},
      {"AskYesNo, line past the screen", "<Alt+Y>",
       [](Machine& m) { AskYesNo(m, "", std::string(120, 'W')); }},
  };
}

TEST(DialogInvariant, TheWholeConsoleIsAsBeforeOverAPatternedScreen) {
  for (bool visible : {true, false}) {
    for (const auto& j : Journeys()) {
      DialogMachine m;
      FillWithPattern(m.machine.console);
      m.machine.console.cursorVisible = visible;
      // A full copy taken before the dialog runs, so cells, attribute and cursor are all compared
      // afterwards.
      const Console before = m.machine.console;
      m.host.Type(j.keys);
      j.run(m.machine);
      // A key left over would mean the dialog closed earlier than its script intends.
      EXPECT_TRUE(m.host.keys.empty()) << j.name;
      // Without this check a dialog that never drew would pass the comparison below.
      EXPECT_NE(m.Shown(), before) << j.name << ": the dialog drew something";
      EXPECT_EQ(m.machine.console, before) << j.name << (visible ? "" : ", cursor hidden");
    }
  }
}

TEST(DialogInvariant, OverTheEditorsUsualScreen) {
  for (const auto& j : Journeys()) {
    DialogMachine m;
    // A reference to the live console, so the state to compare with has to be copied before the
    // dialog runs.
    Console& c = m.machine.console;
    c.attribute = 0x1A;  // light green on blue
    ClearScreen(c);
    ConsoleWrite(c, "`@Player record 1 of 3");
    MoveCursor(c, 58, 6);
    // Hidden before the copy is taken, so a prompt that shows its cursor has to hide it again on
    // closing.
    HideCursor(m.machine);
    const Console before = c;
    m.host.Type(j.keys);
    j.run(m.machine);
    EXPECT_EQ(c, before) << j.name;
  }
}

TEST(DialogInvariant, NestedRefusalsLeaveThePromptAsTheyFoundIt) {
  DialogMachine m;
  FillWithPattern(m.machine.console);
  // Screens are recorded at each key wait: 0 is the prompt as opened, 1 after x, 2 the refusal
  // over it, 3 the prompt once the refusal is closed. Screen 3 must therefore equal screen 1.
  m.host.Type("x<Enter><Enter><Esc>");
  PromptNumber(m.machine, 0, 0, "P", " T ", 5, 0, 10, true);
  ASSERT_TRUE(Shows(m.Shown(2), "Invalid number"));
  EXPECT_EQ(m.Shown(3), m.Shown(1));
}

// Extended code 106 is Alt+F3, and \xFE is the small square of the PC character set. Cancelling
// gives back the default, so the typed "xyz" is lost and "ab" returned.
TEST(DialogSettings, TheCloseIconShowsAndActsAsCancel) {
  const DosKey altF3 = Extended(106);
  DialogMachine text;
  text.machine.dialogs.closeIcon = true;
  text.host.Type("xyz");
  text.host.Press(altF3);
  EXPECT_EQ(PromptText(text.machine, 0, 0, 20, "P", " T ", "ab", false), "ab");
  auto frame = FindFrame(text.Shown());
  ASSERT_TRUE(frame);
  EXPECT_EQ(TextAt(text.Shown(), frame->left + 1, frame->top, 3), "[\xFE]");

  DialogMachine number;
  number.machine.dialogs.closeIcon = true;
  // The field is emptied first, so the 4 can only come from the default and not from the field's
  // text.
  number.host.Type("<Backspace>");
  number.host.Press(altF3);
  EXPECT_EQ(PromptNumber(number.machine, 0, 0, "P", " T ", 4, 0, 9, true), 4);

  DialogMachine yesNo;
  yesNo.machine.dialogs.closeIcon = true;
  yesNo.host.Press(altF3);
  EXPECT_EQ(AskYesNo(yesNo.machine, " Q ", "text"), 2);

  // DialogMachine starts with the icon off. Alt+F3 is passed over and the Enter queued behind it
  // answers 1, where a cancel would give 2.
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
  // The text is a single character, so the title decides the width of the box.
  ShowMessage(m.machine, " A Rather Long Title For A Short Text ", "x");
  auto frame = FindFrame(m.Shown());
  auto title = FindText(m.Shown(), " A Rather Long Title For A Short Text ");
  ASSERT_TRUE(frame);
  ASSERT_TRUE(title);
  // The icon fills the three columns after the corner, left + 1 to left + 3.
  EXPECT_GT(title->first, frame->left + 3) << "clear of the icon";
  int leftGap = title->first - frame->left;
  // The title is 38 characters long with its blanks, so first + 37 is its last column.
  int rightGap = frame->right - (title->first + 37);
  // An odd number of spare columns cannot be split evenly, hence the tolerance of one.
  EXPECT_LE(std::abs(leftGap - rightGap), 1);
}

}  // namespace
}  // namespace platform
