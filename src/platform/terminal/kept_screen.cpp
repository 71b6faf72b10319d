#include "platform/terminal/kept_screen.h"

#include <string>

#include "platform/terminal/capabilities.h"
#include "platform/terminal/character_set.h"
#include "platform/terminal/curses.h"

namespace platform {

namespace {

void Add(std::string& out, const char* sequence) { out += WithoutPadding(sequence); }

// setaf counts colours the ANSI way; the older setf counts them as DOS does.
void AddColour(std::string& out, const char* ansiCap, const char* dosCap, int dosColour,
               int colours) {
  if (const char* ansi = Capability(ansiCap)) {
    int colour = AnsiColour(dosColour);
    if (colour >= colours) colour &= 7;
    Add(out, tiparm(ansi, colour));
  } else if (const char* dos = Capability(dosCap)) {
    Add(out, tiparm(dos, dosColour & 7));
  }
}

void AddLook(std::string& out, std::uint8_t attribute, ColourDepth depth) {
  Add(out, Capability("sgr0"));
  CellLook look = LookOfAttribute(attribute, depth);
  if (look.bold) Add(out, Capability("bold"));
  if (look.blink) Add(out, Capability("blink"));
  if (look.reverse) Add(out, Capability("rev"));
  if (depth == ColourDepth::Mono) return;
  int colours = depth == ColourDepth::Sixteen ? 16 : 8;
  AddColour(out, "setaf", "setf", attribute & 0x0F, colours);
  AddColour(out, "setab", "setb", (attribute >> 4) & 0x07, colours);
}

bool IsBlank(const Cell& cell) {
  bool blankGlyph = cell.ch == ' ' || cell.ch == 0x00 || cell.ch == 0xFF;
  return blankGlyph && (cell.attribute & 0x70) == 0;
}

int LastShownColumn(const Console& console, int row) {
  for (int column = kColumns; column >= 1; --column) {
    if (!IsBlank(CellAt(console, column, row))) return column;
  }
  return 0;
}

void AddGlyph(std::string& out, wchar_t glyph, bool utf8) {
  if (utf8) {
    out += Utf8Of(static_cast<char32_t>(glyph));
  } else {
    out += static_cast<char>(glyph);
  }
}

}  // namespace

std::string KeptScreenBytes(const Console& console, ColourDepth depth,
                            const TerminalGlyphs& glyphs) {
  std::string out;
  int lastRow = 0;
  for (int row = 1; row <= kRows; ++row) {
    if (LastShownColumn(console, row) > 0) lastRow = row;
  }
  for (int row = 1; row <= lastRow; ++row) {
    int last = LastShownColumn(console, row);
    int attribute = -1;
    for (int column = 1; column <= last; ++column) {
      const Cell& cell = CellAt(console, column, row);
      if (cell.attribute != attribute) {
        attribute = cell.attribute;
        AddLook(out, cell.attribute, depth);
      }
      AddGlyph(out, glyphs.glyph[cell.ch], glyphs.utf8);
    }
    Add(out, Capability("sgr0"));
    // The terminal is back in its own modes, which may or may not add CR to LF.
    out += "\r\n";
  }
  Add(out, Capability("sgr0"));
  Add(out, Capability("op"));
  return out;
}

}  // namespace platform
