// The cell diff on the wire: what the terminal must be sent to turn the screen
// it shows into the console. Only cells that look different are written
// (a blank shows nothing of its foreground); colour changes are combined into
// one sequence where the terminal speaks ANSI; the cursor goes by the shortest
// of the moves the terminal offers, or writes through a few unchanged cells.
// Nothing is sent for a console the terminal already shows, and nothing ever
// clears the terminal: a cleared console is sent as the cells that changed.
// Pure: the terminal's words come in as strings, the bytes go out as one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/terminal/colours.h"
#include "platform/terminal/glyphs.h"

namespace platform {

// How the terminal looks for one DOS attribute.
struct WireLook {
  std::int8_t foreground = -1;  // ANSI colour, -1 on a monochrome terminal
  std::int8_t background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const WireLook&) const = default;
};

WireLook WireLookOf(std::uint8_t attribute, ColourDepth depth);

// The terminal's own words for what the encoder needs, each one filled in
// from its description; an empty word is one the terminal lacks.
struct TerminalWords {
  // cup for each cell, kRows * kColumns of them; left empty when cup has the
  // ANSI form "\e[row;columnH", which the encoder then writes itself.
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
  // What taking the terminal over and giving it back need: smcup and rmcup
  // without the window title's save and restore (empty enterAlternate: there
  // is no alternate screen, the program draws on the normal one), the save
  // taken out and rmcup whole for when curses' output cannot be held back; smkx and
  // whether it is needed, rmkx, clear, op, and the part of cnorm that undoes
  // civis alone (all of cnorm where the two are not plain DEC private modes).
  std::string enterAlternate, leaveAlternate;
  std::string titleSave, leaveAlternateRestoringTitle;
  std::string keypadTransmit, keypadLocal;
  bool keypadNeeded = true;
  std::string clearScreen;
  std::string defaultColours;
  std::string cursorShow;
};

// What the terminal shows, as far as the encoder knows.
struct WireScreen {
  // The console cells last sent: a cell equal to its old self needs no look at all.
  std::array<Cell, kColumns * kRows> sent{};
  std::array<wchar_t, kColumns * kRows> glyph{};
  std::array<WireLook, kColumns * kRows> look{};
  bool cellsKnown = false;  // false: nothing known, every cell is sent
  bool cleared = false;     // cellsKnown because the terminal was just cleared
  bool penKnown = false;
  WireLook pen;
  bool cursorKnown = false;
  int cursor = 0;            // cell index of the cursor
  bool wrapPending = false;  // the last glyph went into the last column
};

// The terminal was just cleared in the look of attribute 0x07, cursor at home.
void MarkCleared(WireScreen& shown, ColourDepth depth);
// After someone else drew on the terminal: nothing is known any more.
void Forget(WireScreen& shown);

// The bytes that bring the terminal from `shown` to `console`'s cells and
// cursor position (visibility and shape are the host's), and what it then shows.
std::string EncodeScreen(const TerminalWords& words, const TerminalGlyphs& glyphs,
                         ColourDepth depth, WireScreen& shown, const Console& console);

}  // namespace platform
