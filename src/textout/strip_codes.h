// A coded text's visible characters: what the render would show, without its codes.
#pragma once

#include <string_view>

#include "platform/text.h"
#include "textout/coded_output.h"

namespace textout {

// A translated text without its commands: the characters WriteTranslated writes.
Text VisibleText(std::string_view translated);
// The visible characters only: exactly what RenderCodes would show.
Text StripCodes(const CodedOutput& out, std::string_view text);

}  // namespace textout
