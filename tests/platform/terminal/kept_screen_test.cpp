// The report left on the normal screen after the program ends: its text, its
// colours, and nothing of the blank rest of the console.
#include "platform/terminal/kept_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/console/console.h"

namespace platform {
namespace {

// Every look part spelled so that the bytes show which went out.
TerminalCapabilities Marked() {
  TerminalCapabilities caps;
  caps.plain = "<0>";
  caps.bold = "<b>";
  caps.blink = "<k>";
  caps.reverse = "<r>";
  for (int c = 0; c < 16; ++c) caps.foreground[c] = "<F" + std::to_string(c) + ">";
  for (int c = 0; c < 8; ++c) caps.background[c] = "<B" + std::to_string(c) + ">";
  caps.defaultColours = "<op>";
  // The cell diff's ANSI shortcut never reaches the kept screen.
  caps.ansiRendition = true;
  return caps;
}

Console Report() {
  Console c;
  MoveCursor(c, 3, 2);
  c.attribute = 0x0C;  // light red
  ConsoleWrite(c, "ERROR:");
  c.attribute = 0x07;
  ConsoleWrite(c, " not found  ");
  MoveCursor(c, 5, 4);
  c.attribute = 0x9E;  // blinking yellow on blue
  ConsoleWrite(c, "\xC9\xCD");
  c.attribute = 0x07;
  MoveCursor(c, 1, 6);
  ConsoleWrite(c, "   ");  // blank to the end: not shown
  return c;
}

TEST(KeptScreen, RowsUpToTheLastShownOneInTheirColours) {
  TerminalGlyphs glyphs = GlyphsForLocale(false);
  EXPECT_EQ(KeptScreenBytes(Report(), Marked(), ColourDepth::Sixteen, glyphs),
            "<0>\r\n"
            "<0><F7><B0>  <0><F9><B0>ERROR:<0><F7><B0> not found<0>\r\n"
            "<0>\r\n"
            "<0><F7><B0>    <0><k><F11><B4>+=<0>\r\n"
            "<0><op>");
}

TEST(KeptScreen, EightColoursAndMonochrome) {
  TerminalGlyphs glyphs = GlyphsForLocale(false);
  Console c;
  c.attribute = 0x1E;  // yellow on blue
  ConsoleWrite(c, "Y");
  c.attribute = 0x70;  // black on light grey
  ConsoleWrite(c, "g");
  EXPECT_EQ(KeptScreenBytes(c, Marked(), ColourDepth::Eight, glyphs),
            "<0><b><F3><B4>Y<0><F0><B7>g<0>\r\n<0><op>");
  // Without colours the dark blue is no reverse, the light grey is.
  EXPECT_EQ(KeptScreenBytes(c, Marked(), ColourDepth::Mono, glyphs),
            "<0><b>Y<0><r>g<0>\r\n<0><op>");
}

// Outside UTF-8 a frame kept on the screen is drawn in the terminal's
// alternate set, switched out before every colour and at every line's end.
TEST(KeptScreen, FrameGlyphsInTheAlternateSet) {
  TerminalGlyphs glyphs = GlyphsForLocale(false);
  UseAlternateCharacters(glyphs, "jjkkllmmqqxx", "<in>", "<out>");
  Console c;
  c.attribute = 0x07;
  ConsoleWrite(c, "\xC9\xCD");
  c.attribute = 0x0F;
  ConsoleWrite(c,
               "\xCD"
               "A"
               "\xBB");
  EXPECT_EQ(KeptScreenBytes(c, Marked(), ColourDepth::Mono, glyphs),
            "<0><in>lq<out><0><b><in>q<out>A<in>k<out><0>\r\n<0><op>");
}

TEST(KeptScreen, ABlankWithABackgroundIsShownAndGlyphsFollowTheLocale) {
  Console c;
  CellAt(c, 1, 1) = Cell{0xC9, 0x07};
  CellAt(c, 3, 1) = Cell{' ', 0x10};   // a blue blank still shows
  CellAt(c, 1, 3) = Cell{0xFF, 0x07};  // a blank glyph alone: the row stays empty
  TerminalGlyphs utf8;
  utf8.utf8 = true;
  utf8.glyph[0xC9] = L'\u2554';
  utf8.glyph[0x00] = L' ';
  utf8.glyph[' '] = L' ';
  EXPECT_EQ(KeptScreenBytes(c, Marked(), ColourDepth::Sixteen, utf8),
            "<0><F7><B0>\xE2\x95\x94 <0><F0><B4> <0>\r\n<0><op>");
}

TEST(KeptScreen, ABlankConsoleLeavesOnlyTheReset) {
  EXPECT_EQ(KeptScreenBytes(Console{}, Marked(), ColourDepth::Sixteen, GlyphsForLocale(false)),
            "<0><op>");
}

}  // namespace
}  // namespace platform
