// Bad JSON is told by the line and column where it goes wrong, in printable words.
#include "cli/json_reading.h"

#include <gtest/gtest.h>

#include "cli/command_error.h"

namespace cli::testing {
namespace {

std::string ErrorOf(const std::string& text) {
  try {
    ParseExport(text, "backup.json");
  } catch (const CommandError& e) {
    EXPECT_EQ(e.status(), kExitError);
    return e.lines().front();
  }
  return "parsed";
}

TEST(JsonReading, BadJsonNamesItsLineAndColumn) {
  struct Case {
    std::string text;
    std::string line;
  };
  for (const Case& c : std::vector<Case>{
           {"{\n  \"a\": 1,\n  \"b\": tru\n}",
            "plyedit: backup.json: bad JSON at line 3, column 11: syntax error while parsing "
            "value - invalid literal"},
           {"{\"a\":1",
            "plyedit: backup.json: bad JSON at line 1, column 7: syntax error while parsing "
            "object - unexpected end of input; expected '}'"},
           {"",
            "plyedit: backup.json: bad JSON at line 1, column 1: syntax error while parsing "
            "value - unexpected end of input; expected '[', '{', or a literal"},
           {"[1,\n2]\n\nx",
            "plyedit: backup.json: bad JSON at line 4, column 1: syntax error while parsing value "
            "- invalid literal; expected end of input"},
           {"{\"a\":\"\xff\x1b\"}",
            "plyedit: backup.json: bad JSON at line 1, column 7: syntax error while parsing value "
            "- invalid string: ill-formed UTF-8 byte"},
       }) {
    EXPECT_EQ(ErrorOf(c.text), c.line) << c.text;
  }
  EXPECT_EQ(ErrorOf("{\"format\": 1}"), "parsed");
}

TEST(JsonReading, PositionsCountLinesAndColumnsFromOne) {
  const std::string text = "ab\ncd\n";
  struct Case {
    std::size_t offset, line, column;
  };
  for (const Case& c :
       std::vector<Case>{{0, 1, 1}, {2, 1, 3}, {3, 2, 1}, {5, 2, 3}, {6, 3, 1}, {99, 3, 1}}) {
    const TextPosition at = PositionOf(text, c.offset);
    EXPECT_EQ(at.line, c.line) << c.offset;
    EXPECT_EQ(at.column, c.column) << c.offset;
  }
}

}  // namespace
}  // namespace cli::testing
