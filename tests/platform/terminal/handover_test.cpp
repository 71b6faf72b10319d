// Taking the terminal over and giving it back: only what the program needs,
// and only what undoes what it did.
#include "platform/terminal/handover.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/terminal/cell_diff.h"

namespace platform {
namespace {

// xterm-256color's capabilities for leaving, as its description gives them.
TerminalCapabilities XtermLeaving() {
  TerminalCapabilities w;
  w.ansiRendition = true;
  w.plain = "\x1b(B\x1b[m";
  w.cursorHidden = "\x1b[?25l";
  w.cursorNormal = "\x1b[?12l\x1b[?25h";
  // Must follow the two assignments above, since it is worked out from both: civis turns ?25 off,
  // so only ?25h is taken from cnorm and the ?12l before it is left out.
  w.cursorShow = CursorShowOf(w.cursorHidden, w.cursorNormal);
  // These smcup and rmcup carry a title save and restore beside the screen switch. The split
  // leaves ?1049h to enter and ?1049l to leave, with 22;0;0t on its own and the leave that also
  // restores the title kept as a separate string.
  const AlternateScreen alternate =
      SplitTitleStack("\x1b[?1049h\x1b[22;0;0t", "\x1b[?1049l\x1b[23;0;0t");
  w.enterAlternate = alternate.enter;
  w.leaveAlternate = alternate.leave;
  w.titleSave = alternate.titleSave;
  w.leaveAlternateRestoringTitle = alternate.leaveRestoringTitle;
  w.keypadTransmit = "\x1b[?1h\x1b=";
  // False for this string, which holds nothing beyond ?1h and ESC =, so TakeOverBytes drops it
  // from what curses wrote unless a test sets the flag.
  w.keypadNeeded = KeypadTransmitNeeded(w.keypadTransmit);
  w.keypadLocal = "\x1b[?1l\x1b>";
  w.clearScreen = "\x1b[H\x1b[2J";
  w.defaultColours = "\x1b[39;49m";
  w.mouseAndPasteOn = kMouseAndPasteOn;
  w.mouseAndPasteOff = kMouseAndPasteOff;
  return w;
}

// A default TerminalTaken has an unknown pen, which makes LeaveSequence start with a reset. Cases
// about something else start from here with a plain pen, so that their expected bytes hold only
// the part they test.
TerminalTaken PenKnown(WireLook pen) {
  TerminalTaken t;
  t.penKnown = true;
  t.pen = pen;
  return t;
}

// The ending when no title was saved; a saved title gets the restoring leave in its place.
const std::string kLeave = "\x1b[?1049l";

TEST(LeaveSequence, UndoesOnlyWhatWasDone) {
  const TerminalCapabilities w = XtermLeaving();
  // Grey on black still counts as a colour that was set: it differs from the plain WireLook{}, so
  // leaving has to reset it.
  const WireLook grey = WireLookOf(0x07, ColourDepth::Sixteen);
  struct Case {
    const char* name;
    TerminalTaken taken;
    std::string expected;
  };
  TerminalTaken hidden = PenKnown(WireLook{});
  hidden.cursorShown = CursorLook::Hidden;
  // The cursor is hidden now but was a block earlier. Turning it back on with ?25h alone would not
  // undo the block, so the whole of cnorm is expected, as for a block still showing.
  TerminalTaken hiddenAfterBlock = hidden;
  hiddenAfterBlock.blockShown = true;
  TerminalTaken block = PenKnown(WireLook{});
  block.cursorShown = CursorLook::Block;
  block.blockShown = true;
  TerminalTaken normal = PenKnown(WireLook{});
  normal.cursorShown = CursorLook::Normal;
  TerminalTaken keypad = PenKnown(WireLook{});
  keypad.keypadOn = true;
  TerminalTaken titled = PenKnown(WireLook{});
  titled.titleSaved = true;
  TerminalTaken mouse = PenKnown(WireLook{});
  mouse.mouseAndPasteOn = true;
  // The pen stays unknown here, so the reset comes first, then cursor, keypad, mouse and paste
  // modes, and the screen switch last. No block was shown, so the cursor needs only ?25h.
  TerminalTaken everything;
  everything.cursorShown = CursorLook::Hidden;
  everything.keypadOn = true;
  everything.titleSaved = true;
  everything.mouseAndPasteOn = true;
  const Case cases[] = {
      {"nothing changed", PenKnown(WireLook{}), kLeave},
      {"pen unknown", TerminalTaken{}, "\x1b[m" + kLeave},
      {"pen in a colour", PenKnown(grey), "\x1b[m" + kLeave},
      {"cursor hidden", hidden, "\x1b[?25h" + kLeave},
      {"hidden after a block", hiddenAfterBlock, "\x1b[?12l\x1b[?25h" + kLeave},
      {"block cursor", block, "\x1b[?12l\x1b[?25h" + kLeave},
      {"normal cursor", normal, kLeave},
      {"keypad transmit", keypad, "\x1b[?1l\x1b>" + kLeave},
      {"title saved by curses", titled, "\x1b[?1049l\x1b[23;0;0t"},
      {"mouse and paste modes", mouse, "\x1b[?1000;1006;2004l" + kLeave},
      {"all of it, in order", everything,
       "\x1b[m\x1b[?25h\x1b[?1l\x1b>\x1b[?1000;1006;2004l\x1b[?1049l\x1b[23;0;0t"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeaveSequence(w, ColourDepth::Sixteen, c.taken), c.expected) << c.name;
  }
}

TEST(LeaveSequence, WithoutAnAlternateScreenClearsTheProgramsScreen) {
  TerminalCapabilities w = XtermLeaving();
  // With both strings empty there is no earlier screen to return to, so the clear takes the place
  // of the switch.
  w.enterAlternate.clear();
  w.leaveAlternate.clear();
  EXPECT_EQ(LeaveSequence(w, ColourDepth::Sixteen, PenKnown(WireLook{})), "\x1b[H\x1b[2J");
}

TEST(LeaveSequence, ATerminalWithoutAnsiRenditionGetsSgr0AndItsDefaultColours) {
  TerminalCapabilities w = XtermLeaving();
  w.ansiRendition = false;
  // The pen is unknown, so a reset is due, and it is the description's own sgr0 instead of ESC[m.
  // Default colours follow at a colour depth only; in Mono they are left out.
  EXPECT_EQ(LeaveSequence(w, ColourDepth::Eight, TerminalTaken{}),
            "\x1b(B\x1b[m\x1b[39;49m" + kLeave);
  EXPECT_EQ(LeaveSequence(w, ColourDepth::Mono, TerminalTaken{}), "\x1b(B\x1b[m" + kLeave);
}

TEST(SplitTitleStack, TakesOutTheTitleSaveAndRestoreOnlyAsAPair) {
  struct Case {
    const char* smcup;
    const char* rmcup;
    AlternateScreen expected;
  };
  const Case cases[] = {
      {"\x1b[?1049h\x1b[22;0;0t",
       "\x1b[?1049l\x1b[23;0;0t",
       {"\x1b[?1049h", "\x1b[?1049l", "\x1b[22;0;0t", "\x1b[?1049l\x1b[23;0;0t"}},
      // The save may come first, and may have no parameters.
      {"\x1b[22t\x1b[?1049h",
       "\x1b[?1049l\x1b[23t",
       {"\x1b[?1049h", "\x1b[?1049l", "\x1b[22t", "\x1b[?1049l\x1b[23t"}},
      // Half a pair stays where it is.
      {"\x1b[?1049h\x1b[22;0;0t",
       "\x1b[?1049l",
       {"\x1b[?1049h\x1b[22;0;0t", "\x1b[?1049l", "", "\x1b[?1049l"}},
      {"\x1b[?1049h",
       "\x1b[?1049l\x1b[23;0;0t",
       {"\x1b[?1049h", "\x1b[?1049l\x1b[23;0;0t", "", "\x1b[?1049l\x1b[23;0;0t"}},
      // Other window operations and longer numbers are not the title stack.
      {"\x1b[?1049h\x1b[220t",
       "\x1b[?1049l\x1b[23t",
       {"\x1b[?1049h\x1b[220t", "\x1b[?1049l\x1b[23t", "", "\x1b[?1049l\x1b[23t"}},
      {"\0337\x1b[?47h",
       "\x1b[?47l\0338",
       {"\0337\x1b[?47h", "\x1b[?47l\0338", "", "\x1b[?47l\0338"}},
  };
  for (const Case& c : cases) {
    const AlternateScreen got = SplitTitleStack(c.smcup, c.rmcup);
    EXPECT_EQ(got.enter, c.expected.enter) << c.smcup;
    EXPECT_EQ(got.leave, c.expected.leave) << c.rmcup;
    EXPECT_EQ(got.titleSave, c.expected.titleSave) << c.smcup;
    // In each row this equals the whole rmcup, paired or not. Only leave loses the title restore,
    // and only when smcup has the matching save.
    EXPECT_EQ(got.leaveRestoringTitle, c.expected.leaveRestoringTitle) << c.rmcup;
  }
}

TEST(KeypadTransmitNeeded, OnlyWhenItDoesMoreThanTheDecModes) {
  EXPECT_FALSE(KeypadTransmitNeeded("\x1b[?1h\x1b="));  // xterm, screen, tmux
  EXPECT_FALSE(KeypadTransmitNeeded("\x1b="));          // rxvt
  EXPECT_FALSE(KeypadTransmitNeeded(""));               // the Linux console
  EXPECT_TRUE(KeypadTransmitNeeded("\x1b[?1h\x1b=\x1b[?2004h"));
  // Resetting the mode is not the same as setting it, so a matching number alone does not make the
  // string unneeded.
  EXPECT_TRUE(KeypadTransmitNeeded("\x1b[?1l"));
  EXPECT_TRUE(KeypadTransmitNeeded("\x1bk"));
}

TEST(TakeOverBytes, PassesCursesTakeOverOnLessTheTitleSaveAndKeypadTransmit) {
  TerminalCapabilities w = XtermLeaving();
  const std::string resets = "\x1b[1;25r\x1b(B\x1b[m\x1b[4l\x1b[?7h";
  const std::string curses = "\x1b[?1049h\x1b[22;0;0t" + resets + "\x1b[?1h\x1b=\x1b[H\x1b[2J";
  const std::string modes = "\x1b[?1000;1006;2004h";
  // The title save and keypad transmit are cut out of the middle while the bytes around them keep
  // their order. The mouse and paste modes are added at the end, after the clear.
  EXPECT_EQ(TakeOverBytes(curses, w), "\x1b[?1049h" + resets + "\x1b[H\x1b[2J" + modes);
  // The flag alone decides: with the same strings, keypad transmit now stays in its place, while
  // the title save is still removed.
  w.keypadNeeded = true;
  EXPECT_EQ(TakeOverBytes(curses, w),
            "\x1b[?1049h" + resets + "\x1b[?1h\x1b=\x1b[H\x1b[2J" + modes);
  // A terminal without the title pair or keypad transmit: all of it goes on.
  TerminalCapabilities plain;
  // Empty capability strings match nothing and add nothing, so there are no mouse and paste modes
  // at the end either.
  EXPECT_EQ(TakeOverBytes(curses, plain), curses);
}

// A crash cannot know the pen or the cursor's look: it puts all of them back.
TEST(CrashLeaveSequence, PutsBackWhateverTheLookAndCursorAre) {
  const TerminalCapabilities w = XtermLeaving();
  // The plain pen and untouched cursor recorded here would give no reset and no cnorm in
  // LeaveSequence; the crash sequence sends both regardless.
  TerminalTaken taken = PenKnown(WireLook{});
  taken.mouseAndPasteOn = true;
  EXPECT_EQ(CrashLeaveSequence(w, ColourDepth::Sixteen, taken),
            "\x1b[m\x1b[?12l\x1b[?25h\x1b[?1000;1006;2004l" + kLeave);
  // Keypad and title still follow their flags: neither is in the first expectation, and both
  // appear once set, in the same order as in LeaveSequence.
  taken.keypadOn = true;
  taken.titleSaved = true;
  EXPECT_EQ(CrashLeaveSequence(w, ColourDepth::Sixteen, taken),
            "\x1b[m\x1b[?12l\x1b[?25h\x1b[?1l\x1b>\x1b[?1000;1006;2004l\x1b[?1049l\x1b[23;0;0t");
}

// The mouse and paste modes are asked only of a terminal of xterm's kind.
TEST(TakesMouseAndPaste, ADescriptionWithTheMouseOrAFamilyTheHostKnows) {
  struct Case {
    const char* term;
    bool reportsMouse;
    bool takes;
  };
  // A family name has to end at the end of the string, a dash or a dot: screen.xterm-256color
  // passes, while xtermish does not, though it begins with xterm.
  const Case cases[] = {
      {"xterm-256color", true, true},
      {"xterm", false, true},
      {"tmux-256color", false, true},
      {"screen", false, true},
      {"screen.xterm-256color", false, true},
      {"rxvt-unicode-256color", false, true},
      {"linux", false, true},
      {"putty-256color", true, true},
      {"vt100", false, false},
      {"vt220", false, false},
      {"ansi", false, false},
      {"xtermish", false, false},
      {"dumb", false, false},
      {"", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TakesMouseAndPaste(c.term, c.reportsMouse), c.takes) << c.term;
  }
}

TEST(CursorShowOf, TakesTheModeCivisTurnedOffOutOfCnorm) {
  struct Case {
    const char* hidden;
    const char* normal;
    const char* expected;
  };
  // The mode civis resets is looked up in cnorm in its set form, ?25l giving ?25h. When civis
  // names no mode, or cnorm does not set it, the whole cnorm is the answer, so the cursor still
  // gets what the description offers. On the Linux console civis also sends ?1c, and the ?0c that
  // answers it is kept.
  const Case cases[] = {
      {"\x1b[?25l", "\x1b[?12l\x1b[?25h", "\x1b[?25h"},                 // xterm
      {"\x1b[?25l", "\x1b[34h\x1b[?25h", "\x1b[?25h"},                  // screen, tmux
      {"\x1b[?25l", "\x1b[?25h", "\x1b[?25h"},                          // plain
      {"\x1b[?25l\x1b[?1c", "\x1b[?25h\x1b[?0c", "\x1b[?25h\x1b[?0c"},  // the Linux console
      {"\x1b[?25l", "\x1b[?12l", "\x1b[?12l"},                          // cnorm lacks the mode
      {"", "\x1b[?25h", "\x1b[?25h"},                                   // no civis
      {"\x1b[?l", "\x1b[?h", "\x1b[?h"},                                // no mode number
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CursorShowOf(c.hidden, c.normal), c.expected) << c.hidden;
  }
}

}  // namespace
}  // namespace platform
