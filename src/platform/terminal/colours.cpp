#include "platform/terminal/colours.h"

namespace platform {

namespace {

// Pair numbers put DOS light grey (7) at 0 so that pair 0, which curses uses
// for everything it erases, is the cleared-screen look.
int PairForeground(int dosForeground) { return dosForeground ^ 7; }

int ColoursPerBackground(ColourDepth depth) { return depth == ColourDepth::Sixteen ? 16 : 8; }

}  // namespace

ColourDepth ColourDepthOf(bool hasColours, int colours, int pairs) {
  if (!hasColours) return ColourDepth::Mono;
  if (colours >= 16 && pairs >= 128) return ColourDepth::Sixteen;
  if (colours >= 8 && pairs >= 64) return ColourDepth::Eight;
  return ColourDepth::Mono;
}

int AnsiColour(int dosColour) {
  static constexpr int kAnsiOfDos[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsiOfDos[dosColour & 7] + (dosColour & 8);
}

CellLook LookOfAttribute(std::uint8_t attribute, ColourDepth depth) {
  int foreground = attribute & 0x0F;
  int background = (attribute >> 4) & 0x07;
  CellLook look;
  look.blink = (attribute & 0x80) != 0;
  switch (depth) {
    case ColourDepth::Sixteen: look.pair = background * 16 + PairForeground(foreground); break;
    case ColourDepth::Eight:
      look.pair = background * 8 + PairForeground(foreground & 7);
      look.bold = foreground >= 8;
      break;
    case ColourDepth::Mono:
      // A light background (one with green in it: green, cyan, brown, light
      // grey; the fields and buttons) stands out as reverse video, a dark one
      // (blue, red, magenta: the windows) does not, so a field shows against
      // its window; bright text is bold.
      look.bold = foreground >= 8;
      look.reverse = (background & 2) != 0;
      break;
  }
  return look;
}

int PairCount(ColourDepth depth) {
  switch (depth) {
    case ColourDepth::Sixteen: return 128;
    case ColourDepth::Eight: return 64;
    case ColourDepth::Mono: return 0;
  }
  return 0;
}

PairColours ColoursOfPair(int pair, ColourDepth depth) {
  int perBackground = ColoursPerBackground(depth);
  int dosForeground = PairForeground(pair % perBackground);
  int dosBackground = pair / perBackground;
  return PairColours{AnsiColour(dosForeground), AnsiColour(dosBackground)};
}

}  // namespace platform
