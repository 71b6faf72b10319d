#include "platform/terminal/colours.h"

#include <gtest/gtest.h>

#include <set>

namespace platform {
namespace {

// DOS colour, its ANSI number, and what a reader calls it.
struct Colour {
  int dos;
  int ansi;
  const char* name;
};
constexpr Colour kColours[] = {
    {0, 0, "black"},         {1, 4, "blue"},
    {2, 2, "green"},         {3, 6, "cyan"},
    {4, 1, "red"},           {5, 5, "magenta"},
    {6, 3, "brown"},         {7, 7, "light grey"},
    {8, 8, "dark grey"},     {9, 12, "light blue"},
    {10, 10, "light green"}, {11, 14, "light cyan"},
    {12, 9, "light red"},    {13, 13, "light magenta"},
    {14, 11, "yellow"},      {15, 15, "white"},
};

TEST(TerminalColours, DosColoursInAnsiOrder) {
  for (const auto& c : kColours) EXPECT_EQ(AnsiColour(c.dos), c.ansi) << c.name;
}

TEST(TerminalColours, DepthFromWhatTheTerminalHas) {
  EXPECT_EQ(ColourDepthOf(true, 256, 65536), ColourDepth::Sixteen);
  EXPECT_EQ(ColourDepthOf(true, 16, 128), ColourDepth::Sixteen);
  EXPECT_EQ(ColourDepthOf(true, 16, 64), ColourDepth::Eight);
  EXPECT_EQ(ColourDepthOf(true, 8, 64), ColourDepth::Eight);
  EXPECT_EQ(ColourDepthOf(true, 8, 63), ColourDepth::Mono);
  EXPECT_EQ(ColourDepthOf(true, 2, 2), ColourDepth::Mono);
  EXPECT_EQ(ColourDepthOf(false, 256, 65536), ColourDepth::Mono);
}

// Every attribute on a 16-colour or an 8-colour terminal shows its own
// foreground and background, through a pair that exists.
TEST(TerminalColours, EveryAttributeShowsItsColours) {
  for (ColourDepth depth : {ColourDepth::Sixteen, ColourDepth::Eight}) {
    bool sixteen = depth == ColourDepth::Sixteen;
    for (int attribute = 0; attribute < 256; ++attribute) {
      int fg = attribute & 15;
      int bg = (attribute >> 4) & 7;
      CellLook look = LookOfAttribute(static_cast<std::uint8_t>(attribute), depth);
      SCOPED_TRACE(testing::Message() << "attribute 0x" << std::hex << attribute
                                      << (sixteen ? " on 16 colours" : " on 8 colours"));
      ASSERT_GE(look.pair, 0);
      ASSERT_LT(look.pair, PairCount(depth));
      PairColours colours = ColoursOfPair(look.pair, depth);
      EXPECT_EQ(colours.foreground, sixteen ? AnsiColour(fg) : AnsiColour(fg & 7));
      EXPECT_EQ(colours.background, AnsiColour(bg));
      EXPECT_EQ(look.bold, !sixteen && fg >= 8);
      EXPECT_EQ(look.blink, (attribute & 0x80) != 0);
      EXPECT_FALSE(look.reverse);
    }
  }
}

TEST(TerminalColours, PairsAreDistinctAndPairZeroIsTheClearedScreen) {
  for (ColourDepth depth : {ColourDepth::Sixteen, ColourDepth::Eight}) {
    std::set<std::pair<int, int>> seen;
    for (int pair = 0; pair < PairCount(depth); ++pair) {
      PairColours c = ColoursOfPair(pair, depth);
      EXPECT_TRUE(seen.insert({c.foreground, c.background}).second) << "pair " << pair;
    }
    EXPECT_EQ(LookOfAttribute(0x07, depth).pair, 0);
    EXPECT_EQ(ColoursOfPair(0, depth), (PairColours{7, 0}));
  }
  EXPECT_EQ(PairCount(ColourDepth::Sixteen), 128);
  EXPECT_EQ(PairCount(ColourDepth::Eight), 64);
}

TEST(TerminalColours, RedIsRedAndBlueIsBlue) {
  auto colours = [](std::uint8_t attribute) {
    return ColoursOfPair(LookOfAttribute(attribute, ColourDepth::Sixteen).pair,
                         ColourDepth::Sixteen);
  };
  EXPECT_EQ(colours(0x04), (PairColours{1, 0}));   // red on black
  EXPECT_EQ(colours(0x01), (PairColours{4, 0}));   // blue on black
  EXPECT_EQ(colours(0x1F), (PairColours{15, 4}));  // white on blue
  EXPECT_EQ(colours(0x4E), (PairColours{11, 1}));  // yellow on red
  EXPECT_EQ(colours(0x36), (PairColours{3, 6}));   // brown on cyan
}

// Without colours, a field (light background) stands out against its window
// (dark background): an empty field can be seen.
TEST(TerminalColours, MonochromeStaysReadable) {
  struct Case {
    std::uint8_t attribute;
    CellLook look;
  };
  const Case cases[] = {
      {0x07, {0, false, false, false}},  // grey on black: plain
      {0x0F, {0, true, false, false}},   // white: bold
      {0x08, {0, true, false, false}},   // dark grey: bold
      {0x70, {0, false, false, true}},   // black on grey (a button): reverse
      {0x30, {0, false, false, true}},   // black on cyan (a field): reverse
      {0x2F, {0, true, false, true}},    // white on green (a selection): reverse, bold
      {0x6E, {0, true, false, true}},    // yellow on brown: reverse, bold
      {0x1F, {0, true, false, false}},   // white on blue (a window): bold, never reverse
      {0x17, {0, false, false, false}},  // grey on blue: plain
      {0x4F, {0, true, false, false}},   // white on red (a refusal): bold
      {0x5F, {0, true, false, false}},   // white on magenta: bold
      {0x87, {0, false, true, false}},   // blinking grey
      {0xCE, {0, true, true, false}},    // blinking yellow on red
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LookOfAttribute(c.attribute, ColourDepth::Mono), c.look)
        << "attribute 0x" << std::hex << int(c.attribute);
  }
}

}  // namespace
}  // namespace platform
