// A stand-in program for the terminal tests: paints the DOS colours and every
// CP437 byte into the console, echoes each key it reads as its DOS codes, and
// ends in each of the ways the editor can end. Runs in the same frame as the
// editor (RunOnTerminal), so the tests see the real exit paths.
//
// Screen: row 1 title; row 2 "X" in foregrounds 0-15 (columns 1-16); row 3
// the letters a-h in white on backgrounds 0-7; row 4 a double-line box corner
// and friends; rows 6-9 the bytes 0x00-0xFF, 64 per row; row 10 a blinking
// light red "B"; row 24 the number of keys read; row 25 the last keys read as
// "ch:scan" (a pasted character as "pch", a click as "ccolumn,row"). Keys: q ends (0), s stops with
// an I/O error 5, k ends keeping the screen (rows 1-12), r ends restoring it, R restores it and
// goes on, p pauses 1500 ms, c hides or shows the cursor, b makes it a block, ! fails,
// "." changes nothing, j counts a line said at the end of the run. With a file name as the first
// argument every key is also appended to that file as "ch scan" (pasted: "ch scan pasted", a click:
// "0 0 click column row").
#include <cstdio>
#include <deque>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/console/console.h"
#include "platform/io_stop.h"
#include "platform/machine.h"
#include "platform/run_on_terminal.h"

namespace {

using namespace platform;

void WriteAt(Console& console, int column, int row, std::uint8_t attribute, std::string_view text) {
  MoveCursor(console, column, row);
  console.attribute = attribute;
  ConsoleWrite(console, text);
}

void Paint(Console& console) {
  console.attribute = 0x07;
  ClearScreen(console);
  WriteAt(console, 1, 1, 0x0F, "PLYEDIT terminal probe");
  for (int colour = 0; colour < 16; ++colour) {
    WriteAt(console, 1 + colour, 2, static_cast<std::uint8_t>(colour), "X");
  }
  for (int colour = 0; colour < 8; ++colour) {
    WriteAt(console, 1 + colour, 3, static_cast<std::uint8_t>(colour << 4 | 0x0F),
            std::string(1, static_cast<char>('a' + colour)));
  }
  WriteAt(console, 1, 4, 0x1F, "\xC9\xCD\xBB\xBA\xC8\xBC\xB0\xDB");
  for (int byte = 0; byte < 256; ++byte) {
    Cell& cell = CellAt(console, 1 + byte % 64, 6 + byte / 64);
    cell = Cell{static_cast<std::uint8_t>(byte), 0x07};
  }
  WriteAt(console, 1, 10, 0x8C, "B");
  WriteAt(console, 1, 24, 0x07, "Keys read: 0");
  console.attribute = 0x07;
  MoveCursor(console, 1, 12);
}

void ShowKeys(Console& console, int count, const std::deque<DosKey>& recent) {
  WriteAt(console, 1, 24, 0x07, "Keys read: " + std::to_string(count));
  std::string line = "Last:";
  for (DosKey key : recent) {
    char token[16];
    switch (key.kind) {
      case KeyKind::Typed:
        std::snprintf(token, sizeof token, " %03d:%03d", key.ch, key.scan);
        break;
      case KeyKind::Pasted: std::snprintf(token, sizeof token, " p%03d", key.ch); break;
      case KeyKind::Click:
        std::snprintf(token, sizeof token, " c%d,%d", key.column, key.row);
        break;
    }
    line += token;
  }
  line.resize(kColumns - 1, ' ');
  WriteAt(console, 1, 25, 0x07, line);
  console.attribute = 0x07;
  MoveCursor(console, 1, 12);
}

int Probe(Machine& machine, const std::vector<std::string>& args) {
  Console& console = machine.console;
  Paint(console);
  std::ofstream log;
  if (!args.empty()) log.open(args[0], std::ios::app);
  int count = 0;
  int saidAtEnd = 0;
  std::deque<DosKey> recent;
  for (;;) {
    DosKey key = ReadKey(machine);
    if (log.is_open()) {
      log << int(key.ch) << ' ' << int(key.scan);
      if (key.kind == KeyKind::Pasted) log << " pasted";
      if (key.kind == KeyKind::Click) log << " click " << int(key.column) << ' ' << int(key.row);
      log << std::endl;
    }
    if (key.kind != KeyKind::Typed) {
      ++count;
      recent.push_back(key);
      if (recent.size() > 8) recent.pop_front();
      ShowKeys(console, count, recent);
      continue;
    }
    if (key == Char('.')) continue;
    ++count;
    recent.push_back(key);
    if (recent.size() > 8) recent.pop_front();
    ShowKeys(console, count, recent);
    switch (key.ch) {
      case 'q': return 0;
      case 's':
        throw IoStop(doserr::AccessDenied, Place{0x0002, 0x0031}, "probe write", "KESHPLAY.DAT",
                     "access denied");
      case 'k':
        // Rows 13-25 blank, so the kept screen ends at row 12.
        for (int row = 24; row <= kRows; ++row)
          WriteAt(console, 1, row, 0x07, std::string(kColumns - 1, ' '));
        WriteAt(console, 1, 12, 0x0E, "Kept on the screen.");
        machine.host.EndKeepingScreen(console);
        return 0;
      case 'r': machine.host.RestoreScreen(); return 0;
      case 'R': machine.host.RestoreScreen(); break;
      case 'p':
        Pause(machine, 1500);
        WriteAt(console, 1, 11, 0x07, "Paused.");
        break;
      case 'c': console.cursorVisible = !console.cursorVisible; break;
      case 'b': console.cursorShape = CursorShape::Block; break;
      case '!': throw std::runtime_error("probe failure");
      case 'j':
        SayAtEndOfRun(machine.endOfRun, "probe",
                      "probe: j pressed " + std::to_string(++saidAtEnd) + " times");
        break;
      default: break;
    }
  }
}

}  // namespace

int main(int argc, char** argv) { return platform::RunOnTerminal(argc, argv, Probe); }
