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

// JSON no export can be is refused by its place in the document: nesting that
// would exhaust the stack of any walk over it, a key given twice (which value
// is meant?), a number beyond a double.
TEST(JsonReading, JsonNoExportCanBeIsToldByItsPlace) {
  const auto nested = [](std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
  };
  struct Case {
    std::string text;
    std::string line;
  };
  for (const Case& c : std::vector<Case>{
           {nested(300000),
            "plyedit: backup.json: bad JSON at [0][0][0][0]...: nested deeper than 32 levels"},
           {"{\"records\": [{\"GoldCoins\": " + nested(100000) + "}]}",
            "plyedit: backup.json: bad JSON at records[0].GoldCoins[0]...: nested deeper than 32 "
            "levels"},
           {nested(33),
            "plyedit: backup.json: bad JSON at [0][0][0][0]...: nested deeper than 32 "
            "levels"},
           {"{\"records\": [{}, {\"GoldCoins\": 1, \"Gems\": 2, \"GoldCoins\": 3}]}",
            "plyedit: backup.json: bad JSON at records[1]: \"GoldCoins\" is given more than once"},
           {"{\"format\": \"plyedit-export\", \"form\\u0061t\": \"x\"}",
            "plyedit: backup.json: bad JSON: \"format\" is given more than once"},
           {"{\"records\": [{\"GoldCoins\": 1e400}]}",
            "plyedit: backup.json: bad JSON at records[0].GoldCoins: the number 1e400 is too "
            "large"},
           {"[1, [2, -1e999]]",
            "plyedit: backup.json: bad JSON at [1][1]: the number -1e999 is too large"},
       }) {
    EXPECT_EQ(ErrorOf(c.text), c.line) << c.text.substr(0, 80);
  }
  // As deep as the bound, keys alike in different objects, a large double: all JSON an edit may
  // give.
  for (const std::string& text :
       {nested(32), std::string("[{\"a\": 1}, {\"a\": 2}, {\"b\": {\"a\": 3}}]"),
        std::string("[1e308, -9223372036854775809, 18446744073709551616]")}) {
    EXPECT_EQ(ErrorOf(text), "parsed") << text.substr(0, 80);
  }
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
