// Colour-coded text output. Screen texts carry their colours inline as
// backtick codes ("`" and one code character) and tilde commands ("~" and a
// command letter with its arguments). While TranslateBackticks is on, backtick
// codes are first rewritten as tilde commands; only tilde commands are carried out.
// The console's current attribute carries over between calls; nothing restores it.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/console/console.h"
#include "platform/machine.h"
#include "platform/text.h"

namespace textout {

using platform::Text;

struct CodedOutput {
  platform::Machine& machine;
  bool TranslateBackticks = false;  // switched on by the editor's start-up for the whole run
};

// "0"-"9" give 0-9, "A"-"F" (either case) 10-15, every other character 0.
int HexDigitValue(char c);
// The pair b, f: background b, foreground f; blink when b is 8 or more.
void SetColourPair(platform::Console& console, char b, char f);
Text BacktickToTilde(std::string_view text);
// Carries out the text's codes on the console. A text without "~" (after the
// backtick rewrite) is returned whole, unwritten, for the caller to write in
// one piece; otherwise everything is written and the empty text returned.
Text RenderCodes(CodedOutput& out, std::string_view text);
// The visible characters only: exactly what RenderCodes would show.
Text StripCodes(const CodedOutput& out, std::string_view text);

void WriteCoded(CodedOutput& out, std::string_view text);
void WriteCodedLine(CodedOutput& out, std::string_view text);
void WriteCodedCentred(CodedOutput& out, std::string_view text);
void WriteCodedAt(CodedOutput& out, std::uint8_t column, std::uint8_t row, std::string_view text);
void BlankLines(CodedOutput& out, std::uint8_t count);

}  // namespace textout
