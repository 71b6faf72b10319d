/*
 * Turns the terminfo entry that curses has loaded into strings ready to send, so that the cell
 * diff only picks among them. ReadTerminalCapabilities finds each string through Capability, fills
 * in parameters through With or Counted, and strips the padding; a capability the terminal lacks
 * ends as an empty string. It also tests whether cursor moves and colours have the ANSI form,
 * which decides how the cell diff spells them.
 */
#include "platform/terminal/capabilities.h"

#include <string>

#include "platform/console/console.h"
#include "platform/terminal/curses.h"
#include "platform/terminal/handover.h"

namespace platform {

namespace {

// tiparm's result lives in a buffer that its next call may reuse, so it is copied into a string at
// once.
std::string With(const char* cap, int a) { return cap ? WithoutPadding(tiparm(cap, a)) : ""; }
std::string With(const char* cap, int a, int b) {
  return cap ? WithoutPadding(tiparm(cap, a, b)) : "";
}

// The n-cell moves: the counted capability, or for one cell its single form.
std::vector<std::string> Counted(const char* many, const char* one, int most) {
  // One entry more than the longest move: index 0 stays empty, so that index n is a move of n
  // cells.
  std::vector<std::string> caps(static_cast<std::size_t>(most) + 1);
  for (int n = 1; n <= most; ++n) {
    std::string counted = With(many, n);
    if (n == 1 && one != nullptr) {
      std::string single = WithoutPadding(one);
      // The shorter form wins: "\e[C" (3 bytes) replaces "\e[1C" (4 bytes). An empty single form
      // never displaces a counted one.
      if (counted.empty() || (!single.empty() && single.size() < counted.size())) counted = single;
    }
    caps[static_cast<std::size_t>(n)] = counted;
  }
  return caps;
}

// "\e[" parameters "m", or empty when the sequence has another form.
std::string AnsiParameter(const std::string& sequence) {
  // Four characters is the shortest form with a parameter, as in "\e[1m"; a bare "\e[m" gives
  // empty.
  if (sequence.size() < 4 || sequence.compare(0, 2, "\x1b[") != 0 || sequence.back() != 'm')
    return "";
  std::string parameters = sequence.substr(2, sequence.size() - 3);
  for (char c : parameters) {
    if ((c < '0' || c > '9') && c != ';') return "";
  }
  return parameters;
}

}  // namespace

const char* Capability(const char* name) {
  char* value = tigetstr(name);
  // tigetstr answers nullptr for an absent capability and -1 for a name that is no string
  // capability; callers see nullptr for both.
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return nullptr;
  return value;
}

std::string WithoutPadding(const char* value) {
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return "";
  std::string s = value;
  // The search resumes at the same place because the erase moves the rest of the string there:
  // "ab$<5>c" becomes "abc". A "$<" that is never closed stays in.
  for (std::size_t at = s.find("$<"); at != std::string::npos; at = s.find("$<", at)) {
    const std::size_t end = s.find('>', at);
    if (end == std::string::npos) break;
    s.erase(at, end - at + 1);
  }
  return s;
}

TerminalCapabilities ReadTerminalCapabilities(ColourDepth depth, const char* term) {
  TerminalCapabilities caps;
  // cup's parameters count from 0 and the ANSI sequence from 1, so row 4, column 7 must give
  // "\e[5;8H".
  const char* cup = Capability("cup");
  // Almost every terminal moves the ANSI way; the cell diff then spells the
  // moves itself instead of keeping one for each of the 2,000 cells.
  caps.ansiCursorAt = With(cup, 0, 0) == "\x1b[1;1H" && With(cup, 4, 7) == "\x1b[5;8H" &&
                      With(cup, 24, 79) == "\x1b[25;80H";
  if (!caps.ansiCursorAt) {
    caps.cursorAt.resize(kRows * kColumns);
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        caps.cursorAt[static_cast<std::size_t>(row * kColumns + column)] = With(cup, row, column);
      }
    }
  }
  // Without hpa the table stays empty, and the cell diff tests for that before it indexes by
  // column.
  if (const char* hpa = Capability("hpa")) {
    for (int column = 0; column < kColumns; ++column) caps.columnAt.push_back(With(hpa, column));
  }
  if (const char* vpa = Capability("vpa")) {
    for (int row = 0; row < kRows; ++row) caps.rowAt.push_back(With(vpa, row));
  }
  caps.right = Counted(Capability("cuf"), Capability("cuf1"), kColumns);
  caps.left = Counted(Capability("cub"), Capability("cub1"), kColumns);
  caps.up = Counted(Capability("cuu"), Capability("cuu1"), kRows);
  // cud1 is a line feed on most terminals, which the tty may turn into CR LF.
  const char* cud1 = Capability("cud1");
  // Only the line feed is refused: a move of one row down can still come from the counted cud.
  caps.down = Counted(Capability("cud"), cud1 && std::string(cud1) != "\n" ? cud1 : nullptr, kRows);
  if (const char* cr = Capability("cr")) caps.carriageReturn = WithoutPadding(cr);

  const int colours = depth == ColourDepth::Sixteen ? 16 : depth == ColourDepth::Eight ? 8 : 0;
  caps.plain = WithoutPadding(Capability("sgr0"));
  caps.bold = WithoutPadding(Capability("bold"));
  caps.blink = WithoutPadding(Capability("blink"));
  caps.reverse = WithoutPadding(Capability("rev"));
  const char* setaf = Capability("setaf");
  const char* setab = Capability("setab");
  const char* setf = Capability("setf");
  const char* setb = Capability("setb");
  // setaf counts colours the ANSI way; the older setf counts them as DOS does.
  for (int c = 0; c < colours; ++c) {
    // For setf only the low three bits are converted and the bright bit is added back: ANSI 9,
    // bright red, becomes 4 + 8 = 12.
    caps.foreground[static_cast<std::size_t>(c)] =
        setaf ? With(setaf, c) : With(setf, AnsiColour(c & 7) + (c & 8));
  }
  for (int c = 0; c < 8 && colours > 0; ++c) {
    caps.background[static_cast<std::size_t>(c)] =
        setab ? With(setab, c) : With(setb, AnsiColour(c));
  }

  // All or nothing: one sequence of another form clears the flag, and the cell diff then builds
  // each look from sgr0 and the whole sequences. On a monochrome terminal bold, blink and reverse
  // alone decide.
  bool ansi = AnsiParameter(caps.bold) == "1" && AnsiParameter(caps.blink) == "5" &&
              AnsiParameter(caps.reverse) == "7";
  for (int c = 0; c < colours && ansi; ++c) {
    caps.foregroundParameter[static_cast<std::size_t>(c)] =
        AnsiParameter(caps.foreground[static_cast<std::size_t>(c)]);
    ansi = !caps.foregroundParameter[static_cast<std::size_t>(c)].empty();
  }
  for (int c = 0; c < 8 && colours > 0 && ansi; ++c) {
    caps.backgroundParameter[static_cast<std::size_t>(c)] =
        AnsiParameter(caps.background[static_cast<std::size_t>(c)]);
    ansi = !caps.backgroundParameter[static_cast<std::size_t>(c)].empty();
  }
  caps.ansiRendition = ansi;

  caps.cursorHidden = WithoutPadding(Capability("civis"));
  caps.cursorNormal = WithoutPadding(Capability("cnorm"));
  caps.cursorBlock = WithoutPadding(Capability("cvvis"));
  caps.cursorShow = CursorShowOf(caps.cursorHidden, caps.cursorNormal);

  const std::string smcup = WithoutPadding(Capability("smcup"));
  if (!smcup.empty()) {
    const AlternateScreen alternate = SplitTitleStack(smcup, WithoutPadding(Capability("rmcup")));
    caps.enterAlternate = alternate.enter;
    caps.leaveAlternate = alternate.leave;
    caps.titleSave = alternate.titleSave;
    caps.leaveAlternateRestoringTitle = alternate.leaveRestoringTitle;
  }
  caps.keypadTransmit = WithoutPadding(Capability("smkx"));
  caps.keypadNeeded = KeypadTransmitNeeded(caps.keypadTransmit);
  caps.keypadLocal = WithoutPadding(Capability("rmkx"));
  if (TakesMouseAndPaste(term != nullptr ? term : "", Capability("kmous") != nullptr)) {
    caps.mouseAndPasteOn = kMouseAndPasteOn;
    caps.mouseAndPasteOff = kMouseAndPasteOff;
  }
  caps.clearScreen = WithoutPadding(Capability("clear"));
  caps.defaultColours = WithoutPadding(Capability("op"));

  // tigetflag answers -1 for a name that is no flag, so only a positive value counts as set.
  const bool autoMargin = tigetflag("am") > 0;
  const bool holds = tigetflag("xenl") > 0;
  // With neither flag set, the bottom-right cell is still written, but the cursor's position
  // counts as unknown after any glyph in the last column.
  caps.holdsLastColumn = autoMargin && holds;
  caps.scrollsAtLastCell = autoMargin && !holds;
  return caps;
}

}  // namespace platform
