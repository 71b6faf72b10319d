// The report as the main sequence leaves it when KESHPLAY.DAT is not where
// PLYEDIT.CFG says: its lines, their colours and their order.
#include "editor/startup_fixture.h"

namespace editor::testing {
namespace {

// The report's fourteen lines as the operator reads them.
std::vector<std::string> ReportLines(const std::string& databasePath) {
  return {
      " ",
      "  ERROR:  PLYEDIT could not locate the MORV Keshal's ",
      "  KESHPLAY.DAT file, which is REQUIRED for you to edit ",
      "  the IGM's database records.",
      " ",
      "  PLYEDIT looked for this file, which was not found: ",
      "    " + databasePath,
      " ",
      "  Problem Solving Note: Make sure the PLYEDIT.CFG file contains ",
      "  the correct path to where the IGM's data files are located.",
      " ",
      "  Terminating PLYEDIT after 3 seconds delay.  ",
      " ",
      "  This version is NOT usable with MORV Keshal v1.7.",
  };
}

TEST_F(Startup, MissingDatabaseReportLinesColoursAndOrder) {
  WriteConfiguration("c:\\doors\\module\\\r\n");
  EXPECT_EQ(Run(), 0);
  const auto lines = ReportLines("C:\\DOORS\\MODULE\\KESHPLAY.DAT");
  for (int row = 1; row <= 14; ++row) {
    std::string expected = lines[static_cast<std::size_t>(row - 1)];
    expected = expected.substr(0, expected.find_last_not_of(' ') + 1);
    EXPECT_EQ(Row(machine.console, row), expected) << "row " << row;
  }
  for (int row = 15; row <= 25; ++row) EXPECT_EQ(Row(machine.console, row), "") << "row " << row;
  const platform::Console& c = machine.console;
  EXPECT_EQ(MarkedRow(c, 2),
            "{07}  {0C}ERROR:  {0A}PLYEDIT {0B}could not locate the {0C}MORV Keshal's");
  EXPECT_EQ(MarkedRow(c, 3),
            "{0C}  {0D}KESHPLAY.DAT {0B}file, which is {0F}REQUIRED {0B}for you to edit");
  EXPECT_EQ(MarkedRow(c, 4), "{0B}  the IGM's database records.");
  EXPECT_EQ(MarkedRow(c, 6), "{0B}  {0A}PLYEDIT {0B}looked for this file, which was not found:");
  EXPECT_EQ(MarkedRow(c, 7), "{0B}    {0E}C:\\DOORS\\MODULE\\KESHPLAY.DAT");
  EXPECT_EQ(MarkedRow(c, 9),
            "{0E}  {0D}Problem Solving Note: {0F}Make sure the {0B}PLYEDIT.CFG {0F}file contains");
  EXPECT_EQ(MarkedRow(c, 10), "{0F}  the correct path to where the IGM's data files are located.");
  EXPECT_EQ(MarkedRow(c, 12), "{0F}  {0B}Terminating {0A}PLYEDIT {0B}after 3 seconds delay.");
  EXPECT_EQ(MarkedRow(c, 14),
            "{0B}  {0A}This version is {0C}NOT {0A}usable with {0D}MORV Keshal {0F}v1.7.");
  // The trailing blanks of a line are written in its last colour.
  EXPECT_EQ(platform::CellAt(c, 53, 2).ch, ' ');
  EXPECT_EQ(platform::CellAt(c, 53, 2).attribute, 0x0C);
  EXPECT_EQ(platform::CellAt(c, 54, 2).attribute, 0x07);
}

}  // namespace
}  // namespace editor::testing
