#include "textout/render_codes.h"

#include "textout/backtick_codes.h"
#include "textout/tilde_commands.h"

namespace textout {

void WriteTranslated(platform::Console& console, std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t tilde = PlainRunEnd(s, i);
    platform::ConsoleWrite(console, s.substr(i, tilde - i));
    i = tilde;
    if (i + 1 >= s.size()) break;  // the end, or a closing "~", which is dropped
    const std::size_t length = TildeCommandLength(s[i + 1]);
    // A command cut short by the end of the text is dropped with what remains and changes nothing.
    if (i + length > s.size()) break;
    if (length > 1) CarryOutTildeCommand(console, s.substr(i, length));
    i += length;
  }
}

Text RenderCodes(CodedOutput& out, std::string_view text) {
  TranslationBuffer buffer;
  const std::string_view s = TranslatedText(out, text, buffer);
  if (s.find('~') == std::string_view::npos) return Text(s);
  WriteTranslated(out.machine.console, s);
  return Text();
}

}  // namespace textout
