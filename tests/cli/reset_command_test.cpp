// `plyedit reset N`: the screen's reset rules, the advisories as lines in the
// screen's order, one write; the names stay.
#include "cli/reset_command.h"

#include "cli/cli_fixture.h"
#include "platform/dos/dos_test_support.h"

namespace cli::testing {
namespace {

class ResetCommand : public CliFixture {};

TEST_F(ResetCommand, TheAdvisoriesInTheScreensOrder) {
  const Ran first = Run({"reset", "1"});
  EXPECT_EQ(first.status, 0) << first;
  EXPECT_EQ(first.out,
            "Advisory: Resetting MORV Player # field to 160.\n"
            "Advisory: Resetting the Visits Today field to Zero.\n"
            "Advisory: Resetting the Max HitPoints field to Zero.\n"
            "Advisory: Resetting the Strength Points field to Zero.\n"
            "Advisory: Resetting the Defense Points field to Zero.\n"
            "Advisory: Resetting the Gold Coins field to Zero.\n"
            "Advisory: Resetting the Wisdom Points field to Zero.\n"
            "Advisory: Reset negative Adoptions field to Zero.\n");
  const Ran second = Run({"reset", "2"});
  EXPECT_EQ(second.out,
            "Advisory: Resetting MORV Player # field to 160.\n"
            "Advisory: Reset negative Max HitPoints field to Zero.\n"
            "Advisory: Resetting the Gold Coins field to Zero.\n"
            "Advisory: Resetting the Kids Lost field to Zero.\n");
}

TEST_F(ResetCommand, TheRecordHoldsTheResetValuesAndItsNames) {
  platform::testing::FaultySysCalls counting;
  dos.sys = &counting;
  std::vector<std::uint8_t> expected = DatabaseBytes();
  ASSERT_EQ(Run({"reset", "2"}).status, 0);
  EXPECT_EQ(counting.Count(platform::testing::Call::Pwrite), 1);
  // Record 2: the player number 160, every byte from offset 73 on 0; names as they were.
  expected[102 + 72] = 160;
  for (std::size_t i = 73; i < 102; ++i) expected[102 + i] = 0;
  EXPECT_EQ(DatabaseBytes(), expected);
}

}  // namespace
}  // namespace cli::testing
