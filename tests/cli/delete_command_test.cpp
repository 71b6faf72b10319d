// `plyedit delete N --debug`: the screen's delete mark, one write, the tails
// of the old names left behind the new lengths.
#include "cli/delete_command.h"

#include "cli/cli_fixture.h"

namespace cli::testing {
namespace {

class DeleteCommand : public CliFixture {};

TEST_F(DeleteCommand, MarksTheRecordAsTheScreenDoes) {
  // The expected file starts as a copy and is changed only where the delete should write, so
  // comparing it whole also catches a stray write to the old tails or to another record.
  std::vector<std::uint8_t> expected = DatabaseBytes();
  const Ran ran = Run({"delete", "1", "--debug"});
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.out,
            "record 1 (Thornweaver), known as Tamsin Blackwood, is marked deleted.\n"
            "Actual record deletion will be handled by the IGM the next day, when it runs the New "
            "Day maintenance process.\n");
  // "X" over "Tamsin Blackwood", "* DELETED *" over "`!Thorn`%weaver".
  expected[0] = 1;
  expected[1] = 'X';
  const std::string deleted = "* DELETED *";
  // Byte 51 holds the game name's length and its characters start at 52. The new name has 11
  // characters and the old one 15, so "aver" stays behind it.
  expected[51] = static_cast<std::uint8_t>(deleted.size());
  std::copy(deleted.begin(), deleted.end(), expected.begin() + 52);
  // The player number becomes 160, and the bytes from 73 to 101 are cleared.
  expected[72] = 160;
  for (std::size_t i = 73; i < 102; ++i) expected[i] = 0;
  EXPECT_EQ(DatabaseBytes(), expected);
  // The length at byte 0 is now 1, but the other 15 characters remain in bytes 2 to 16.
  EXPECT_EQ(std::string(expected.begin() + 2, expected.begin() + 17), "amsin Blackwood");
  // The list goes by the lengths, so it shows X without the tail.
  EXPECT_NE(Run({"list", "--format", "csv"}).out.find("\n1,* DELETED *,X,160,0,0,0,0,0,0,yes\n"),
            std::string::npos);
}

TEST_F(DeleteCommand, OnlyWithDebug) {
  const std::vector<std::uint8_t> before = DatabaseBytes();
  const Ran ran = Run({"delete", "1"});
  // Refused as a usage error, hence 2 and not 1.
  EXPECT_EQ(ran.status, 2);
  EXPECT_EQ(ran.err,
            "plyedit delete: marking a record deleted needs --debug (as X on the screen needs "
            "/DEBUG)\nTry 'plyedit --help'.\n");
  EXPECT_EQ(DatabaseBytes(), before);
}

}  // namespace
}  // namespace cli::testing
