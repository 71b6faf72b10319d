// The yardstick for start-up time and memory: the least an ncurses program
// does to show the record screen. It paints a fixed grid of 80 x 25 cells
// (CP437 character and attribute byte each, from the file named by its
// argument), waits for one key and ends.
#include <curses.h>
#include <locale.h>

#include <cstdio>
#include <cwchar>

#include "cp437_glyphs.h"

namespace {

constexpr int kCells = 80 * 25;

short Ansi(int dos) {
  static constexpr short kLow[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return static_cast<short>(kLow[dos & 7] + (dos & 8));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  unsigned char grid[kCells * 2];
  std::FILE* f = std::fopen(argv[1], "rb");
  if (!f || std::fread(grid, 1, sizeof grid, f) != sizeof grid) return 2;
  std::fclose(f);

  setlocale(LC_ALL, "");
  initscr();
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  set_escdelay(25);
  start_color();
  curs_set(0);
  bool made[128] = {};
  for (int i = 0; i < kCells; ++i) {
    const int attribute = grid[i * 2 + 1];
    const int pair = (attribute & 0x7F) + 1;
    if (!made[pair - 1]) {
      init_pair(static_cast<short>(pair), Ansi(attribute & 0x0F), Ansi((attribute >> 4) & 0x07));
      made[pair - 1] = true;
    }
    wchar_t glyph[2] = {static_cast<wchar_t>(bench::Cp437Glyph(grid[i * 2])), 0};
    cchar_t cell;
    setcchar(&cell, glyph, (attribute & 0x80) ? A_BLINK : A_NORMAL, static_cast<short>(pair),
             nullptr);
    mvadd_wch(i / 80, i % 80, &cell);
  }
  refresh();
  getch();
  endwin();
  return 0;
}
