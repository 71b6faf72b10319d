// A small terminal emulator of the xterm kind, enough to replay what a
// full-screen program sends at 80 x 25: cursor moves, colours (16, 256 and
// default), erases with the current background, autowrap with the pending
// column, scroll regions, insert/delete, repeat, the alternate screen.
// The benchmark uses it to know when a key's screen has arrived.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace bench {

inline constexpr int kVtColumns = 80;
inline constexpr int kVtRows = 25;
inline constexpr int kDefaultColour = -1;

struct VtCell {
  char32_t glyph = U' ';
  int fg = kDefaultColour;  // 0-255 or default
  int bg = kDefaultColour;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const VtCell&) const = default;
};

using VtGrid = std::array<VtCell, kVtColumns * kVtRows>;

struct VtScreen {
  VtGrid main{};
  VtGrid alternate{};
  bool onAlternate = false;
  int row = 0;  // 0-based
  int column = 0;
  bool wrapPending = false;
  bool cursorVisible = true;
  bool autowrap = true;
  bool insertMode = false;
  int top = 0;  // scroll region, inclusive
  int bottom = kVtRows - 1;
  VtCell pen{};  // current attributes; its glyph is unused
  char32_t lastGlyph = U' ';
  int savedRow = 0, savedColumn = 0;
  VtCell savedPen{};
  // Counted for the benchmark: glyphs put on the screen, cells erased.
  std::uint64_t glyphsWritten = 0;
  std::uint64_t cellsErased = 0;
  // What the terminal answers (cursor position reports), for the driver to send back.
  std::string replies;

  // Parser state between Feed calls.
  enum class State { Ground, Escape, EscapeIntermediate, Csi, Osc, OscEscape, String };
  State state = State::Ground;
  std::string params;
  char csiPrivate = 0;
  char csiIntermediate = 0;
  std::uint32_t utf8Code = 0;
  int utf8Left = 0;
};

void FeedVt(VtScreen& screen, std::string_view bytes);
const VtGrid& ShownGrid(const VtScreen& screen);
const VtCell& VtCellAt(const VtScreen& screen, int column, int row);  // 0-based

}  // namespace bench
