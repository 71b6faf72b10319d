#include "textout/coded_text.h"

namespace textout {

void WriteCoded(CodedOutput& out, const Text& text) {
  platform::ConsoleWrite(out.machine.console, RenderCodes(out, text));
}

void WriteCodedLine(CodedOutput& out, const Text& text) {
  platform::ConsoleWriteLine(out.machine.console, RenderCodes(out, text));
}

void WriteCodedCentred(CodedOutput& out, const Text& text) {
  platform::Console& console = out.machine.console;
  const std::size_t visible = StripCodes(out, text).size();
  // An 8-bit column: 80 or more visible characters give 0 or wrap past 255, off
  // the screen, so the text then starts where the cursor is.
  const auto column = static_cast<std::uint8_t>(40 - static_cast<int>(visible / 2));
  platform::MoveCursor(console, column, platform::CursorRow(console));
  WriteCodedLine(out, text);
}

void WriteCodedAt(CodedOutput& out, std::uint8_t column, std::uint8_t row, const Text& text) {
  platform::MoveCursor(out.machine.console, column, row);
  WriteCoded(out, text);
}

void BlankLines(CodedOutput& out, std::uint8_t count) {
  for (int i = 0; i < count; ++i) platform::ConsoleWriteLine(out.machine.console, "");
}

}  // namespace textout
