#include "textout/strip_codes.h"

#include "textout/backtick_codes.h"
#include "textout/tilde_commands.h"

namespace textout {

// A command cut short by the end of the text takes the rest of it, as in the render.
Text VisibleText(std::string_view s) {
  Text visible;
  visible.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t tilde = PlainRunEnd(s, i);
    visible.append(s.substr(i, tilde - i));
    i = tilde;
    if (i == s.size()) break;
    i += (i + 1 < s.size()) ? TildeCommandLength(s[i + 1]) : 1;
  }
  return visible;
}

Text StripCodes(const CodedOutput& out, std::string_view text) {
  TranslationBuffer buffer;
  return VisibleText(TranslatedText(out, text, buffer));
}

}  // namespace textout
