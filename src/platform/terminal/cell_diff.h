// The cell diff: the bytes that turn the screen the terminal shows into the
// console. Pure: the capabilities come in, the bytes go out as one.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/console/console.h"
#include "platform/terminal/capabilities.h"
#include "platform/terminal/character_set.h"
#include "platform/terminal/colours.h"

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

// The sequences that set a look whole, from the plain look (sgr0) up.
std::string LookFromPlain(const TerminalCapabilities& caps, const WireLook& look);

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
// Nothing for a console the terminal already shows; never a clear of the
// terminal: a cleared console goes out as the cells that changed. Only the
// first `rows` rows go out, on a terminal of that many rows.
std::string EncodeScreen(const TerminalCapabilities& caps, const TerminalGlyphs& glyphs,
                         ColourDepth depth, WireScreen& shown, const Console& console,
                         int rows = kRows);

}  // namespace platform
