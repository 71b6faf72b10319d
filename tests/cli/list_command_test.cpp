// `plyedit list`: every record on a row, deleted ones marked, names readable,
// in a table for people and CSV or JSON for scripts.
#include "cli/list_command.h"

#include "cli/cli_fixture.h"

namespace cli::testing {
namespace {

// Runs the list command against the database the fixture supplies and compares its whole output,
// or a telling row of it, with literal text. Tests that need other records replace the database
// with WriteDatabase before they call Run, because the command reads what is on disk at that
// moment. The same three players pass through table, CSV and JSON, so a change to one player's
// data touches the expectations of several tests.
class ListCommand : public CliFixture {};

TEST_F(ListCommand, TableWithAlignedColumns) {
  const Ran ran = Run({"list"});
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.err, "");
  // Numbers are right-aligned and names left-aligned, with two blanks between columns. Gold is ten
  // characters wide because of 2000000000, so its header gets six blanks of padding. Game names
  // come without their colour codes: "`#Lady Falconer" in the record is "Lady Falconer" here.
  EXPECT_EQ(ran.out,
            "Record  Game name      Real name         Player #  Visits  Max HP  Strength  Defense  "
            "      Gold  Wisdom  Deleted\n"
            "     1  Thornweaver    Tamsin Blackwood         1       2    2400      1850     1620  "
            "   1250000   48200  no\n"
            "     2  Lady Falconer  Ren\u00e9e Falconer           3       0    -300         0     "
            "   0  2000000000       0  no\n"
            "     3  * DELETED *    X                      160       0       0         0        0  "
            "         0       0  yes\n");
}

TEST_F(ListCommand, TableInAsciiWhereTheTerminalIsNotUtf8) {
  utf8 = false;
  const Ran ran = Run({"list", "--format", "table"});
  // The leading newline ties the match to the start of a row. One "e" replaces one "é", so the
  // player number keeps its column.
  EXPECT_NE(ran.out.find("\n     2  Lady Falconer  Renee Falconer           3"), std::string::npos)
      << ran;
}

TEST_F(ListCommand, CsvWithAHeaderRow) {
  const Ran ran = Run({"list", "--format", "csv"});
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.out,
            "record,GameName,RealName,PlayerNumber,VisitsToday,MaxHitPoints,Strength,Defense,"
            "GoldCoins,WisdomPoints,deleted\n"
            "1,Thornweaver,Tamsin Blackwood,1,2,2400,1850,1620,1250000,48200,no\n"
            "2,Lady Falconer,Ren\u00e9e Falconer,3,0,-300,0,0,2000000000,0,no\n"
            "3,* DELETED *,X,160,0,0,0,0,0,0,yes\n");
}

// Numbers are bare and "deleted" is a true or false, where the CSV says yes or no.
TEST_F(ListCommand, JsonArrayOfObjects) {
  const Ran ran = Run({"list", "--format", "json"});
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.out,
            "[\n"
            "  {\"record\":1,\"GameName\":\"Thornweaver\",\"RealName\":\"Tamsin Blackwood\","
            "\"PlayerNumber\":1,\"VisitsToday\":2,\"MaxHitPoints\":2400,\"Strength\":1850,"
            "\"Defense\":1620,\"GoldCoins\":1250000,\"WisdomPoints\":48200,\"deleted\":false},\n"
            "  {\"record\":2,\"GameName\":\"Lady Falconer\",\"RealName\":\"Ren\u00e9e Falconer\","
            "\"PlayerNumber\":3,\"VisitsToday\":0,\"MaxHitPoints\":-300,\"Strength\":0,"
            "\"Defense\":0,\"GoldCoins\":2000000000,\"WisdomPoints\":0,\"deleted\":false},\n"
            "  {\"record\":3,\"GameName\":\"* DELETED *\",\"RealName\":\"X\","
            "\"PlayerNumber\":160,\"VisitsToday\":0,\"MaxHitPoints\":0,\"Strength\":0,"
            "\"Defense\":0,\"GoldCoins\":0,\"WisdomPoints\":0,\"deleted\":true}\n"
            "]\n");
}

// Only the whole mark counts: a player who happens to be named X is no deleted record.
TEST_F(ListCommand, DeletedOnlyWithTheWholeMark) {
  std::vector<PlayerRecord> players = ThreePlayers();
  PlayerRecord almost = players[2];
  // Gems is no column of the list, so rows 3 and 4 differ only in their number and the deleted
  // answer, though both carry the name "* DELETED *".
  almost.Gems = 1;
  players.push_back(almost);
  WriteDatabase(players);
  const Ran ran = Run({"list", "--format", "csv"});
  EXPECT_NE(ran.out.find("\n3,* DELETED *,X,160,0,0,0,0,0,0,yes\n"), std::string::npos) << ran;
  EXPECT_NE(ran.out.find("\n4,* DELETED *,X,160,0,0,0,0,0,0,no\n"), std::string::npos) << ran;
}

// A name cannot send its bytes raw to a terminal: control bytes are PC glyphs.
TEST_F(ListCommand, ControlBytesInANameAreShownAsGlyphs) {
  PlayerRecord r = ThreePlayers()[0];
  r.GameName.Set("\x1b[2J\x07");
  WriteDatabase({r});
  const Ran ran = Run({"list"});
  // ESC becomes a left arrow and BEL a bullet, while the printable "[2J" stays as it is.
  EXPECT_NE(ran.out.find("     1  \u2190[2J\u2022  "), std::string::npos) << ran;
  EXPECT_EQ(ran.out.find('\x1b'), std::string::npos);
  EXPECT_EQ(ran.out.find('\x07'), std::string::npos);
}

// With no records the JSON is still a complete array, on one line, so a script can parse it.
TEST_F(ListCommand, AnEmptyDatabaseListsTheHeaderOnly) {
  WriteDatabase({});
  EXPECT_EQ(Run({"list", "--format", "csv"}).out,
            "record,GameName,RealName,PlayerNumber,VisitsToday,MaxHitPoints,Strength,Defense,"
            "GoldCoins,WisdomPoints,deleted\n");
  EXPECT_EQ(Run({"list", "--format", "json"}).out, "[]\n");
}

}  // namespace
}  // namespace cli::testing
