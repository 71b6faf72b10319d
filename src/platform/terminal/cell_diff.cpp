#include "platform/terminal/cell_diff.h"

#include <algorithm>

#include "platform/terminal/character_set.h"

namespace platform {

namespace {

// Writing through more unchanged cells than this never beats a cursor move.
constexpr int kMaxBridge = 8;

bool IsBlank(wchar_t glyph) { return glyph == L' '; }

// A blank shows only its background (and, without colours, reverse video), so
// a blank needs writing only where that differs.
bool LooksAlike(wchar_t glyphA, const WireLook& a, wchar_t glyphB, const WireLook& b) {
  if (glyphA != glyphB) return false;
  if (IsBlank(glyphA)) return a.background == b.background && a.reverse == b.reverse;
  return a == b;
}

// The look a glyph is written in: a blank keeps the pen's foreground, so
// writing it needs no colour change beyond the background.
WireLook LookToWrite(wchar_t glyph, const WireLook& wanted, const WireScreen& shown) {
  if (!IsBlank(glyph) || !shown.penKnown) return wanted;
  WireLook look = shown.pen;
  look.background = wanted.background;
  look.reverse = wanted.reverse;
  return look;
}

void AddParameter(std::string& parameters, const std::string& p) {
  if (!parameters.empty()) parameters += ';';
  parameters += p;
}

std::string RenditionChange(const TerminalCapabilities& caps, const WireScreen& shown,
                            const WireLook& to) {
  if (shown.penKnown && shown.pen == to) return "";
  const bool known = shown.penKnown;
  const WireLook& from = shown.pen;
  // Where the terminal speaks ANSI, every change goes out in one sequence.
  if (caps.ansiRendition) {
    std::string p;
    if (!known) {
      p = "0";
      if (to.bold) AddParameter(p, "1");
      if (to.blink) AddParameter(p, "5");
      if (to.reverse) AddParameter(p, "7");
    } else {
      if (from.bold != to.bold) AddParameter(p, to.bold ? "1" : "22");
      if (from.blink != to.blink) AddParameter(p, to.blink ? "5" : "25");
      if (from.reverse != to.reverse) AddParameter(p, to.reverse ? "7" : "27");
    }
    if (to.foreground >= 0 && (!known || from.foreground != to.foreground)) {
      AddParameter(p, caps.foregroundParameter[static_cast<std::size_t>(to.foreground)]);
    }
    if (to.background >= 0 && (!known || from.background != to.background)) {
      AddParameter(p, caps.backgroundParameter[static_cast<std::size_t>(to.background)]);
    }
    return "\x1b[" + p + "m";
  }
  // Without ANSI's off switches every change starts from the plain look.
  return LookFromPlain(caps, to);
}

const std::string* Counted(const std::vector<std::string>& moves, int n) {
  if (n <= 0 || static_cast<std::size_t>(n) >= moves.size() ||
      moves[static_cast<std::size_t>(n)].empty()) {
    return nullptr;
  }
  return &moves[static_cast<std::size_t>(n)];
}

void Consider(std::string& best, bool& any, const std::string& candidate) {
  if (!any || candidate.size() < best.size()) {
    best = candidate;
    any = true;
  }
}

// The column part of a move within one row, from a known column.
bool ColumnMove(const TerminalCapabilities& caps, int from, int to, bool pending,
                std::string& best) {
  bool any = false;
  if (from == to && !pending) {
    best.clear();
    return true;
  }
  if (!caps.columnAt.empty() && !caps.columnAt[static_cast<std::size_t>(to)].empty()) {
    Consider(best, any, caps.columnAt[static_cast<std::size_t>(to)]);
  }
  if (to == 0) Consider(best, any, caps.carriageReturn);
  if (to > from) {
    if (const std::string* r = Counted(caps.right, to - from)) Consider(best, any, *r);
  } else if (to < from) {
    if (const std::string* l = Counted(caps.left, from - to)) Consider(best, any, *l);
  } else if (const std::string* r = Counted(caps.right, 1)) {
    // Pending at the last column: a move there and back settles it.
    if (const std::string* l = Counted(caps.left, 1)) Consider(best, any, *l + *r);
  }
  if (to > 0) {
    if (const std::string* r = Counted(caps.right, to))
      Consider(best, any, caps.carriageReturn + *r);
  }
  return any;
}

std::string CursorAt(const TerminalCapabilities& caps, int cell) {
  if (!caps.ansiCursorAt) return caps.cursorAt[static_cast<std::size_t>(cell)];
  return "\x1b[" + std::to_string(cell / kColumns + 1) + ";" + std::to_string(cell % kColumns + 1) +
         "H";
}

// The shortest of the moves the terminal offers: cup, or a row part (vpa, up
// or down) and a column part.
std::string CursorMove(const TerminalCapabilities& caps, const WireScreen& shown, int target) {
  std::string best = CursorAt(caps, target);
  if (!shown.cursorKnown) return best;
  const int row = shown.cursor / kColumns, column = shown.cursor % kColumns;
  const int toRow = target / kColumns, toColumn = target % kColumns;
  std::string rowPart;
  bool rowOk = true;
  if (toRow != row) {
    rowOk = false;
    bool any = false;
    if (!caps.rowAt.empty() && !caps.rowAt[static_cast<std::size_t>(toRow)].empty()) {
      Consider(rowPart, any, caps.rowAt[static_cast<std::size_t>(toRow)]);
    }
    if (const std::string* d = Counted(toRow > row ? caps.down : caps.up, std::abs(toRow - row))) {
      Consider(rowPart, any, *d);
    }
    rowOk = any;
  }
  std::string columnPart;
  const bool pending = shown.wrapPending && toRow == row;
  if (rowOk && ColumnMove(caps, column, toColumn, pending, columnPart) &&
      rowPart.size() + columnPart.size() < best.size()) {
    best = rowPart + columnPart;
  }
  return best;
}

// Where the next glyph goes when the cursor is where the encoder left it.
int NextGlyphCell(const WireScreen& shown) {
  return shown.wrapPending ? shown.cursor + 1 : shown.cursor;
}

void Wrote(const TerminalCapabilities& caps, WireScreen& shown, int cell) {
  if (cell % kColumns != kColumns - 1) {
    shown.cursor = cell + 1;
    shown.wrapPending = false;
  } else if (caps.holdsLastColumn) {
    shown.cursor = cell;
    shown.wrapPending = true;
  } else {
    shown.cursorKnown = false;
  }
}

}  // namespace

WireLook WireLookOf(std::uint8_t attribute, ColourDepth depth) {
  // The colours are those of the attribute's curses pair, so the two output
  // paths can never disagree on a colour.
  const CellLook cell = LookOfAttribute(attribute, depth);
  WireLook look;
  look.bold = cell.bold;
  look.blink = cell.blink;
  look.reverse = cell.reverse;
  if (depth != ColourDepth::Mono) {
    const PairColours colours = ColoursOfPair(cell.pair, depth);
    look.foreground = static_cast<std::int8_t>(colours.foreground);
    look.background = static_cast<std::int8_t>(colours.background);
  }
  return look;
}

std::string LookFromPlain(const TerminalCapabilities& caps, const WireLook& look) {
  std::string out = caps.plain;
  if (look.bold) out += caps.bold;
  if (look.blink) out += caps.blink;
  if (look.reverse) out += caps.reverse;
  if (look.foreground >= 0) out += caps.foreground[static_cast<std::size_t>(look.foreground)];
  if (look.background >= 0) out += caps.background[static_cast<std::size_t>(look.background)];
  return out;
}

void MarkCleared(WireScreen& shown, ColourDepth depth) {
  shown.sent.fill(Cell{' ', 0x07});
  shown.glyph.fill(L' ');
  shown.look.fill(WireLookOf(0x07, depth));
  shown.cellsKnown = true;
  shown.cleared = true;
  shown.penKnown = false;
  shown.cursorKnown = false;
  shown.wrapPending = false;
}

void Forget(WireScreen& shown) {
  shown.cellsKnown = false;
  shown.cleared = false;
  shown.penKnown = false;
  shown.cursorKnown = false;
  shown.wrapPending = false;
}

std::string EncodeScreen(const TerminalCapabilities& caps, const TerminalGlyphs& glyphs,
                         ColourDepth depth, WireScreen& shown, const Console& console, int rows) {
  std::string out;
  auto glyphAt = [&](int i) { return glyphs.glyph[console.cells[static_cast<std::size_t>(i)].ch]; };
  auto lookAt = [&](int i) {
    return WireLookOf(console.cells[static_cast<std::size_t>(i)].attribute, depth);
  };
  const bool known = shown.cellsKnown;
  GlyphWriter writer(glyphs);
  const int cells = std::clamp(rows, 1, kRows) * kColumns;
  const int lastWritable = caps.scrollsAtLastCell ? cells - 2 : cells - 1;
  for (int cell = 0; cell <= lastWritable; ++cell) {
    if (known && cell % kColumns == 0 &&
        std::equal(console.cells.begin() + cell, console.cells.begin() + cell + kColumns,
                   shown.sent.begin() + cell)) {
      cell += kColumns - 1;
      continue;
    }
    if (known &&
        console.cells[static_cast<std::size_t>(cell)] == shown.sent[static_cast<std::size_t>(cell)])
      continue;
    shown.sent[static_cast<std::size_t>(cell)] = console.cells[static_cast<std::size_t>(cell)];
    const wchar_t glyph = glyphAt(cell);
    const WireLook look = lookAt(cell);
    if (known && LooksAlike(shown.glyph[cell], shown.look[cell], glyph, look)) continue;
    std::string move;
    bool writtenThrough = false;
    GlyphWriter throughWriter = writer;
    if (!shown.cursorKnown || shown.cursor != cell || shown.wrapPending) {
      move = CursorMove(caps, shown, cell);
      // Writing a few unchanged cells again can be shorter than a move, when they
      // need no colour change.
      const int next = NextGlyphCell(shown);
      if (shown.cursorKnown && shown.penKnown && next <= cell && cell - next <= kMaxBridge &&
          (next / kColumns == cell / kColumns)) {
        std::string through;
        bool fits = true;
        for (int i = next; i < cell && fits; ++i) {
          fits = LooksAlike(glyphAt(i), shown.pen, glyphAt(i), lookAt(i));
          if (fits) throughWriter.Put(through, glyphAt(i));
        }
        if (fits && through.size() < move.size()) {
          move = through;
          writtenThrough = true;
          for (int i = next; i < cell; ++i) shown.look[i] = shown.pen;
        }
      }
    }
    // Only glyphs go out while the alternate character set is in.
    if (writtenThrough) {
      writer = throughWriter;
    } else if (!move.empty()) {
      writer.Close(out);
    }
    out += move;
    const WireLook pen = LookToWrite(glyph, look, shown);
    const std::string rendition = RenditionChange(caps, shown, pen);
    if (!rendition.empty()) writer.Close(out);
    out += rendition;
    shown.pen = pen;
    shown.penKnown = true;
    writer.Put(out, glyph);
    shown.glyph[cell] = glyph;
    shown.look[cell] = pen;
    shown.cursorKnown = true;
    Wrote(caps, shown, cell);
  }
  writer.Close(out);
  shown.cellsKnown = true;
  shown.cleared = false;

  if (console.cursorVisible && console.row <= rows) {
    const int target = (console.row - 1) * kColumns + (console.column - 1);
    if (!shown.cursorKnown || shown.cursor != target || shown.wrapPending) {
      out += CursorMove(caps, shown, target);
      shown.cursor = target;
      shown.cursorKnown = true;
      shown.wrapPending = false;
    }
  }
  return out;
}

}  // namespace platform
