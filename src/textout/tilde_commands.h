// The tilde commands: their one table of lengths, what each command does to
// the console, and where the plain characters between them end. The renderer
// and the stripper share these steps, so both always consume the same characters.
#pragma once

#include <cstddef>
#include <string_view>

#include "platform/console/console.h"

namespace textout {

// Characters a command consumes, its "~" included, for the character after
// the "~"; 1 (the "~" alone) for a character that is no command letter.
std::size_t TildeCommandLength(char letter);
// Carries out one complete command (its "~" first, TildeCommandLength long).
void CarryOutTildeCommand(platform::Console& console, std::string_view command);
// Where the characters from `from` on that are no command end: at the next
// "~" or the text's end.
std::size_t PlainRunEnd(std::string_view text, std::size_t from);

// "0"-"9" give 0-9, "A"-"F" (either case) 10-15, every other character 0.
int HexDigitValue(char c);
// The pair b, f: background b, foreground f; blink when b is 8 or more.
void SetColourPair(platform::Console& console, char b, char f);

}  // namespace textout
