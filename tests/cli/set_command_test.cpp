// `plyedit set N FIELD=VALUE...`: the fields changed through the dialogs'
// checks and the record written once; any refusal writes nothing at all.
#include "cli/set_command.h"

#include "cli/cli_fixture.h"
#include "platform/dos/dos_test_support.h"

namespace cli::testing {
namespace {

using platform::testing::Call;
using platform::testing::FaultySysCalls;

class SetCommand : public CliFixture {};

TEST_F(SetCommand, ChangesTheFieldsAndWritesTheRecordOnce) {
  FaultySysCalls counting;
  // Installed before Run so that the command's own lock and write are counted; with no fault added
  // it serves here only as a counter.
  dos.sys = &counting;
  std::vector<std::uint8_t> expected = DatabaseBytes();
  // A field can be given by its key, as "5" for MaxHitPoints, or by its name in any case, as
  // "gems". The messages follow the order of the arguments, and the record keeps its old name in
  // front even on the line that changes GameName.
  const Ran ran = Run({"set", "2", "5=2400", "gems=12", "FairyRescue=no", "GameName=Zo\u00eb"});
  ASSERT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.out,
            "record 2 (Lady Falconer): MaxHitPoints -300 -> 2400\n"
            "record 2 (Lady Falconer): Gems 0 -> 12\n"
            "record 2 (Lady Falconer): FairyRescue 7 -> 0\n"
            "record 2 (Lady Falconer): GameName \"`#Lady Falconer\" -> \"Zo\u00eb\"\n");
  EXPECT_EQ(counting.Count(Call::Pwrite), 1);
  EXPECT_EQ(counting.Count(Call::Lock), 1) << "one exclusive open";
  // Record 2 starts at 102: MaxHitPoints at 79, Gems at 89, FairyRescue at 101,
  // GameName's length at 51; "Zoë" over the old name, its tail kept.
  const std::size_t at = 102;
  // 2400 is 0x0960 and is stored low byte first.
  expected[at + 79] = 0x60;  // 2400
  expected[at + 80] = 0x09;
  expected[at + 89] = 12;
  expected[at + 101] = 0;
  // The length counts PC characters, so "Zoë" is 3 although its UTF-8 takes four bytes. Bytes from
  // offset 55 on still hold the old name.
  expected[at + 51] = 3;
  expected[at + 52] = 'Z';
  expected[at + 53] = 'o';
  expected[at + 54] = 0x89;  // ë
  EXPECT_EQ(DatabaseBytes(), expected);
}

// A value the field holds already is told as such, never as a change "5 -> 5".
TEST_F(SetCommand, AValueTheFieldHoldsAlreadyIsToldAsNoChange) {
  const std::vector<std::uint8_t> before = DatabaseBytes();
  // Blanks around a number are ignored, and "yes" is compared as 1.
  const Ran same = Run({"set", "1", "GoldCoins= 1250000 ", "G=yes", "GameName=`!Thorn`%weaver"});
  ASSERT_EQ(same.status, 0) << same;
  EXPECT_EQ(same.out,
            "record 1 (Thornweaver): GoldCoins is 1250000 already\n"
            "record 1 (Thornweaver): FairyRescue is 1 already\n"
            "record 1 (Thornweaver): GameName is \"`!Thorn`%weaver\" already\n");
  EXPECT_EQ(DatabaseBytes(), before);

  const Ran mixed = Run({"set", "1", "A=1250000", "Gems=58"});
  ASSERT_EQ(mixed.status, 0) << mixed;
  EXPECT_EQ(mixed.out,
            "record 1 (Thornweaver): GoldCoins is 1250000 already\n"
            "record 1 (Thornweaver): Gems 0 -> 58\n");
}

TEST_F(SetCommand, EveryRefusalIsToldAndNothingIsWritten) {
  const std::vector<std::uint8_t> before = DatabaseBytes();
  // The bad values are mixed with a good Gems=12 to show that checking goes on after the first
  // refusal and reports in argument order. "gems=13" counts as a repeat because names ignore case,
  // and the keys C and A are reported as Adoptions and GoldCoins. Several values sit one step
  // outside their limit: 16001, -51 and 51 characters.
  const Ran ran = Run({"set", "1", "MaxHitPoints=16001", "Gems=12", "GameName=\u2603",
                       "PlayerNumber=4", "Goldx=3", "gems=13", "FairyRescue=maybe", "C=-51",
                       "A=12a", "RealName=" + std::string(51, 'r')});
  EXPECT_EQ(ran.status, 1);
  // Even the valid Gems=12 is not announced, since nothing was changed.
  EXPECT_EQ(ran.out, "");
  EXPECT_EQ(ran.err,
            "plyedit: record 1 (Thornweaver): MaxHitPoints=16001 refused: the range is 0 to 16000\n"
            "plyedit: record 1 (Thornweaver): GameName=\"\u2603\" refused: the PC character set "
            "has no U+2603 \"\u2603\"\n"
            "plyedit: record 1 (Thornweaver): PlayerNumber=4 refused: the player number can be "
            "changed only with --debug (range 0 to 160)\n"
            "plyedit: record 1 (Thornweaver): no field is named \"Goldx\"\n"
            "plyedit: record 1 (Thornweaver): Gems is given more than once\n"
            "plyedit: record 1 (Thornweaver): FairyRescue=maybe refused: it takes 0, 1, yes or no\n"
            "plyedit: record 1 (Thornweaver): Adoptions=-51 refused: the range is -50 to 125\n"
            "plyedit: record 1 (Thornweaver): GoldCoins=12a refused: not a whole number; the range "
            "is 0 to 2000000000\n"
            "plyedit: record 1 (Thornweaver): RealName=\"" +
                std::string(51, 'r') +
                "\" refused: 51 characters; Real Name takes at most 50\n"
                "plyedit: nothing was written\n");
  EXPECT_EQ(DatabaseBytes(), before);
}

// Each refusal alone also writes nothing: none slips through with a good value beside it.
TEST_F(SetCommand, ASingleRefusalWritesNothing) {
  const std::vector<std::uint8_t> before = DatabaseBytes();
  // "3=9" is within range but is refused for want of --debug.
  for (const char* bad : {"VisitsToday=21", "3=9", "KidsLost=-1", "Strength=1e3", "G=2",
                          "RealName=tab\there", "NoSuch=1"}) {
    // Gems=5 comes first and would change a byte, so a write made before the later argument is
    // checked would show in the comparison.
    const Ran ran = Run({"set", "2", "Gems=5", bad});
    EXPECT_EQ(ran.status, 1) << bad;
    EXPECT_EQ(DatabaseBytes(), before) << bad;
  }
}

TEST_F(SetCommand, ThePlayerNumberWithDebug) {
  const Ran ran = Run({"set", "1", "3=160", "--debug"});
  EXPECT_EQ(ran.status, 0) << ran;
  EXPECT_EQ(ran.out, "record 1 (Thornweaver): PlayerNumber 1 -> 160\n");
  // Offset 72 follows the two names: 1 + 50 bytes for RealName, then 1 + 20 for GameName.
  EXPECT_EQ(RecordBytesAt(0)[72], 160);
}

// As the screen's edit, the record is written even when the value is the same.
TEST_F(SetCommand, AnUnchangedValueIsStillOneWrite) {
  FaultySysCalls counting;
  dos.sys = &counting;
  const std::vector<std::uint8_t> before = DatabaseBytes();
  EXPECT_EQ(Run({"set", "1", "Gems=0"}).status, 0);
  // Only the count can prove the write, because the bytes are equal before and after.
  EXPECT_EQ(counting.Count(Call::Pwrite), 1);
  EXPECT_EQ(DatabaseBytes(), before);
}

}  // namespace
}  // namespace cli::testing
