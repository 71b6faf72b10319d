// Giving the terminal back: only what undoes what the program did to it.
#include <gtest/gtest.h>

#include <string>

#include "platform/terminal_leave.h"
#include "platform/terminal_output.h"

namespace platform {
namespace {

// xterm-256color's words for leaving, as its description gives them.
TerminalWords XtermLeaving() {
  // The enter and leave strings each carry two sequences, the alternate-screen mode and a
  // window-title one, so leaving has to send both back.
  TerminalWords w;
  // With this flag set LeaveSequence resets the pen with a bare "\x1b[m"; the longer string in
  // plain is used only when the flag is off.
  w.ansiRendition = true;
  w.plain = "\x1b(B\x1b[m";
  w.cursorHidden = "\x1b[?25l";
  w.cursorNormal = "\x1b[?12l\x1b[?25h";
  // Derived from the two strings above, so it must come after them: the blink mode ?12l is dropped
  // and "\x1b[?25h" remains.
  w.cursorShow = CursorShowOf(w.cursorHidden, w.cursorNormal);
  w.enterAlternate = "\x1b[?1049h\x1b[22;0;0t";
  w.leaveAlternate = "\x1b[?1049l\x1b[23;0;0t";
  w.keypadLocal = "\x1b[?1l\x1b>";
  w.clearScreen = "\x1b[H\x1b[2J";
  w.defaultColours = "\x1b[39;49m";
  return w;
}

// A default TerminalTaken has an unknown pen, which forces a rendition reset; marking it known
// lets a case test one other change by itself.
TerminalTaken PenKnown(WireLook pen) {
  TerminalTaken t;
  t.penKnown = true;
  t.pen = pen;
  return t;
}

// The same bytes as leaveAlternate in XtermLeaving; the two must change together.
const std::string kLeave = "\x1b[?1049l\x1b[23;0;0t";

TEST(LeaveSequence, UndoesOnlyWhatWasDone) {
  const TerminalWords w = XtermLeaving();
  // DOS's ordinary grey, 0x07, is a colour of its own and not the terminal's default, so it still
  // needs the reset.
  const WireLook grey = WireLookOf(0x07, ColourDepth::Sixteen);
  struct Case {
    const char* name;
    TerminalTaken taken;
    std::string expected;
  };
  TerminalTaken hidden = PenKnown(WireLook{});
  hidden.cursorShown = 0;
  // Copied after cursorShown is set to 0, so the two cases differ only in blockShown. A block
  // shown earlier calls for the whole cursorNormal string; otherwise the short cursorShow is
  // enough.
  TerminalTaken hiddenAfterBlock = hidden;
  hiddenAfterBlock.blockShown = true;
  TerminalTaken block = PenKnown(WireLook{});
  block.cursorShown = 2;
  block.blockShown = true;
  TerminalTaken normal = PenKnown(WireLook{});
  normal.cursorShown = 1;
  TerminalTaken keypad = PenKnown(WireLook{});
  keypad.keypadOn = true;
  // Not made through PenKnown, so the pen is unknown and the reset leads. The expected order is
  // pen, cursor, keypad, then the alternate screen.
  TerminalTaken everything;
  everything.cursorShown = 0;
  everything.keypadOn = true;
  const Case cases[] = {
      {"nothing changed", PenKnown(WireLook{}), kLeave},
      {"pen unknown", TerminalTaken{}, "\x1b[m" + kLeave},
      {"pen in a colour", PenKnown(grey), "\x1b[m" + kLeave},
      {"cursor hidden", hidden, "\x1b[?25h" + kLeave},
      {"hidden after a block", hiddenAfterBlock, "\x1b[?12l\x1b[?25h" + kLeave},
      {"block cursor", block, "\x1b[?12l\x1b[?25h" + kLeave},
      {"normal cursor", normal, kLeave},
      {"keypad transmit", keypad, "\x1b[?1l\x1b>" + kLeave},
      {"all of it, in order", everything, "\x1b[m\x1b[?25h\x1b[?1l\x1b>" + kLeave},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeaveSequence(w, ColourDepth::Sixteen, c.taken), c.expected) << c.name;
  }
}

TEST(LeaveSequence, WithoutAnAlternateScreenClearsTheProgramsScreen) {
  TerminalWords w = XtermLeaving();
  // With no alternate screen to leave, the clearing string takes the place of kLeave at the end of
  // the sequence.
  w.enterAlternate.clear();
  w.leaveAlternate.clear();
  EXPECT_EQ(LeaveSequence(w, ColourDepth::Sixteen, PenKnown(WireLook{})), "\x1b[H\x1b[2J");
}

TEST(LeaveSequence, ATerminalWithoutAnsiRenditionGetsSgr0AndItsDefaultColours) {
  TerminalWords w = XtermLeaving();
  w.ansiRendition = false;
  // At eight colours the default colours follow the plain string; in mono no colour was sent, so
  // they are left out.
  EXPECT_EQ(LeaveSequence(w, ColourDepth::Eight, TerminalTaken{}), "\x1b(B\x1b[m\x1b[39;49m" + kLeave);
  EXPECT_EQ(LeaveSequence(w, ColourDepth::Mono, TerminalTaken{}), "\x1b(B\x1b[m" + kLeave);
}

TEST(CursorShowOf, TakesTheModeCivisTurnedOffOutOfCnorm) {
  struct Case {
    const char* hidden;
    const char* normal;
    const char* expected;
  };
  // Only the part of cnorm that undoes civis is kept: civis turns off mode 25, so "\x1b[34h" goes
  // and "\x1b[?25h" stays. When no matching mode can be found, cnorm comes back whole.
  const Case cases[] = {
      {"\x1b[?25l", "\x1b[?12l\x1b[?25h", "\x1b[?25h"},           // xterm
      {"\x1b[?25l", "\x1b[34h\x1b[?25h", "\x1b[?25h"},            // screen, tmux
      {"\x1b[?25l", "\x1b[?25h", "\x1b[?25h"},                    // plain
      {"\x1b[?25l\x1b[?1c", "\x1b[?25h\x1b[?0c", "\x1b[?25h\x1b[?0c"},  // the Linux console
      {"\x1b[?25l", "\x1b[?12l", "\x1b[?12l"},                    // cnorm lacks the mode
      {"", "\x1b[?25h", "\x1b[?25h"},                             // no civis
      {"\x1b[?l", "\x1b[?h", "\x1b[?h"},                          // no mode number
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CursorShowOf(c.hidden, c.normal), c.expected) << c.hidden;
  }
}

}  // namespace
}  // namespace platform
