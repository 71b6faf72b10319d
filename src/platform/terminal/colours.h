// How a DOS attribute byte looks on a terminal: colour pair and video
// attributes for 16-colour, 8-colour and monochrome terminals. Pure, so every
// colour and the blink bit can be checked without a terminal.
#pragma once

#include <cstdint>

namespace platform {

enum class ColourDepth : std::uint8_t { Sixteen, Eight, Mono };

// Sixteen needs 16 colours and 128 pairs, Eight 8 colours and 64 pairs.
ColourDepth ColourDepthOf(bool hasColours, int colours, int pairs);

// The ANSI number of a DOS colour 0-15. DOS counts blue-green-red, ANSI
// red-green-blue, so 1 and 4, 3 and 6 (and 9 and 12, 11 and 14) trade places.
int AnsiColour(int dosColour);

struct CellLook {
  int pair = 0;  // colour pair number; 0 on a monochrome terminal
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const CellLook&) const = default;
};

CellLook LookOfAttribute(std::uint8_t attribute, ColourDepth depth);

// The pairs a depth uses are 0 .. PairCount - 1. Pair 0 is light grey on
// black, the attribute of a cleared DOS screen.
int PairCount(ColourDepth depth);

struct PairColours {
  int foreground = 0;  // ANSI numbers
  int background = 0;
  bool operator==(const PairColours&) const = default;
};

PairColours ColoursOfPair(int pair, ColourDepth depth);

}  // namespace platform
