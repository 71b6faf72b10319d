#include "cli/json_reading.h"

#include <algorithm>

#include "cli/command_error.h"
#include "platform/utf8_text.h"

namespace cli {

namespace {

// The parser's words without the text it last read (bytes of the file, which
// need not be printable): "syntax error while parsing object - unexpected end
// of input; expected '}'".
std::string ParserWords(const std::string& message) {
  std::size_t start = message.find("column ");
  start = start == std::string::npos ? 0 : message.find(": ", start);
  start = start == std::string::npos ? 0 : start + 2;
  std::string words = message.substr(start);
  const std::size_t lastRead = words.find("; last read: ");
  if (lastRead != std::string::npos) {
    const std::size_t expected = words.rfind("; expected ");
    const std::string tail =
        expected != std::string::npos && expected > lastRead ? words.substr(expected) : "";
    words = words.substr(0, lastRead) + tail;
  }
  return platform::Printable(words);
}

}  // namespace

TextPosition PositionOf(std::string_view text, std::size_t offset) {
  TextPosition at;
  offset = std::min(offset, text.size());
  for (std::size_t i = 0; i < offset; ++i) {
    if (text[i] == '\n') {
      ++at.line;
      at.column = 1;
    } else {
      ++at.column;
    }
  }
  return at;
}

nlohmann::json ParseExport(std::string_view text, const std::string& name) {
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The parser counts the bytes it read, the offending one last.
    const TextPosition at = PositionOf(text, e.byte == 0 ? 0 : e.byte - 1);
    throw CommandError("plyedit: " + platform::Printable(name) + ": bad JSON at line " +
                       std::to_string(at.line) + ", column " + std::to_string(at.column) + ": " +
                       ParserWords(e.what()));
  }
}

}  // namespace cli
