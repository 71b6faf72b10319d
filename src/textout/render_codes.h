// Carrying out a coded text's commands on the console as its characters are written.
#pragma once

#include <string_view>

#include "platform/console/console.h"
#include "platform/text.h"
#include "textout/coded_output.h"

namespace textout {

// Writes a translated text, carrying out its commands as they come.
void WriteTranslated(platform::Console& console, std::string_view translated);
// Carries out the text's codes on the console. A text without "~" (after the
// backtick rewrite) is returned whole, unwritten, for the caller to write in
// one piece; otherwise everything is written and the empty text returned.
Text RenderCodes(CodedOutput& out, std::string_view text);

}  // namespace textout
