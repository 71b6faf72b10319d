/*
 * Compares the emulated terminal with a console screen and names the first difference in reading
 * order, cells first and then the cursor. Each console cell is translated to a glyph and ANSI
 * colours before it is compared, and an empty string means no difference. Loose matching forgives
 * default colours, substituted non-ASCII glyphs and blink.
 */
#include "screen_match.h"

#include <cstdio>

#include "cp437_glyphs.h"

namespace bench {

namespace {

std::string Hex(unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%04X", value);
  return buffer;
}

struct Colours {
  int fg, bg;
};

Colours Effective(const VtCell& c) {
  Colours k{c.fg, c.bg};
  // Bold brightens the foreground before the swap, so bold colour 1 on 0 in reverse becomes 0 on
  // 9.
  if (c.bold && k.fg >= 0 && k.fg < 8) k.fg += 8;
  if (c.reverse) std::swap(k.fg, k.bg);
  return k;
}

bool SameColour(int shown, int wanted, int defaultStandsFor, Match match) {
  if (shown == wanted) return true;
  return match == Match::Loose && shown == kDefaultColour && wanted == defaultStandsFor;
}

std::string CellDifference(const VtCell& t, const platform::Cell& c, Match match) {
  const char32_t want = Cp437Glyph(c.ch);
  const Colours k = Effective(t);
  const int fg = AnsiColour(c.attribute & 0x0F);
  // Only three bits make the background; the top bit of the attribute is blink and is compared
  // separately.
  const int bg = AnsiColour((c.attribute >> 4) & 0x07);
  if (IsBlankGlyph(want)) {
    if (!IsBlankGlyph(t.glyph)) return "a glyph where a blank belongs";
  } else if (match == Match::Exact || want < 0x80) {
    if (t.glyph != want) {
      return "glyph U+" + Hex(static_cast<unsigned>(t.glyph)) + " for U+" +
             Hex(static_cast<unsigned>(want));
    }
  } else if (IsBlankGlyph(t.glyph)) {
    return "a blank where a glyph belongs";
  }
  if (!SameColour(k.bg, bg, 0, match)) return "another background";
  // A blank shows nothing but its background, so its foreground and blink must not count as
  // differences.
  if (IsBlankGlyph(want)) return "";
  if (!SameColour(k.fg, fg, 7, match)) return "another foreground";
  if (match == Match::Exact && t.blink != ((c.attribute & platform::kBlinkBit) != 0))
    return "blink";
  return "";
}

}  // namespace

int AnsiColour(int dosColour) {
  // DOS keeps blue in bit 0 and red in bit 2, ANSI the other way round; bright is 8 in both. DOS
  // 12 gives kLow[4] + 8 = 9.
  static constexpr int kLow[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kLow[dosColour & 7] + (dosColour & 8);
}

std::string FirstDifference(const VtScreen& vt, const platform::Console& console, Match match) {
  for (int row = 0; row < kVtRows; ++row) {
    for (int column = 0; column < kVtColumns; ++column) {
      const std::string d = CellDifference(VtCellAt(vt, column, row),
                                           platform::CellAt(console, column + 1, row + 1), match);
      if (!d.empty()) {
        return d + " at column " + std::to_string(column + 1) + ", row " + std::to_string(row + 1);
      }
    }
  }
  if (vt.cursorVisible != console.cursorVisible) return "cursor visibility";
  // The console counts rows and columns from 1, the emulator from 0; a hidden cursor may stand
  // anywhere.
  if (console.cursorVisible && (vt.row != console.row - 1 || vt.column != console.column - 1)) {
    return "cursor position";
  }
  return "";
}

bool ShowsConsole(const VtScreen& vt, const platform::Console& console, Match match) {
  return FirstDifference(vt, console, match).empty();
}

}  // namespace bench
