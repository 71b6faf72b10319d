/*
 * Turns a stream of bytes into the state of an 80 x 25 screen. FeedVt runs the bytes through a
 * state machine whose state lives in VtScreen, so a sequence or a UTF-8 character may be split
 * between two calls. Printable characters go to Put, control bytes to Control and finished
 * sequences to Escape or Csi, which change the cursor, the pen and the grid in use through the
 * small helpers above them. Rows and columns count from 0 here but from 1 in the sequences.
 */
#include "vt_screen.h"

#include <algorithm>
#include <vector>

namespace bench {

namespace {

// Writes go to the grid in use; the main one keeps its contents while the alternate is shown.
VtGrid& Grid(VtScreen& s) { return s.onAlternate ? s.alternate : s.main; }

VtCell& At(VtScreen& s, int column, int row) { return Grid(s)[row * kVtColumns + column]; }

// An erased cell takes the current background (the terminal has bce).
VtCell Blank(const VtScreen& s) {
  // The glyph stays a space, without bold or blink. Reverse and the foreground are kept because a
  // reversed blank shows the foreground as its background.
  VtCell c;
  c.bg = s.pen.bg;
  c.reverse = s.pen.reverse;
  c.fg = s.pen.fg;
  return c;
}

void EraseCells(VtScreen& s, int row, int from, int to) {
  // The range is half open and cut to the row, so callers may pass a count that runs past the
  // edge: 500 cells from column 70 erase 70 to 79 and count as 10.
  for (int c = std::max(0, from); c < std::min(kVtColumns, to); ++c) {
    At(s, c, row) = Blank(s);
    ++s.cellsErased;
  }
}

void ClearGrid(VtScreen& s) {
  for (int r = 0; r < kVtRows; ++r) EraseCells(s, r, 0, kVtColumns);
}

// Rows top..bottom move up by n; new rows at the bottom are blank.
void ScrollUp(VtScreen& s, int top, int bottom, int n) {
  for (int k = 0; k < n; ++k) {
    // Top row first, so that a row is copied before it is overwritten; ScrollDown goes from the
    // bottom for the same reason.
    for (int r = top; r < bottom; ++r) {
      for (int c = 0; c < kVtColumns; ++c) At(s, c, r) = At(s, c, r + 1);
    }
    EraseCells(s, bottom, 0, kVtColumns);
  }
}

void ScrollDown(VtScreen& s, int top, int bottom, int n) {
  for (int k = 0; k < n; ++k) {
    for (int r = bottom; r > top; --r) {
      for (int c = 0; c < kVtColumns; ++c) At(s, c, r) = At(s, c, r - 1);
    }
    EraseCells(s, top, 0, kVtColumns);
  }
}

void LineFeed(VtScreen& s) {
  s.wrapPending = false;
  // On the bottom margin the region scrolls and the cursor stays. Below the region the cursor goes
  // down to the last row and stops there without scrolling.
  if (s.row == s.bottom) {
    ScrollUp(s, s.top, s.bottom, 1);
  } else if (s.row < kVtRows - 1) {
    ++s.row;
  }
}

void Put(VtScreen& s, char32_t glyph) {
  // The wrap waits for the next glyph: one written in column 79 leaves the cursor there, so
  // filling the bottom right cell does not scroll by itself. With autowrap off, further glyphs
  // overwrite that last cell.
  if (s.wrapPending && s.autowrap) {
    s.column = 0;
    LineFeed(s);
  }
  s.wrapPending = false;
  if (s.insertMode) {
    // Shifts from the right end so that no cell is overwritten before it is copied; the last cell
    // of the row is lost.
    for (int c = kVtColumns - 1; c > s.column; --c) At(s, c, s.row) = At(s, c - 1, s.row);
  }
  VtCell cell = s.pen;
  cell.glyph = glyph;
  At(s, s.column, s.row) = cell;
  s.lastGlyph = glyph;
  ++s.glyphsWritten;
  if (s.column == kVtColumns - 1) {
    s.wrapPending = true;
  } else {
    ++s.column;
  }
}

void MoveTo(VtScreen& s, int column, int row) {
  // Out-of-range targets stop at the edge, so the cursor stays a valid index into the grid. A move
  // also cancels a pending wrap.
  s.column = std::clamp(column, 0, kVtColumns - 1);
  s.row = std::clamp(row, 0, kVtRows - 1);
  s.wrapPending = false;
}

std::vector<int> ParseParams(const std::string& text) {
  std::vector<int> out;
  // -1 marks a parameter left out, as opposed to a written 0: ";5" gives -1 and 5, and an empty
  // text gives a single -1.
  int value = -1;
  for (char ch : text) {
    if (ch >= '0' && ch <= '9') {
      value = (value < 0 ? 0 : value) * 10 + (ch - '0');
      // The cap keeps a long run of digits from overflowing int.
      if (value > 100000) value = 100000;
    } else if (ch == ';' || ch == ':') {
      out.push_back(value);
      value = -1;
    }
  }
  out.push_back(value);
  return out;
}

int Param(const std::vector<int>& p, std::size_t i, int fallback) {
  return i < p.size() && p[i] >= 0 ? p[i] : fallback;
}

// For repeat counts and distances, where 0 or nothing means 1.
int Count(const std::vector<int>& p, std::size_t i) { return std::max(1, Param(p, i, 1)); }

void SelectGraphicRendition(VtScreen& s, const std::vector<int>& p) {
  for (std::size_t i = 0; i < p.size(); ++i) {
    // A parameter left out is 0 here, so a bare "\e[m" resets the pen.
    const int v = p[i] < 0 ? 0 : p[i];
    if (v == 0) {
      s.pen = VtCell{};
    } else if (v == 1) {
      s.pen.bold = true;
    } else if (v == 22) {
      s.pen.bold = false;
    } else if (v == 5 || v == 6) {
      s.pen.blink = true;
    } else if (v == 25) {
      s.pen.blink = false;
    } else if (v == 7) {
      s.pen.reverse = true;
    } else if (v == 27) {
      s.pen.reverse = false;
    } else if (v >= 30 && v <= 37) {
      s.pen.fg = v - 30;
    } else if (v >= 40 && v <= 47) {
      s.pen.bg = v - 40;
    } else if (v >= 90 && v <= 97) {
      // The bright colours follow the eight plain ones: 94 becomes 12.
      s.pen.fg = v - 90 + 8;
    } else if (v >= 100 && v <= 107) {
      s.pen.bg = v - 100 + 8;
    } else if (v == 39) {
      s.pen.fg = kDefaultColour;
    } else if (v == 49) {
      s.pen.bg = kDefaultColour;
    } else if (v == 38 || v == 48) {
      int colour = kDefaultColour;
      // In "38;5;196" the colour is 196, and the index skips both extra numbers; otherwise the 5
      // would be taken for blink. The direct form skips its mode and three components and leaves
      // the default colour.
      if (Param(p, i + 1, 0) == 5) {
        colour = Param(p, i + 2, 0) & 255;
        i += 2;
      } else if (Param(p, i + 1, 0) == 2) {
        i += 4;  // direct colour: not used by the programs measured
      }
      (v == 38 ? s.pen.fg : s.pen.bg) = colour;
    }
  }
}

void SetMode(VtScreen& s, char priv, const std::vector<int>& p, bool on) {
  for (int v : p) {
    if (priv == '?') {
      if (v == 25) s.cursorVisible = on;
      if (v == 7) s.autowrap = on;
      if (v == 1049 || v == 1047 || v == 47) {
        // Acts on a change only: a second switch to the alternate screen would otherwise overwrite
        // the saved cursor and clear what is shown. onAlternate is set before ClearGrid, which
        // works on the grid in use.
        if (on && !s.onAlternate) {
          s.savedRow = s.row;
          s.savedColumn = s.column;
          s.savedPen = s.pen;
          s.onAlternate = true;
          ClearGrid(s);
        } else if (!on && s.onAlternate) {
          s.onAlternate = false;
          // The other two modes switch the grid back but leave the cursor and pen as they are.
          if (v == 1049) {
            MoveTo(s, s.savedColumn, s.savedRow);
            s.pen = s.savedPen;
          }
        }
      }
    } else if (priv == 0 && v == 4) {
      s.insertMode = on;
    }
  }
}

// Restores modes, margins and pen; the cells, the cursor position and the counters stay.
void SoftReset(VtScreen& s) {
  s.pen = VtCell{};
  s.cursorVisible = true;
  s.autowrap = true;
  s.insertMode = false;
  s.top = 0;
  s.bottom = kVtRows - 1;
  s.wrapPending = false;
}

void Csi(VtScreen& s, char final) {
  const std::vector<int> p = ParseParams(s.params);
  if (s.csiIntermediate == '!' && final == 'p') return SoftReset(s);
  // A sequence with another intermediate byte is a different command from the plain one with the
  // same final byte, so it must not reach the switch.
  if (s.csiIntermediate != 0) return;
  if (s.csiPrivate != 0 && s.csiPrivate != '?') return;  // queries like "\e[>c": nothing to show
  switch (final) {
    case 'H':
    // The row comes first: "\e[5;10H" goes to column 9, row 4.
    case 'f': MoveTo(s, Param(p, 1, 1) - 1, Param(p, 0, 1) - 1); break;
    // The top margin stops a cursor that starts on or below it; one above it may go up to row 0.
    // 'B' mirrors this with the bottom margin.
    case 'A': MoveTo(s, s.column, std::max(s.row - Count(p, 0), s.row >= s.top ? s.top : 0)); break;
    case 'B':
      MoveTo(s, s.column,
             std::min(s.row + Count(p, 0), s.row <= s.bottom ? s.bottom : kVtRows - 1));
      break;
    case 'C': MoveTo(s, s.column + Count(p, 0), s.row); break;
    case 'D': MoveTo(s, s.column - Count(p, 0), s.row); break;
    case 'E': MoveTo(s, 0, s.row + Count(p, 0)); break;
    case 'F': MoveTo(s, 0, s.row - Count(p, 0)); break;
    case 'G':
    case '`': MoveTo(s, Param(p, 0, 1) - 1, s.row); break;
    case 'd': MoveTo(s, s.column, Param(p, 0, 1) - 1); break;
    case 'J': {
      const int mode = Param(p, 0, 0);
      if (mode == 0) {
        EraseCells(s, s.row, s.column, kVtColumns);
        for (int r = s.row + 1; r < kVtRows; ++r) EraseCells(s, r, 0, kVtColumns);
      } else if (mode == 1) {
        for (int r = 0; r < s.row; ++r) EraseCells(s, r, 0, kVtColumns);
        EraseCells(s, s.row, 0, s.column + 1);
      } else {
        ClearGrid(s);
      }
      break;
    }
    case 'K': {
      const int mode = Param(p, 0, 0);
      if (mode == 0) EraseCells(s, s.row, s.column, kVtColumns);
      if (mode == 1) EraseCells(s, s.row, 0, s.column + 1);
      if (mode == 2) EraseCells(s, s.row, 0, kVtColumns);
      break;
    }
    case 'X': EraseCells(s, s.row, s.column, s.column + Count(p, 0)); break;
    case '@': {
      const int n = Count(p, 0);
      // Copies from the right end; cells pushed past column 79 are lost.
      for (int c = kVtColumns - 1; c >= s.column + n; --c) At(s, c, s.row) = At(s, c - n, s.row);
      EraseCells(s, s.row, s.column, s.column + n);
      break;
    }
    case 'P': {
      const int n = Count(p, 0);
      for (int c = s.column; c < kVtColumns; ++c) {
        At(s, c, s.row) = c + n < kVtColumns ? At(s, c + n, s.row) : Blank(s);
      }
      break;
    }
    case 'L':
      // The lines from the cursor to the bottom margin move, and the rows above the cursor stay.
      // Outside the region the command does nothing.
      if (s.row >= s.top && s.row <= s.bottom) ScrollDown(s, s.row, s.bottom, Count(p, 0));
      break;
    case 'M':
      if (s.row >= s.top && s.row <= s.bottom) ScrollUp(s, s.row, s.bottom, Count(p, 0));
      break;
    case 'S': ScrollUp(s, s.top, s.bottom, Count(p, 0)); break;
    case 'T': ScrollDown(s, s.top, s.bottom, Count(p, 0)); break;
    case 'r':
      s.top = std::clamp(Param(p, 0, 1) - 1, 0, kVtRows - 1);
      // Clamped against top, so the region has at least one row; a bare "\e[r" gives the whole
      // screen, 0 to 24.
      s.bottom = std::clamp(Param(p, 1, kVtRows) - 1, s.top, kVtRows - 1);
      MoveTo(s, 0, 0);
      break;
    case 'b':
      // Goes through Put, so repeated glyphs wrap, scroll and count like written ones.
      for (int k = Count(p, 0); k > 0; --k) Put(s, s.lastGlyph);
      break;
    case 'm':
      if (s.csiPrivate == 0) SelectGraphicRendition(s, p);
      break;
    case 'h': SetMode(s, s.csiPrivate, p, true); break;
    case 'l': SetMode(s, s.csiPrivate, p, false); break;
    case 'n':
      if (s.csiPrivate == 0 && Param(p, 0, 0) == 6) {
        // Positions are reported from 1: column 9, row 4 answers "\e[5;10R".
        s.replies += "\x1b[" + std::to_string(s.row + 1) + ";" + std::to_string(s.column + 1) + "R";
      }
      break;
    case 's':
      // Shares its place with "\e7" and the switch to the alternate screen, so a later save
      // replaces an earlier one; the pen is not saved here.
      s.savedRow = s.row;
      s.savedColumn = s.column;
      break;
    case 'u': MoveTo(s, s.savedColumn, s.savedRow); break;
    default: break;
  }
}

void Escape(VtScreen& s, char final) {
  switch (final) {
    case '7':
      s.savedRow = s.row;
      s.savedColumn = s.column;
      s.savedPen = s.pen;
      break;
    case '8':
      MoveTo(s, s.savedColumn, s.savedRow);
      s.pen = s.savedPen;
      break;
    case 'D': LineFeed(s); break;
    case 'E':
      s.column = 0;
      LineFeed(s);
      break;
    case 'M':
      s.wrapPending = false;
      // The mirror of LineFeed: on the top margin the region scrolls down, elsewhere the cursor
      // goes up.
      if (s.row == s.top)
        ScrollDown(s, s.top, s.bottom, 1);
      else if (s.row > 0)
        --s.row;
      break;
    case 'c': {
      // Everything starts over, the counters, the queued replies and the parser state included.
      VtScreen fresh;
      s = fresh;
      break;
    }
    default: break;  // keypad modes, character set designations
  }
}

void Control(VtScreen& s, unsigned char b) {
  switch (b) {
    case '\r':
      s.column = 0;
      s.wrapPending = false;
      break;
    case '\n':
    case 0x0B:
    case 0x0C: LineFeed(s); break;
    case '\b':
      if (s.column > 0) --s.column;
      s.wrapPending = false;
      break;
    // The next multiple of 8: from column 10 to 16, and from 75 to 79, the last column.
    case '\t': MoveTo(s, std::min(kVtColumns - 1, (s.column / 8 + 1) * 8), s.row); break;
    default: break;
  }
}

}  // namespace

void FeedVt(VtScreen& s, std::string_view bytes) {
  using State = VtScreen::State;
  for (char raw : bytes) {
    const auto b = static_cast<unsigned char>(raw);
    switch (s.state) {
      case State::Ground:
        if (s.utf8Left > 0 && (b & 0xC0) == 0x80) {
          // Six more bits per continuation byte: C3 A9 gives 3 << 6 | 0x29, which is U+00E9. The
          // glyph is put once the last byte is in.
          s.utf8Code = (s.utf8Code << 6) | (b & 0x3F);
          if (--s.utf8Left == 0) Put(s, static_cast<char32_t>(s.utf8Code));
          continue;
        }
        // Another kind of byte drops an unfinished character and is then handled for itself.
        s.utf8Left = 0;
        if (b == 0x1B) {
          s.state = State::Escape;
        } else if (b < 0x20 || b == 0x7F) {
          Control(s, b);
        } else if (b < 0x80) {
          Put(s, b);
        } else if ((b & 0xE0) == 0xC0) {
          s.utf8Code = b & 0x1F;
          s.utf8Left = 1;
        } else if ((b & 0xF0) == 0xE0) {
          s.utf8Code = b & 0x0F;
          s.utf8Left = 2;
        } else if ((b & 0xF8) == 0xF0) {
          s.utf8Code = b & 0x07;
          s.utf8Left = 3;
        } else {
          // A continuation byte with no character open, or a byte from F8 up, shows as the
          // replacement character.
          Put(s, 0xFFFD);
        }
        break;
      case State::Escape:
        if (b == '[') {
          s.state = State::Csi;
          s.params.clear();
          s.csiPrivate = 0;
          s.csiIntermediate = 0;
        } else if (b == ']') {
          s.state = State::Osc;
        } else if (b == 'P' || b == '_' || b == '^') {
          s.state = State::String;
        } else if (b >= 0x20 && b <= 0x2F) {
          s.state = State::EscapeIntermediate;
        } else {
          Escape(s, static_cast<char>(b));
          s.state = State::Ground;
        }
        break;
      case State::EscapeIntermediate:
        if (b >= 0x30) s.state = State::Ground;  // "\e(B" and the like: one more byte
        break;
      case State::Csi:
        if (b >= 0x40 && b <= 0x7E) {
          Csi(s, static_cast<char>(b));
          // A private marker counts only before the parameters, and only the first one.
          s.state = State::Ground;
        } else if (b >= 0x3C && b <= 0x3F && s.params.empty() && s.csiPrivate == 0) {
          s.csiPrivate = static_cast<char>(b);
        } else if (b >= 0x20 && b <= 0x2F) {
          s.csiIntermediate = static_cast<char>(b);
        } else if (b == 0x1B) {
          s.state = State::Escape;
        } else if (b >= 0x20) {
          s.params += static_cast<char>(b);
        } else {
          // A control byte inside a sequence is carried out at once, and the sequence goes on
          // after it.
          Control(s, b);
        }
        break;
      case State::Osc:
      case State::String:
        if (b == 0x07) s.state = State::Ground;
        // Strings are swallowed up to BEL or "\e\\"; after an escape, any byte but the backslash
        // goes back to skipping.
        if (b == 0x1B) s.state = State::OscEscape;
        break;
      case State::OscEscape: s.state = b == '\\' ? State::Ground : State::Osc; break;
    }
  }
}

const VtGrid& ShownGrid(const VtScreen& s) { return s.onAlternate ? s.alternate : s.main; }

// Indices are not checked: column must be 0 to 79 and row 0 to 24.
const VtCell& VtCellAt(const VtScreen& s, int column, int row) {
  return ShownGrid(s)[row * kVtColumns + column];
}

}  // namespace bench
