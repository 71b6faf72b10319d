#include "screen_bound.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "cp437_glyphs.h"

namespace bench {

namespace {

constexpr int kCells = platform::kColumns * platform::kRows;
constexpr int kInf = std::numeric_limits<int>::max() / 4;
// Writing through more unchanged cells than this never beats a cursor move.
constexpr int kMaxBridge = 8;

constexpr std::uint8_t kForeground = 0x0F;
constexpr std::uint8_t kBackground = 0x70;
constexpr std::uint8_t kBlink = 0x80;

using Costs = std::array<int, 256>;

int Digits(int n) { return n >= 100 ? 3 : n >= 10 ? 2 : 1; }

// "\e[nX" with n left out when it is 1.
int CountedSequence(int n) { return n == 1 ? 3 : 3 + Digits(n); }

bool IsBlank(std::uint8_t ch) { return IsBlankGlyph(Cp437Glyph(ch)); }

// Cost of the parameters of the components in `changed` (a mask of the three
// components), ending in attribute b.
int ChangeBytes(std::uint8_t changed, std::uint8_t b) {
  if (changed == 0) return 0;
  int length = 0, count = 0;
  if (changed & kForeground) length += 2, ++count;                // 3X or 9X
  if (changed & kBackground) length += 2, ++count;                // 4X
  if (changed & kBlink) length += (b & kBlink) ? 1 : 2, ++count;  // 5 or 25
  return 2 + length + (count - 1) + 1;
}

std::uint8_t ChangedComponents(std::uint8_t a, std::uint8_t b) {
  std::uint8_t changed = 0;
  if ((a ^ b) & kForeground) changed |= kForeground;
  if ((a ^ b) & kBackground) changed |= kBackground;
  if ((a ^ b) & kBlink) changed |= kBlink;
  return changed;
}

// out[b] = min over a of in[a] + ColourBytes(a, b). For each set of components
// kept, the cheapest state agreeing with b on them; the cost charged for the
// others is never below the true cost, and equals it for the best a.
Costs AfterColourChange(const Costs& in) {
  static constexpr std::uint8_t kKeptSets[8] = {0,
                                                kForeground,
                                                kBackground,
                                                kBlink,
                                                kForeground | kBackground,
                                                kForeground | kBlink,
                                                kBackground | kBlink,
                                                kForeground | kBackground | kBlink};
  Costs out;
  out.fill(kInf);
  for (std::uint8_t kept : kKeptSets) {
    Costs best;
    best.fill(kInf);
    for (int a = 0; a < 256; ++a) {
      const int key = a & kept;
      best[key] = std::min(best[key], in[a]);
    }
    const auto changed = static_cast<std::uint8_t>(~kept & (kForeground | kBackground | kBlink));
    for (int b = 0; b < 256; ++b) {
      const int base = best[b & kept];
      if (base >= kInf) continue;
      out[b] = std::min(out[b], base + ChangeBytes(changed, static_cast<std::uint8_t>(b)));
    }
  }
  return out;
}

// Writes cell c: only attributes that show it right survive, each paying the glyph.
Costs WriteCell(const Costs& afterColour, const platform::Cell& c) {
  Costs out;
  out.fill(kInf);
  const int glyph = Utf8Length(Cp437Glyph(c.ch));
  if (IsBlank(c.ch)) {
    for (int b = 0; b < 256; ++b) {
      if ((b & kBackground) == (c.attribute & kBackground) && afterColour[b] < kInf) {
        out[b] = afterColour[b] + glyph;
      }
    }
  } else if (afterColour[c.attribute] < kInf) {
    out[c.attribute] = afterColour[c.attribute] + glyph;
  }
  return out;
}

Costs Plus(Costs costs, int bytes) {
  for (int& v : costs) {
    if (v < kInf) v += bytes;
  }
  return costs;
}

Costs Cheaper(const Costs& a, const Costs& b) {
  Costs out;
  for (int i = 0; i < 256; ++i) out[i] = std::min(a[i], b[i]);
  return out;
}

// Where the cursor stands for a move: the last column while a wrap is pending.
void CursorOf(int next, bool pending, int& row, int& column) {
  const int at = pending ? next - 1 : next;
  row = at / platform::kColumns;
  column = pending ? platform::kColumns - 1 : at % platform::kColumns;
}

}  // namespace

WireState FreshTerminal() { return WireState{0, false, 0x07, true}; }

int LeaveBytes(const WireState& state) {
  return 8 + (state.cursorVisible ? 0 : 6) + 3 + kMouseAndPasteModeBytes;
}

int MoveBytes(int fromRow, int fromColumn, bool pending, int toRow, int toColumn) {
  if (!pending && fromRow == toRow && fromColumn == toColumn) return 0;
  int best;
  if (toRow == 0 && toColumn == 0) {
    best = 3;
  } else if (toColumn == 0) {
    best = 3 + Digits(toRow + 1);
  } else {
    best = 4 + Digits(toRow + 1) + Digits(toColumn + 1);
  }

  int rowBytes = 0;
  const int down = toRow - fromRow;
  if (down > 0) {
    rowBytes = std::min(down, CountedSequence(down));
  } else if (down < 0) {
    rowBytes = -down == 1 ? 2 : CountedSequence(-down);  // "\eM" goes up one
  }
  if (down != 0) rowBytes = std::min(rowBytes, toRow == 0 ? 3 : 3 + Digits(toRow + 1));
  const bool stillPending = pending && down == 0;

  int columnBytes = 0;
  const int right = toColumn - fromColumn;
  if (right != 0 || stillPending) {
    columnBytes = toColumn == 0 ? 3 : 3 + Digits(toColumn + 1);  // "\e[nG"
    if (toColumn == 0) columnBytes = 1;                          // CR
    if (right > 0) {
      columnBytes = std::min(columnBytes, CountedSequence(right));
      if (toColumn % 8 == 0) columnBytes = std::min(columnBytes, toColumn / 8 - fromColumn / 8);
    }
    if (right < 0) {
      columnBytes = std::min(columnBytes, CountedSequence(-right));
      if (right == -1 && !stillPending) columnBytes = 1;  // BS
    }
  }
  return std::min(best, rowBytes + columnBytes);
}

int ColourBytes(std::uint8_t from, std::uint8_t to) {
  return ChangeBytes(ChangedComponents(from, to), to);
}

bool LooksAlike(const platform::Cell& a, const platform::Cell& b) {
  const bool blankA = IsBlank(a.ch), blankB = IsBlank(b.ch);
  if (blankA != blankB) return false;
  if (blankA) return (a.attribute & kBackground) == (b.attribute & kBackground);
  return Cp437Glyph(a.ch) == Cp437Glyph(b.ch) && a.attribute == b.attribute;
}

int BoundBytes(const platform::Console& shown, const platform::Console& next, WireState& state) {
  std::vector<int> changed;
  for (int i = 0; i < kCells; ++i) {
    if (!LooksAlike(shown.cells[i], next.cells[i])) changed.push_back(i);
  }

  Costs costs;
  costs.fill(kInf);
  costs[state.attribute] = 0;
  int at = state.next;
  bool pending = state.pending;
  for (int target : changed) {
    int row, column;
    CursorOf(at, pending, row, column);
    const int move =
        MoveBytes(row, column, pending, target / platform::kColumns, target % platform::kColumns);
    Costs moved = WriteCell(AfterColourChange(Plus(costs, move)), next.cells[target]);
    // Writing through the unchanged cells in between (autowrap carries a
    // pending last column on to the next row).
    const int gap = target - at;
    if (gap >= 0 && gap <= kMaxBridge && (gap > 0 || pending)) {
      Costs through = costs;
      for (int i = at; i <= target; ++i)
        through = WriteCell(AfterColourChange(through), next.cells[i]);
      moved = Cheaper(moved, through);
    }
    costs = moved;
    at = target + 1;
    pending = target % platform::kColumns == platform::kColumns - 1;
    if (pending) at = target + 1;
  }

  int total = *std::min_element(costs.begin(), costs.end());
  state.attribute =
      static_cast<std::uint8_t>(std::min_element(costs.begin(), costs.end()) - costs.begin());
  state.next = at;
  state.pending = pending;

  if (next.cursorVisible) {
    int row, column;
    CursorOf(state.next, state.pending, row, column);
    const int toRow = next.row - 1, toColumn = next.column - 1;
    total += MoveBytes(row, column, state.pending, toRow, toColumn);
    state.next = toRow * platform::kColumns + toColumn;
    state.pending = false;
  }
  if (next.cursorVisible != state.cursorVisible) total += 6;
  state.cursorVisible = next.cursorVisible;
  return total;
}

}  // namespace bench
