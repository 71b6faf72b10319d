/*
 * Turns the console's cells into lines of terminal output, finding the last row with anything
 * shown and then writing each row up to its last shown cell. A new look is written only where the
 * attribute changes.
 */
#include "platform/terminal/kept_screen.h"

#include <string>

#include "platform/terminal/cell_diff.h"
#include "platform/terminal/viewport.h"

namespace platform {

namespace {

int LastShownColumn(const Console& console, int row) {
  for (int column = kColumns; column >= 1; --column) {
    if (!IsBlankCell(CellAt(console, column, row))) return column;
  }
  return 0;
}

}  // namespace

std::string KeptScreenBytes(const Console& console, const TerminalCapabilities& caps,
                            ColourDepth depth, const TerminalGlyphs& glyphs) {
  std::string out;
  int lastRow = 0;
  for (int row = 1; row <= kRows; ++row) {
    if (LastShownColumn(console, row) > 0) lastRow = row;
  }
  GlyphWriter writer(glyphs);
  for (int row = 1; row <= lastRow; ++row) {
    int last = LastShownColumn(console, row);
    // No cell has attribute -1, so each row's first cell writes its look again after the reset
    // that ended the row before.
    int attribute = -1;
    for (int column = 1; column <= last; ++column) {
      const Cell& cell = CellAt(console, column, row);
      if (cell.attribute != attribute) {
        attribute = cell.attribute;
        // The alternate set must be switched out before the look's bytes go out.
        writer.Close(out);
        out += LookFromPlain(caps, WireLookOf(cell.attribute, depth));
      }
      writer.Put(out, glyphs.glyph[cell.ch]);
    }
    writer.Close(out);
    out += caps.plain;
    // The terminal is back in its own modes, which may or may not add CR to LF.
    out += "\r\n";
  }
  out += caps.plain;
  out += caps.defaultColours;
  return out;
}

}  // namespace platform
