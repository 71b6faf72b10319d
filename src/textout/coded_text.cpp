#include "textout/coded_text.h"

#include "platform/console/console.h"
#include "textout/backtick_codes.h"
#include "textout/render_codes.h"
#include "textout/strip_codes.h"

namespace textout {

void WriteCoded(CodedOutput& out, std::string_view text) {
  TranslationBuffer buffer;
  WriteTranslated(out.machine.console, TranslatedText(out, text, buffer));
}

void WriteCodedLine(CodedOutput& out, std::string_view text) {
  WriteCoded(out, text);
  platform::ConsoleWriteLine(out.machine.console, "");
}

// The text is translated once, for its width and for its writing.
void WriteCodedCentred(CodedOutput& out, std::string_view text) {
  platform::Console& console = out.machine.console;
  TranslationBuffer buffer;
  const std::string_view translated = TranslatedText(out, text, buffer);
  const std::size_t visible = VisibleText(translated).size();
  // An 8-bit column: 80 or more visible characters give 0 or wrap past 255, off
  // the screen, so the text then starts where the cursor is.
  const auto column = static_cast<std::uint8_t>(40 - static_cast<int>(visible / 2));
  platform::MoveCursor(console, column, platform::CursorRow(console));
  WriteTranslated(console, translated);
  platform::ConsoleWriteLine(console, "");
}

void WriteCodedAt(CodedOutput& out, std::uint8_t column, std::uint8_t row, std::string_view text) {
  platform::MoveCursor(out.machine.console, column, row);
  WriteCoded(out, text);
}

void BlankLines(CodedOutput& out, std::uint8_t count) {
  for (int i = 0; i < count; ++i) platform::ConsoleWriteLine(out.machine.console, "");
}

}  // namespace textout
