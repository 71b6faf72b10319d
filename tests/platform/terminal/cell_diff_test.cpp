// The cell diff the terminal front end sends: only what looks different, in
// the fewest bytes, and never a clear.
#include "platform/terminal/cell_diff.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/console/console.h"
#include "platform/terminal/character_set.h"

namespace platform {
namespace {

// The capabilities of an xterm, spelled out as its description gives them.
TerminalCapabilities XtermCapabilities() {
  TerminalCapabilities w;
  w.cursorAt.resize(kRows * kColumns);
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      w.cursorAt[static_cast<std::size_t>(r * kColumns + c)] =
          "\x1b[" + std::to_string(r + 1) + ";" + std::to_string(c + 1) + "H";
    }
  }
  for (int c = 0; c < kColumns; ++c) w.columnAt.push_back("\x1b[" + std::to_string(c + 1) + "G");
  for (int r = 0; r < kRows; ++r) w.rowAt.push_back("\x1b[" + std::to_string(r + 1) + "d");
  auto counted = [](char final, std::string one, int most) {
    std::vector<std::string> v(static_cast<std::size_t>(most) + 1);
    for (int n = 1; n <= most; ++n)
      v[static_cast<std::size_t>(n)] = "\x1b[" + std::to_string(n) + final;
    v[1] = one;
    return v;
  };
  w.right = counted('C', "\x1b[C", kColumns);
  w.left = counted('D', "\b", kColumns);
  w.up = counted('A', "\x1b[A", kRows);
  w.down = counted('B', "\x1b[B", kRows);
  w.ansiRendition = true;
  for (int c = 0; c < 16; ++c) {
    w.foregroundParameter[static_cast<std::size_t>(c)] =
        (c < 8 ? "3" : "9") + std::to_string(c & 7);
  }
  for (int c = 0; c < 8; ++c)
    w.backgroundParameter[static_cast<std::size_t>(c)] = "4" + std::to_string(c);
  w.plain = "\x1b[m";
  return w;
}

struct Wire {
  TerminalCapabilities caps = XtermCapabilities();
  TerminalGlyphs glyphs = GlyphsForLocale(true);
  WireScreen shown;
  Wire() { MarkCleared(shown, ColourDepth::Sixteen); }
  std::string Send(const Console& c) {
    return EncodeScreen(caps, glyphs, ColourDepth::Sixteen, shown, c);
  }
};

Console RecordLikeScreen() {
  Console c;
  c.attribute = 0x0E;
  MoveCursor(c, 3, 4);
  ConsoleWrite(c, "(1) Real Name    : Tamsin");
  c.attribute = 0x1F;
  MoveCursor(c, 30, 12);
  ConsoleWrite(c, "\xC9\xCD\xCD\xBB Dialog");
  c.cursorVisible = false;
  return c;
}

TEST(TerminalOutput, AConsoleTheTerminalShowsCostsNothing) {
  Wire wire;
  Console c = RecordLikeScreen();
  EXPECT_FALSE(wire.Send(c).empty());
  EXPECT_EQ(wire.Send(c), "");
  // A cleared console drawn again, as every record screen is, is still nothing new.
  Console again = c;
  ClearScreen(again);
  again = RecordLikeScreen();
  EXPECT_EQ(wire.Send(again), "");
}

TEST(TerminalOutput, AClearedConsoleIsSentAsItsChangedCellsNeverAsAClear) {
  Wire wire;
  Console c = RecordLikeScreen();
  wire.Send(c);
  ClearScreen(c);
  c.cursorVisible = false;
  const std::string bytes = wire.Send(c);
  for (const char* clear : {"\x1b[2J", "\x1b[J", "\x1b[K", "\x1b[H\x1b[2J"}) {
    EXPECT_EQ(bytes.find(clear), std::string::npos) << "sent a clear: " << clear;
  }
  EXPECT_NE(bytes.find(' '), std::string::npos);
  EXPECT_EQ(wire.Send(c), "");
}

TEST(TerminalOutput, ATypedCharacterAtTheCursorIsOneByte) {
  Wire wire;
  Console c;
  c.cursorVisible = true;
  MoveCursor(c, 10, 5);
  ConsoleWrite(c, "Value: ");
  wire.Send(c);
  ConsoleWrite(c, "4");
  EXPECT_EQ(wire.Send(c), "4");
}

TEST(TerminalOutput, ColourChangesAreCombinedAndBlanksKeepTheForeground) {
  Wire wire;
  Console c;
  c.cursorVisible = false;
  c.attribute = 0x07;
  MoveCursor(c, 1, 1);
  ConsoleWrite(c, "a");
  // The first colour is set in full: the pen after curses' clear is unknown.
  EXPECT_EQ(wire.Send(c), "\x1b[1;1H\x1b[0;37;40ma");
  c.attribute = 0x1C;  // light red on blue
  ConsoleWrite(c, "b");
  EXPECT_EQ(wire.Send(c), "\x1b[91;44mb");
  c.attribute = 0x12;  // a blank on blue needs no foreground of its own
  ConsoleWrite(c, " ");
  EXPECT_EQ(wire.Send(c), " ");
  c.attribute = 0x14;  // on a blue blank a red blank is the same blank
  MoveCursor(c, 3, 1);
  ConsoleWrite(c, " ");
  EXPECT_EQ(wire.Send(c), "");
  c.attribute = 0x02;
  MoveCursor(c, 3, 1);
  ConsoleWrite(c, " ");
  EXPECT_EQ(wire.Send(c), "\b\x1b[40m ");
}

TEST(TerminalOutput, TheCheapestMoveWinsAndShortGapsAreWrittenThrough) {
  Wire wire;
  Console c;
  c.cursorVisible = false;
  MoveCursor(c, 1, 3);
  ConsoleWrite(c, "ab  cd");
  wire.Send(c);
  MoveCursor(c, 1, 3);
  ConsoleWrite(c, "Xb  Yd");
  // Back to column 1 by CR; after X writing "b  " again is cheaper than a move.
  EXPECT_EQ(wire.Send(c), "\rXb  Y");
  MoveCursor(c, 70, 3);
  ConsoleWrite(c, "Z");
  EXPECT_EQ(wire.Send(c).size(), std::string("\x1b[64CZ").size());
  MoveCursor(c, 1, 4);
  ConsoleWrite(c, "W");
  EXPECT_EQ(wire.Send(c).size(), std::string("\x1b[4HW").size());
}

TEST(TerminalOutput, TheCursorIsPlacedWhenShownAndTheLastCellIsSparedWhereItWouldScroll) {
  Wire wire;
  Console c;
  c.cursorVisible = true;
  MoveCursor(c, 80, 25);
  std::string bytes = wire.Send(c);
  EXPECT_EQ(bytes, "\x1b[25;80H");
  CellAt(c, 80, 25).ch = 'x';
  wire.caps.scrollsAtLastCell = true;
  bytes = wire.Send(c);
  EXPECT_EQ(bytes.find('x'), std::string::npos) << "wrote the bottom-right cell";
  wire.caps.scrollsAtLastCell = false;
  wire.caps.holdsLastColumn = true;
  bytes = wire.Send(c);
  EXPECT_NE(bytes.find('x'), std::string::npos);
  // The glyph in the last column leaves the cursor waiting to wrap: it is settled there.
  EXPECT_EQ(bytes.substr(bytes.size() - 5), "x\b\x1b[C");
}

// On a terminal of 24 rows only the first 24 go out: the 25th row does not
// exist there, and its bottom-right cell is the one that would scroll.
TEST(TerminalOutput, OnAShorterTerminalOnlyItsRowsGoOut) {
  Wire wire;
  Console c;
  c.cursorVisible = false;
  CellAt(c, 1, 24).ch = 'a';
  CellAt(c, 79, 24).ch = 'b';
  CellAt(c, 80, 24).ch = 'c';
  CellAt(c, 1, 25).ch = 'z';
  wire.caps.scrollsAtLastCell = true;
  const std::string bytes =
      EncodeScreen(wire.caps, wire.glyphs, ColourDepth::Sixteen, wire.shown, c, 24);
  EXPECT_NE(bytes.find('a'), std::string::npos);
  EXPECT_NE(bytes.find('b'), std::string::npos);
  EXPECT_EQ(bytes.find('c'), std::string::npos) << "wrote the terminal's bottom-right cell";
  EXPECT_EQ(bytes.find('z'), std::string::npos) << "wrote a row the terminal lacks";
  EXPECT_EQ(bytes.find("\x1b[25;"), std::string::npos);
}

// Outside UTF-8 a box's glyphs go out in the terminal's alternate set, a run
// of them between one switch in and one out, and never a move or a colour
// while it is in.
TEST(TerminalOutput, FrameGlyphsGoOutInTheAlternateSet) {
  Wire wire;
  wire.glyphs = GlyphsForLocale(false);
  UseAlternateCharacters(wire.glyphs, "jjkkllmmqqxx", "<in>", "<out>");
  Console c;
  c.cursorVisible = false;
  ConsoleWrite(c, "\xC9\xCD\xBB");
  c.attribute = 0x0F;
  ConsoleWrite(c, "\xCD");
  MoveCursor(c, 1, 3);
  c.attribute = 0x07;
  ConsoleWrite(c, "\xBA");
  EXPECT_EQ(wire.Send(c),
            "\x1b[1;1H\x1b[0;37;40m<in>lqk<out>\x1b[97m<in>q<out>\x1b[3d\r\x1b[37m<in>x<out>");
}

TEST(TerminalOutput, WithoutAnsiRenditionEveryChangeStartsFromThePlainLook) {
  Wire wire;
  wire.caps.ansiRendition = false;
  for (int i = 0; i < 16; ++i)
    wire.caps.foreground[static_cast<std::size_t>(i)] = "<F" + std::to_string(i) + ">";
  for (int i = 0; i < 8; ++i)
    wire.caps.background[static_cast<std::size_t>(i)] = "<B" + std::to_string(i) + ">";
  wire.caps.blink = "<blink>";
  Console c;
  c.cursorVisible = false;
  c.attribute = 0x9E;  // yellow on blue, blinking
  ConsoleWrite(c, "y");
  EXPECT_EQ(wire.Send(c), "\x1b[1;1H\x1b[m<blink><F11><B4>y");
}

TEST(WireLook, EveryAttributeOnEveryDepth) {
  for (int a = 0; a < 256; ++a) {
    const auto attribute = static_cast<std::uint8_t>(a);
    const int fg = a & 0x0F;
    const int bg = (a >> 4) & 0x07;
    const bool blink = (a & 0x80) != 0;

    WireLook sixteen = WireLookOf(attribute, ColourDepth::Sixteen);
    EXPECT_EQ(sixteen, (WireLook{static_cast<std::int8_t>(AnsiColour(fg)),
                                 static_cast<std::int8_t>(AnsiColour(bg)), false, blink, false}))
        << "attribute " << a;

    WireLook eight = WireLookOf(attribute, ColourDepth::Eight);
    EXPECT_EQ(eight, (WireLook{static_cast<std::int8_t>(AnsiColour(fg & 7)),
                               static_cast<std::int8_t>(AnsiColour(bg)), fg >= 8, blink, false}))
        << "attribute " << a;

    WireLook mono = WireLookOf(attribute, ColourDepth::Mono);
    // Reverse for the light backgrounds: those with green in them.
    EXPECT_EQ(mono, (WireLook{-1, -1, fg >= 8, blink, (bg & 2) != 0})) << "attribute " << a;
  }
  // DOS red is ANSI red, DOS blue ANSI blue.
  EXPECT_EQ(WireLookOf(0x04, ColourDepth::Sixteen).foreground, 1);
  EXPECT_EQ(WireLookOf(0x01, ColourDepth::Sixteen).foreground, 4);
}

}  // namespace
}  // namespace platform
