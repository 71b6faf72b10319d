#include "platform/terminal_kept_screen.h"

#include <cstdio>
#include <string>

#include "platform/terminal_cp437.h"
#include "platform/terminal_curses.h"

namespace platform {

namespace {

// A capability of the terminal, or nullptr when it has none.
const char* Capability(const char* name) {
  char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return nullptr;
  return value;
}

void Send(const char* sequence) {
  if (sequence != nullptr) putp(sequence);
}

// setaf counts colours the ANSI way; the older setf counts them as DOS does.
void SendColour(const char* ansiCap, const char* dosCap, int dosColour, int colours) {
  if (const char* ansi = Capability(ansiCap)) {
    int colour = AnsiColour(dosColour);
    if (colour >= colours) colour &= 7;
    putp(tiparm(ansi, colour));
  } else if (const char* dos = Capability(dosCap)) {
    putp(tiparm(dos, dosColour & 7));
  }
}

void SendLook(std::uint8_t attribute, ColourDepth depth) {
  Send(Capability("sgr0"));
  CellLook look = LookOfAttribute(attribute, depth);
  if (look.bold) Send(Capability("bold"));
  if (look.blink) Send(Capability("blink"));
  if (look.reverse) Send(Capability("rev"));
  if (depth == ColourDepth::Mono) return;
  int colours = depth == ColourDepth::Sixteen ? 16 : 8;
  SendColour("setaf", "setf", attribute & 0x0F, colours);
  SendColour("setab", "setb", (attribute >> 4) & 0x07, colours);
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

void PutGlyph(wchar_t glyph, bool utf8) {
  std::string text =
      utf8 ? Utf8Of(static_cast<char32_t>(glyph)) : std::string(1, static_cast<char>(glyph));
  std::fputs(text.c_str(), stdout);
}

}  // namespace

void ClearLeftScreen() {
  if (Capability("smcup") != nullptr) return;
  Send(Capability("clear"));
  std::fflush(stdout);
}

void PrintKeptScreen(const Console& console, ColourDepth depth, const TerminalGlyphs& glyphs) {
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
        SendLook(cell.attribute, depth);
      }
      PutGlyph(glyphs.glyph[cell.ch], glyphs.utf8);
    }
    Send(Capability("sgr0"));
    // The terminal is back in its own modes, which may or may not add CR to LF.
    std::fputs("\r\n", stdout);
  }
  Send(Capability("sgr0"));
  Send(Capability("op"));
  std::fflush(stdout);
}

}  // namespace platform
