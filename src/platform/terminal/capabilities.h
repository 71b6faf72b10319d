// The terminal's capabilities as the program uses them, read once from its
// description (terminfo).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/terminal/colours.h"

namespace platform {

// Each one filled in from the terminal's description; an empty string is a
// capability the terminal lacks.
struct TerminalCapabilities {
  // cup for each cell, kRows * kColumns of them; left empty when cup has the
  // ANSI form "\e[row;columnH", which the cell diff then writes itself.
  std::vector<std::string> cursorAt;
  bool ansiCursorAt = false;
  std::vector<std::string> columnAt;               // kColumns: hpa, or empty
  std::vector<std::string> rowAt;                  // kRows: vpa, or empty
  std::vector<std::string> right, left, up, down;  // index n: n cells (1..), or empty
  std::string carriageReturn = "\r";
  // ANSI terminals take several parameters in one "\e[...m": then these are
  // the parameters ("31", "44", "1", "5", "7") and the off ones ("22", "25", "27").
  bool ansiRendition = false;
  std::array<std::string, 16> foregroundParameter;
  std::array<std::string, 8> backgroundParameter;
  // Otherwise whole sequences: the plain look, then each part on top of it.
  std::string plain;  // sgr0
  std::array<std::string, 16> foreground;
  std::array<std::string, 8> background;
  std::string bold, blink, reverse;
  // A glyph in the last column leaves the cursor there until the next glyph
  // wraps it (am with xenl). Elsewhere its position is not trusted afterwards,
  // and a terminal that wraps at once (am without xenl) would scroll after its
  // bottom-right cell, which is therefore never written.
  bool holdsLastColumn = true;
  bool scrollsAtLastCell = false;
  // The cursor's looks (civis, cnorm, cvvis), sent with the cells in the same
  // write so that a key's answer reaches the terminal in one piece.
  std::string cursorHidden, cursorNormal, cursorBlock;
  // smcup and rmcup without the window title's save and restore (empty
  // enterAlternate: there is no alternate screen, the program draws on the
  // normal one); the save taken out, and rmcup whole for when curses' output
  // cannot be held back.
  std::string enterAlternate, leaveAlternate;
  std::string titleSave, leaveAlternateRestoringTitle;
  // smkx and rmkx, and whether smkx is needed at all.
  std::string keypadTransmit, keypadLocal;
  bool keypadNeeded = true;
  // The mouse and paste modes, on and off; empty where the terminal is not
  // one of xterm's kind.
  std::string mouseAndPasteOn, mouseAndPasteOff;
  std::string clearScreen;     // clear
  std::string defaultColours;  // op
  // The part of cnorm that undoes civis alone (all of cnorm where the two are
  // not plain DEC private modes).
  std::string cursorShow;
};

// A string capability of the terminal, or nullptr when it has none.
const char* Capability(const char* name);

// A capability as it goes on the wire: padding ("$<5>") is for terminals of
// another age, where tputs would only add delays. Empty for a missing one.
std::string WithoutPadding(const char* value);

// Needs the terminal set up by curses (newterm); depth as the host chose it,
// term the terminal's name (TERM).
TerminalCapabilities ReadTerminalCapabilities(ColourDepth depth, const char* term);

}  // namespace platform
