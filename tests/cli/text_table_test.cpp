// Columns aligned by the width text takes on the screen.
#include "cli/text_table.h"

#include <gtest/gtest.h>

namespace cli::testing {
namespace {

// Compares whole tables as text; the Gold column is 7 wide for "1250000", so "5" gets six blanks
// after the two-blank gap.
TEST(TextTable, ColumnsAlignByDisplayWidth) {
  const std::string table =
      AlignedTable({{"Name", Align::Left}, {"Gold", Align::Right}},
                   {{"Ren\u00e9e", "5"}, {"Bo", "1250000"}, {"\u2591", "-7"}});
  EXPECT_EQ(table,
            "Name      Gold\n"
            "Ren\u00e9e        5\n"
            "Bo     1250000\n"
            "\u2591           -7\n");
}

// An empty last cell drops its padding and the gap before it, leaving "x" alone.
TEST(TextTable, NoTrailingBlanks) {
  EXPECT_EQ(AlignedTable({{"A", Align::Left}, {"Long header", Align::Left}}, {{"x", ""}}),
            "A  Long header\n"
            "x\n");
}

}  // namespace
}  // namespace cli::testing
