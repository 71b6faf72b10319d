// The 80 x 25 colour text screen the program writes to: the DOS video memory.
// Pure data with DOS semantics; the terminal front end only reads it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/text.h"

namespace platform {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

// Attribute byte: bits 0-3 foreground 0-15, bits 4-6 background 0-7, bit 7 blink.
inline constexpr std::uint8_t kBlinkBit = 0x80;

struct Cell {
  std::uint8_t ch = ' ';  // a CP437 character byte
  std::uint8_t attribute = 0x07;
  bool operator==(const Cell&) const = default;
};

enum class CursorShape : std::uint8_t { Underline, Block };

struct Console {
  std::array<Cell, kColumns * kRows> cells{};
  int column = 1;  // 1-based cursor position
  int row = 1;
  std::uint8_t attribute = 0x07;
  bool cursorVisible = true;
  CursorShape cursorShape = CursorShape::Underline;
  bool operator==(const Console&) const = default;
};

// The cell at a 1-based column and row, which must be on the screen.
Cell& CellAt(Console& console, int column, int row);
const Cell& CellAt(const Console& console, int column, int row);

void ClearScreen(Console& console);
// A position off the screen is ignored.
void MoveCursor(Console& console, int column, int row);
int CursorColumn(const Console& console);
int CursorRow(const Console& console);
void ClearToLineEnd(Console& console);
// Bits 0-3 := c & 15, bit 7 := (c > 15), bits 4-6 kept.
void SetForeground(Console& console, int c);
// Bits 4-6 := c & 7, the rest kept.
void SetBackground(Console& console, int c);
// CR: column 1; LF: next row; every other byte is a glyph. After column 80 the
// cursor goes to column 1 of the next row; leaving row 25 scrolls up one row.
void ConsoleWriteChar(Console& console, std::uint8_t ch);
void ConsoleWrite(Console& console, std::string_view text);
// The text, then CR LF.
void ConsoleWriteLine(Console& console, std::string_view text);

// For tests and diagnostics: the 80 characters of a row, and a stretch of it.
Text RowText(const Console& console, int row);
Text TextAt(const Console& console, int column, int row, int length);

}  // namespace platform
