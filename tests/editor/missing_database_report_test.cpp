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

// The path is shown as it is used, in the report's yellow: a "~" or a
// backtick in it is a character of the path, never a colour code or command.
TEST_F(Startup, MissingDatabaseReportShowsThePathLiterally) {
  struct Case {
    const char* line;
    const char* marked;  // row 7
  };
  const Case cases[] = {
      {"~/keshal/\r\n", "{0B}    {0E}~/KESHAL/KESHPLAY.DAT"},
      {"/srv/`@red/\r\n", "{0B}    {0E}/SRV/`@RED/KESHPLAY.DAT"},
      {"/srv/~c04~x/\r\n", "{0B}    {0E}/SRV/~C04~X/KESHPLAY.DAT"},
      {"a`%b~~c\\\r\n", "{0B}    {0E}A`%B~~C\\KESHPLAY.DAT"},
      {"``/~`/\r\n", "{0B}    {0E}``/~`/KESHPLAY.DAT"},
  };
  for (const Case& c : cases) {
    WriteConfiguration(c.line);
    EXPECT_EQ(Run(), 0) << c.line;
    EXPECT_EQ(MarkedRow(machine.console, 7), c.marked) << c.line;
    EXPECT_EQ(Row(machine.console, 9),
              "  Problem Solving Note: Make sure the PLYEDIT.CFG file contains")
        << c.line;
  }
}

// A path longer than a row wraps, as any console write does; only what the
// screen cannot hold without losing the report's top is cut: here 875 of
// its characters are shown over rows 7 to 17, and the report ends on row 24.
TEST_F(Startup, MissingDatabaseReportCutsOnlyWhatTheScreenCannotHold) {
  std::string line;
  for (int i = 0; line.size() < 1500; ++i) line += "dir" + std::to_string(i % 10) + "/";
  WriteConfiguration(line + "\r\n");
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(Row(machine.console, 1), "");
  EXPECT_EQ(Row(machine.console, 2), "  ERROR:  PLYEDIT could not locate the MORV Keshal's");
  EXPECT_EQ(Row(machine.console, 6), "  PLYEDIT looked for this file, which was not found:");
  EXPECT_EQ(Row(machine.console, 7),
            "    DIR0/DIR1/DIR2/DIR3/DIR4/DIR5/DIR6/DIR7/DIR8/DIR9/DIR0/DIR1/DIR2/DIR3/DIR4/D");
  for (int row = 8; row <= 16; ++row) {
    EXPECT_EQ(platform::RowText(machine.console, row).size(), 80u) << "row " << row;
    EXPECT_EQ(Row(machine.console, row).find(' '), std::string::npos) << "row " << row;
  }
  EXPECT_EQ(Row(machine.console, 17),
            "IR9/DIR0/DIR1/DIR2/DIR3/DIR4/DIR5/DIR6/DIR7/DIR8/DIR9/DIR0/DIR1/DIR2/DIR3/DIR4/");
  EXPECT_EQ(Row(machine.console, 18), "");
  EXPECT_EQ(Row(machine.console, 19),
            "  Problem Solving Note: Make sure the PLYEDIT.CFG file contains");
  EXPECT_EQ(Row(machine.console, 24), "  This version is NOT usable with MORV Keshal v1.7.");
  EXPECT_EQ(Row(machine.console, 25), "");
  EXPECT_EQ(MarkedRow(machine.console, 17).substr(0, 8), "{0E}IR9/");
}

}  // namespace
}  // namespace editor::testing
