// The texts of dialogs: lines split at "|", captions with a "~X~" hot key, and
// literal drawing into the console. Nothing here moves the cursor or changes
// the current attribute: dialogs draw cells, they do not "write".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/console/console.h"
#include "platform/text.h"

namespace platform {

// Each "|" ends a line, so "a||b" is three lines, the middle one empty.
std::vector<Text> SplitDialogLines(std::string_view text);
int WidestLine(const std::vector<Text>& lines);

// A caption as shown: the tildes removed, the letter after the first "~" as
// the hot key (chosen with Alt plus that letter).
struct Caption {
  Text shown;
  int hotIndex = -1;              // the hot letter's place in `shown`, -1 when there is none
  std::optional<char> hotLetter;  // upper case
};
Caption ParseCaption(std::string_view caption);
int CaptionWidth(const Caption& caption);

// Cells from column,row on, each byte a glyph; at most `width` cells and never
// past the right edge of the screen. A row off the screen draws nothing.
void PutText(Console& console, int column, int row, std::string_view text, std::uint8_t attribute,
             int width);
void FillCells(Console& console, int column, int row, int count, std::uint8_t ch,
               std::uint8_t attribute);
void PutCaption(Console& console, int column, int row, const Caption& caption,
                std::uint8_t attribute, std::uint8_t hotAttribute);

}  // namespace platform
