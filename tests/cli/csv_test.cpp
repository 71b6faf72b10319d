// RFC 4180 quoting: only fields that need it are quoted.
#include "cli/csv.h"

#include <gtest/gtest.h>

namespace cli::testing {
namespace {

TEST(Csv, FieldsAreQuotedOnlyWhenTheyMustBe) {
  struct Case {
    std::string field;
    std::string written;
  };
  // A comma, a quote, a CR or an LF each forces quotes, and quotes inside are doubled: say "hi"
  // becomes "say ""hi""". Blanks and colour codes do not.
  for (const Case& c : std::vector<Case>{{"Thornweaver", "Thornweaver"},
                                         {"", ""},
                                         {"a,b", "\"a,b\""},
                                         {"say \"hi\"", "\"say \"\"hi\"\"\""},
                                         {"two\nlines", "\"two\nlines\""},
                                         {"cr\r", "\"cr\r\""},
                                         {"`!Thorn `%weaver", "`!Thorn `%weaver"}}) {
    EXPECT_EQ(CsvField(c.field), c.written) << c.field;
  }
}

// The empty last field still gets its comma before it: three fields, two commas.
TEST(Csv, ALineEndsWithLf) { EXPECT_EQ(CsvLine({"1", "a,b", ""}), "1,\"a,b\",\n"); }

}  // namespace
}  // namespace cli::testing
